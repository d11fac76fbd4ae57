// The pictures of the online duel, laid out on sheets as its screens use them.

#include <QQmlComponent>
#include <QQuickItem>

#include "engine/scene/component.h"
#include "engine/scene/stage.h"
#include "engine/widgets/picture.h"
#include "support/game_test.h"

namespace korvel {
namespace {

// The ids run from 0 to 13. The people sheet repeats the number in its QML, as the model of its
// characters and as the limit before the unknown avatar, so they must change together.
constexpr int kCharacterCount = 14;

QStringList Numbered(const QString& stem) {
  QStringList names;
  for (int id = 0; id < kCharacterCount; ++id) names += stem + QString::number(id);
  return names;
}

// Names without their folder; the test puts "online/" in front. A picture added here is checked
// for existence, but it is drawn only if one of the sheets shows it too.
const QStringList kParts = {
    "round_background",
    "clock",
    "gem",
    "hint_gem",
    "result_win",
    "result_lose",
    "result_draw",
    "result_spoiled",
    "round_great",
    "slot_player_turn",
    "slot_opponent_turn",
    "slot_finished",
    "header_player_turn",
    "header_opponent_turn",
    "header_finished",
    "home_panel",
    "match_panel",
    "search_ring",
    "vs",
    "avatar_unknown",
};

// The figures stand on their feet: all share one frame, so a screen can swap one for another.
const char kPeople[] = R"(
import QtQuick
import Korvel.Engine

Item {
    width: 720; height: 1280
    Picture { anchors.fill: parent; stretch: true; source: "online/round_background" }
    Grid {
        x: 18; y: 24; columns: 5; spacing: 12
        Repeater {
            model: 15
            Picture { width: 126; height: 126; source: index < 14 ? "online/avatar_" + index : "online/avatar_unknown" }
        }
    }
    Grid {
        x: 18; y: 450; columns: 7; spacing: 2
        Repeater {
            model: 14
            Picture { width: 96; height: 156; source: "online/character_" + index }
        }
    }
    Picture { x: 30; y: 800; width: 270; height: 439; source: "online/character_13" }
    Picture { x: 330; y: 860; width: 360; height: 360; source: "online/avatar_13" }
}
)";

// The three turn states build the names of both the headers and the slots, so each state needs a
// picture of either kind. The avatars beside them are 1, 5 and 9, from index * 4 + 1.
const char kList[] = R"(
import QtQuick
import Korvel.Engine

Rectangle {
    width: 720; height: 1280
    gradient: Gradient {
        GradientStop { position: 0; color: "#2F62C4" }
        GradientStop { position: 1; color: "#0C1B40" }
    }
    Picture { x: 20; y: 16; width: 680; height: 380; source: "online/home_panel" }
    Picture { x: 470; y: 70; width: 180; height: 293; source: "online/character_4" }
    Picture { x: 70; y: 90; width: 150; height: 150; source: "online/avatar_4" }
    Row {
        x: 70; y: 270; spacing: 20
        Picture { width: 64; height: 64; source: "online/gem" }
        Picture { width: 64; height: 64; source: "online/hint_gem" }
        Picture { width: 64; height: 67; source: "online/clock" }
    }
    Column {
        x: 20; y: 400; spacing: 0
        Repeater {
            model: ["player_turn", "opponent_turn", "finished"]
            Column {
                Picture { x: 60; width: 560; height: 103; source: "online/header_" + modelData }
                Item {
                    width: 680; height: 170
                    Picture { anchors.fill: parent; source: "online/slot_" + modelData }
                    Picture { x: 500; y: 18; width: 124; height: 124; source: "online/avatar_" + (index * 4 + 1) }
                }
            }
        }
    }
}
)";

// The four result pictures are named by the model's words, so a renamed file must be changed there
// as well as in the list of parts.
const char kMatch[] = R"(
import QtQuick
import Korvel.Engine

Item {
    width: 720; height: 1280
    Picture { anchors.fill: parent; stretch: true; source: "online/round_background" }
    Picture { x: 20; y: 80; width: 680; height: 1000; source: "online/match_panel" }
    Picture { x: 90; y: 200; width: 160; height: 160; source: "online/avatar_7" }
    Picture { x: 250; y: 200; width: 220; height: 186; source: "online/vs" }
    Picture { x: 470; y: 200; width: 160; height: 160; source: "online/avatar_unknown" }
    Row {
        x: 84; y: 430; spacing: 8
        Repeater {
            model: ["win", "lose", "draw", "spoiled"]
            Picture { width: 132; height: 128; source: "online/result_" + modelData }
        }
    }
    Picture { x: 80; y: 600; width: 260; height: 260; source: "online/round_great" }
    Picture { x: 380; y: 600; width: 260; height: 260; source: "online/search_ring" }
    Picture { x: 455; y: 640; width: 110; height: 179; source: "online/character_13" }
    Row {
        x: 120; y: 920; spacing: 40
        Picture { width: 96; height: 96; source: "online/gem" }
        Picture { width: 96; height: 96; source: "online/hint_gem" }
        Picture { width: 96; height: 100; source: "online/clock" }
    }
}
)";

