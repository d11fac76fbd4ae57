/*
 * Listens to the game's sound through a loopback device to tell whether collecting a word on the
 * crossword's home page makes a chime. Each round lets one effect take the effects' source and
 * play out, then asks for the chime and measures the loudest sample.
 */
#include <algorithm>

#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "modes/crossword/collecting_effect.h"
#include "modes/crossword/korvel_plus_main_menu.h"
#include "support/game_test.h"

namespace korvel {
namespace {

// Peaks below the first count as silence and above the second as sound; the gap between them keeps
// faint noise from passing for either.
constexpr float kSilent = 1e-4F;
constexpr float kAudible = 0.01F;

class CrosswordHomeSoundTest : public GameTest {
 protected:
  CrosswordHomeSoundTest() {
    options.runtime.sound = AudioDevice::Output::kLoopback;
    // Music is turned off before the start, since it would count in every peak.
    GivenProfile([](Profile&) { StorageManager::Save("Music", 0); });
  }

  // The greatest distance from zero on either side: samples from -0.3 to 0.2 give 0.3. It needs a
  // time long enough to yield a sample, since minmax has no result for an empty range.
  static float Peak(double seconds) {
    const auto [low, high] = std::ranges::minmax(Runtime::Get().Audio().Listen(seconds));
    return std::max(-low, high);
  }
  static SoundManager& Sound() { return *SoundManager::Instance; }
};

// A collected word chimes, except while the chest's opening holds the effects' source, even after
// that has ended; whatever else held it last.
TEST_F(CrosswordHomeSoundTest, ACollectedWordChimesUnlessAChestIsOpening) {
  Start();
  Wait(2);
  CollectingEffectController& effect = *KorvelPlusMainMenu::Get().CollectEffect;
  for (const SoundEnum before :
       {SoundEnum::Click, SoundEnum::KorvelPlusFinishLevel, SoundEnum::KorvelPlusGetChest}) {
    SCOPED_TRACE(static_cast<int>(before));
    PlayEffect(before);
    Sound().EnvSound.Stop();
    // Called for the second it takes, not for its result: the effect before has to be over, so
    // that what is heard next is the chime.
    Peak(1);
    effect.PlayCollectingSound();
    if (before == SoundEnum::KorvelPlusGetChest) {
      EXPECT_LT(Peak(0.5), kSilent);
    } else {
      EXPECT_GT(Peak(0.5), kAudible);
    }
  }
}

}  // namespace
}  // namespace korvel
