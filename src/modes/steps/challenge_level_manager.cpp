#include "modes/steps/challenge_level_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/profile/profile.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/format.h"
#include "core/text/language_manager.h"
#include "engine/core/runtime.h"
#include "modes/steps/step_board_view.h"

namespace korvel {
namespace {

constexpr int kMakeWordFontSize = 55;
constexpr char kViewTemplate[] = "StepBoardView";

}  // namespace

void ChallengeLevelManager::StartCurlevel(ChallengeManager& manager, DCStepClass step,
                                          DayLog day_log, std::function<void()> save_log,
                                          int hint_price, bool is_dc) {
  IsDC = is_dc;
  PlayMusic(SoundEnum::GameMusic);
  const std::vector<int>& thresholds = manager.TodayChallange.stps;
  if (is_dc)
    step.PointStep = manager.CurStepId < std::ssize(thresholds) ? thresholds[manager.CurStepId] : 0;
  step.BaseWordLength = ShortestWordLength(step.Data.Words);
  CurManager = &manager;
  CurStepInfo = std::move(step);
  day_log_ = std::move(day_log);
  save_log_ = std::move(save_log);
  PlateName = hint_price;
  PlayOnBoard(*this);
}

StepBoardView* ChallengeLevelManager::View() {
  if (!view_) view_ = Board().ModeView<StepBoardView>(kViewTemplate);
  return view_;
}

void ChallengeLevelManager::Start(LevelManager& board) {
  StepBoardView& view = *View();
  view.SetActive(true);
  view.DCsection->setVisible(IsDC);
  if (IsDC) ShowPoints();

  board.ExtraWordBtn->SetActive(false);
  Subscribe(board);

  DcIsActive = true;
  PrepareLevelDb();
  board.CreateMainChars();
  board.LockBoard(false);
  board.CreatedWordLabel->SetText({});

  const std::vector<QString>& words = CurStepInfo.Data.Words;
  view.StartingHelp->Show(LongestWordLength(words), CurStepInfo.BaseWordLength, CurManager->Points);
  board.AnimationAnduiHandler->SetErrorMessage(
      Format(LanguageManager::GetText(Texts::DC_MakeWord), CurStepInfo.BaseWordLength,
             LongestWordLength(words)),
      kMakeWordFontSize);
  // What the saved log holds that this step cannot have is left out.
  CurDay() = RestorableStepLog(CurDay(), words);
  LoadLog();
  board.SetActiveNativeBannerHolder(IsDC);
}

BoardLook ChallengeLevelManager::Look() const {
  return {.background = background_, .main_art = false, .hint_button = IsDC};
}

// The order matters: the judge raises the board's events, which the others answer.
void ChallengeLevelManager::Subscribe(LevelManager& board) {
  board.OnCreatingWordFinish.Add(this, &ChallengeLevelManager::OnCreatingWordFinish);
  board.OnWordFound.Add(this, &ChallengeLevelManager::OnWordFound);
  board.OnWordNotFound.Add(this, &ChallengeLevelManager::OnWordNotFound);
  OnDcMinLength.Add(board.AnimationAnduiHandler->DuplicatedWordError, &Toast::Show);
  if (!IsDC) return;
  board.OnHint.Add(this, &ChallengeLevelManager::OnHintIns);
  OnCheckFinishStep.Add(this, &ChallengeLevelManager::CheckFinishStep);
}

void ChallengeLevelManager::Unsubscribe(LevelManager& board) {
  DcIsActive = false;
  board.OnCreatingWordFinish.Remove(this, &ChallengeLevelManager::OnCreatingWordFinish);
  board.OnWordFound.Remove(this, &ChallengeLevelManager::OnWordFound);
  board.OnWordNotFound.Remove(this, &ChallengeLevelManager::OnWordNotFound);
  board.OnHint.Remove(this, &ChallengeLevelManager::OnHintIns);
  OnDcMinLength.RemoveAll(board.AnimationAnduiHandler->DuplicatedWordError);
  OnCheckFinishStep.Remove(this, &ChallengeLevelManager::CheckFinishStep);
  ClearStep();
  board.SetActiveNativeBannerHolder(false);
  if (view_) view_->SetActive(false);
}

bool ChallengeLevelManager::OnBackPressed() {
  return CurManager && CurManager->OnStepBackPressed();
}

void ChallengeLevelManager::Leave() {
  if (CurManager) CurManager->LeaveStep();
}

void ChallengeLevelManager::PrepareLevelDb() {
  LevelManager& board = Board();
  const ChallangeModel& step = CurStepInfo.Data;
  board.LabelAnswerWords = step.Words;
  DesignClass design{.MainWord = WordCharReplacer(step.MainWord),
                     .FirstShuffle = WordCharReplacer(step.FirstShuffle),
                     .PlayVoice = step.PlayVoice};
  for (const QString& word : step.Words) design.Words.push_back(WordCharReplacer(word));
  board.CurDesign = std::move(design);
}

void ChallengeLevelManager::UpdatePattern() {
  LevelManager& board = Board();
  std::vector<QString> shown = board.FoundWords;
  for (const int id : HintedWordsIds) {
    const QString& word = board.CurDesign.Words[id];
    if (std::ranges::count(shown, word) == 0) shown.push_back(word);
  }
  CurColCount = GetColCount(static_cast<int>(shown.size()));
  board.PatternDraw->CreatePattern(CurColCount, SortByCol(shown, CurColCount));
}

TileRow* ChallengeLevelManager::RowOf(const QString& design_word) {
  std::vector<DCsolvedTileClass>& rows = Board().PatternDraw->ActiveWords;
  const auto row = std::ranges::find(rows, design_word, &DCsolvedTileClass::Word);
  return row == rows.end() ? nullptr : &row->Tiles;
}

void ChallengeLevelManager::OnCreatingWordFinish() {
  LevelManager& board = Board();
  // A word, its points and the step's end it brings are saved together.
  const StorageManager::Transaction together;
  const std::vector<QString>& words = board.CurDesign.Words;
  const auto answer = std::ranges::find(words, board.Word);
  if (answer != words.end()) {
    const int word_id = static_cast<int>(answer - words.begin());
    const bool is_duplicate = std::ranges::count(board.FoundWords, board.Word) > 0;
    if (!is_duplicate) {
      board.FoundWords.push_back(board.Word);
      UpdatePattern();
    }
    const TileRow* row = RowOf(board.Word);
    board.OnWordFound.Raise(word_id, row ? *row : TileRow(), is_duplicate);
  } else {
    board.OnWordNotFound.Raise();
  }
  board.SelectedMainCharsObj.clear();
}

void ChallengeLevelManager::OnWordFound(int word_id, const TileRow& tiles, bool is_duplicate) {
  if (is_duplicate) return;
  LevelManager& board = Board();
  CurDay().Log.push_back(word_id);
  SaveLog();
  AddPoint(static_cast<int>(board.Word.size()));
  AddNewWordToTile(board.LabelAnswerWords[word_id], tiles);
  OnCheckFinishStep.Raise();
  if (board.FoundWords.size() == 1) View()->StartingHelp->Hide();
}

void ChallengeLevelManager::OnWordNotFound() {
  const qsizetype length = Board().Word.size();
  if (length != 1 && length < CurStepInfo.BaseWordLength) OnDcMinLength.Raise();
}

void ChallengeLevelManager::AddPoint(int word_length) {
  CurPoint = SafeInt(CurPoint.GetValue() + WordPoints(CurManager->Points, word_length));
  if (IsDC) ShowPoints();
}

void ChallengeLevelManager::ShowPoints() {
  View()->ShowPoints(CurPoint.GetValue(), CurStepInfo.PointStep);
}

void ChallengeLevelManager::AddNewWordToTile(const QString& word, const TileRow& tiles) {
  LevelManager& board = Board();
  for (qsizetype i = 0; i < word.size() && i < std::ssize(tiles); ++i) {
    tiles[i]->WordImg->SetSprite(board.WordSpriteDictionary[word[i]]);
    tiles[i]->Fill = true;
  }
}

void ChallengeLevelManager::CheckFinishStep() {
  if (CurPoint.GetValue() >= CurStepInfo.PointStep) OnStepFinish();
}

void ChallengeLevelManager::OnStepFinish() {
  const int step_id = CurManager->CurStepId;
  const int step_count = static_cast<int>(CurManager->TodayChallange.stps.size());
  Board().BaseOnFinishLevel();
  CurManager->CurStepId += 1;
  DCCurDayLogClass& day = CurDay();
  day.Log.clear();
  day.HintLog.Log.clear();
  day.CurStepId = CurManager->CurStepId;
  day.Id = CurManager->TodayChallange.Id;
  CurManager->OnStepFinished(step_id, step_count);
  SaveLog();
  OnDCstepFinish.Raise(step_id, step_count == step_id + 1);
}

void ChallengeLevelManager::OnHintIns() {
  if (Board().LevelFinished) return;
  // Nothing left to show costs nothing, and asks for no coins either.
  if (!FindAnHintWord(CurDay().Log, CurDay().HintLog.Log)) return;
  SoomlaAccess::RefreshUserProfile();
  if (CurrentProfile().Wallet.Coin < PlateName) {
    return LevelManager::OnCoinNotEnough(/*is_online=*/false);
  }

  LevelManager& board = Board();
  // The coins and the letter they bought are saved together.
  const StorageManager::Transaction together;
  SoomlaAccess::SetCoin(PlateName, /*update_label=*/true, /*add=*/false);
  const QString& word = board.CurDesign.Words[CacheHintWordId];
  if (!RowOf(word)) AddHintWordToPattern(word, CacheHintWordId, /*update_ui=*/true);
  if (const TileRow* row = RowOf(word); row && CacheHintWordDepth < std::ssize(*row)) {
    board.SolveHintTile((*row)[CacheHintWordDepth],
                        board.LabelAnswerWords[CacheHintWordId].mid(CacheHintWordDepth, 1));
  }
  SaveHintLog(CurDay().HintLog.Log, save_log_, /*save_word=*/false);
  OnHintSuccess.Raise();
  View()->StartingHelp->Hide();
  AnalyticsManager::DesignEvent("hint:dc:" + QString::number(CurManager->CurStepId + 1));
}

bool ChallengeLevelManager::FindAnHintWord(const std::vector<int>& found_word_log,
                                           const std::vector<DCHintWordLogClass>& hint_log,
                                           const std::vector<QString>* previous_words) {
  const std::optional<HintChoice> choice =
      FindHintWord(Board().CurDesign.Words, found_word_log, hint_log, previous_words);
  if (!choice) return false;
  CacheHintWordId = choice->word_id;
  CacheHintWordDepth = choice->depth;
  return true;
}

void ChallengeLevelManager::AddHintWordToPattern(const QString& hint_word, int hint_word_id,
                                                 bool update_ui) {
  if (std::ranges::count(HintedWordsIds, hint_word_id) == 0) HintedWordsIds.push_back(hint_word_id);
  UpdatePattern();
  if (!update_ui) return;
  if (const TileRow* row = RowOf(hint_word)) {
    IngameAnimationAndUiController::SetWordTilesState(*row, TileState::PopUp);
  }
}

void ChallengeLevelManager::SaveHintLog(std::vector<DCHintWordLogClass>& hint_log,
                                        const std::function<void()>& save, bool save_word) {
  // A word keeps one entry, wherever it stands in the log, so that the search never offers the
  // same letter twice.
  const auto hinted = std::ranges::find(hint_log, CacheHintWordId, &DCHintWordLogClass::WordId);
  if (hinted != hint_log.end()) {
    hinted->Depth = CacheHintWordDepth;
  } else {
    const std::vector<QString>& words = Board().CurDesign.Words;
    const bool known = CacheHintWordId >= 0 && CacheHintWordId < std::ssize(words);
    hint_log.push_back({.WordId = CacheHintWordId,
                        .Depth = CacheHintWordDepth,
                        .Word = save_word && known ? words[CacheHintWordId] : QString()});
  }
  if (save) save();
}

void ChallengeLevelManager::LoadLog() {
  const DCCurDayLogClass& day = CurDay();
  for (const int id : day.Log) AddPoint(static_cast<int>(Board().CurDesign.Words[id].size()));
  RestoreWords(day.Log, day.HintLog.Log);
}

void ChallengeLevelManager::RestoreWords(const std::vector<int>& found_word_log,
                                         const std::vector<DCHintWordLogClass>& hint_log) {
  if (found_word_log.empty() && hint_log.empty()) return;
  LevelManager& board = Board();
  HideLegend();
  for (const int id : found_word_log) board.FoundWords.push_back(board.CurDesign.Words[id]);
  UpdatePattern();
  for (const int id : found_word_log) {
    if (const TileRow* row = RowOf(board.CurDesign.Words[id])) {
      AddNewWordToTile(board.LabelAnswerWords[id], *row);
    }
  }
  for (const DCHintWordLogClass& hint : hint_log) {
    const QString& word = board.CurDesign.Words[hint.WordId];
    if (std::ranges::count(board.FoundWords, word) > 0) continue;
    AddHintWordToPattern(word, hint.WordId, /*update_ui=*/false);
    const TileRow* row = RowOf(word);
    if (!row) continue;
    for (int letter = 0; letter <= hint.Depth && letter < std::ssize(*row); ++letter) {
      Tile* tile = (*row)[letter];
      tile->WordImg->SetSprite(board.WordSpriteDictionary[word[letter]]);
      tile->ShowLetter();
    }
  }
}

void ChallengeLevelManager::ShowLegend(int max_length, int base_length, const PointsTable& points) {
  StepBoardView& view = *View();
  view.SetActive(true);
  view.DCsection->setVisible(false);
  view.StartingHelp->Show(max_length, base_length, points);
}

void ChallengeLevelManager::HideLegend() {
  if (view_) view_->StartingHelp->Hide();
}

void ChallengeLevelManager::ClearStep() {
  CurPoint = SafeInt(0);
  CurColCount = 0;
  HintedWordsIds.clear();
  HideLegend();
}

}  // namespace korvel

#include "moc_challenge_level_manager.cpp"
