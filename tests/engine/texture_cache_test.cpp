/*
 * Checks how rasterised pictures are held in memory and kept on disk. Drawing a frame moves pixels
 * in the cache between shown, unused and drawn ahead, and the tests compare those counts with
 * sizes worked out from side and detail. They draw a frame and run events before they expect spare
 * memory to be gone. The store's tests look at its files directly, and restart the runtime to
 * stand for a second run.
 */
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>
#include <QScopeGuard>
#include <csignal>

#include "engine/scene/stage.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/raster_store.h"
#include "engine/widgets/texture_cache.h"
#include "support/files.h"
#include "support/private_mounts.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using TextureCacheTest = RuntimeTest;

constexpr int kSide = 240;
constexpr int kSoftwareJoinDifference = 32;

// The canvas owns the picture unless a test deletes it first. The detail scales the raster's
// sides, so 240 at 0.5 gives 120 by 120 pixels.
Picture* AddPicture(const char* drawing, qreal detail) {
  auto* picture = new Picture;
  picture->setParent(Stage::Get().Canvas());
  picture->setParentItem(Stage::Get().Canvas());
  picture->SetSprite(drawing);
  picture->setSize({kSide, kSide});
  picture->setProperty("detail", detail);
  return picture;
}

// Compares colour channels and not alpha, over the size of the first image, so the second must be
// at least as large.
int LargestDifference(const QImage& one, const QImage& other) {
  int largest = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y);
      const QRgb b = other.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
    }
  }
  return largest;
}

// A grab syncs the scene graph and renders, as a shown frame would.
void Draw() { Stage::Get().Window().grabWindow(); }

// Filled evenly, so a second call with the same side gives an equal image to compare with.
QImage Raster(int side) {
  QImage raster(side, side, QImage::Format_ARGB32_Premultiplied);
  raster.fill(QColor(10, 20, 30, 255));
  return raster;
}

TEST_F(TextureCacheTest, PicturesAreRasterisedAtTheirDetailAndReleasedWhenNothingShowsThem) {
  Picture* sharp = AddPicture("ui/coin", 1);
  Picture* soft = AddPicture("ui/glow", 0.5);
  Draw();
  TextureCache& cache = TextureCache::Get();
  // 240 * 240 + 120 * 120 = 72000 pixels.
  EXPECT_EQ(cache.Held().shown, kSide * kSide + (kSide / 2) * (kSide / 2));
  EXPECT_EQ(cache.Held().unused, 0);

  soft->setVisible(false);
  Draw();
  EXPECT_EQ(cache.Held().shown, kSide * kSide);
  EXPECT_EQ(cache.Held().unused, (kSide / 2) * (kSide / 2)) << "kept, since screens come back";

  Stage::Get().ReleaseSpareMemory();
  EXPECT_EQ(cache.Held().unused, (kSide / 2) * (kSide / 2)) << "not before the frame is drawn";
  Draw();
  QCoreApplication::processEvents();
  EXPECT_EQ(cache.Held().unused, 0);
  EXPECT_EQ(cache.Held().shown, kSide * kSide) << "what is shown stays";
  delete sharp;
}

TEST_F(TextureCacheTest, PixelsDrawnAheadAreShownFromThereAndGivenBackWhenNothingAsksForThem) {
  TextureCache& cache = TextureCache::Get();
  Picture* coming = AddPicture("ui/coin", 1);
  coming->setVisible(false);
  PreparePictures(Stage::Get().Canvas());
  PreparePictures(Stage::Get().Canvas());
  EXPECT_EQ(cache.Held().drawn_ahead, kSide * kSide) << "drawn once";
  EXPECT_EQ(cache.Held().shown, 0) << "while it hides";

  coming->setVisible(true);
  Draw();
  // The pixels pass from one count to the other and are not held twice.
  EXPECT_EQ(cache.Held().drawn_ahead, 0);
  EXPECT_EQ(cache.Held().shown, kSide * kSide);

  Picture* never = AddPicture("ui/glow", 1);
  never->setVisible(false);
  // Prepared but never shown, so nothing claims these pixels before the release.
  never->Prepare();
  Stage::Get().ReleaseSpareMemory();
  Draw();
  QCoreApplication::processEvents();
  EXPECT_EQ(cache.Held().drawn_ahead, 0);
  EXPECT_EQ(cache.Held().shown, kSide * kSide);
  delete coming;
  delete never;
}

