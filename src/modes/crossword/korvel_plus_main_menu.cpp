/*
 * Runs the crossword's home: the play button, the level chest and the word chest, the claim of
 * either, and the return from a finished level. CrossyManager decides what can be claimed and pays
 * at once; the routines here only show it, so cutting one short loses no coins. AnimationRun marks
 * a running claim or return, and a new press on play or on a ready chest first brings that to its
 * end state through SkipAnimationChestClaim. RewardChest and AddedCoin carry one claim's coins to
 * the counter, and must be settled by AddCoinChecker before the next claim overwrites them.
 */
#include "modes/crossword/korvel_plus_main_menu.h"

#include <algorithm>

#include "account/account.h"
#include "core/chrome/top_bar_handler.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/coins/coins_ingame_panel.h"
#include "core/curtain/cloud_handler.h"
#include "core/game/hub_services.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/sound/sound_manager.h"
#include "core/text/format.h"
#include "core/text/language_manager.h"
#include "engine/animation/easing.h"
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"
#include "modes/crossword/collecting_effect.h"
#include "modes/crossword/crossy_character_stage.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_level_manager.h"
#include "modes/crossword/crossy_manager.h"
#include "modes/crossword/crossy_profile_class.h"

namespace korvel {
namespace {

// Tween groups, each stopped as a whole.
constexpr int kFlightGroup = 2;  // The word icon on its way to the word chest.
// Each chest has its own loop number, so ChestIdle can quiet one chest while the other goes on
// beckoning.
constexpr int kLevelChestLoop = 5;
constexpr int kWordChestLoop = 6;

constexpr int kMostCollectedItems = 10;

// The levels before which the mascot asks for an invitation: each a new master's first.
constexpr int kInvitationLevels[] = {9, 29, 64, 104, 144};

// A ready chest beckons: a rest, then a swell and back.
constexpr double kBeckonRest = 1.1;
constexpr double kBeckonScale = 1.1;
constexpr double kBeckonTime = 0.2;
constexpr double kIdleScaleTime = 0.2;

// The claim, step by step.
constexpr double kChestOpens = 1.3;
// Each of these waits counts from the end of the one before it, not from the start of the claim.
constexpr double kCoinsLeave = 1.8;
constexpr double kMasterCheers = 1;
constexpr double kChestOpenSettles = 3;
constexpr double kTopBarWaits = 0.9;

// The coins of a claim swell out of the chest, rise, and leave for the counter.
constexpr CoinFlight::Path kCoinPath{.start_scale = 0,
                                     .peak_scale = 1.5,
                                     .shrink_after = 2.5,
                                     .shrink_time = 1,
                                     .end_scale = 0.8,
                                     .flight_time = 2,
                                     .swell_time = 0.9,
                                     .rise = 1.5,
                                     .rise_time = 1,
                                     .depart_after = 2.1};

// The return from a level.
constexpr double kReturnStarts = 0.2;
constexpr double kFanfareEnds = 2;
constexpr double kTypeDelay = 0.3;
constexpr double kTypeTime = 0.3;
constexpr double kPlayButtonSwell = 1.3;
constexpr double kPlayButtonSwellTime = 0.4;
constexpr double kPlayButtonBackTime = 0.3;
constexpr double kAfterPlayButton = 0.2;
constexpr double kAfterLevelChest = 0.5;

// The "+n" of new words floats up off the play button, then the word chest takes them.
constexpr double kWordLabelGrowTime = 0.5;
constexpr double kWordLabelRise = 1.2;  // World units.
constexpr double kWordLabelRiseTime = 5;
constexpr double kWordChestTakes = 1.5;
constexpr double kWordLabelShrinks = 0.5;
constexpr double kWordLabelShrinkTime = 0.5;
constexpr double kWordLabelGone = 0.5;
constexpr double kWordChestSwell = 1.3;
constexpr double kWordChestSwellTime = 0.3;
constexpr double kWordChestCounts = 0.2;

// The word icon's flight, for the clips.
constexpr double kIconSwell = 1.1;
constexpr double kIconSwellTime = 0.5;
constexpr double kIconRise = 1.5;
constexpr double kIconRiseTime = 1;
constexpr double kIconLeaves = 1;
constexpr double kIconShrink = 0.8;
constexpr double kIconFlightTime = 2;

CrossyProfileClass& Crossword() { return CurrentProfile().Part<CrossyProfileClass>(); }

// The first start of each of the invitation levels asks first; `start_level` runs once that is
// answered, or at once. Logged and saved before the popup shows, so it counts as shown even when
// the player leaves the game from there.
void AskForInvitationFirst(int level_id, std::function<void()> start_level) {
  std::vector<int>& log = Crossword().InLevelPromtLog;
  if (std::ranges::count(kInvitationLevels, level_id) == 0 ||
      std::ranges::count(log, level_id) > 0) {
    if (start_level) start_level();
    return;
  }
  log.push_back(level_id);
  ProfileHelper::SavePart<CrossyProfileClass>();
  ShowCrosswordInvitation(level_id, std::move(start_level));
}
// The manager must exist before this is called, as the pointer is not checked.
CrossyManager& Manager() { return *CrossyManager::Instance; }

int WordsOfCurrentChest() {
  return CrossyGameInfoClass::GetSeasonInfo(Crossword().CurWordChestId.GetValue()).WordChestCount;
}

// Read as "level n" from the right.
QString LevelCaption(int number) {
  return QString::number(number) + LanguageManager::GetText(Texts::Level);
}

}  // namespace

void KorvelPlusMainMenu::ShowThroughCloud() {
  // Set before the cloud closes, because OnEnable uses the flag up when the home appears.
  Get().intro_due_ = true;
  CloudHandler::Instance->CloseCloud([] { Show(); });
}

void KorvelPlusMainMenu::AbandonGame() {
  if (Instance && Instance->CharacterStage) Instance->CharacterStage->ReturnToIdle();
}

void KorvelPlusMainMenu::OnFinishLevelBack(int next_level_number, int new_words, int old_words,
                                           int words_needed) {
  Get().ReturnFromLevel(next_level_number, new_words, old_words, words_needed);
}

void KorvelPlusMainMenu::OnCreate() {
  // Coins that land by themselves count as delivered, so AddCoinChecker does not add them a second
  // time.
  CoinGetObject->OnLanded.Add(this, [this] { AddedCoin = true; });
  if (CharacterStage) {
    CharacterStage->SetPlayButtonAccepts =
        Weak(this, [this](bool accepts) { PlayLevelBtn->SetInteractable(accepts); });
  }
}

void KorvelPlusMainMenu::OnEnable() {
  TopBarHandler::Instance->SetTopBar(/*setting=*/true, /*shop=*/true, /*online_shop=*/false);
  // The texts and chests are set before the character is handled, so the home is complete even
  // without a CharacterStage.
  SetupUI();
  if (CharacterStage) {
    // The exchange reads the flag and clears it in one step, so the intro belongs to a single
    // showing. It is set before LoadBundle.
    if (std::exchange(intro_due_, false)) CharacterStage->PlayIntro = true;
    const auto& reply = Manager().CrossyInfo;
    CharacterStage->LoadBundle(reply ? reply->BI : std::nullopt);
  }
  // Clears the flag as well when there is no stage to play the intro, so it cannot carry over to a
  // later showing.
  intro_due_ = false;
  PlayMusic(SoundEnum::KorvelPlusIdle);
}

void KorvelPlusMainMenu::OnDisable() {
  if (CharacterStage) CharacterStage->OnHomeHidden();
  Tween::KillId(kFlightGroup);
  // A home that closes in the middle of a claim still brings the counter up to date.
  AddCoinChecker();
  // Its routines end with it, and with them whatever they were to release.
  AnimationRun = false;
  LockTopBar(false);
}

void KorvelPlusMainMenu::SetupUI() {
  // Level ids start at 0 and the button counts from 1, so id 0 reads as level 1. PepareUI gives
  // both chests their idle look first; the ready ones are changed after it.
  PepareUI(Crossword().CurLevelId.GetValue() + 1, Crossword().FoundWordCount.GetValue(),
           WordsOfCurrentChest());
  if (Manager().LevelChestIsClaimable()) ChestLevelReady();
  if (Manager().WordChestIsClaimable()) ChestWordReady();
}

void KorvelPlusMainMenu::PepareUI(int level_text, int word_found_ghandon, int word_max_ghandon) {
  CoinGetObject->SetActive(false);
  WordGetGhandon->setVisible(false);
  WordGetText->setVisible(false);
  CollectEffect->DisableStar();
  LevelChestUi();
  GhandonChestUi(word_found_ghandon, word_max_ghandon);
  LevelButtonPlayUI(level_text);
}

// The number of the first level of the next season.
void KorvelPlusMainMenu::LevelChestUi() {
  ChestIdleLook(Chest::kLevel);
  const int last_level = CrossyGameInfoClass::LastLevelNumberOf(Crossword().CurSeasonId.GetValue());
  LevelChestReachText->SetText(LevelCaption(last_level + 1));
}

void KorvelPlusMainMenu::GhandonChestUi(int found, int max) {
  ChestIdleLook(Chest::kWord);
  // Reads like "12/20 " followed by the word for words; the slider takes the same two numbers.
  GhandonText->SetText(QString("%1/%2 ").arg(found).arg(max) +
                       LanguageManager::GetText(Texts::Words));
  WordSliderChest->SetProgress(found, max);
}

void KorvelPlusMainMenu::LevelButtonPlayUI(int level_text) {
  PlayLevelText->SetText(Format(LanguageManager::GetText(Texts::Level_Format), level_text));
}

void KorvelPlusMainMenu::ChestLevelReady() { ChestReady(Chest::kLevel); }
void KorvelPlusMainMenu::ChestWordReady() { ChestReady(Chest::kWord); }
void KorvelPlusMainMenu::ChestLevelReachIdle() { ChestIdle(Chest::kLevel); }
void KorvelPlusMainMenu::ChestWordIdle() { ChestIdle(Chest::kWord); }

KorvelPlusMainMenu::ChestParts KorvelPlusMainMenu::PartsOf(Chest chest) {
  if (chest == Chest::kLevel) {
    return {LevelReachChest,
            LevelReachChestAnim,
            LevelChestBackImage,
            ReadyClaimLevelChestObject,
            NotReadClaimLevelChestObject,
            ReadyLevelReach,
            kLevelChestLoop,
            "ReadyLevelReachChest",
            "ClaimLevelReachChest"};
  }
  return {GhandonChest,
          GhandonChestAnim,
          GhandonChestBackImage,
          ReadyClaimWordChestObject,
          NotReadClaimWordChestObject,
          ReadyWordChest,
          kWordChestLoop,
          "ReadyGhandonChest",
          "ClaimGhandonChest"};
}

void KorvelPlusMainMenu::ChestReady(Chest chest) {
  const ChestParts parts = PartsOf(chest);
  // `parts` is const, yet this sets the menu's own ReadyLevelReach or ReadyWordChest, because
  // `ready` is a reference to it. The chest buttons look at that flag.
  parts.ready = true;
  // The old loop goes first, so calling this on a chest that is already ready leaves one loop
  // running, not two. The scale is reset because the loop may have been stopped in mid-swell.
  Tween::KillId(parts.loop);
  parts.body->setScale(1);
  parts.clips->Play(parts.ready_clip);
  parts.ready_look->setVisible(true);
  parts.idle_look->setVisible(false);
  parts.back->SetSprite(ClaimAbleBackChest);
  // One round lasts 1.5 seconds: 1.1 at rest, 0.2 growing and 0.2 going back.
  Tween::Sequence(parts.body)
      .Pause(kBeckonRest)
      .Append(Tween::Scale(parts.body, kBeckonScale, kBeckonTime).Ease(OutBack()))
      .Append(Tween::Scale(parts.body, 1, kBeckonTime).Ease(InBack()))
      .Loop()
      .Id(parts.loop);
}

void KorvelPlusMainMenu::ChestIdle(Chest chest) {
  const ChestParts parts = PartsOf(chest);
  parts.ready = false;
  parts.ready_look->setVisible(false);  // It takes no claim now, whatever comes next.
  // The loop must end before the scale tween below, or both would drive the scale of the same
  // chest.
  Tween::KillId(parts.loop);
  parts.back->SetSprite(NormalColorBackChests);
  Tween::Scale(parts.body, 1, kIdleScaleTime);
  parts.clips->Stop();
  parts.clips->Play(parts.idle_clip);
}

// What a chest shows while it cannot be claimed: also when it has been ready until now.
void KorvelPlusMainMenu::ChestIdleLook(Chest chest) {
  const ChestParts parts = PartsOf(chest);
  // An idle chest skips ChestIdle, so refreshing the numbers does not restart its clip.
  if (parts.ready) ChestIdle(chest);
  parts.ready_look->setVisible(false);
  parts.idle_look->setVisible(true);
}

void KorvelPlusMainMenu::PlayBtn() {
  // Skipping comes before the loops are stopped, because it refreshes the chests and may set a
  // ready one beckoning again.
  if (AnimationRun) SkipAnimationChestClaim();
  Tween::KillId(kLevelChestLoop);
  Tween::KillId(kWordChestLoop);
  const auto& reply = Manager().CrossyInfo;
  // Without a usable design the level is requested first, and the start goes on only when the
  // answer is true. On false the player stays on the home.
  if (!reply || !reply->DesignModel || reply->DesignModel->MainWord().isEmpty()) {
    Manager().GetCurLevel(Weak(this, [this](bool ok) {
      if (ok) CheckPromtBeforeStart();
    }));
  } else {
    CheckPromtBeforeStart();
  }
  StopEffects();
  UiBtnHandler::ClickSound();
}

void KorvelPlusMainMenu::CheckPromtBeforeStart() {
  // The id is passed, not the number on the button: id 9, the first in kInvitationLevels, is the
  // level shown as 10. A level without an invitation starts at once.
  AskForInvitationFirst(Crossword().CurLevelId.GetValue(), [] {
    if (CrossyLevelManager::Instance) CrossyLevelManager::Instance->CreateNewLevel();
  });
}

void KorvelPlusMainMenu::ChestLevelReachBtn() {
  // The flag is false from the moment a claim begins, so a second tap does not claim again unless
  // another chest has been offered since.
  if (ReadyLevelReach) Claim(Chest::kLevel);
}

void KorvelPlusMainMenu::ChestGhandonBtn() {
  if (ReadyWordChest) Claim(Chest::kWord);
}

void KorvelPlusMainMenu::Claim(Chest chest) {
  if (AnimationRun) SkipAnimationChestClaim();
  // Settles the previous claim while RewardChest still holds its amount. If 50 coins were still in
  // flight when a chest of 30 is opened, the counter takes the 50 here, before the 30 is stored.
  AddCoinChecker();
  WordGetText->setVisible(false);
  // Comes after the skip, which may have marked this same chest ready again.
  ChestIdle(chest);
  const bool golden = chest == Chest::kLevel;
  BodyChestImg->SetSprite(golden ? GoldenBodyChestSprite : SilverBodyChestSprite);
  DoorChestImg->SetSprite(golden ? GoldenDoorChestSprite : SilverDoorChestSprite);
  ClaimChest->setVisible(true);
  // The payment is made and saved before the animation starts; everything after this line is for
  // show.
  RewardChest = golden ? Manager().OnClaimLevelChest() : Manager().OnClaimWordChest();
  Start(CoinGetReward());
}

// Counted from the start, the coins appear at 1.3 seconds, the character reacts at 3.1, the open
// chest disappears and both chests are refreshed at 4.1, the top bar returns at 7.1 and
// AnimationRun ends at 8.0.
Routine KorvelPlusMainMenu::CoinGetReward() {
  ClaimChestAnim->Play("ChestClaim");
  PlayEffect(SoundEnum::KorvelPlusGetChest);
  LockTopBar(true);
  AnimationRun = true;
  // From here this claim's coins are owed to the counter, until they land or AddCoinChecker
  // delivers them.
  AddedCoin = false;
  co_await Seconds(kChestOpens);
  CoinRewardAnim();
  co_await Seconds(kCoinsLeave);
  if (CharacterStage) CharacterStage->PlayChestOpen();
  co_await Seconds(kMasterCheers);
  ClaimChest->setVisible(false);
  CheckAgainForClaim();
  co_await Seconds(kChestOpenSettles);
  LockTopBar(false);
  co_await Seconds(kTopBarWaits);
  PlayMusic(SoundEnum::KorvelPlusIdle);
  AnimationRun = false;
}

// A second chest of the same kind that waits is offered at once.
void KorvelPlusMainMenu::CheckAgainForClaim() {
  // The manager is asked anew, since a claim has moved the chest id on and the next row may need
  // another number of words. A chest that is not ready also gets its caption or count refreshed.
  if (Manager().LevelChestIsClaimable()) {
    ChestLevelReady();
  } else {
    LevelChestUi();
  }
  if (Manager().WordChestIsClaimable()) {
    ChestWordReady();
  } else {
    GhandonChestUi(Crossword().FoundWordCount.GetValue(), WordsOfCurrentChest());
  }
}

void KorvelPlusMainMenu::CoinRewardAnim() {
  CoinGetObject->Fly(CoinGetBasePos, RewardChest, kCoinPath);
}

// However the claim ends, the counter takes its coins once: from the flight if they are on their
// way, else straight from the claim.
void KorvelPlusMainMenu::AddCoinChecker() {
  // Does nothing when no coins are owed, so it can be called at every exit. Otherwise a flight is
  // hurried to its end, and coins that never took off are added directly and their object hidden.
  if (AddedCoin) return;
  if (CoinGetObject->IsFlying()) {
    CoinGetObject->Skip();
  } else {
    CoinsIngamePanel::Instance->QuicklyAdd(RewardChest);
    CoinGetObject->SetActive(false);
  }
  AddedCoin = true;
}

void KorvelPlusMainMenu::SkipAnimationChestClaim() {
  LockTopBar(false);
  PlayMusic(SoundEnum::KorvelPlusIdle);
  // This stops all the menu's routines, including the typing and the word label of a return, so
  // whatever they would have hidden, reset or released is done by hand here.
  StopRoutines();
  AnimationRun = false;
  if (CharacterStage) CharacterStage->ReturnToIdle();
  StopEffects();
  ClaimChest->setVisible(false);
  // A return from a level cut short shows where it was going.
  Tween::KillTarget(PlayLevelBtn);
  PlayLevelBtn->setScale(1);
  // Typing may have stopped in the middle of the caption, so the button gets its full text from
  // the profile.
  LevelButtonPlayUI(Crossword().CurLevelId.GetValue() + 1);
  Tween::KillTarget(WordGetText);
  WordGetText->setVisible(false);
  CheckAgainForClaim();
  // A claim cut before its coins appeared sends them off now. Coins already flying are left alone,
  // and delivered ones are not sent twice.
  if (!CoinGetObject->IsFlying() && !AddedCoin) CoinRewardAnim();
}

void KorvelPlusMainMenu::OnBackPressed() {
  if (AnimationRun) return;
  // A skipped claim can leave coins in the air with AnimationRun already false, so they are
  // settled before the home closes.
  AddCoinChecker();
  ExitKorvelPlusMenu();
}

void KorvelPlusMainMenu::ExitKorvelPlusMenu() {
  Tween::KillId(kLevelChestLoop);
  Tween::KillId(kWordChestLoop);
  StopEffects();
  CloudHandler::Instance->CloseCloud([] { AskHub(Hub().show_main_menu); });
}

void KorvelPlusMainMenu::ReturnFromLevel(int next_level_number, int new_words, int old_words,
                                         int words_needed) {
  AnimationRun = true;
  LockTopBar(true);
  // Shows the finished level first; SetNewLevel then types the new number over it.
  LevelButtonPlayUI(next_level_number - 1);
  // The chest starts from the count before the level: with 12 old words, 5 new and 20 needed it
  // shows 12/20 now and 17/20 once AddWordGhandon runs. With more old words than needed, it keeps
  // the look it has.
  if (words_needed >= old_words) {
    GhandonChestUi(old_words, words_needed);
    ChestWordIdle();
  }
  if (CharacterStage) CharacterStage->ReturnToIdle();
  Start(SetNewLevel(next_level_number, new_words));
  // SetNewLevel waits before it uses anything, so the label and the two totals are in place by the
  // time WordAnim and AddWordGhandon read them.
  WordGetText->SetText('+' + QString::number(new_words));
  WordsMaxGhandon = words_needed;
  WordsGhandonFound = old_words + new_words;
}

Routine KorvelPlusMainMenu::SetNewLevel(int new_level, int new_word_found) {
  co_await Seconds(kReturnStarts);
  // When the effect source holds kReturnWaitsForEffect, the change of level waits two more seconds
  // and leaves out its own sound.
  if (SoundManager::Instance->EffectSourceHolds(kReturnWaitsForEffect)) {
    co_await Seconds(kFanfareEnds);
  } else {
    PlayEffect(SoundEnum::KorvelPlusPlayBtnChange);
  }
  NewMethodGetWordLevel(new_word_found);
  Start(TypeLevel(LevelCaption(new_level)));
  Tween::Scale(PlayLevelBtn, kPlayButtonSwell, kPlayButtonSwellTime)
      .Ease(OutBack())
      .OnComplete(this, [this] {
        LevelUpParticle->Play();
        Tween::Scale(PlayLevelBtn, 1, kPlayButtonBackTime);
      });
  co_await Seconds(kAfterPlayButton);
  if (Manager().LevelChestIsClaimable()) {
    ChestLevelReady();
  } else {
    LevelChestUi();
  }
  co_await Seconds(kAfterLevelChest);
  AnimationRun = false;
  LockTopBar(false);
}

// Typed from the right, where the reader starts.
Routine KorvelPlusMainMenu::TypeLevel(QString text) {
  co_await Seconds(kTypeDelay);
  // The whole caption takes 0.3 seconds whatever its length, so 6 characters get 0.05 each. The
  // lower bound of 1 avoids dividing by zero on an empty text.
  const double letter_time = kTypeTime / std::max<qsizetype>(text.size(), 1);
  for (qsizetype shown = 1; shown <= text.size(); ++shown) {
    PlayLevelText->SetText(text.right(shown));
    co_await Seconds(letter_time);
  }
}

void KorvelPlusMainMenu::NewMethodGetWordLevel(int count_star) {
  // Limits only the flying items: 14 new words send 10, while the label still reads +14.
  CollectEffect->CollectItem(std::min(count_star, kMostCollectedItems));
  Start(WordAnim());
}

Routine KorvelPlusMainMenu::WordAnim() {
  const QPointF start = WorldPosition(PlayLevelBtn);
  SetWorldPosition(WordGetText, start);
  // The label is shrunk before it becomes visible, so it does not flash at its previous size.
  WordGetText->setScale(0);
  WordGetText->setVisible(true);
  Tween::Scale(WordGetText, 1, kWordLabelGrowTime).Ease(OutBack());
  Tween::MoveWorld(WordGetText, start + QPointF(0, kWordLabelRise), kWordLabelRiseTime)
      .Ease(QEasingCurve::OutExpo);
  // The chest is updated at 1.5 seconds, the label shrinks from 2.0 and is hidden at 2.5, well
  // before its rise of 5 seconds would end.
  co_await Seconds(kWordChestTakes);
  Start(AddWordGhandon());
  co_await Seconds(kWordLabelShrinks);
  Tween::Scale(WordGetText, 0, kWordLabelShrinkTime).Ease(InBack());
  co_await Seconds(kWordLabelGone);
  WordGetText->setVisible(false);
}

Routine KorvelPlusMainMenu::AddWordGhandon() {
  // A ready chest already has its loop driving the scale, so the swell is left to an idle one.
  if (!ReadyWordChest) {
    Tween::Sequence(GhandonChest)
        .Append(Tween::Scale(GhandonChest, kWordChestSwell, kWordChestSwellTime))
        .Append(Tween::Scale(GhandonChest, 1, kWordChestSwellTime));
  }
  co_await Seconds(kWordChestCounts);
  if (Manager().WordChestIsClaimable()) {
    ChestWordReady();
  } else {
    // Uses the totals stored by ReturnFromLevel, which include the new words.
    GhandonChestUi(WordsGhandonFound, WordsMaxGhandon);
  }
  AnimationRun = false;
  LockTopBar(false);
}

void KorvelPlusMainMenu::GetWordLevelGhandon() {
  const QPointF start = WorldPosition(PlayLevelBtn);
  SetWorldPosition(WordGetGhandon, start);
  WordGetGhandon->setScale(0);
  WordGetGhandon->setVisible(true);
  Tween::Scale(WordGetGhandon, kIconSwell, kIconSwellTime).Id(kFlightGroup);
  // Rises for 1 second; the move to the chest is delayed by the same second, so the two moves
  // follow each other. The icon arrives 3 seconds after the start.
  Tween::MoveWorld(WordGetGhandon, start + QPointF(0, kIconRise), kIconRiseTime).Id(kFlightGroup);
  Tween::Scale(WordGetGhandon, kIconShrink, kIconFlightTime).Delay(kIconLeaves).Id(kFlightGroup);
  Tween::MoveWorld(WordGetGhandon, WorldPosition(GhandonChest), kIconFlightTime)
      .Delay(kIconLeaves)
      .Ease(QEasingCurve::InExpo)
      .Id(kFlightGroup)
      .OnComplete(this, [this] {
        // The chest takes its words only when the icon arrives. The flight's tweens share
        // kFlightGroup so that OnDisable can stop them together.
        Start(AddWordGhandon());
        GetWordParticle->Play();
        WordGetGhandon->setVisible(false);
      });
}

void KorvelPlusMainMenu::LockTopBar(bool lock) {
  // The bar is told only when the state changes, so unlocking twice, as a skipped claim followed
  // by OnDisable does, reaches it once.
  if (std::exchange(top_bar_locked_, lock) != lock) TopBarHandler::Instance->DisableTopBar(lock);
}

void KorvelPlusMainMenu::StopEffects() { SoundManager::Instance->EnvSound.Stop(); }

}  // namespace korvel

#include "moc_korvel_plus_main_menu.cpp"
