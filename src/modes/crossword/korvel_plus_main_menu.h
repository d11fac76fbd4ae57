#pragma once

#include <QStringList>

#include "core/coins/coin_flight.h"
#include "core/menus/menu.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/progress_bar.h"

namespace korvel {

class CollectingEffectController;
class CrossyCharacterStage;

// The crossword's home: the season's master, the play button with the next level's number, and
// two chests, one paid for each finished season and one filled by the words of the levels. The
// chests' coins are in the wallet once claimed; the home only flies them to the counter.
class KorvelPlusMainMenu : public SimpleMenu<KorvelPlusMainMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Button* playLevelBtn MEMBER PlayLevelBtn REQUIRED)
  Q_PROPERTY(korvel::Label* playLevelText MEMBER PlayLevelText REQUIRED)
  Q_PROPERTY(korvel::Particles* levelUpParticle MEMBER LevelUpParticle REQUIRED)

  Q_PROPERTY(QQuickItem* levelReachChest MEMBER LevelReachChest REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* levelReachChestAnim MEMBER LevelReachChestAnim REQUIRED)
  Q_PROPERTY(korvel::Picture* levelChestBackImage MEMBER LevelChestBackImage REQUIRED)
  Q_PROPERTY(korvel::Label* levelChestReachText MEMBER LevelChestReachText REQUIRED)
  Q_PROPERTY(QQuickItem* readyClaimLevelChestObject MEMBER ReadyClaimLevelChestObject REQUIRED)
  Q_PROPERTY(QQuickItem* notReadClaimLevelChestObject MEMBER NotReadClaimLevelChestObject REQUIRED)

  Q_PROPERTY(QQuickItem* ghandonChest MEMBER GhandonChest REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* ghandonChestAnim MEMBER GhandonChestAnim REQUIRED)
  Q_PROPERTY(korvel::Picture* ghandonChestBackImage MEMBER GhandonChestBackImage REQUIRED)
  Q_PROPERTY(korvel::Label* ghandonText MEMBER GhandonText REQUIRED)
  Q_PROPERTY(korvel::ProgressBar* wordSliderChest MEMBER WordSliderChest REQUIRED)
  Q_PROPERTY(QQuickItem* readyClaimWordChestObject MEMBER ReadyClaimWordChestObject REQUIRED)
  Q_PROPERTY(QQuickItem* notReadClaimWordChestObject MEMBER NotReadClaimWordChestObject REQUIRED)
  Q_PROPERTY(korvel::Particles* getWordParticle MEMBER GetWordParticle REQUIRED)
  Q_PROPERTY(korvel::Label* wordGetText MEMBER WordGetText REQUIRED)
  Q_PROPERTY(QQuickItem* wordGetGhandon MEMBER WordGetGhandon REQUIRED)

  Q_PROPERTY(QString normalColorBackChests MEMBER NormalColorBackChests REQUIRED)
  Q_PROPERTY(QString claimAbleBackChest MEMBER ClaimAbleBackChest REQUIRED)

  Q_PROPERTY(QQuickItem* claimChest MEMBER ClaimChest REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* claimChestAnim MEMBER ClaimChestAnim REQUIRED)
  Q_PROPERTY(korvel::Picture* bodyChestImg MEMBER BodyChestImg REQUIRED)
  Q_PROPERTY(korvel::Picture* doorChestImg MEMBER DoorChestImg REQUIRED)
  Q_PROPERTY(QString goldenBodyChestSprite MEMBER GoldenBodyChestSprite REQUIRED)
  Q_PROPERTY(QString goldenDoorChestSprite MEMBER GoldenDoorChestSprite REQUIRED)
  Q_PROPERTY(QString silverBodyChestSprite MEMBER SilverBodyChestSprite REQUIRED)
  Q_PROPERTY(QString silverDoorChestSprite MEMBER SilverDoorChestSprite REQUIRED)

  Q_PROPERTY(korvel::CoinFlight* coinGetObject MEMBER CoinGetObject REQUIRED)
  Q_PROPERTY(QQuickItem* coinGetBasePos MEMBER CoinGetBasePos REQUIRED)

  Q_PROPERTY(korvel::CollectingEffectController* collectEffect MEMBER CollectEffect REQUIRED)
  // Where the season's master stands; none until one is placed there.
  Q_PROPERTY(korvel::CrossyCharacterStage* characterStage MEMBER CharacterStage)

 public:
  // The way in from the main menu, once the level has come: through the cloud, with the master's
  // introduction.
  static void ShowThroughCloud();
  // The leave-level popup's way back: the master stops whatever it was doing.
  static void AbandonGame();
  // The finish popup's way back, right after the home has been shown again: the finished level
  // turns into the next and the level's new words fly into the word chest.
  static void OnFinishLevelBack(int next_level_number, int new_words, int old_words,
                                int words_needed);

  void OnBackPressed() override;

  Q_INVOKABLE void PlayBtn();
  Q_INVOKABLE void ChestLevelReachBtn();
  Q_INVOKABLE void ChestGhandonBtn();
  // A flight of the word icon into the word chest, for the clips.
  Q_INVOKABLE void GetWordLevelGhandon();

  Button* PlayLevelBtn = nullptr;
  Label* PlayLevelText = nullptr;
  Particles* LevelUpParticle = nullptr;

  QQuickItem* LevelReachChest = nullptr;
  ClipPlayer* LevelReachChestAnim = nullptr;
  Picture* LevelChestBackImage = nullptr;
  Label* LevelChestReachText = nullptr;
  QQuickItem* ReadyClaimLevelChestObject = nullptr;
  QQuickItem* NotReadClaimLevelChestObject = nullptr;

  QQuickItem* GhandonChest = nullptr;
  ClipPlayer* GhandonChestAnim = nullptr;
  Picture* GhandonChestBackImage = nullptr;
  Label* GhandonText = nullptr;
  ProgressBar* WordSliderChest = nullptr;
  QQuickItem* ReadyClaimWordChestObject = nullptr;
  QQuickItem* NotReadClaimWordChestObject = nullptr;
  Particles* GetWordParticle = nullptr;
  Label* WordGetText = nullptr;
  QQuickItem* WordGetGhandon = nullptr;

  QString NormalColorBackChests;
  QString ClaimAbleBackChest;

  QQuickItem* ClaimChest = nullptr;
  ClipPlayer* ClaimChestAnim = nullptr;
  Picture* BodyChestImg = nullptr;
  Picture* DoorChestImg = nullptr;
  QString GoldenBodyChestSprite;
  QString GoldenDoorChestSprite;
  QString SilverBodyChestSprite;
  QString SilverDoorChestSprite;

  CoinFlight* CoinGetObject = nullptr;
  QQuickItem* CoinGetBasePos = nullptr;

  CollectingEffectController* CollectEffect = nullptr;
  CrossyCharacterStage* CharacterStage = nullptr;

  // An animation runs that the back key must not cut short; a button first skips it.
  bool AnimationRun = false;
  // The coins of the last claim are on the counter. True before any claim, so that skipping a
  // return from a level flies no coins that were never claimed.
  bool AddedCoin = true;
  bool ReadyWordChest = false;
  bool ReadyLevelReach = false;
  int WordsGhandonFound = 0;  // What the word chest shows once the return has played.
  int WordsMaxGhandon = 0;
  int RewardChest = 0;  // The coins of the last claim.

 private:
  enum class Chest { kLevel, kWord };
  // What each chest has of its own.
  struct ChestParts {
    QQuickItem* body;
    ClipPlayer* clips;
    Picture* back;
    QQuickItem* ready_look;
    QQuickItem* idle_look;
    bool& ready;
    int loop;
    const char* ready_clip;
    const char* idle_clip;
  };
  ChestParts PartsOf(Chest chest);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetupUI();
  void PepareUI(int level_text, int word_found_ghandon, int word_max_ghandon);
  void LevelChestUi();
  void GhandonChestUi(int found, int max);
  void LevelButtonPlayUI(int level_text);
  void ChestLevelReady();
  void ChestWordReady();
  void ChestReady(Chest chest);
  void ChestLevelReachIdle();
  void ChestWordIdle();
  void ChestIdle(Chest chest);
  void ChestIdleLook(Chest chest);
  void Claim(Chest chest);
  void CheckAgainForClaim();
  void CoinRewardAnim();
  void AddCoinChecker();
  void SkipAnimationChestClaim();
  void CheckPromtBeforeStart();
  void ExitKorvelPlusMenu();
  void NewMethodGetWordLevel(int count_star);
  void ReturnFromLevel(int next_level_number, int new_words, int old_words, int words_needed);
  void LockTopBar(bool lock);
  void StopEffects();

  Routine SetNewLevel(int new_level, int new_word_found);
  Routine WordAnim();
  Routine AddWordGhandon();
  Routine CoinGetReward();
  Routine TypeLevel(QString text);

  bool intro_due_ = false;  // Entered through the cloud.
  bool top_bar_locked_ = false;
};

}  // namespace korvel
