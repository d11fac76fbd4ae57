#pragma once

#include "core/coins/coin_flight.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace korvel {

// The panel over the board after a step of the daily challenge: today's steps and stars, the step
// just finished with its star, and its prize flying to the counter. The prize is paid already.
class DailyChallengeVictoryPanel : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::CoinFlight* coinGetParticle MEMBER CoinGetParticle REQUIRED)
  Q_PROPERTY(QQuickItem* coinGetBasePos MEMBER CoinGetBasePos REQUIRED)
  Q_PROPERTY(korvel::Particles* winParticle MEMBER winParticle REQUIRED)
  Q_PROPERTY(korvel::Label* coinAmount MEMBER CoinAmount REQUIRED)
  Q_PROPERTY(korvel::Label* todayText MEMBER TodayText REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* clips MEMBER Clips REQUIRED)
  // The mark of the step just finished, over its place, grown in when the step counts.
  Q_PROPERTY(QQuickItem* stepMark MEMBER StepMark REQUIRED)
  // The glow over the star being won, and the stars it throws.
  Q_PROPERTY(QQuickItem* starGlow MEMBER StarGlow REQUIRED)
  Q_PROPERTY(korvel::Particles* starParticle MEMBER StarParticle REQUIRED)
  Q_PROPERTY(int curentStep READ CurrentStep NOTIFY changed)
  Q_PROPERTY(int stepCount READ StepCount NOTIFY changed)
  // The marks shown: those of the steps before, then this step's too.
  Q_PROPERTY(int marksShown READ MarksShown NOTIFY changed)
  Q_PROPERTY(int starsShown READ StarsShown NOTIFY changed)
  // Which of the day's stars this step wins, 0 to 2, or -1.
  Q_PROPERTY(int starWon READ StarWon NOTIFY changed)

 public:
  // The panel of the board in play, made when first needed.
  static DailyChallengeVictoryPanel& Get();

  // `step` counts from 1.
  void PopUpDailyChallengeVictory(int step, int coin, const QString& today_text);
  // The end of the panel's entrance.
  Q_INVOKABLE void StartAnimationManager() { Start(StepAnimation()); }
  Q_INVOKABLE void BackFinishBtn();

  int StepCount() const { return step_count_; }
  int MarksShown() const { return marks_shown_; }
  int StarsShown() const { return stars_shown_; }
  int CurrentStep() const { return CurentStep; }
  int StarWon() const;
  // The coins not yet handed to the counter.
  int CoinsToShow() const { return coins_to_show_; }

  CoinFlight* CoinGetParticle = nullptr;
  QQuickItem* CoinGetBasePos = nullptr;
  Particles* winParticle = nullptr;
  Label* CoinAmount = nullptr;
  Label* TodayText = nullptr;
  ClipPlayer* Clips = nullptr;
  QQuickItem* StepMark = nullptr;
  QQuickItem* StarGlow = nullptr;
  Particles* StarParticle = nullptr;
  int CurentStep = 0;
  int CoinStep = 0;

 signals:
  void changed();

 private:
  Routine StepAnimation();
  void ResetLook();

  int step_count_ = 0;
  int marks_shown_ = 0;
  int stars_shown_ = 0;
  int coins_to_show_ = 0;
};

}  // namespace korvel
