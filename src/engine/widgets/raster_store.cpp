#include "engine/widgets/raster_store.h"

#include <stdio.h>
#include <sys/statvfs.h>

#include <QCryptographicHash>
#include <QDir>
#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/data/private_file.h"

namespace korvel {
namespace {

constexpr qint64 kBudgetBytes = 64 << 20;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int kLargestSide = 8192;
constexpr char kUnfinished[] = ".part";

struct Header {
  char magic[4] = {'K', 'R', 'S', '1'};
  qint32 width = 0;
  qint32 height = 0;
};

bool IsSane(const Header& header) {
  return std::equal(std::begin(header.magic), std::end(header.magic), Header().magic) &&
         header.width > 0 && header.height > 0 && header.width <= kLargestSide &&
         header.height <= kLargestSide;
}

// All of it, or false.
bool WriteWhole(QFile& file, const Header& header, const QImage& image) {
  const qint64 bytes = image.sizeInBytes();
  const bool written =
      file.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header &&
      file.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes && file.flush();
  file.close();
  return written && file.error() == QFile::NoError;
}

// Not QFile::rename, which copies what it cannot rename.
bool Replace(const QString& from, const QString& to) {
  return rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

RasterStore& RasterStore::Get() { return Runtime::State<RasterStore>(); }

// Without a folder of its own to hold, the run keeps nothing: another game may be using them.
RasterStore::RasterStore()
    : folder_(Runtime::Get().HoldsDataDir() ? Runtime::Get().DataDir() + "/rasters" : QString()) {
  if (folder_.isEmpty()) return;
  DropUnfinished();
  DropOldestBeyondBudget();
}

QString RasterStore::PathOf(const QString& key) const {
  return folder_ + '/' + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex();
}

QImage RasterStore::Find(const QString& key) const {
  if (folder_.isEmpty()) return {};
  QFile file(PathOf(key));
  if (!file.open(QFile::ReadOnly)) return {};
  Header header;
  if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
      !IsSane(header)) {
    return {};
  }
  QImage image(header.width, header.height, kFormat);
  const qint64 bytes = image.sizeInBytes();
  if (file.size() != static_cast<qint64>(sizeof header) + bytes) return {};
  if (file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) return {};
  return image;
}

void RasterStore::Keep(const QString& key, const QImage& image) const {
  if (folder_.isEmpty() || image.format() != kFormat || !QDir().mkpath(folder_)) return;
  const Header header{.width = image.width(), .height = image.height()};
  if (!HasRoomFor(static_cast<qint64>(sizeof header) + image.sizeInBytes())) return;
  MakePrivate(folder_);
  const QString path = PathOf(key);
  QFile file(path + kUnfinished);
  if (!file.open(QFile::WriteOnly)) return;
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  // Nothing kept costs only time, but a cut file would hold the room that a save needs.
  if (!WriteWhole(file, header, image) || !Replace(file.fileName(), path)) file.remove();
}

// Asked of the system each time, since the game is not the disk's only user.
bool RasterStore::HasRoomFor(qint64 bytes) const {
  struct statvfs disk {};
  if (statvfs(QFile::encodeName(folder_).constData(), &disk) != 0) return false;
  const auto available = static_cast<qint64>(disk.f_bavail * disk.f_frsize);
  return available - bytes >= kSpareBytes;
}

// Left by a run that ended while it wrote them.
void RasterStore::DropUnfinished() const {
  for (const QFileInfo& file :
       QDir(folder_).entryInfoList({QString("*") + kUnfinished}, QDir::Files)) {
    QFile::remove(file.filePath());
  }
}

void RasterStore::DropOldestBeyondBudget() const {
  qint64 kept = 0;
  for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files, QDir::Time)) {
    kept += file.size();
    if (kept > kBudgetBytes) QFile::remove(file.filePath());
  }
}

}  // namespace korvel
