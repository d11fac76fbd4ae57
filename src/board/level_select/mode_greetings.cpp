#include "board/level_select/mode_greetings.h"

#include "modes/challenge/dc_manager.h"
#include "modes/crossword/crossy_manager.h"
#include "shell/dialog/dialog.h"
#include "shell/profile/profile.h"
#include "shell/profile/storage_manager.h"
#include "shell/startup/linker.h"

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
  const DCManager& challenge = *Linker::Link->DCHelper;
  const CrossyManager& crossword = *Linker::Link->CrossyHandler;
  const Greeting greetings[] = {{challenge.StartSeason, challenge.StartLevel,
                                 StorageManager::DcStartState, Texts::DcActivated},
                                {crossword.UnlockSeason, crossword.UnlockLevel,
                                 StorageManager::CrossyStartState, Texts::PlusActivated}};
  const Greeting* due = std::ranges::find_if(greetings, IsDue);
  if (due == std::end(greetings)) return;
  ShowDialog({.message = LanguageManager::GetText(due->text),
              .title = LanguageManager::GetText(Texts::Greeting)});
  StorageManager::Save(due->state_key, 1);
}

}  // namespace korvel
