/*
 * Plays one step on the word board. StartCurlevel stores the step, the log access and the hint
 * price; Start then subscribes, sets the words and puts the saved log back. A found word goes from
 * OnWordFound to the log, the points and the finish check, which may end the step and move the
 * manager to the next one. Hints follow a search, cache and save path of their own. Unsubscribe
 * undoes what Start set up.
 */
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
  // Only the daily challenge takes its threshold from the day; a step id past the list gets 0, and
  // other modes keep the PointStep they passed in.
  if (is_dc)
    step.PointStep = manager.CurStepId < std::ssize(thresholds) ? thresholds[manager.CurStepId] : 0;
  step.BaseWordLength = ShortestWordLength(step.Data.Words);
  CurManager = &manager;
  CurStepInfo = std::move(step);
  day_log_ = std::move(day_log);
  save_log_ = std::move(save_log);
  PlateName = hint_price;
  // Comes last, since Start and Look read the fields set above.
  PlayOnBoard(*this);
}

StepBoardView* ChallengeLevelManager::View() {
  // The view is made on first use, and again if it has been destroyed, since the QPointer then
  // turns null.
  if (!view_) view_ = Board().ModeView<StepBoardView>(kViewTemplate);
  return view_;
}

void ChallengeLevelManager::Start(LevelManager& board) {
  StepBoardView& view = *View();
  view.SetActive(true);
  view.DCsection->setVisible(IsDC);
  if (IsDC) ShowPoints();

  Subscribe(board);

  DcIsActive = true;
  // Must come before LoadLog, which looks up answers by their index in the board's words.
  board.SetLevel(StepWords(CurStepInfo.Data, CurStepInfo.BaseWordLength));

  const std::vector<QString>& words = CurStepInfo.Data.Words;
  view.StartingHelp->Show(LongestWordLength(words), CurStepInfo.BaseWordLength, CurManager->Points);
  board.SetToast(Format(LanguageManager::GetText(Texts::DC_MakeWord), CurStepInfo.BaseWordLength,
                        LongestWordLength(words)),
                 kMakeWordFontSize);
  // What the saved log holds that this step cannot have is left out.
  CurDay() = RestorableStepLog(CurDay(), words);
  // Runs after the legend is shown, because restoring any word or hint hides it again.
  LoadLog();
}

BoardLook ChallengeLevelManager::Look() const {
  // A look given by the manager wins; otherwise the hint button and the banner appear in the daily
  // challenge only.
  if (CurManager) {
    if (std::optional<BoardLook> look = CurManager->StepLook()) return *look;
  }
  return {.background = background_,
          .plate = BoardLook::OtherPlate(),
          .table = BoardLook::OtherTable(),
          .hint_button = IsDC,
          .native_banner = IsDC};
}

// The new answer gets its row here, provided the board already lists it among the found ones,
// which is where UpdatePattern looks.
void ChallengeLevelManager::OnAnswerFound(LevelManager&, int) { UpdatePattern(); }

// The order matters: the judge raises the board's events, which the others answer.
void ChallengeLevelManager::Subscribe(LevelManager& board) {
  board.OnWordFound.Add(this, &ChallengeLevelManager::OnWordFound);
  board.OnWordNotFound.Add(this, &ChallengeLevelManager::OnWordNotFound);
  OnDcMinLength.Add(&board, &LevelManager::ShowToast);
  // In other modes this class answers neither the hint button nor the finish check, so points
  // alone never end their steps here.
  if (!IsDC) return;
  board.OnHint.Add(this, &ChallengeLevelManager::OnHintIns);
  OnCheckFinishStep.Add(this, &ChallengeLevelManager::CheckFinishStep);
}

// Removes the daily challenge's listeners in every mode, whether or not Subscribe added them.
// CurManager stays set and is told last, when the score is already cleared and the view hidden.
void ChallengeLevelManager::Unsubscribe(LevelManager& board) {
  DcIsActive = false;
  board.OnWordFound.Remove(this, &ChallengeLevelManager::OnWordFound);
  board.OnWordNotFound.Remove(this, &ChallengeLevelManager::OnWordNotFound);
  board.OnHint.Remove(this, &ChallengeLevelManager::OnHintIns);
  OnDcMinLength.RemoveAll(&board);
  OnCheckFinishStep.Remove(this, &ChallengeLevelManager::CheckFinishStep);
  ClearStep();
  if (view_) view_->SetActive(false);
  if (CurManager) CurManager->OnStepBoardHidden();
}

bool ChallengeLevelManager::OnBackPressed() {
  return CurManager && CurManager->OnStepBackPressed();
}

void ChallengeLevelManager::Leave() {
  if (CurManager) CurManager->LeaveStep();
}

// The design holds the answers in the wheel's spelling and the second list holds them as sent.
// Both keep the same order, so one index names the same answer in either; the logs rely on this.
WordBoard StepWords(const ChallangeModel& step, int shortest) {
  DesignClass design{.MainWord = WordCharReplacer(step.MainWord),
                     .FirstShuffle = WordCharReplacer(step.FirstShuffle),
                     .PlayVoice = step.PlayVoice};
  for (const QString& word : step.Words) design.Words.push_back(WordCharReplacer(word));
  return WordBoard(std::move(design), step.Words, {.shortest = shortest});
}

