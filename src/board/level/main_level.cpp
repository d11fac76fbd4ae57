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
#include "engine/core/runtime.h"
#include "platform/platform.h"
#include "server/analytics/analytics_manager.h"
#include "shell/chrome/top_bar_handler.h"
#include "shell/profile/profile.h"
#include "shell/profile/profile_helper.h"
#include "shell/profile/soomla_access.h"
#include "shell/profile/storage_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/linker.h"
#include "shell/text/language_manager.h"

namespace korvel {
namespace {

using View = IngameAnimationAndUiController;

constexpr int kToastFontSize = 80;

GameProfileClass& Game() { return CurrentProfile().Game; }
const SeasonDatabase& Season() { return Linker::Link->GameMg->SelectedSeasonDb; }
int LevelId() { return Linker::Link->GameMg->SelectedLevelId; }

bool IsOfThisLevel(const BaseLogClass& log) {
  return log.SeasonId == Season().SeasonId && log.LevelId == LevelId();
}

// A log keeps one level only.
template <class Log, class Entry>
void AppendToLog(Log& log, Entry entry) {
  if (!IsOfThisLevel(log)) log = {{Season().SeasonId, LevelId()}, {}};
  log.Log.push_back(entry);
}

// A word that has just been found is about to show its letters for nothing.
std::vector<std::vector<bool>> HintableTiles(const std::vector<TileRow>& rows) {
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

void MainLevel::Show() {
  board_.SetActive(false);  // Takes down any level that is still there.
  LevelManager::Show();
  Linker::Link->MainMapHandel->CurentLevel = CurrentFrontier().level_id;
  Linker::Link->MainMapHandel->CurrentSeason = CurrentFrontier().season_id;
  Linker::Link->TopMenuUIHandler->SetTopBar(/*setting=*/true, /*shop=*/true);
  PlayMusic(SoundEnum::GameMusic);
  Subscribe();
  CreateNewLevel();
  board_.AnimationAnduiHandler->SetBackground(Season().LevelBackground);
  board_.SetActiveNativeBannerHolder(true);
  board_.AnimationAnduiHandler->SetTableArt(BoardTypeEnum::Default);
}

void MainLevel::Subscribe() {
  board_.AddLocalEvents();
  board_.OnHint.Add(this, &MainLevel::OnHintIns);
  board_.OnLevelFinish.Add(board_.AnimationAnduiHandler, &View::FinishGame);
  board_.OnLevelFinish.Add(this, &MainLevel::OnLevelFinishIns);
  board_.OnCheckExtraWord.Add(Linker::Link->ExtraWordMg, &ExtraWordHandler::CheckExtraWord);
  board_.SaveMainWordLog.Add(this, &MainLevel::SaveWordLog);
  board_.SaveHintLog.Add(this, &MainLevel::SaveHintLogIns);
}

void MainLevel::Unsubscribe() {
  board_.OnHint.RemoveAll(this);
  board_.OnLevelFinish.Remove(board_.AnimationAnduiHandler, &View::FinishGame);
  board_.OnLevelFinish.RemoveAll(this);
  board_.OnCheckExtraWord.Remove(Linker::Link->ExtraWordMg, &ExtraWordHandler::CheckExtraWord);
  board_.SaveMainWordLog.RemoveAll(this);
  board_.SaveHintLog.RemoveAll(this);
}

void MainLevel::CreateNewLevel() {
  const StorageManager::Transaction transaction;
  const DesignClass& design = ChooseDesign();
  const int columns = GetColCount(static_cast<int>(design.Words.size()));
  board_.LabelAnswerWords = SortByCol(design.Words, columns);
  board_.CurDesign = PrepareDesign(design, board_.LabelAnswerWords);
  board_.PatternDraw->CreatePattern(columns, board_.CurDesign.Words);
  board_.CreateMainChars();
  board_.ExtraWordBtn->SetActive(Linker::Link->ExtraWordMg->IsExtraWordActive());
  board_.LockBoard(false);
  Linker::Link->Learn->Check(Season().SeasonId, LevelId());
  LoadLog();
  LoadHintLog();
  board_.CreatedWordLabel->SetText({});
  Game().LastSeenSeasonId = Season().SeasonId;
  ProfileHelper::SaveLastSeenSeasonId();
  board_.AnimationAnduiHandler->SetErrorMessage(LanguageManager::GetText(Texts::WordAlreadyFound),
                                                kToastFontSize);
}

// A design is drawn once, when its level is first played as the frontier.
const DesignClass& MainLevel::ChooseDesign() {
  const std::vector<DesignClass>& designs = Season().Levels[LevelId()].Designs;
  const int design_count = static_cast<int>(designs.size());
  std::vector<int>& logs = Game().CurSeasonLog.LevelLogs;
  if (IsFrontier() && std::ssize(logs) <= LevelId()) {
    logs.resize(LevelId());
    logs.push_back(Runtime::Get().RandomInt(0, design_count));
    ProfileHelper::SaveSeasonLog(Season().SeasonId, Game().CurSeasonLog);
  }
  return designs[PlayedDesignIndex(logs, LevelId(), design_count)];
}

void MainLevel::LoadLog() {
  if (!IsOfThisLevel(Game().MainWordLog)) return;
  const int word_count = static_cast<int>(board_.LabelAnswerWords.size());
  for (const int id : RestorableWords(Game().MainWordLog.Log, word_count)) {
    board_.FillMainTiles(board_.LabelAnswerWords[id], id);
    board_.FoundWords.push_back(board_.CurDesign.Words[id]);
  }
}

void MainLevel::LoadHintLog() {
  if (!IsOfThisLevel(Game().HintLog)) return;
  for (const auto [word_id, tile_id] : Game().HintLog.Log) {
    if (word_id < 0 || word_id >= std::ssize(board_.LabelAnswerWords)) continue;
    board_.FillTile(board_.LabelAnswerWords[word_id], word_id, tile_id);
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
  if (board_.LevelFinished) return;
  SoomlaAccess::RefreshUserProfile();
  if (CurrentProfile().Wallet.Coin < LevelManager::HintPrice) {
    return LevelManager::OnCoinNotEnough(/*is_online=*/false);
  }
  const std::optional<HintStruct> hint = FindHintTile(HintableTiles(board_.Tiles));
  if (!hint) return;

  const auto [row, tile] = *hint;
  const StorageManager::Transaction transaction;
  board_.SolveHintTile(board_.Tiles[row][tile], board_.LabelAnswerWords[row].at(tile));
  board_.SaveHintLog.Raise(row, tile);
  SoomlaAccess::SetCoin(LevelManager::HintPrice, /*update_label=*/true, /*add=*/false);
  AnalyticsManager::DesignEvent("hint:level_" + board_.AnimationAnduiHandler->ThisLevelAmount);
}

void MainLevel::OnLevelFinishIns() {
  board_.BaseOnFinishLevel();
  UpdateGameProfile();
}

void MainLevel::UpdateGameProfile() {
  const StorageManager::Transaction transaction;
  Game().MainWordLog.Log.clear();
  ProfileHelper::SaveMainWordLog();
  if (!IsFrontier()) return;

  // The victory panel brings the counter up to date.
  SoomlaAccess::SetCoin(Season().Levels[LevelId()].Coin, /*update_label=*/false, /*add=*/true);
  if (LevelId() + 1 < std::ssize(Season().Levels)) {
    Game().LevelId = LevelId() + 1;
  } else {
    Game().SeasonId = Season().SeasonId + 1;
    Game().LevelId = 0;
    ProfileHelper::SaveSeasonId();
    SeasonAwardPanel::Instance->OnSeasonFinish();
    Platform::Get().analytics->ProgressionEvent(ProgressionStatus::Complete,
                                                "Season_" + QString::number(Game().SeasonId));
  }
  ProfileHelper::SaveLevelId();
}

}  // namespace korvel
