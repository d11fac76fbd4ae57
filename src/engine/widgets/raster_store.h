#pragma once

#include <QImage>
#include <QString>

namespace korvel {

// Rasters of drawings, kept in the data folder so that a screen seen in an earlier run appears
// without drawing its pictures again. A key names everything the pixels depend on. A file that is
// cut short or unreadable counts as missing, and a store that cannot be written is only slower.
class RasterStore {
 public:
  static RasterStore& Get();
  RasterStore();

  QImage Find(const QString& key) const;
  void Keep(const QString& key, const QImage& image) const;

 private:
  QString PathOf(const QString& key) const;
  void DropOldestBeyondBudget() const;

  QString folder_;
};

}  // namespace korvel
