#include "board/level_select/mode_greetings.h"

#include <QPointer>
#include <vector>

#include "board/board.h"
#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

struct HeldGreeting {
  QPointer<QObject> owner;
  LevelGreeting greeting;
};

// Kept for the run: an owner goes with its scene, and its greeting with it.
struct Greetings {
  std::vector<HeldGreeting> held;

  std::vector<HeldGreeting>& Living() {
    std::erase_if(held, [](const HeldGreeting& entry) { return entry.owner.isNull(); });
    return held;
  }
};

bool IsDue(const LevelGreeting& greeting) {
  const GameProfileClass& game = CurrentProfile().Game;
  const LevelAddressClass opens_after = greeting.opens_after();
  return game.SeasonId == opens_after.SeasonId && game.LevelId == opens_after.LevelId + 1 &&
         StorageManager::Load(greeting.shown_key, 0) == 0;
}

}  // namespace

void AddLevelGreeting(QObject* owner, LevelGreeting greeting) {
  Runtime::State<Greetings>().Living().push_back({owner, std::move(greeting)});
}

void GreetOpenedMode() {
  // A copy: the dialog may make objects that add greetings of their own.
  const std::vector<HeldGreeting> greetings = Runtime::State<Greetings>().Living();
  for (const auto& [owner, greeting] : greetings) {
    if (!IsDue(greeting)) continue;
    ShowDialog({.message = LanguageManager::GetText(greeting.text),
                .title = LanguageManager::GetText(Texts::Greeting)});
    StorageManager::Save(greeting.shown_key, 1);
    return;
  }
}

}  // namespace korvel
