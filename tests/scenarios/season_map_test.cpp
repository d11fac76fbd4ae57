/*
 * Walks the season map and its level select by tap, swipe and back key, checking which season is
 * centred, which buttons take taps and which menu is on top. OpenMapAt and OpenLevelsAt first set
 * the saved season and level, both counted from 0. The Play scripts time their input to land
 * during or after a slide, so changing a wait can change what a scenario proves.
 */
#include "core/dialog/dialog.h"
#include "core/menus/menu_manager.h"
#include "core/profile/storage_manager.h"
#include "support/map_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SeasonMapScenario = MapTest;

TEST_F(SeasonMapScenario, OnlyReachedSeasonsAndLevelsCanBePressed) {
  OpenMapAt(0, 0);
  Shot("map_first_season");
  Play("drag -200; wait 1");
  EXPECT_EQ(CentredSeason(), 1);
  EXPECT_FALSE(CanTap("SeasonClickBtn#1"));
  Shot("map_locked_season");

  OpenMapAt(2, 2);
  EXPECT_EQ(CentredSeason(), 2);
  Tap("SeasonClickBtn#2");
  Wait(0.4);
  Shot("level_select_opening");
  Wait(1);
  EXPECT_THAT(Buttons("CallBtn"), ElementsAre("CallBtn#0", "CallBtn#1", "CallBtn#2"));
  // Level numbers run on across seasons: the first two hold 5 levels each, so index 2 of the third
  // season is 5 + 5 + 3 = 13.
  EXPECT_EQ(CurrentLevelNumber(), "13");
  Shot("level_select");

  Play("tap ExitLevelMenuBtn; wait 1.1; drag 200; wait 1; tap SeasonClickBtn#1; wait 1.4");
  EXPECT_EQ(Buttons("CallBtn").size(), 5);
  // A finished season has all its levels open but none that is current, so there is no number to
  // read.
  EXPECT_EQ(CurrentLevelNumber(), "");
  Shot("level_select_finished_season");
}

TEST_F(SeasonMapScenario, ASwipeMovesOneSeasonAndPressesNone) {
  OpenMapAt(3, 0);
  // Each swipe starts from the season the one before it left. 120 is too short to move and 135 is
  // enough; 600 still moves by one. The first -300 stays at 3, the page's last season, and 350
  // stays at 0, the first.
  const struct {
    int dx;
    int season;
  } swipes[] = {{-300, 3}, {120, 3}, {135, 2}, {600, 1}, {-120, 1}, {200, 0}, {350, 0}, {-135, 1}};
  for (const auto& swipe : swipes) {
    SCOPED_TRACE(swipe.dx);
    driver->Drag(swipe.dx);
    Wait(1);
    EXPECT_EQ(Now().menu, "MapHandler");
    EXPECT_EQ(CentredSeason(), swipe.season);
  }
}

TEST_F(SeasonMapScenario, TheGatesLeadFromPageToPage) {
  // Season 3 closes the first page. Its last level, index 14, is reached but not won, so the gate
  // stays shut.
  OpenMapAt(3, 14);
  EXPECT_FALSE(CanTap("NextMapBtn"));
  Shot("map_gate_locked");

  OpenMapAt(4, 0);
  Shot("map_second_page");
  Tap("PreviousMapBtn");
  EXPECT_EQ(CentredSeason(), 3);
  Tap("NextMapBtn");
  EXPECT_EQ(CentredSeason(), 4);
}

TEST_F(SeasonMapScenario, TheBackKeyWaitsForTheSlidesAndLeadsOutStepByStep) {
  OpenMapAt(1, 0);
  // Back comes 0.3 s after the tap, while the level select is still sliding in, and must be
  // ignored.
  Play("drag 200; wait 1; drag -200; wait 0.8; tap SeasonClickBtn#1; wait 0.3; back; wait 2");
  EXPECT_EQ(Now().menu, "LevelMenu");
  // The second back and the drag fall into the closing slide. Had either counted, the main menu or
  // season 0 would show.
  Play("back; wait 0.9; back; drag 200; wait 2");
  EXPECT_EQ(Now().menu, "MapHandler");
  EXPECT_EQ(CentredSeason(), 1);
  Play("back; wait 1.5");
  EXPECT_EQ(Now().menu, "MainMenu");
  EXPECT_EQ(MenuManager::Instance->Depth(), 1);
}

TEST_F(SeasonMapScenario, APopupOverTheClosingLevelSelectDoesNotStrandIt) {
  OpenLevelsAt(0, 0);
  Play("back");
  // The notice opens while the level select is closing. The single back below dismisses the
  // notice, so the closing must complete without another key press.
  ShowNotice(Texts::AnErrorOccurred);
  Play("wait 2; back; wait 1");
  EXPECT_EQ(Now().menu, "MapHandler");
}

TEST_F(SeasonMapScenario, AnEmailAddressIsAskedForOnceEveryThirdSeason) {
  // Calls build on each other: a prompt shown once is remembered, which is why the second visit to
  // season 3 expects none.
  const auto is_asked_at = [&](int season, int level) {
    OpenLevelsAt(season, level);
    return Now().menu == "MessageMenu";
  };
  EXPECT_FALSE(is_asked_at(2, 0));
  EXPECT_FALSE(is_asked_at(3, 1));
  EXPECT_TRUE(is_asked_at(3, 0));
  Shot("email_prompt");
  EXPECT_FALSE(is_asked_at(3, 0));
  EXPECT_TRUE(is_asked_at(6, 0));

  // Another device has not yet shown the prompt for season 3, so its absence below is due to the
  // saved address.
  UseDevice("registered");
  GivenProfile();
  Start();  // Registers the account that the address belongs to.
  GivenProfile([](Profile& profile) { profile.NewOnline.email_address = "a@example.com"; });
  EXPECT_FALSE(is_asked_at(3, 0));
}

TEST_F(SeasonMapScenario, ASideModeIsGreetedOnce) {
  for (const auto& [season, text] : {std::pair(2, Texts::PlusActivated), {3, Texts::DcActivated}}) {
    OpenLevelsAt(season, 5);
    EXPECT_EQ(DialogText(), Text(text));
    Shot("mode_greeting");
    Tap("OnOkClick");
    Play("wait 1; back; wait 1.1");
    EXPECT_EQ(CentredSeason(), season);
    OpenLevelsAt(season, 5);
    EXPECT_EQ(Now().menu, "LevelMenu");
  }
}

TEST_F(SeasonMapScenario, SavedProgressOutsideTheContentOpensTheNearestLevel) {
  const struct {
    int season, level, centred;
    // Season -3 opens as season 0 at level 1, level 99 as the season's last, number 10, and season
    // 50 as season 7 with everything finished.
    const char* current;
  } cases[] = {{-3, -1, 0, "1"}, {1, 99, 1, "10"}, {50, 0, 7, ""}};
  for (const auto& saved : cases) {
    SCOPED_TRACE(saved.season);
    OpenMapAt(saved.season, saved.level);
    Tap("SeasonClickBtn#" + QString::number(saved.centred));
    Wait(1.4);
    EXPECT_THAT(Buttons("CallBtn"), testing::Not(IsEmpty()));
    EXPECT_EQ(CurrentLevelNumber(), saved.current);
    // The nearest level is chosen for display; the saved values themselves stay as they were.
    EXPECT_EQ(StorageManager::DecodeInt(StorageManager::EnSeasonId), saved.season);
    EXPECT_EQ(StorageManager::DecodeInt(StorageManager::EnLevelId), saved.level);
  }
  Shot("level_select_last_season");
}

}  // namespace
}  // namespace korvel
