#pragma once

#include <QObject>

namespace korvel {
Q_NAMESPACE

// A member is heard once it has an entry in sound_class.cpp and a file content/sounds/<name>.ogg.
enum class SoundEnum {
  MenuMusic,
  GameMusic,
  DragMainChar,
  FinishLevel,
  Click,
  CorrectWord,
  HintSelect,
  RelaseMainChar,
  Shuffle,
  CoinReward,
  ExtraWord,
  IntroMusic,
  Chest,
  Hat,
  HatChange,
  ExtraPopUp,
  CoinGet,
  ExtraClaim,
  DuplicatedWord,
  Score,
  Wheel,
  DailyPopup,
  DailyStarGet,
  DailyGetAchivment,
  KorvelPlusIntro,
  KorvelPlusChestOpen,
  KorvelPlusIdle,
  KorvelPlusExtra,
  KorvelPlusFinishLevel,
  KorvelPlusGetChest,
  KorvelPlusPlayBtnChange,
  KorvelPlusChangeCharacter,
  GemShine,
  SearchLoop,
  MatchFound,
  None,
};
Q_ENUM_NS(SoundEnum)

}  // namespace korvel