// The rows show the answers found and those a hint has begun.
void ChallengeLevelManager::UpdatePattern() {
  LevelManager& board = Board();
  std::vector<QString> shown = board.Words().FoundAnswers();
  // A hinted word that has since been found is in the list already, and must not get a second row.
  for (const int id : HintedWordsIds) {
    const QString& word = board.Words().Answer(id);
    if (std::ranges::count(shown, word) == 0) shown.push_back(word);
  }
  CurColCount = GetColCount(static_cast<int>(shown.size()));
  board.LayOutRows(CurColCount, SortByCol(shown, CurColCount));
}

// The board has filled the word's tiles.
void ChallengeLevelManager::OnWordFound(int word_id, const TileRow&, bool is_duplicate) {
  // A word found again is neither logged nor scored.
  if (is_duplicate) return;
  const LevelManager& board = Board();
  CurDay().Log.push_back(word_id);
  SaveLog();
  AddPoint(static_cast<int>(board.Words().Answer(word_id).size()));
  // Raised after the word is logged and scored: finishing the step clears the log, so a later push
  // would put this word into the next step's log.
  OnCheckFinishStep.Raise();
  if (board.Words().FoundCount() == 1) View()->StartingHelp->Hide();
}

void ChallengeLevelManager::OnWordNotFound() {
  // Other misses pass silently here; a word that is too short brings up the toast whose text Start
  // has set.
  if (Board().LastResult().outcome == WordOutcome::TooShort) OnDcMinLength.Raise();
}

// Adds the manager's points for the length. With the default table, a word of 3 letters and one of
// 5 bring the score from 0 to 20 and then 55. It does not check for the finish, so LoadLog can use
// it too.
void ChallengeLevelManager::AddPoint(int word_length) {
  CurPoint = SafeInt(CurPoint.GetValue() + WordPoints(CurManager->Points, word_length));
  if (IsDC) ShowPoints();
}

void ChallengeLevelManager::ShowPoints() {
  View()->ShowPoints(CurPoint.GetValue(), CurStepInfo.PointStep);
}

void ChallengeLevelManager::CheckFinishStep() {
  // With a threshold of 60, a score of 55 plays on and 75 ends the step; the surplus is not
  // carried over.
  if (CurPoint.GetValue() >= CurStepInfo.PointStep) OnStepFinish();
}

void ChallengeLevelManager::OnStepFinish() {
  // Taken before CurStepId moves on, since the manager and the listeners are told of the step just
  // finished.
  const int step_id = CurManager->CurStepId;
  const int step_count = static_cast<int>(CurManager->TodayChallange.stps.size());
  Board().BaseOnFinishLevel();
  CurManager->CurStepId += 1;
  DCCurDayLogClass& day = CurDay();
  // The indices refer to the finished step's words and would mean other words in the next one.
  day.Log.clear();
  day.HintLog.Log.clear();
  day.CurStepId = CurManager->CurStepId;
  day.Id = CurManager->TodayChallange.Id;
  // The manager acts when the log already points to the next step but has not yet been saved.
  CurManager->OnStepFinished(step_id, step_count);
  SaveLog();
  // The second value marks the last step: of 5 steps, only step id 4 gives true.
  OnDCstepFinish.Raise(step_id, step_count == step_id + 1);
}

void ChallengeLevelManager::OnHintIns() {
  if (Board().IsFinished()) return;
  // Nothing left to show costs nothing, and asks for no coins either.
  if (!FindAnHintWord(CurDay().Log, CurDay().HintLog.Log)) return;
  // The balance is read just below, so the profile is refreshed first.
  SoomlaAccess::RefreshUserProfile();
  if (CurrentProfile().Wallet.Coin < PlateName) {
    return LevelManager::OnCoinNotEnough(/*is_online=*/false);
  }

  LevelManager& board = Board();
  // The coins and the letter they bought are saved together.
  const StorageManager::Transaction together;
  // Takes the price from the coins. The word and depth used below are those that FindAnHintWord
  // cached above.
  SoomlaAccess::SetCoin(PlateName, /*update_label=*/true, /*add=*/false);
  const QString& word = board.Words().Answer(CacheHintWordId);
  // Only found and hinted words have rows, so a word's first hint must create one before its
  // letter can be shown.
  if (!board.RowOfAnswer(word)) AddHintWordToPattern(word, CacheHintWordId, /*update_ui=*/true);
  // Looked up afresh, since the layout may just have changed; the depth is checked against the
  // row's length before it is used as an index.
  if (const TileRow* row = board.RowOfAnswer(word); row && CacheHintWordDepth < std::ssize(*row)) {
    board.SolveHintTile((*row)[CacheHintWordDepth],
                        board.Words().Label(CacheHintWordId).mid(CacheHintWordDepth, 1));
  }
  SaveHintLog(CurDay().HintLog.Log, save_log_, /*save_word=*/false);
  OnHintSuccess.Raise();
  View()->StartingHelp->Hide();
  // Steps are reported from 1, so CurStepId 0 is sent as "hint:dc:1".
  AnalyticsManager::DesignEvent("hint:dc:" + QString::number(CurManager->CurStepId + 1));
}

