#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"
#include "engine/widgets/blocker.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/picture.h"
#include "modes/challenge/dc_log_month_model.h"

namespace korvel {

// The month's medals: bronze at 25 stars, silver at 50 and gold at 80, each paid once a month the
// moment the count reaches it, and shown on the calendar. A medal paid during a step is awarded on
// the calendar the next time it opens: the mascot holds it up, its icon lights, and a dialog tells
// the prize, which the coin counter then takes.
class DCAchivement : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Picture* bronzeIcon MEMBER BronzeIcon REQUIRED)
  Q_PROPERTY(korvel::Picture* silverIcon MEMBER SilverIcon REQUIRED)
  Q_PROPERTY(korvel::Picture* goldIcon MEMBER GoldIcon REQUIRED)
  Q_PROPERTY(korvel::Particles* achivementParticle MEMBER AchivementParticle REQUIRED)
  // The mascot with the medal in its hands, over a shade, shown while a medal is awarded.
  Q_PROPERTY(korvel::Blocker* awardStage MEMBER AwardStage REQUIRED)
  Q_PROPERTY(korvel::Picture* awardMedal MEMBER AwardMedal REQUIRED)
  Q_PROPERTY(korvel::Label* infoLabel MEMBER InfoLabel REQUIRED)
  // "Award" brings the stage in, "AwardEnd" takes it away.
  Q_PROPERTY(korvel::ClipPlayer* clips MEMBER Clips REQUIRED)
  // Which medal's bubble is open: 0 bronze, 1 silver, 2 gold, -1 none.
  Q_PROPERTY(int infoBoxAchivementId READ InfoBoxId NOTIFY changed)
  // The medal being awarded, in the same numbering.
  Q_PROPERTY(int awardedId READ AwardedId NOTIFY changed)

 public:
  static constexpr int GoldStarGoal = 80;
  static constexpr int SilverStarGoal = 50;
  static constexpr int BronzeStarGoal = 25;
  static constexpr int GoldPrice = 180;
  static constexpr int SilverPrice = 135;
  static constexpr int BronzePrice = 90;
  // The medals in the order of their icons' ids.
  static constexpr int kGoals[] = {BronzeStarGoal, SilverStarGoal, GoldStarGoal};

  // The medal whose goal `star_count` is, unless the month has it already: its goal, or 0.
  static int DueMedal(const DCLogMonthModel& month);
  static int PriceOfGoal(int goal);
  // Pays and logs the medal that the month's count has just reached. The caller saves the log,
  // in the same transaction.
  static void CheckPrice(DCLogMonthModel& month);
  // Marks every medal of the month whose award is still to be shown as shown, and returns the goal
  // of the one to animate, or 0: of gold, silver and bronze, the last one pending.
  static int TakePendingAward(DCLogMonthModel& month);

  // When the calendar opens: dims the medals not yet reached, and awards one that is pending.
  void Active();
  // Taps on a medal open its bubble, "stars/goal", and close it again.
  Q_INVOKABLE void AchivementBtn(int id);

  int InfoBoxId() const { return InfoBoxAchivementId; }
  int AwardedId() const { return awarded_id_; }

  Picture* BronzeIcon = nullptr;
  Picture* SilverIcon = nullptr;
  Picture* GoldIcon = nullptr;
  Particles* AchivementParticle = nullptr;
  Blocker* AwardStage = nullptr;
  Picture* AwardMedal = nullptr;
  Label* InfoLabel = nullptr;
  ClipPlayer* Clips = nullptr;
  int InfoBoxAchivementId = -1;

 signals:
  void changed();

 private:
  int CheckUI();
  void ShowIcons(int held_back_goal);
  Picture* IconOf(int goal) const;
  void OnDisable() override;
  Routine Award(int goal);
  void FinishAward();

  int awarded_id_ = -1;
};

}  // namespace korvel
