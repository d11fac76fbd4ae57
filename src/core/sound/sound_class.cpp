#include "core/sound/sound_class.h"

#include <QMetaEnum>

namespace korvel {
namespace {

// The clips are balanced against each other when they are made, so none needs a volume of its own.
std::vector<SoundClass> EntriesFor(std::initializer_list<SoundEnum> names) {
  std::vector<SoundClass> entries;
  for (const SoundEnum name : names) {
    entries.push_back({name, QMetaEnum::fromType<SoundEnum>().valueToKey(static_cast<int>(name))});
  }
  return entries;
}

}  // namespace

std::vector<SoundClass> EffectEntries() {
  using enum SoundEnum;
  return EntriesFor(
      {DragMainChar,      FinishLevel, Click,          CorrectWord, HintSelect, RelaseMainChar,
       Shuffle,           ExtraWord,   Chest,          Hat,         HatChange,  ExtraPopUp,
       CoinGet,           ExtraClaim,  DuplicatedWord, Score,       DailyPopup, DailyStarGet,
       DailyGetAchivment, GemShine,    SearchLoop,     MatchFound,  Wheel,      CoinReward});
}

std::vector<SoundClass> MusicEntries() {
  return EntriesFor({SoundEnum::MenuMusic, SoundEnum::GameMusic, SoundEnum::IntroMusic});
}

}  // namespace korvel
