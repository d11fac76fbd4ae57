#include <QDir>
#include <QQuickWindow>

#include "engine/scene/stage.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/raster_store.h"
#include "engine/widgets/texture_cache.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using TextureCacheTest = RuntimeTest;

constexpr int kSide = 240;

Picture* AddPicture(const char* drawing, qreal detail) {
  auto* picture = new Picture;
  picture->setParent(Stage::Get().Canvas());
  picture->setParentItem(Stage::Get().Canvas());
  picture->SetSprite(drawing);
  picture->setSize({kSide, kSide});
  picture->setProperty("detail", detail);
  return picture;
}

// A grab syncs the scene graph and renders, as a shown frame would.
void Draw() { Stage::Get().Window().grabWindow(); }

TEST_F(TextureCacheTest, PicturesAreRasterisedAtTheirDetailAndReleasedWhenNothingShowsThem) {
  Picture* sharp = AddPicture("ui/coin", 1);
  Picture* soft = AddPicture("ui/glow", 0.5);
  Draw();
  TextureCache& cache = TextureCache::Get();
  EXPECT_EQ(cache.Held().shown, kSide * kSide + (kSide / 2) * (kSide / 2));
  EXPECT_EQ(cache.Held().unused, 0);

  soft->setVisible(false);
  Draw();
  EXPECT_EQ(cache.Held().shown, kSide * kSide);
  EXPECT_EQ(cache.Held().unused, (kSide / 2) * (kSide / 2)) << "kept, since screens come back";

  Stage::Get().ReleaseSpareMemory();
  EXPECT_EQ(cache.Held().unused, 0);
  EXPECT_EQ(cache.Held().shown, kSide * kSide) << "what is shown stays";
  delete sharp;
}

TEST_F(TextureCacheTest, ARasterKeptInOneRunIsFoundInTheNextUnlessItIsDamaged) {
  QImage raster(3, 2, QImage::Format_ARGB32_Premultiplied);
  raster.fill(QColor(10, 20, 30, 255));
  RasterStore::Get().Keep("coin|30x30", raster);
  Restart();
  EXPECT_EQ(RasterStore::Get().Find("coin|30x30"), raster);
  EXPECT_TRUE(RasterStore::Get().Find("coin|31x31").isNull());

  const QFileInfoList files = QDir(data_dir_.path() + "/rasters").entryInfoList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  QFile(files[0].filePath()).resize(files[0].size() - 1);
  EXPECT_TRUE(RasterStore::Get().Find("coin|30x30").isNull());
}

}  // namespace
}  // namespace korvel
