#include "engine/widgets/raster_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/data/private_file.h"

namespace korvel {
namespace {

constexpr qint64 kBudgetBytes = 64 << 20;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int kLargestSide = 8192;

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

}  // namespace

RasterStore& RasterStore::Get() { return Runtime::State<RasterStore>(); }

RasterStore::RasterStore() : folder_(Runtime::Get().DataDir() + "/rasters") {
  DropOldestBeyondBudget();
}

QString RasterStore::PathOf(const QString& key) const {
  return folder_ + '/' + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex();
}

QImage RasterStore::Find(const QString& key) const {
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
  if (image.format() != kFormat || !QDir().mkpath(folder_)) return;
  MakePrivate(folder_);
  QSaveFile file(PathOf(key));
  if (!file.open(QFile::WriteOnly)) return;
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  const Header header{.width = image.width(), .height = image.height()};
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  file.commit();  // Or nothing is kept, which costs only time.
}

void RasterStore::DropOldestBeyondBudget() const {
  qint64 kept = 0;
  for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files, QDir::Time)) {
    kept += file.size();
    if (kept > kBudgetBytes) QFile::remove(file.filePath());
  }
}

}  // namespace korvel
