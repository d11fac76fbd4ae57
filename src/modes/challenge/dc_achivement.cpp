/*
 * Pays the month's medals and later celebrates them on the calendar. CheckPrice puts the prize in
 * the wallet and logs the medal as not yet shown, leaving the coin label alone. When the calendar
 * opens, Active takes the pending medal, saves the log and runs the award, whose end moves the
 * counter. The back lock and awarded_id_ span that whole time, and FinishAward releases both.
 */
#include "modes/challenge/dc_achivement.h"

#include "core/coins/coins_ingame_panel.h"
#include "core/dialog/dialog.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/profile/soomla_access.h"
#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "core/text/language_manager.h"
#include "engine/animation/tween.h"
#include "modes/challenge/dc_manager.h"

namespace korvel {
namespace {

constexpr double kSoundDelay = 0.11;
constexpr double kHoldTime = 4;
constexpr double kSwellScale = 1.5;
constexpr double kSwellTime = 0.3;
constexpr double kDialogDelay = 1;
const QColor kDimmed = QColor::fromRgbF(0.784F, 0.784F, 0.784F, 0.502F);

DCLogMonthModel& Month() { return DCManager::Instance->CurMonthLog; }

// Goal 0, meaning no award, is not in the list and gives -1, the value on which FinishAward does
// nothing.
int IdOf(int goal) {
  const auto found = std::ranges::find(DCAchivement::kGoals, goal);
  return found == std::end(DCAchivement::kGoals)
             ? -1
             : static_cast<int>(found - std::begin(DCAchivement::kGoals));
}

Texts NameOf(int goal) {
  if (goal == DCAchivement::GoldStarGoal) return Texts::DC_Gold;
  return goal == DCAchivement::SilverStarGoal ? Texts::DC_Silver : Texts::DC_Bronze;
}

QString SpriteOf(int goal) {
  if (goal == DCAchivement::GoldStarGoal) return "daily/medal_gold";
  return goal == DCAchivement::SilverStarGoal ? "daily/medal_silver" : "daily/medal_bronze";
}

}  // namespace

int DCAchivement::DueMedal(const DCLogMonthModel& month) {
  for (const int goal : {GoldStarGoal, SilverStarGoal, BronzeStarGoal}) {
    // Only an exact match counts: 50 stars without a silver entry give 50, while 51 give 0. The
    // check therefore has to run at the moment the count reaches a goal.
    if (month.StarCount != goal) continue;
    const bool earned =
        std::ranges::count(month.AchivementsLog, goal, &DCLogMonthAchiveModel::StarGoal) > 0;
    return earned ? 0 : goal;
  }
  return 0;
}

int DCAchivement::PriceOfGoal(int goal) {
  if (goal == GoldStarGoal) return GoldPrice;
  if (goal == SilverStarGoal) return SilverPrice;
  return goal == BronzeStarGoal ? BronzePrice : 0;
}

void DCAchivement::CheckPrice(DCLogMonthModel& month) {
  const int goal = DueMedal(month);
  if (goal == 0) return;
  // The label stays behind the wallet until FinishAward shows the prize arriving.
  SoomlaAccess::SetCoin(PriceOfGoal(goal), /*update_label=*/false, /*add=*/true);
  // This entry is what stops DueMedal from returning the same goal twice.
  month.AchivementsLog.push_back({.StarGoal = goal, .Ui = false});
}

int DCAchivement::TakePendingAward(DCLogMonthModel& month) {
  int awarded = 0;
  for (const int goal : {GoldStarGoal, SilverStarGoal, BronzeStarGoal}) {
    for (DCLogMonthAchiveModel& medal : month.AchivementsLog) {
      if (medal.StarGoal != goal || medal.Ui) continue;
      medal.Ui = true;
      // Later goals overwrite earlier ones, so with gold and bronze both pending the result is 25,
      // and both are marked as shown.
      awarded = goal;
    }
  }
  return awarded;
}

void DCAchivement::Active() {
  InfoBoxAchivementId = -1;
  const int goal = CheckUI();
  // Must be set before Award starts, since FinishAward reads the prize from it.
  awarded_id_ = IdOf(goal);
  emit changed();
  ShowIcons(goal);
  AwardStage->SetActive(false);
  if (goal != 0) Start(Award(goal));
}

int DCAchivement::CheckUI() {
  const int goal = TakePendingAward(Month());
  // Saved before the animation runs, so an award cut short is not shown again at the next opening.
  if (goal != 0) SaveDCLog(DCManager::Instance->CurMonthLogKey, Month());
  return goal;
}

void DCAchivement::ShowIcons(int held_back_goal) {
  for (const int goal : kGoals) {
    Picture* icon = IconOf(goal);
    // A swell cut off earlier could leave the icon enlarged, so its tween is ended and its scale
    // restored.
    Tween::KillTarget(icon);
    icon->setScale(1);
    // The medal about to be awarded stays dim until Award lights it: at 52 stars with silver held
    // back, only bronze is lit.
    const bool reached = Month().StarCount >= goal && goal != held_back_goal;
    icon->SetTint(reached ? QColor(Qt::white) : kDimmed);
  }
}

Picture* DCAchivement::IconOf(int goal) const {
  if (goal == GoldStarGoal) return GoldIcon;
  return goal == SilverStarGoal ? SilverIcon : BronzeIcon;
}

void DCAchivement::AchivementBtn(int id) {
  // The id indexes kGoals below, so anything outside 0 to 2 is dropped.
  if (id < 0 || id >= std::ssize(kGoals)) return;
  InfoBoxAchivementId = InfoBoxAchivementId == id ? -1 : id;
  InfoLabel->SetText(Format("{0}/{1}", Month().StarCount, kGoals[id]));
  emit changed();
}

Routine DCAchivement::Award(int goal) {
  // Back stays locked until FinishAward, reached by closing the dialog or by the calendar being
  // disabled.
  MenuManager::Instance->SetLockBack(true);
  AwardMedal->SetSprite(SpriteOf(goal));
  co_await Seconds(kSoundDelay);
  PlayEffect(SoundEnum::DailyGetAchivment);
  AwardStage->SetActive(true);
  Clips->Play("Award");
  co_await Seconds(kHoldTime);

  Clips->Play("AwardEnd");
  Picture* icon = IconOf(goal);
  AchivementParticle->PlayOver(icon);
  icon->SetTint(Qt::white);
  Tween::Sequence(icon)
      .Append(Tween::Scale(icon, kSwellScale, kSwellTime))
      .Append(Tween::Scale(icon, 1, kSwellTime))
      .Essential();
  co_await Seconds(kDialogDelay);

  const QString message = Format(LanguageManager::GetText(Texts::DC_YouSuccess),
                                 LanguageManager::GetText(NameOf(goal)), PriceOfGoal(goal));
  ShowDialog({.message = Fa::FaConvertWithLine(message),
              .on_close = Weak(this, &DCAchivement::FinishAward),
              .title = LanguageManager::GetText(Texts::Greeting)});
}

void DCAchivement::FinishAward() {
  // Both the dialog's closing and OnDisable lead here; the exchange below lets only the first one
  // act.
  if (awarded_id_ < 0) return;
  const int goal = kGoals[std::exchange(awarded_id_, -1)];
  AwardStage->SetActive(false);
  emit changed();
  MenuManager::Instance->SetLockBack(false);
  // The wallet's total already includes the prize, which CheckPrice added.
  CoinsIngamePanel::Instance->OnCoinValueChange(PriceOfGoal(goal), CurrentProfile().Wallet.Coin);
}

// Should the calendar go in the middle of an award, the keys and the prize are still given.
void DCAchivement::OnDisable() { FinishAward(); }

}  // namespace korvel

#include "moc_dc_achivement.cpp"
