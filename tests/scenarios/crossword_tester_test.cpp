#include <cmath>
#include <numbers>

#include "modes/crossword/crossword_support.h"
#include "modes/devtools/crossy_tester.h"
#include "modes/devtools/select_offline_design_tester.h"
#include "modes/devtools/shuffle_preview.h"

namespace korvel {
namespace {

class CrosswordTesterScenario : public CrosswordTest {
 protected:
  void OpenTester() {
    options.settings.DeveloperScene = "CrossyTester";
    GivenCrossword();
    Start();
    WaitForMenu("CrossyTester");
  }
  static CrossyTester& Tester() { return CrossyTester::Get(); }
};

TEST_F(CrosswordTesterScenario, ItPlaysTheChosenLevelWithTheProgressMovedThere) {
  OpenTester();
  Shot("crossword_tester");
  EXPECT_EQ(Tester().LevelNumber, 1);
  EXPECT_EQ(Tester().DesignListNumber, 1);
  Play("type LevelNumber 0");
  Tap("OnSetLevelNumberEnd");
  EXPECT_EQ(Tester().LevelNumber, 1);
  Play("type LevelNumber 6");
  Tap("OnSetLevelNumberEnd");
  EXPECT_EQ(Tester().LevelLabel->Text(), "Level Number: 6");

  StandIn().RecordRequests();
  Tap("OnPlayBtnClick");
  WaitUntil([&] { return CanTap("ShuffleChars"); }, "the level");
  const standin::Request request = StandIn().Requests(kScript).at(0);
  EXPECT_EQ(request.Field("order"), "getCustom1");
  EXPECT_EQ(request.Field("designListNum"), "1");
  EXPECT_EQ(request.Field("lvlNm"), "6");
  EXPECT_EQ(Design().Id, standin::CrossyServer::Designs()[5]["Id"]);
  EXPECT_EQ(Crossy().CurLevelId.GetValue(), 5);
  EXPECT_EQ(Crossy().CurSeasonId.GetValue(), 1);
  EXPECT_EQ(Crossy().CurSeasonChestId.GetValue(), 0);
  EXPECT_TRUE(CrossyManager::Instance->LevelChestIsClaimable());

  // The last level of the first season keeps the progress there.
  Tester().LevelNumber = 5;
  Tester().OnPlayBtnClick();
  WaitUntil([&] { return Crossy().CurLevelId.GetValue() == 4; }, "the fifth level");
  EXPECT_EQ(Crossy().CurSeasonId.GetValue(), 0);
  EXPECT_FALSE(CrossyManager::Instance->LevelChestIsClaimable());
}

TEST_F(CrosswordTesterScenario, AListThatTheScriptLacksIsNotAvailable) {
  OpenTester();
  Tap("OnSetDesignNumberClick#2");
  EXPECT_EQ(Tester().DesignLabel->Text(), "Design Number: 2");
  Tap("OnPlayBtnClick");
  WaitUntil([&] { return !DialogText().isEmpty(); }, "the dialog");
  EXPECT_EQ(DialogText(), Text(Texts::CR_GameNotAvailable));
  EXPECT_EQ(Crossy().CurDesignId, -1);
}

TEST_F(CrosswordTesterScenario, TheOfflinePickerHandsBackANumberBelowItsCount) {
  OpenTester();
  Tap("PickOfflineDesign");
  WaitForMenu("SelectOfflineDesignTester");
  Shot("crossword_design_picker");
  Play("back");
  Wait(0.5);
  EXPECT_EQ(Now().menu, "SelectOfflineDesignTester");
  SelectOfflineDesignTester::Get().OnDesignNumBtnClick(CrossyTester::kOfflineDesigns);
  EXPECT_EQ(Tester().LevelNumber, 1);
  Tap("OnDesignNumBtnClick#9");
  WaitForMenu("CrossyTester");
  EXPECT_EQ(Tester().LevelNumber, 10);
}

TEST_F(CrosswordTesterScenario, TheShufflePreviewLaysTheLettersOutAsTheWheelDoes) {
  const std::vector<QPointF> seven = ShufflePreviewPlaces(7);
  ASSERT_EQ(seven.size(), 7u);
  for (int k = 1; k <= 7; ++k) {
    const double angle = k * 51 * std::numbers::pi / 180;
    EXPECT_NEAR(seven[k - 1].x(), 145 * std::sin(angle) + 5, 1e-9);
    EXPECT_NEAR(seven[k - 1].y(), 145 * std::cos(angle) - 260, 1e-9);
  }
  EXPECT_TRUE(ShufflePreviewPlaces(0).empty());

  OpenTester();
  Tap("OnSetLevelNumberClick");
  Tap("OnPlayBtnClick");
  WaitUntil([&] { return CanTap("ShuffleChars"); }, "the level");
  CrossyTester::Show();
  WaitForMenu("CrossyTester");
  Tap("ShowShufflePreview");
  WaitForMenu("ShuffleSceneManager");
  Shot("crossword_shuffle_preview");
  EXPECT_EQ(ShuffleSceneManager::Get().FirstShuffle, Design().Options.FirstShuffle);
  EXPECT_EQ(ShuffleSceneManager::Get().AllMainCharsObj.size(),
            static_cast<std::size_t>(Design().Options.FirstShuffle.size()));
}

}  // namespace
}  // namespace korvel
