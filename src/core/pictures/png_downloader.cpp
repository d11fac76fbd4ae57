/*
 * Looks for a picture in memory, then in the caller's folder, then over HTTP, and hands the
 * callback what it found. A downloaded picture is also written to disk, and a picture from any
 * source goes into memory under its URL. File names are hashes of the URL, which is how a later
 * run finds the same file.
 */
#include "core/pictures/png_downloader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QQueue>
#include <QSaveFile>
#include <QtEndian>

#include "core/requests/server_reply.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/data/private_file.h"
#include "engine/http/http.h"
#include "engine/widgets/image_decoding.h"

namespace korvel {
namespace {

// First in, first out: being used does not keep a picture in.
class MemoryCache {
 public:
  // Null when the URL is not held, which DownloadPNG takes as a miss.
  QImage Find(const QString& url) const { return pictures_.value(url); }

  void Add(const QString& url, const QImage& picture) {
    // Nulls stay out, so a failed download is tried again next time. A URL queued twice would
    // outlive its picture in keys_, and the two containers must hold the same URLs.
    if (picture.isNull() || pictures_.contains(url)) return;
    // With 100 held, the 101st pushes out the one added first.
    if (keys_.size() >= PNGDownloader::MaxMemoryCache) pictures_.remove(keys_.dequeue());
    pictures_.insert(url, picture);
    keys_.enqueue(url);
  }

 private:
  QHash<QString, QImage> pictures_;
  QQueue<QString> keys_;
};

QDir Folder(const QString& name) { return QDir(Runtime::Get().DataDir()).filePath(name); }

QImage ReadPicture(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? DecodeImage(file.readAll()) : QImage();
}

// A failure costs no more than another download.
void WritePicture(const QString& path, const QImage& picture) {
  // The folder is the player's alone, like the rest of the data folder.
  const QString folder = QFileInfo(path).path();
  if (QDir(folder).mkpath(".")) MakePrivate(folder);
  QSaveFile file(path);
  // QSaveFile replaces the target only on commit, so a failed encoding leaves no half-written
  // picture.
  if (file.open(QIODevice::WriteOnly) && picture.save(&file, "png")) file.commit();
  MakePrivate(path);
}

}  // namespace

// The arguments are taken by value because the coroutine goes on after the caller's own strings
// may be gone.
Routine PNGDownloader::DownloadPNG(QString url, QString folder_name, int timeout_seconds,
                                   std::function<void(const Sprite&)> on_complete) {
  MemoryCache& memory = Runtime::State<MemoryCache>();
  const QString path = Folder(folder_name).filePath(GetFileName(url));
  QImage picture = memory.Find(url);
  if (picture.isNull() && !url.isEmpty()) picture = ReadPicture(path);
  if (picture.isNull() && !url.isEmpty()) {
    std::optional<HttpResponse> response;
    // Lives in the coroutine's frame with response, which the callback fills, and is destroyed
    // before it.
    QObject transfer;
    SendHttp(&transfer, {.url = url, .deadline_seconds = timeout_seconds},
             [&response](HttpResponse done) { response = std::move(done); });
    co_await Until([&response] { return response.has_value(); });
    if (response->code == kHttpOk) picture = DecodeImage(response->body);
    // Only what has been decoded is stored, so an error page never becomes a file.
    if (!picture.isNull()) WritePicture(path, picture);
  }
  memory.Add(url, picture);
  if (on_complete) on_complete(picture);
}

void PNGDownloader::ClearOldDiskCache(const QString& folder_name, int older_than_days) {
  const QDateTime oldest_kept = Runtime::Get().Clock().UtcNow().addDays(-older_than_days);
  for (const QFileInfo& file : Folder(folder_name).entryInfoList(QDir::Files)) {
    // Age counts from the last write, so reading a picture does not prolong its stay.
    if (file.lastModified() < oldest_kept) QFile::remove(file.filePath());
  }
}

QString PNGDownloader::GetFileName(const QString& url) {
  const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256);
  // The first four bytes of the digest as a signed number, so a name may start with a minus: FF FF
  // FF FE gives "-2.png".
  return QString::number(qFromBigEndian<qint32>(digest.constData())) + ".png";
}

}  // namespace korvel
