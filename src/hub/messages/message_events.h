#pragma once

#include "core/analytics/analytics_manager.h"
#include "engine/core/runtime.h"

namespace korvel {

// The analytics events of popup messages. `what` is followed by an id, or by the start of a link.
inline void TrackMessage(const QString& what, const QString& detail) {
  constexpr int kDetailLength = 16;
  AnalyticsManager::DesignEvent("msg:" + what + detail.left(kDetailLength) + ":v" +
                                Runtime::Get().AppVersion());
}

inline void TrackMessage(const QString& what, int id) { TrackMessage(what, QString::number(id)); }

}  // namespace korvel
