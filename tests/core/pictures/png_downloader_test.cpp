/*
 * Follows pictures from the download through memory and disk to the decoder. Test pictures differ
 * in width, so the number that Fetch returns tells which one arrived. Tests count requests at the
 * server and plant, damage or remove files in the icons folder to decide where a picture can come
 * from.
 */
#include "core/pictures/png_downloader.h"

#include "engine/core/frame_clock.h"
#include "engine/widgets/image_decoding.h"
#include "hub/startup/linker.h"
#include "support/files.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace korvel {
namespace {

class PictureCache : public GameTest {
 protected:
  PictureCache() {
    GivenProfile();
    Start();
    driver->StandIn()->RecordRequests();
  }

  QString Serve(const std::string& name, const std::string& bytes) {
    return QString::fromStdString(driver->StandIn()->Serve("/pictures/" + name, bytes));
  }
  size_t Downloads() { return driver->StandIn()->Requests("/pictures/").size(); }

  // The width of the picture; 0 for none.
  int Fetch(const QString& url) {
    // Empty until the callback runs, which keeps a download still under way apart from one that
    // ended without a picture.
    std::optional<int> width;
    // The callback writes to a local variable, so this method has to wait for it before returning.
    Linker::Link->Start(PNGDownloader::DownloadPNG(
        url, "icons", 15, [&](const Sprite& sprite) { width = sprite.image.width(); }));
    WaitUntil([&] { return width.has_value(); }, "the picture");
    return *width;
  }

  QString Folder() const { return options.runtime.data_dir + "/icons"; }
  QString FileOf(const QString& url) const {
    return Folder() + '/' + PNGDownloader::GetFileName(url);
  }
};

TEST_F(PictureCache, APictureIsDownloadedOnceAndOutlivesItsServer) {
  const QString url = Serve("a", PictureFile(11, 1, "jpeg"));
  EXPECT_EQ(Fetch(url), 11);
  EXPECT_EQ(Fetch(url), 11);
  EXPECT_EQ(Downloads(), 1);

  Start();  // With another stand-in, which does not have it.
  EXPECT_EQ(Fetch(url), 11);
}

TEST_F(PictureCache, ADamagedFileIsReplaced) {
  const QString url = Serve("a", PictureFile(11));
  // The name is right but the content is not, so a file must be decoded before it counts; the
  // download then overwrites it.
  WriteFile(FileOf(url), "junk");
  EXPECT_EQ(Fetch(url), 11);
  EXPECT_EQ(QImage(FileOf(url)).width(), 11);
}

TEST_F(PictureCache, AFailureAnswersNothingAndLeavesNothing) {
  const QString local_file = options.runtime.data_dir + "/private.png";
  WriteFile(local_file, QByteArray::fromStdString(PictureFile(11)));
  const QString refused = Serve("refused", "");
  driver->StandIn()->Answer("/pictures/refused", {404, PictureFile(11)});
  // The refused reply carries a valid picture, so its status alone must rule it out. The local
  // file is valid too and must fail for its scheme.
  for (const QString& url : {QString(), refused, Serve("junk", "<html>"), "file://" + local_file}) {
    EXPECT_EQ(Fetch(url), 0) << url.toStdString();
  }
  // The folder itself is created only when there is something to save.
  EXPECT_FALSE(QFile::exists(Folder()));
}

TEST_F(PictureCache, APictureThatCannotBeSavedIsStillDelivered) {
  WriteFile(Folder(), "a file in the folder's place");
  EXPECT_EQ(Fetch(Serve("a", PictureFile(11))), 11);
}

TEST_F(PictureCache, MemoryForgetsTheFirstPictureInHoweverLatelyUsed) {
  // The test serves nothing at these links, so once its file is removed a picture can come only
  // from memory.
  const auto url = [](int number) { return "http://127.0.0.1:1/" + QString::number(number); };
  const auto load_and_remove_file = [&](int number) {
    WriteFile(FileOf(url(number)), QByteArray::fromStdString(PictureFile(number)));
    Fetch(url(number));
    QFile::remove(FileOf(url(number)));
  };
  for (int number = 1; number <= 100; ++number) load_and_remove_file(number);
  // This is the late use of picture 1. It does not help: 101 pushes out 1 and leaves 2, so memory
  // holds 100 pictures and drops them in order of arrival.
  EXPECT_EQ(Fetch(url(1)), 1);
  load_and_remove_file(101);
  EXPECT_EQ(Fetch(url(1)), 0);
  EXPECT_EQ(Fetch(url(2)), 2);
}

TEST_F(PictureCache, OnlyFilesOverTheAgeAreCleared) {
  // The folder does not exist yet, and clearing it must cope with that.
  PNGDownloader::ClearOldDiskCache("icons", 30);
  const QString file = FileOf("a");
  WriteFile(file, "a");
  // The age counts from the file's own timestamp. One second short of 30 days the file stays, and
  // one second past it goes.
  const QDateTime thirty_days_old = QFileInfo(file).lastModified().toUTC().addDays(30);
  for (const int seconds_over : {-1, 1}) {
    Runtime::Get().Clock().SetUtcNow(thirty_days_old.addSecs(seconds_over));
    PNGDownloader::ClearOldDiskCache("icons", 30);
    EXPECT_EQ(QFile::exists(file), seconds_over < 0);
  }
}

TEST(DecodeImage, TakesOnlyPngAndJpegOfABoundedSize) {
  const auto size_of = [](const std::string& bytes) {
    return DecodeImage(QByteArray::fromStdString(bytes)).size();
  };
  EXPECT_EQ(size_of(PictureFile(300, 200)), QSize(300, 200));
  // 4096 is the longest side that is taken. The picture is then scaled down to 1280 wide, and 64 *
  // 1280 / 4096 = 20.
  EXPECT_EQ(size_of(PictureFile(4096, 64, "jpeg")), QSize(1280, 20));
  // In turn: one pixel too wide, one too high, a format that is not taken, a picture cut off after
  // 90 bytes, and an SVG.
  for (const std::string& refused :
       {PictureFile(4097, 8), PictureFile(8, 4097, "jpeg"), PictureFile(8, 8, "bmp"),
        PictureFile(300, 200).substr(0, 90),
        std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)")}) {
    EXPECT_TRUE(size_of(refused).isEmpty());
  }
}

}  // namespace
}  // namespace korvel