// The strip of the map is the model: far wider than the window, moved under it.
TEST_F(TextureCacheTest, ASlicedPictureHoldsTheSlicesInViewAndLooksAsIfWhole) {
  constexpr QSizeF kStrip(2400, 1280);
  constexpr int kSlices = 6;
  constexpr qreal kDetail = 0.75;
  const auto add = [&](int slices) {
    auto* picture = AddPicture("map/page_0", kDetail);
    picture->setSize(kStrip);
    picture->setProperty("stretch", true);
    picture->setProperty("slices", slices);
    return picture;
  };
  const auto shot = [] { return Stage::Get().Window().grabWindow(); };
  // The strip's raster is 1800 by 960 pixels, so a slice is 300 by 960, or 288000.
  const int slice_pixels = (kStrip.width() * kDetail / kSlices) * (kStrip.height() * kDetail);
  // The extra columns a slice takes from its neighbours on both sides, over its full height.
  const int bleed_pixels = 2 * Slice::kBleed * (kStrip.height() * kDetail);

  Picture* whole = add(1);
  whole->setX(-1000);
  const QImage as_whole = shot();
  delete whole;
  TextureCache::Get().DropUnused();

  Picture* sliced = add(kSlices);
  sliced->setX(-1000);  // Shows 1000 to 1720, in the third to the fifth slice.
  // The software renderer does not blend across a slice's edge, as a graphics card does, and so
  // differs a little in the columns on either side of a join.
  EXPECT_LE(LargestDifference(shot(), as_whole), kSoftwareJoinDifference) << "no join shows";
  EXPECT_EQ(TextureCache::Get().Held().shown, 3 * slice_pixels + 3 * bleed_pixels);

  sliced->setX(0);
  Draw();
  // A slice is 400 wide on the canvas, so 0 to 720 takes in the first two, and the first goes
  // without half of its bleed.
  EXPECT_EQ(TextureCache::Get().Held().shown,
            2 * slice_pixels + 2 * bleed_pixels - bleed_pixels / 2)
      << "the first has no left neighbour";
  delete sliced;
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
  // One missing byte is enough: Find() then gives a null image instead of part of one.
  QFile(files[0].filePath()).resize(files[0].size() - 1);
  EXPECT_TRUE(RasterStore::Get().Find("coin|30x30").isNull());
}

class RasterStoreTest : public RuntimeTest {
 protected:
  QString Folder() const { return data_dir_.path() + "/rasters"; }
  QStringList Files() const { return QDir(Folder()).entryList(QDir::Files); }
};

TEST_F(RasterStoreTest, ARasterThatCannotBeWrittenWholeLeavesNothingBehind) {
  const QImage raster = Raster(30);
  {
    // As a disk that fills up under the write.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
    // write fail instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // 1000 bytes are fewer than the 3600 that 30 by 30 pixels of four bytes take. The hard limit
    // stays as it was, since an unprivileged process couldn't raise it again.
    const rlimit cut{1000, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cut);
    // The limit holds for the whole process, so it is lifted before anything else writes.
    const auto restore = qScopeGuard([&] {
      setrlimit(RLIMIT_FSIZE, &before);
      std::signal(SIGXFSZ, handler);
    });
    RasterStore::Get().Keep("coin|30x30", raster);
  }
  EXPECT_THAT(Files(), testing::IsEmpty());
  EXPECT_TRUE(RasterStore::Get().Find("coin|30x30").isNull());
  // The failure must not block the key: with room again, the same raster is kept.
  RasterStore::Get().Keep("coin|30x30", raster);
  EXPECT_EQ(RasterStore::Get().Find("coin|30x30"), raster);
}

TEST_F(RasterStoreTest, WhatARunLeftUnfinishedIsDroppedByTheNext) {
  RasterStore::Get().Keep("coin|30x30", Raster(30));
  const QStringList kept = Files();
  ASSERT_EQ(kept.size(), 1);
  // Stands for a write cut short by the end of the run, beside a finished file that has to
  // survive.
  WriteFile(Folder() + '/' + kept[0] + ".part", "KRS1 and no more");
  Restart();
  RasterStore::Get();
  EXPECT_EQ(Files(), kept);
}

TEST_F(RasterStoreTest, ARasterIsWrittenOnlyWhileItLeavesTheSavesTheirRoom) {
  // Without private mounts, or a mounted disk below, the test ends early and counts as passed.
  if (!InPrivateMounts()) return;
  constexpr qint64 kRoom = 1 << 20;
  const SmallDisk disk(Folder(), RasterStore::kSpareBytes + kRoom);
  if (!disk.IsMounted()) return;
  // 600 * 600 * 4 is 1440000 bytes, over the room of 1048576.
  RasterStore::Get().Keep("glow|600x600", Raster(600));
  EXPECT_THAT(Files(), testing::IsEmpty()) << "that would take more than the room left";
  RasterStore::Get().Keep("coin|300x300", Raster(300));
  // 500 by 500 pixels take 1000000 bytes, which would have fitted alone but not beside the 360000
  // of the raster before it.
  RasterStore::Get().Keep("coin|500x500", Raster(500));
  EXPECT_EQ(Files().size(), 1);
  EXPECT_EQ(RasterStore::Get().Find("coin|300x300"), Raster(300));
  EXPECT_GE(disk.FreeBytes(), RasterStore::kSpareBytes);
}

}  // namespace
}  // namespace korvel
