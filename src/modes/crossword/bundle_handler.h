#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/bundles/bundle.h"

namespace korvel {

// Fetches the crossword's data bundles through the engine's cache, with the loading panel when
// asked. One for the run.
class BundleHandler {
 public:
  using Callback = std::function<void(bool ok, std::optional<Bundle> bundle)>;

  static BundleHandler& Get();

  // Asks for url + bundle_name at version `hash`, checked against `crc`; answers once, later,
  // unless `owner` goes first. The loading panel covers the wait when `show_loading`.
  void DownloadBundle(QObject* owner, const QString& url, const QString& bundle_name,
                      const QString& hash, std::uint32_t crc, int time_out, bool show_loading,
                      Callback callback);
  // Null when the bundle holds no such file.
  static const QByteArray* GetAsset(const Bundle& bundle, const QString& asset_name);
  // Whether that version of the address is kept.
  static bool BundleCacheExist(const QString& url, const QString& hash);
  // Drops every kept version of the address.
  static void ClearCache(const QString& url);
};

}  // namespace korvel