// Searches the answers in the wheel's spelling, so previous_words must be spelt that way to be
// skipped. When nothing is left it returns false and the cached choice keeps its old values.
bool ChallengeLevelManager::FindAnHintWord(const std::vector<int>& found_word_log,
                                           const std::vector<DCHintWordLogClass>& hint_log,
                                           const std::vector<QString>* previous_words) {
  const std::optional<HintChoice> choice =
      FindHintWord(Board().Words().Design().Words, found_word_log, hint_log, previous_words);
  if (!choice) return false;
  CacheHintWordId = choice->word_id;
  CacheHintWordDepth = choice->depth;
  return true;
}

void ChallengeLevelManager::AddHintWordToPattern(const QString& hint_word, int hint_word_id,
                                                 bool update_ui) {
  // A word is hinted letter by letter but is listed once.
  if (std::ranges::count(HintedWordsIds, hint_word_id) == 0) HintedWordsIds.push_back(hint_word_id);
  UpdatePattern();
  if (!update_ui) return;
  // The row is sought after UpdatePattern, which lays the rows out anew.
  if (const TileRow* row = Board().RowOfAnswer(hint_word)) {
    LevelManager::SetTilesState(*row, TileState::PopUp);
  }
}

// Records the choice in CacheHintWordId and CacheHintWordDepth, so it must follow a successful
// FindAnHintWord, with no other search in between.
void ChallengeLevelManager::SaveHintLog(std::vector<DCHintWordLogClass>& hint_log,
                                        const std::function<void()>& save, bool save_word) {
  // A word keeps one entry, wherever it stands in the log, so that the search never offers the
  // same letter twice.
  const auto hinted = std::ranges::find(hint_log, CacheHintWordId, &DCHintWordLogClass::WordId);
  if (hinted != hint_log.end()) {
    // Only the furthest letter is kept: after hints for letters 0, 1 and 2 the entry says 2, which
    // stands for all three.
    hinted->Depth = CacheHintWordDepth;
  } else {
    const WordBoard& words = Board().Words();
    hint_log.push_back({.WordId = CacheHintWordId,
                        .Depth = CacheHintWordDepth,
                        .Word = save_word ? words.Answer(CacheHintWordId) : QString()});
  }
  if (save) save();
}

void ChallengeLevelManager::LoadLog() {
  const DCCurDayLogClass& day = CurDay();
  // Rebuilds the score from the logged words, counting up from the 0 that ClearStep leaves. The
  // ids can be used as they are because Start has already filtered the log.
  for (const int id : day.Log) AddPoint(static_cast<int>(Board().Words().Answer(id).size()));
  RestoreWords(day.Log, day.HintLog.Log);
}

void ChallengeLevelManager::RestoreWords(const std::vector<int>& found_word_log,
                                         const std::vector<DCHintWordLogClass>& hint_log) {
  // With nothing to restore, the legend stays up.
  if (found_word_log.empty() && hint_log.empty()) return;
  LevelManager& board = Board();
  HideLegend();
  // All words are marked before the layout and filled after it: UpdatePattern gives rows only to
  // found or hinted words, and a row must exist to be filled.
  for (const int id : found_word_log) board.MarkFound(id);
  UpdatePattern();
  for (const int id : found_word_log) {
    if (const TileRow* row = board.RowOfAnswer(board.Words().Answer(id))) {
      board.FillRow(*row, board.Words().Label(id));
    }
  }
  for (const DCHintWordLogClass& hint : hint_log) {
    const QString& word = board.Words().Answer(hint.WordId);
    // A found word already shows all its letters.
    if (board.Words().IsFoundAnswer(word)) continue;
    AddHintWordToPattern(word, hint.WordId, /*update_ui=*/false);
    if (const TileRow* row = board.RowOfAnswer(word)) {
      // Depth is an index and a count is wanted here: Depth 2 shows 3 letters.
      board.ShowLetters(*row, board.Words().Label(hint.WordId), hint.Depth + 1);
    }
  }
}

// Leaves out the points section, since no step is being scored.
void ChallengeLevelManager::ShowLegend(int max_length, int base_length, const PointsTable& points) {
  StepBoardView& view = *View();
  view.SetActive(true);
  view.DCsection->setVisible(false);
  view.StartingHelp->Show(max_length, base_length, points);
}

void ChallengeLevelManager::HideLegend() {
  // Uses view_ directly, so that hiding does not create a view that was never shown.
  if (view_) view_->StartingHelp->Hide();
}

// Resets what belongs to the step on the board; the saved log and CurStepInfo are left alone.
void ChallengeLevelManager::ClearStep() {
  CurPoint = SafeInt(0);
  CurColCount = 0;
  HintedWordsIds.clear();
  HideLegend();
}

}  // namespace korvel

#include "moc_challenge_level_manager.cpp"
