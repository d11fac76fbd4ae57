/*
 * Joins the compiled-in store id to the version that the runtime reports.
 */
#include "core/analytics/korvel_build_info.h"

#include "engine/core/runtime.h"

namespace korvel {

QString KorvelBuildInfo::GetBuildInfo() {
  return QString(kStoreId) + '_' + Runtime::Get().AppVersion();
}

}  // namespace korvel
