#pragma once

#include <QImage>
#include <QString>

namespace korvel {

// Rasters of drawings, kept in the data folder so that a screen seen in an earlier run appears
// without drawing its pictures again. A key names everything the pixels depend on. A file that is
// cut short or unreadable counts as missing, and a store that cannot be written is only slower.
//
// The saved game shares the disk, and matters more: a raster is written only while the disk keeps
// kSpareBytes free besides, and under a name of its own until it is whole.
class RasterStore {
 public:
  static constexpr qint64 kSpareBytes = 32 << 20;

  static RasterStore& Get();
  RasterStore();

  QImage Find(const QString& key) const;
  void Keep(const QString& key, const QImage& image) const;

 private:
  QString PathOf(const QString& key) const;
  bool HasRoomFor(qint64 bytes) const;
  void DropUnfinished() const;
  void DropOldestBeyondBudget() const;

  QString folder_;
};

}  // namespace korvel
