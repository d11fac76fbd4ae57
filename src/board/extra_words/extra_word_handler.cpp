/*
 * Decides whether a word formed on the board is an extra word, records new ones in the player's
 * profile and pays out a full jar. CheckExtraWord() raises OnExWordFound, and this class's own
 * handler for that event does the recording. Words come from a list for the season and a global
 * one, while the count of found words and the current step are shared by both. OnClaim() takes the
 * step's price off the count and moves to the next step.
 */
#include "board/extra_words/extra_word_handler.h"

#include "board/level/level_manager.h"
#include "board/tutorial/learn_manager.h"
#include "core/analytics/analytics_manager.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"

namespace korvel {
namespace {

// A list of extra words, with the indices of those that the player has found.
struct WordList {
  bool Holds(const QString& word) const { return IndexOf(word).has_value(); }

  bool WasFound(const QString& word) const {
    const std::optional<int> index = IndexOf(word);
    return index && std::ranges::count(found, *index) > 0;
  }

  // False when the word is not in this list.
  bool MarkFound(const QString& word) {
    const std::optional<int> index = IndexOf(word);
    if (index) found.push_back(*index);
    return index.has_value();
  }

  // The profile stores these positions, not the words, so reordering a content list would change
  // which words count as found.
  std::optional<int> IndexOf(const QString& word) const {
    const auto place = std::ranges::find(words, word);
    if (place == words.end()) return {};
    return static_cast<int>(place - words.begin());
  }

  // Both are references into the content and the profile, so a WordList is cheap to make and
  // MarkFound() writes straight to the profile. Saving is left to the caller.
  const std::vector<QString>& words;
  std::vector<int>& found;
};

const GameManager& Game() { return *GameManager::Instance; }

WordList SeasonWords() {
  return {Game().SelectedSeasonDb.ExtraWords,
          CurrentProfile().Game.CurSeasonLog.FoundSeasonExtraWordId};
}

WordList GlobalWords() {
  return {Game().GameInfoDb.GlobalExtraWord, CurrentProfile().Game.FoundGlobalExtraWordId};
}

int LastStepId() { return static_cast<int>(Game().GameInfoDb.ExtraWordLevels.size()) - 1; }

// With five steps the ids run from 0 to 4: a saved 7 counts as 4 and a saved -1 as 0. The content
// must hold at least one step.
int StepId() { return std::clamp(CurrentProfile().Game.ExtraWordLevel, 0, LastStepId()); }

}  // namespace

// Added at creation, ahead of handlers that join later, so that they find a new word already
// counted.
void ExtraWordHandler::OnCreate() { OnExWordFound.Add(this, &ExtraWordHandler::OnExWordFoundIns); }

void ExtraWordHandler::OnStart() { LearnManager::Instance->CheckExWordTut(); }

bool ExtraWordHandler::IsExtraWordActive() const {
  const GameInfoDatabase& info = Game().GameInfoDb;
  // Pairs compare by season first, then by level. If the jar starts at season 2, level 10, then
  // season 3, level 1 has it and season 2, level 9 does not.
  return std::pair(Game().SelectedSeasonDb.SeasonId, Game().SelectedLevelId) >=
         std::pair(info.ExtraWordSeasonId, info.ExtraWordStartLevelId);
}

std::vector<QString> ExtraWordHandler::ExtraWords() const {
  if (!IsExtraWordActive()) return {};
  std::vector<QString> words = SeasonWords().words;
  const std::vector<QString>& global = GlobalWords().words;
  words.insert(words.end(), global.begin(), global.end());
  return words;
}

const ExtraWordLevelStruct& ExtraWordHandler::CurrentStep() const {
  return Game().GameInfoDb.ExtraWordLevels[StepId()];
}

bool ExtraWordHandler::LevelFinished() const {
  return CurrentProfile().Game.FoundExtraWordCount >= CurrentStep().WordCount;
}

bool ExtraWordHandler::IsDuplicate(const QString& word) const {
  return SeasonWords().WasFound(word) || GlobalWords().WasFound(word);
}

void ExtraWordHandler::CheckExtraWord() {
  if (!IsExtraWordActive()) return;
  const QString& word = Board().Word();
  // The duplicate check runs before the event is raised, so it does not yet see this word as
  // found. A repeated word still raises the event, with true.
  if (SeasonWords().Holds(word) || GlobalWords().Holds(word))
    OnExWordFound.Raise(IsDuplicate(word));
}

void ExtraWordHandler::OnExWordFoundIns(bool is_duplicate) {
  // The event carries no word, so the board must still hold it while the handlers run.
  if (!is_duplicate) ExtraWordAdd(Board().Word());
}

// Expects a word that is not yet found, as MarkFound() does not check. A word in both lists is
// marked in both but adds one to the count.
void ExtraWordHandler::ExtraWordAdd(const QString& word) {
  GameProfileClass& progress = CurrentProfile().Game;
  const StorageManager::Transaction together;
  if (SeasonWords().MarkFound(word)) ProfileHelper::SaveSeasonLog();
  if (GlobalWords().MarkFound(word)) ProfileHelper::SaveFoundGlobalExtraWordId();
  ++progress.FoundExtraWordCount;
  ProfileHelper::SaveFoundExtraWordCount();
}

void ExtraWordHandler::OnClaim() {
  if (!LevelFinished()) return;
  GameProfileClass& progress = CurrentProfile().Game;
  // Refers to the content's entry, so it still means the paid step after ExtraWordLevel moves on.
  const ExtraWordLevelStruct& step = CurrentStep();
  const StorageManager::Transaction together;
  SoomlaAccess::SetCoin(step.Coin, /*update_label=*/false, /*add=*/true);
  // With 12 words found and 10 needed, 2 stay for the next step.
  progress.FoundExtraWordCount -= step.WordCount;
  ProfileHelper::SaveFoundExtraWordCount();
  // The last step is never left, so it can be filled and paid again and again.
  if (StepId() < LastStepId()) {
    progress.ExtraWordLevel = StepId() + 1;
    ProfileHelper::SaveExtraWordLevel();
  }
  // Sent after the move, so the number is the step now reached, not the one just paid.
  AnalyticsManager::DesignEvent("extraWord:level_" + QString::number(progress.ExtraWordLevel));
}

}  // namespace korvel

#include "moc_extra_word_handler.cpp"
