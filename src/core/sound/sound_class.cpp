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
  // The crossword's home reads three of these by their place, which is why the order matters:
  // 15, the chime of a collected word landing in the word chest; 20, the opening of a chest, over
  // which those chimes keep quiet; 25, the fanfare of a finished crossword level, which the return
  // to the home lets end before it plays anything of its own.
  return EntriesFor({DragMainChar,
                     FinishLevel,
                     Click,
                     CorrectWord,
                     HintSelect,
                     RelaseMainChar,
                     Shuffle,
                     ExtraWord,
                     Chest,
                     Hat,
                     HatChange,
                     ExtraPopUp,
                     CoinGet,
                     ExtraClaim,
                     DuplicatedWord,
                     KorvelPlusExtra,  // 15
                     Score,
                     DailyPopup,
                     DailyStarGet,
                     DailyGetAchivment,
                     KorvelPlusGetChest,  // 20
                     GemShine,
                     SearchLoop,
                     MatchFound,
                     Wheel,
                     KorvelPlusFinishLevel,  // 25
                     CoinReward,
                     KorvelPlusIntro,
                     KorvelPlusPlayBtnChange,
                     KorvelPlusChangeCharacter});
}

std::vector<SoundClass> MusicEntries() {
  return EntriesFor({SoundEnum::MenuMusic, SoundEnum::GameMusic, SoundEnum::IntroMusic,
                     SoundEnum::KorvelPlusIdle, SoundEnum::KorvelPlusChestOpen});
}

}  // namespace korvel
