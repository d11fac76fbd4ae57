/*
 * Keeps one page of the map in place and sets its buttons and gate from the frontier. Pages are
 * swapped through `MapPrepare`, after which the caller centres a season on the new one. On the
 * return from a level, `InGameBack` compares the frontier held since that level's start with the
 * present one, and either just reopens the level select, unlocks the next level there, or leads
 * through the season award back to the map.
 */
#include "board/map/map_handler.h"

#include "board/level_select/level_menu.h"
#include "board/map/frontier.h"
#include "board/map/map_data.h"
#include "board/victory/season_award_panel.h"
#include "core/chrome/top_bar_handler.h"
#include "core/curtain/cloud_handler.h"
#include "core/dialog/dialog.h"
#include "core/game/game_manager.h"
#include "core/game/hub_services.h"
#include "core/intents/intent_manager.h"
#include "core/profile/profile.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/stage.h"

namespace korvel {
namespace {

constexpr int kUpgradeFontSize = 37;

}  // namespace

void MapHandler::OnEnable() {
  PlayMusic(SoundEnum::MenuMusic);
  CloudHandler::Instance->OpenCloud();
  TopBarHandler::Instance->SetTopBar(/*setting=*/true, /*shop=*/true);
}

void MapHandler::MapInitialSatrt() {
  const std::vector<SeasonInfoClass>& seasons = GameManager::Instance->GameInfoDb.Seasons;
  // A season beyond the content falls back to the last one. The list needs at least one entry, or
  // the upper bound would be -1.
  const int season_id =
      std::clamp(CurrentProfile().Game.LastSeenSeasonId, 0, static_cast<int>(seasons.size()) - 1);
  if (!MapPrepare(seasons[season_id].MapId)) {
    qCritical() << "No map page for season" << season_id;
  } else if (const std::optional<int> index = CurrentMapData->IndexOfSeason(season_id)) {
    CurrentMapData->FirstSetToSeason(*index);
  }
}

void MapHandler::NextMap() {
  if (MapPrepare(CurrentMapId + 1)) {
    CurrentMapData->FirstSetToSeason(0);
  } else {
    ShowFinishGame();
  }
}

void MapHandler::PreviousMap() {
  // Going back lands on the page's last season, the one next to the gate just passed; without such
  // a page nothing happens.
  if (MapPrepare(CurrentMapId - 1)) CurrentMapData->FirstSetToSeason(CurrentMapData->LastIndex());
}

bool MapHandler::MapPrepare(int map_id) {
  const QString name = "Map" + QString::number(map_id);
  if (!Stage::Get().HasTemplate(name)) return false;
  // Made before the old page goes, so that a failure leaves the current page and its id as they
  // were.
  auto* page = Instantiate<MapData>(Stage::Get().Template(name), rootMap);
  if (!page) return false;
  Destroy(std::exchange(CurrentMapData, page));
  CurrentMapId = map_id;
  page->MapHandel = this;
  MapDataSeasonHandel();
  return true;
}

void MapHandler::MapDataSeasonHandel() {
  // With the frontier at 3, seasons up to 2 are open, 3 is current and 4 is locked.
  const int frontier = CurrentFrontier().season_id;
  for (SeasonButton* button : CurrentMapData->seasonbuttonList) {
    if (button->seasonId < frontier) {
      button->UnLockSeason();
    } else if (button->seasonId > frontier) {
      button->LockSeason();
    } else {
      button->CurrentSeason();
    }
  }
  CurrentMapData->NextMapBtnImg(CurrentMapData->BoolCanGoNExtMap());
}

bool MapHandler::IsLastLevel() const {
  const GameManager& game = *GameManager::Instance;
  return game.SelectedSeasonDb.SeasonId == CurrentSeason && game.SelectedLevelId == CurentLevel;
}

void MapHandler::InGameBack() {
  // The board goes. What it drew with would otherwise stay with the process, level after level.
  Stage::Get().ReleaseSpareMemory();
  LevelMenu::Show();
  MapDataSeasonHandel();
  const Frontier frontier = CurrentFrontier();
  // The flag is read and cleared first, so a replayed win does not leave it set for the next
  // return. If the level was 7 of season 2, a frontier at level 8 of season 2 unlocks 8 there,
  // while one in season 3 brings the award.
  if (!std::exchange(wingame, false) || !IsLastLevel()) {
    LevelMenu::Get().SeasonBtnSetup();
  } else if (frontier.season_id == CurrentSeason) {
    LevelMenu::Get().NextLevelUnlock(frontier.level_id);
  } else {
    LevelMenu::Get().EndSasonAnimation();
    AwardSeasonPresent();
  }
}

void MapHandler::AwardSeasonPresent() {
  LevelMenu::Hide();
  SeasonAwardPanel::Show();
  SeasonAwardPanel::Get().AwardSeasonInitial();
}

void MapHandler::AfterAwardGoForNextSeason() {
  CurrentMapData->MapComeNormalForScroll(SeasonAwardPanel::Instance);
  // The next season may lie on another page, and then this page's gate is shown opening instead.
  if (const std::optional<int> index = CurrentMapData->IndexOfSeason(CurrentFrontier().season_id)) {
    CurrentMapData->AutomaticMoveToNext(*index);
  } else {
    CurrentMapData->ReadyForNextMap();
  }
}

void MapHandler::ShowFinishGame() {
  if (!GameManager::Instance->IsExpire) return ShowNotice(Texts::MH_LevelsFinished);
  ShowDialog({
      .message = LanguageManager::GetText(Texts::MH_LevelsFinishedX),
      .type = DialogBoxTypeEnum::UpgradeConfirm,
      .callback =
          [](bool update) {
            if (update) IntentManager::DisplayGamePage(GameManager::kGamePackageName);
          },
      .font_size = kUpgradeFontSize,
  });
}

void MapHandler::OnBackPressed() {
  if (!LevelMenu::Get().AnimateRun()) ExitMapMenu();
}

void MapHandler::ExitMapMenu() {
  CloudHandler::Instance->CloseCloud([] { AskHub(Hub().show_main_menu); });
}

}  // namespace korvel

#include "moc_map_handler.cpp"