class OnlinePicturesTest : public GameTest {
 protected:
  // Runs before each test body, so the stage is up by the time a sheet asks for it.
  OnlinePicturesTest() {
    GivenProfile();
    Start();
  }

  // Over the whole scene, as a page would lie; every picture on it must draw.
  void ShowSheet(const char* qml, const QString& name) {
    // Borrows the QML engine of a template the stage already holds instead of creating a second
    // one.
    QQmlComponent source(Stage::Get().Template("none")->engine());
    source.setData(qml, {});
    QQuickItem* sheet = Instantiate(&source, Stage::Get().Scene());
    // A mistake in the QML leaves no sheet, and the component's own errors then explain why.
    ASSERT_TRUE(sheet) << source.errorString().toStdString();
    // Lifts the sheet over its siblings in the scene that have a lower z.
    sheet->setZ(1000);
    const std::vector<const Picture*> pictures = PicturesIn(sheet);
    // Guards against a Repeater that made nothing, which would leave too little to check. The list
    // and match sheets hold exactly 15 pictures and the people sheet 32, so taking one off either
    // of the first two means lowering this bound.
    EXPECT_GE(pictures.size(), 15u);
    for (const Picture* picture : pictures) {
      // Renders the sprite by itself at the size it has on the sheet, so pictures lying over one
      // another do not hide a blank one. More than a tenth of the pixels must be drawn on.
      EXPECT_GT(Coverage(picture->GetSprite().Render(picture->size().toSize())), 0.1)
          << picture->Source().toStdString();
    }
    Wait(0.5);
    Shot(name);
    // Comes after the shot, which needs the sheet in the scene, and clears the way for the next
    // sheet.
    Destroy(sheet);
  }

  // Walks the visual children depth first, an item before what it contains. The items a Repeater
  // makes are children of the Repeater's parent, so they are found too.
  static std::vector<const Picture*> PicturesIn(const QQuickItem* item) {
    std::vector<const Picture*> pictures;
    if (const auto* picture = qobject_cast<const Picture*>(item)) pictures.push_back(picture);
    for (const QQuickItem* child : item->childItems()) {
      for (const Picture* inner : PicturesIn(child)) pictures.push_back(inner);
    }
    return pictures;
  }

  // The share of the image that is drawn on.
  static double Coverage(const QImage& image) {
    // An image that could not be rendered counts as blank; without this the division at the end
    // would be by zero.
    if (image.isNull()) return 0;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    qsizetype drawn = 0;
    for (int y = 0; y < pixels.height(); ++y) {
      // Adds 1 for a pixel with any opacity at all, so faint shadows and soft edges count as
      // drawn.
      for (int x = 0; x < pixels.width(); ++x) drawn += qAlpha(pixels.pixel(x, y)) > 0;
    }
    return double(drawn) / (pixels.width() * pixels.height());
  }
};

TEST_F(OnlinePicturesTest, EveryPictureOfTheDuelDrawsOnItsSheet) {
  // Checks 48 names: 20 parts, 14 avatars and 14 characters. A missing file is reported here by
  // name, before the sheets are built.
  for (const QString& name : kParts + Numbered("avatar_") + Numbered("character_")) {
    EXPECT_TRUE(Sprite("online/" + name).Exists()) << name.toStdString();
  }
  ShowSheet(kPeople, "online_people");
  ShowSheet(kList, "online_list");
  ShowSheet(kMatch, "online_match");
}

// Told apart at a glance, where a row of the list shows an opponent no larger than a thumbnail.
TEST_F(OnlinePicturesTest, NoTwoAvatarsLookAlikeInAThumbnail) {
  constexpr QSize kThumbnail(16, 16);
  constexpr int kLeastDifference = 12;  // Of 255, on average over the thumbnail's channels.
  // The unknown avatar takes part as well, which makes 15 pictures.
  const QStringList avatars = Numbered("avatar_") << "avatar_unknown";
  std::vector<QImage> thumbnails;
  for (const QString& name : avatars) {
    // Kept in the order of the names, so one index serves both lists when a failure is reported.
    thumbnails.push_back(
        Sprite("online/" + name).Render(kThumbnail).convertToFormat(QImage::Format_ARGB32));
  }
  for (size_t a = 0; a < thumbnails.size(); ++a) {
    // Starting after the first index compares each pair once, 105 pairs in all, and no avatar with
    // itself.
    for (size_t b = a + 1; b < thumbnails.size(); ++b) {
      qint64 difference = 0;
      for (int y = 0; y < kThumbnail.height(); ++y) {
        for (int x = 0; x < kThumbnail.width(); ++x) {
          const QRgb one = thumbnails[a].pixel(x, y), other = thumbnails[b].pixel(x, y);
          // Sums the differences in red, green and blue; opacity is left out.
          difference += std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other)) +
                        std::abs(qBlue(one) - qBlue(other));
        }
      }
      // The sum is spread over 3 * 16 * 16 = 768 channel values. The division drops the fraction,
      // so the average has to reach 13, which is a sum of at least 9984.
      EXPECT_GT(difference / (3 * kThumbnail.width() * kThumbnail.height()), kLeastDifference)
          << avatars[a].toStdString() << " and " << avatars[b].toStdString();
    }
  }
}

}  // namespace
}  // namespace korvel
