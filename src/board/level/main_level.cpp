/*
 * Plays one level of the main progression on the shared board, from choosing its design to paying
 * out the win. StartNewLevel selects the level and hands over to the board; Start hooks this mode
 * to the board's events and then builds the level, after which those events drive everything else.
 * The selected season and level are read anew from the game manager at each step, so they must not
 * change while a level is in play. Found words and bought hints go to logs in the profile as they
 * happen, and CreateNewLevel puts them back when the same level is opened again.
 */
#include "board/level/main_level.h"

#include "board/extra_words/extra_word_handler.h"
#include "board/level/design_rules.h"
#include "board/level/hint_search.h"
#include "board/level/level_manager.h"
#include "board/map/frontier.h"
#include "board/map/map_handler.h"
#include "board/tiles/row_layout.h"
#include "board/tutorial/learn_manager.h"
#include "board/victory/season_award_panel.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/analytics/analytics_manager.h"
#include "core/chrome/top_bar_handler.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/format.h"
#include "core/text/language_manager.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"

namespace korvel {
namespace {

using View = IngameAnimationAndUiController;

constexpr int kToastFontSize = 80;

GameProfileClass& Game() { return CurrentProfile().Game; }
const SeasonDatabase& Season() { return GameManager::Instance->SelectedSeasonDb; }
int LevelId() { return GameManager::Instance->SelectedLevelId; }

bool IsOfThisLevel(const BaseLogClass& log) {
  return log.SeasonId == Season().SeasonId && log.LevelId == LevelId();
}

// A log keeps one level only.
template <class Log, class Entry>
void AppendToLog(Log& log, Entry entry) {
  // The log of another level is dropped at the first new entry, not when the new level opens. If
  // the log holds three words of level 5 and a word is found in level 6, it ends up with level 6
  // and that one word.
  if (!IsOfThisLevel(log)) log = {{Season().SeasonId, LevelId()}, {}};
  log.Log.push_back(entry);
}

// A word that has just been found is about to show its letters for nothing.
std::vector<std::vector<bool>> HintableTiles(const std::vector<TileRow>& rows) {
  // The result has the same shape as `rows`, so the row and tile that the hint search picks can
  // index the board's rows directly.
  std::vector<std::vector<bool>> hintable;
  for (const TileRow& row : rows) {
    hintable.emplace_back();
    for (const Tile* tile : row) hintable.back().push_back(tile->IsHintable() && !tile->Fill);
  }
  return hintable;
}

}  // namespace

bool MainLevel::IsFrontier() {
  const Frontier frontier = CurrentFrontier();
  return Season().SeasonId == frontier.season_id && LevelId() == frontier.level_id;
}

MainLevelWin WinMainLevel(int season_id, int level_id, int level_count, int level_coins,
                          bool is_frontier) {
  // A replayed level gives the default result: no coins, and `moves_on` false, at which the caller
  // stops before reading the next ids.
  if (!is_frontier) return {};
  // Level ids count from 0. In a season of 20 levels, winning level 18 leads to level 19 of the
  // same season, while 19 + 1 >= 20 finishes it and leads to level 0 of the next.
  const bool season_finished = level_id + 1 >= level_count;
  return {
      .coins = level_coins,
      .moves_on = true,
      .next_season_id = season_finished ? season_id + 1 : season_id,
      .next_level_id = season_finished ? 0 : level_id + 1,
      .season_finished = season_finished,
  };
}

WordBoard MainLevelWords(const DesignClass& design, int columns, std::vector<QString> extra_words) {
  std::vector<QString> labels = SortByCol(design.Words, columns);
  // PrepareDesign reads the sorted labels, so it has to run before they are moved into the board
  // on the next line.
  DesignClass played = PrepareDesign(design, labels);
  return WordBoard(std::move(played), std::move(labels), {.extra_words = std::move(extra_words)});
}

void MainLevel::StartNewLevel(int level_id) {
  GameManager& game = *GameManager::Instance;
  const int level_count = static_cast<int>(game.SelectedSeasonDb.Levels.size());
  // With 20 levels, 25 becomes 19 and -3 becomes 0. In an empty season the inner min gives -1 and
  // the outer max 0, so the count has to be tested before the level is indexed below.
  game.SelectedLevelId = std::max(0, std::min(level_id, level_count - 1));
  if (level_count == 0 || game.SelectedSeasonDb.Levels[game.SelectedLevelId].Designs.empty()) {
    qWarning() << "Season" << game.SelectedSeasonDb.SeasonId << "has no design for level"
               << level_id;
    return;
  }
  Board().ShowLocalLevel();
}

void MainLevel::Start(LevelManager& board) {
  // Set first, because Subscribe and CreateNewLevel both work through it.
  board_ = &board;
  // The map is given the frontier, not the selected level; the two differ when an earlier level is
  // replayed.
  MapHandler::Get().CurentLevel = CurrentFrontier().level_id;
  MapHandler::Get().CurrentSeason = CurrentFrontier().season_id;
  TopBarHandler::Instance->SetTopBar(/*setting=*/true, /*shop=*/true);
  PlayMusic(SoundEnum::GameMusic);
  Subscribe();
  CreateNewLevel();
}

BoardLook MainLevel::Look() const {
  return {
      .background = Season().LevelBackground,
      .title = Format(LanguageManager::GetText(Texts::Level_Format),
                      board_->AnimationAnduiHandler->ThisLevelAmount),
      .extra_word_jar = ExtraWordHandler::Instance->IsExtraWordActive(),
      .native_banner = true,
  };
}

void MainLevel::Leave() {
  MapHandler::Show();
  MapHandler::Get().InGameBack();
}

void MainLevel::Subscribe() {
  board_->OnHint.Add(this, &MainLevel::OnHintIns);
  board_->OnLevelFinish.Add(board_->AnimationAnduiHandler, &View::FinishGame);
  board_->OnLevelFinish.Add(this, &MainLevel::OnLevelFinishIns);
  board_->OnCheckExtraWord.Add(ExtraWordHandler::Instance, &ExtraWordHandler::CheckExtraWord);
  board_->SaveMainWordLog.Add(this, &MainLevel::SaveWordLog);
  board_->SaveHintLog.Add(this, &MainLevel::SaveHintLogIns);
}

// Mirrors Subscribe: a handler added there needs its removal here. The two that belong to the view
// and the extra word handler are removed by name, since RemoveAll(this) is asked only for this
// object's own.
void MainLevel::Unsubscribe(LevelManager&) {
  board_->OnHint.RemoveAll(this);
  board_->OnLevelFinish.Remove(board_->AnimationAnduiHandler, &View::FinishGame);
  board_->OnLevelFinish.RemoveAll(this);
  board_->OnCheckExtraWord.Remove(ExtraWordHandler::Instance, &ExtraWordHandler::CheckExtraWord);
  board_->SaveMainWordLog.RemoveAll(this);
  board_->SaveHintLog.RemoveAll(this);
}

void MainLevel::CreateNewLevel() {
  // Lives until the end of the method, so the season log and the last seen season are saved within
  // one transaction.
  const StorageManager::Transaction transaction;
  const DesignClass& design = ChooseDesign();
  const int columns = GetColCount(static_cast<int>(design.Words.size()));
  // Has to come before the steps below: the rows are laid out from the prepared words read back
  // from the board, and LoadLog checks the saved ids against the board's word count.
  board_->SetLevel(MainLevelWords(design, columns, ExtraWordHandler::Instance->ExtraWords()));
  board_->LayOutRows(columns, board_->Words().Design().Words);
  LearnManager::Instance->Check(Season().SeasonId, LevelId());
  LoadLog();
  LoadHintLog();
  Game().LastSeenSeasonId = Season().SeasonId;
  ProfileHelper::SaveLastSeenSeasonId();
  board_->AnimationAnduiHandler->SetErrorMessage(LanguageManager::GetText(Texts::WordAlreadyFound),
                                                 kToastFontSize);
}

// A design is drawn once, when its level is first played as the frontier.
const DesignClass& MainLevel::ChooseDesign() {
  const std::vector<DesignClass>& designs = Season().Levels[LevelId()].Designs;
  const int design_count = static_cast<int>(designs.size());
  std::vector<int>& logs = Game().CurSeasonLog.LevelLogs;
  // `logs` is indexed by level id. With two entries and level 4 as the frontier, the resize fills
  // ids 2 and 3 with 0 and the drawn index lands at 4. Once an entry exists it is left alone, so a
  // level that is left and reopened keeps its design and its saved word ids still fit.
  if (IsFrontier() && std::ssize(logs) <= LevelId()) {
    logs.resize(LevelId());
    logs.push_back(Runtime::Get().RandomInt(0, design_count));
    ProfileHelper::SaveSeasonLog(Season().SeasonId, Game().CurSeasonLog);
  }
  // The reference points into the selected season's data, so it holds only until another season is
  // selected.
  return designs[PlayedDesignIndex(logs, LevelId(), design_count)];
}

void MainLevel::LoadLog() {
  // Another level's log is passed over but not cleared; AppendToLog replaces it when the first
  // word is found here.
  if (!IsOfThisLevel(Game().MainWordLog)) return;
  for (const int id : RestorableWords(Game().MainWordLog.Log, board_->Words().WordCount())) {
    board_->FillAnswer(id);
    board_->MarkFound(id);
  }
}

void MainLevel::LoadHintLog() {
  if (!IsOfThisLevel(Game().HintLog)) return;
  for (const auto [word_id, tile_id] : Game().HintLog.Log) {
    board_->FillTile(word_id, tile_id);
  }
}

void MainLevel::SaveWordLog(int word_id) {
  AppendToLog(Game().MainWordLog, word_id);
  ProfileHelper::SaveMainWordLog();
}

void MainLevel::SaveHintLogIns(int word_id, int tile_id) {
  AppendToLog(Game().HintLog, HintLogStruct{word_id, tile_id});
  ProfileHelper::SaveHintLog();
}

void MainLevel::OnHintIns() {
  if (board_->IsFinished()) return;
  // Comes before the balance is read, since the price is checked against the profile's wallet.
  SoomlaAccess::RefreshUserProfile();
  if (CurrentProfile().Wallet.Coin < LevelManager::HintPrice) {
    return LevelManager::OnCoinNotEnough(/*is_online=*/false);
  }
  const std::optional<HintStruct> hint = FindHintTile(HintableTiles(board_->Rows()));
  // With no tile left to reveal, the method ends before anything is logged or charged.
  if (!hint) return;

  const auto [row, tile] = *hint;
  // Spans both the hint log and the charge, so the letter and its price are saved in the same
  // transaction.
  const StorageManager::Transaction transaction;
  // The row index doubles as the word id, and the tile index as the position in that word's label:
  // row 2, tile 0 takes the first letter of label 2.
  board_->SolveHintTile(board_->Rows()[row][tile], board_->Words().Label(row).at(tile));
  board_->SaveHintLog.Raise(row, tile);
  SoomlaAccess::SetCoin(LevelManager::HintPrice, /*update_label=*/true, /*add=*/false);
  AnalyticsManager::DesignEvent("hint:level_" + board_->AnimationAnduiHandler->ThisLevelAmount);
}

void MainLevel::OnLevelFinishIns() {
  board_->BaseOnFinishLevel();
  UpdateGameProfile();
}

void MainLevel::UpdateGameProfile() {
  const StorageManager::Transaction transaction;
  // Cleared ahead of the early return, so for replays too; otherwise the finished words would be
  // filled in again when the level is next opened.
  Game().MainWordLog.Log.clear();
  ProfileHelper::SaveMainWordLog();
  // Worked out before the profile changes below, while the level just won can still be compared
  // with the frontier it was played at.
  const MainLevelWin win =
      WinMainLevel(Season().SeasonId, LevelId(), static_cast<int>(Season().Levels.size()),
                   Season().Levels[LevelId()].Coin, IsFrontier());
  if (!win.moves_on) return;

  // The victory panel brings the counter up to date.
  SoomlaAccess::SetCoin(win.coins, /*update_label=*/false, /*add=*/true);
  Game().LevelId = win.next_level_id;
  if (win.season_finished) {
    Game().SeasonId = win.next_season_id;
    ProfileHelper::SaveSeasonId();
    SeasonAwardPanel::Get().OnSeasonFinish();
    Platform::Get().analytics->ProgressionEvent(ProgressionStatus::Complete,
                                                "Season_" + QString::number(Game().SeasonId));
  }
  // Needed in both cases: within a season only the level id moves, while after a season's last
  // level it goes back to 0 along with the new season id saved above.
  ProfileHelper::SaveLevelId();
}

}  // namespace korvel
