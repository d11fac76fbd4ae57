/*
 * Hands out bundles by address and version, from a folder on disk when kept there and otherwise
 * over HTTP. Both ways pass through Check() before the answer: a download that passes is stored,
 * and a kept file that fails is removed. A file's name joins a digest of the address to the
 * version, so that Clear() can find every version of an address by its prefix while PathOf() names
 * just one.
 */
#include "engine/bundles/bundle_cache.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include "engine/core/runtime.h"
#include "engine/http/http.h"

namespace korvel {
namespace {

constexpr char kEnding[] = ".bundle";

// Only a whole bundle with the announced check, of no more than a bundle may hold.
std::optional<Bundle> Check(const QByteArray& bytes, std::uint32_t crc, QString& failure) {
  // The size comes first, so that the CRC is not reckoned over more than a bundle may hold.
  if (bytes.size() > Bundle::kMostBytes) {
    failure = "too large";
    return std::nullopt;
  }
  if (Crc32(bytes) != crc) {
    failure = "the CRC does not match";
    return std::nullopt;
  }
  return Bundle::Parse(bytes, &failure);
}

}  // namespace

BundleCache& BundleCache::Get() { return Runtime::State<BundleCache>(); }

BundleCache::BundleCache() : folder_(Runtime::Get().DataDir() + "/bundles") {}

// By the address's path and query, not its origin: the version names the bytes, so a bundle kept
// from one server is the same from another (an alternate origin, or a stand-in on a new port).
QString BundleCache::PrefixOf(const QString& url) const {
  const QUrl address(url);
  // Text without a host is used as the key just as it stands.
  const QString key = address.isValid() && !address.host().isEmpty()
                          ? address.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority |
                                             QUrl::RemoveFragment | QUrl::FullyEncoded)
                          : url;
  const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
  // Hexadecimal digits and a dash hold no wildcard, so the pattern in Clear() matches this prefix
  // alone.
  return QString::fromLatin1(digest.toHex().left(32)) + '-';
}

QString BundleCache::PathOf(const QString& url, const QString& version) const {
  // One version written in capitals or small letters is one file.
  return folder_ + '/' + PrefixOf(url) + version.toLower() + kEnding;
}

bool BundleCache::Has(const QString& url, const QString& version) const {
  // The version is tested first, so that only hexadecimal digits from it get into the path.
  return IsVersionHash(version) && QFile::exists(PathOf(url, version));
}

void BundleCache::Clear(const QString& url) const {
  QDir folder(folder_);
  for (const QString& name : folder.entryList({PrefixOf(url) + '*'}, QDir::Files)) {
    folder.remove(name);
  }
}

void BundleCache::Keep(const Request& request, const QByteArray& bytes) const {
  // The older version goes even if the writing then fails, in which case the next Fetch()
  // downloads.
  Clear(request.url);
  if (!QDir().mkpath(folder_)) return;
  // QSaveFile puts the file in place only at commit(), so a run that is cut off leaves no half
  // bundle under this name. A failure is only logged, and the caller still gets its bundle.
  QSaveFile file(PathOf(request.url, request.version));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    qWarning() << "Could not keep a bundle:" << file.errorString();
  }
}

void BundleCache::Fetch(QObject* owner, Request request, std::function<void(Answer)> on_done) {
  if (!IsVersionHash(request.version)) {
    // Still later, as every answer is.
    QTimer::singleShot(0, owner, [on_done] { on_done({.failure = "no version to ask for"}); });
    return;
  }
  if (Has(request.url, request.version)) {
    QFile file(PathOf(request.url, request.version));
    QByteArray bytes;
    // A file that is too large or cannot be opened leaves bytes empty. Check() refuses those
    // whatever the CRC, as Parse() finds no magic, so such a file goes the way of a damaged one.
    if (file.open(QIODevice::ReadOnly) && file.size() <= Bundle::kMostBytes) bytes = file.readAll();
    Answer answer{.from_cache = true};
    answer.bundle = Check(bytes, request.crc, answer.failure);
    // The failure is the answer, with no download in its place. Once the file is gone, the next
    // Fetch() asks the server.
    if (!answer.bundle) Clear(request.url);
    QTimer::singleShot(0, owner, [on_done, answer = std::move(answer)] { on_done(answer); });
    return;
  }
  HttpRequest http{.url = request.url, .deadline_seconds = request.timeout_seconds};
  SendHttp(owner, std::move(http), [this, request, on_done](const HttpResponse& response) {
    Answer answer;
    // Nothing but 200 counts as success, so a 204 fails too.
    if (response.failure != HttpFailure::kNone || response.code != 200) {
      answer.failure = response.failure != HttpFailure::kNone
                           ? QString("no answer")
                           : QString("the server answered %1").arg(response.code);
    } else {
      answer.bundle = Check(response.body, request.crc, answer.failure);
      // Stored only after the check, so a bad download leaves an older kept version alone.
      if (answer.bundle) Keep(request, response.body);
    }
    on_done(std::move(answer));
  });
}

}  // namespace korvel
