/*
 * Puts the crossword's bundle requests to the engine's BundleCache and ties the loading panel to
 * the life of each request.
 */
#include "modes/crossword/bundle_handler.h"

#include <QDebug>
#include <memory>

#include "core/chrome/loading_panel.h"
#include "core/text/language_manager.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/core/runtime.h"

namespace korvel {

BundleHandler& BundleHandler::Get() { return Runtime::State<BundleHandler>(); }

void BundleHandler::DownloadBundle(QObject* owner, const QString& url, const QString& bundle_name,
                                   const QString& hash, std::uint32_t crc, int time_out,
                                   bool show_loading, Callback callback) {
  // The panel goes when the answer comes, or when it never will, its owner having gone.
  std::shared_ptr<void> panel;
  if (show_loading && LoadingPanel::Instance) {
    LoadingPanel::Instance->Show(LanguageManager::GetText(Texts::Loading));
    // A shared_ptr runs its deleter even when it holds null, so the last copy to go hides the
    // panel. The copy inside the callback keeps it up while the request lives.
    panel = std::shared_ptr<void>(nullptr, [](void*) {
      if (LoadingPanel::Instance) LoadingPanel::Instance->Hide();
    });
  }
  BundleCache::Get().Fetch(
      owner, {.url = url + bundle_name, .version = hash, .crc = crc, .timeout_seconds = time_out},
      [panel, bundle_name, callback](BundleCache::Answer answer) mutable {
        // Dropped before the callback runs, so the panel is already down when the caller reacts.
        panel.reset();
        if (!answer.bundle) {
          qInfo().noquote() << "The bundle" << bundle_name << "did not load:" << answer.failure;
          callback(false, std::nullopt);
          return;
        }
        callback(true, std::move(answer.bundle));
      });
}

const QByteArray* BundleHandler::GetAsset(const Bundle& bundle, const QString& asset_name) {
  return bundle.File(asset_name);
}

// Here and in ClearCache `url` is the full address, bundle name included, whereas DownloadBundle
// joins the two itself.
bool BundleHandler::BundleCacheExist(const QString& url, const QString& hash) {
  return BundleCache::Get().Has(url, hash);
}

void BundleHandler::ClearCache(const QString& url) { BundleCache::Get().Clear(url); }

}  // namespace korvel
