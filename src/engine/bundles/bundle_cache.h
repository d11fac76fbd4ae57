#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/bundles/bundle.h"

namespace korvel {

// Bundles fetched by address, each kept in DIR/bundles under a digest of the address's path and its
// version, so that a later run finds it without asking again, whichever origin serves it. A bundle
// is taken only whole and with the CRC that its server announced, and storing one version of an
// address drops the others.
class BundleCache {
 public:
  struct Request {
    QString url;
    QString version;  // A version hash, as IsVersionHash takes it.
    std::uint32_t crc = 0;
    int timeout_seconds = 0;
  };
  struct Answer {
    std::optional<Bundle> bundle;  // Nothing after any failure.
    bool from_cache = false;
    QString failure;  // What went wrong, for the log; never a secret.
  };

  static BundleCache& Get();
  BundleCache();

  // Whether that version of the address is kept, not whether it is whole.
  bool Has(const QString& url, const QString& version) const;
  // Answers once, later, on the main thread, unless `owner` goes first. A kept version is checked
  // as a download is, and dropped when it fails.
  void Fetch(QObject* owner, Request request, std::function<void(Answer)> on_done);
  // Drops every kept version of the address.
  void Clear(const QString& url) const;

 private:
  QString PathOf(const QString& url, const QString& version) const;
  QString PrefixOf(const QString& url) const;
  void Keep(const Request& request, const QByteArray& bytes) const;

  QString folder_;
};

}  // namespace korvel
