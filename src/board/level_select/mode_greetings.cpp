#include "board/level_select/mode_greetings.h"

#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "modes/challenge/challenge.h"
#include "modes/crossword/crossword.h"

namespace korvel {
namespace {

struct Greeting {
  int season_id;  // With level_id, the level whose win opens the mode.
  int level_id;
  const char* state_key;  // 0 until the greeting has shown.
  Texts text;
};

bool IsDue(const Greeting& greeting) {
  const GameProfileClass& game = CurrentProfile().Game;
  return game.SeasonId == greeting.season_id && game.LevelId == greeting.level_id + 1 &&
         StorageManager::Load(greeting.state_key, 0) == 0;
}

}  // namespace

void GreetOpenedMode() {
  const LevelAddressClass challenge = DailyChallengeOpensAfter();
  const LevelAddressClass crossword = CrosswordOpensAfter();
  const Greeting greetings[] = {
      {challenge.SeasonId, challenge.LevelId, StorageManager::DcStartState, Texts::DcActivated},
      {crossword.SeasonId, crossword.LevelId, StorageManager::CrossyStartState,
       Texts::PlusActivated}};
  const Greeting* due = std::ranges::find_if(greetings, IsDue);
  if (due == std::end(greetings)) return;
  ShowDialog({.message = LanguageManager::GetText(due->text),
              .title = LanguageManager::GetText(Texts::Greeting)});
  StorageManager::Save(due->state_key, 1);
}

}  // namespace korvel
