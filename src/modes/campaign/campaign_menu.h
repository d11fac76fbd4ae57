#pragma once

#include <QVariantList>

#include "core/menus/menu.h"
#include "core/menus/pop_up_menu.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace korvel {

// The campaign's home: its banner and title, the player's campaign name and avatar, the total
// score, today's date with a mark for each of the day's steps, and the button that plays on.
class CampaignMenu : public SimpleMenu<CampaignMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* titleLabel MEMBER TitleLabel REQUIRED)
  Q_PROPERTY(korvel::Label* scoreLabel MEMBER ScoreLabel REQUIRED)
  Q_PROPERTY(korvel::Label* profileNickname MEMBER ProfileNickname REQUIRED)
  Q_PROPERTY(korvel::Label* todayText MEMBER TodayText REQUIRED)
  Q_PROPERTY(korvel::Picture* avatar MEMBER Avatar REQUIRED)
  Q_PROPERTY(korvel::Picture* campBillboard MEMBER CampBillboard REQUIRED)
  Q_PROPERTY(korvel::Button* playBtn MEMBER PlayBtn REQUIRED)
  // Each: {"done": bool, "number": the step's number, shaped}.
  Q_PROPERTY(QVariantList steps READ Steps NOTIFY stepsChanged)

 public:
  // The day's date as the home shows it: the Persian day and month, shaped.
  static QString GetDateString(QDate date);

  // `new_step_score` is the score of the step just played, which the total counts up to.
  void Init(int new_step_score);
  void InitTodayPanel();
  void DisablePlay();
  void RegisterUserToCampaign();

  Q_INVOKABLE void PlayCampBtnOnClick();
  Q_INVOKABLE void ExitBtnOnClick() { OnBackPressed(); }
  Q_INVOKABLE void LeaderboardBtn();
  void OnBackPressed() override;
  const QVariantList& Steps() const { return steps_; }

  Label* TitleLabel = nullptr;
  Label* ScoreLabel = nullptr;
  Label* ProfileNickname = nullptr;
  Label* TodayText = nullptr;
  Picture* Avatar = nullptr;
  Picture* CampBillboard = nullptr;
  Button* PlayBtn = nullptr;
  bool PlayCampClicked = false;

 signals:
  void stepsChanged();

 private:
  void OnEnable() override;
  void OnDisable() override;

  QVariantList steps_;
};

// Asks for the phone number that the campaign's prizes reach the player by.
class CampaignPhoneMenu : public PopUpDialogBoxMenu<CampaignPhoneMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::InputField* value MEMBER Value REQUIRED)

 public:
  static constexpr int kShortest = 11;
  static constexpr int kLongest = 15;

  // Null when the number will do; else what to tell the player, shaped.
  static std::optional<QString> PhoneNumberProblem(const QString& number);

  void Ask();
  Q_INVOKABLE void SubmitBtn();

  InputField* Value = nullptr;

 private:
  void Register(const QString& number);
  QString number_;
};

// A step's score, after the step; its button leads back to the home.
class CampaignFinishMenu : public PopUpDialogBoxMenu<CampaignFinishMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* stepScoreLable MEMBER StepScoreLable REQUIRED)

 public:
  void InitCampaignFinishMenu(int step_score);
  Q_INVOKABLE void OnContinueBtnClick();
  void OnBackPressed() override { OnContinueBtnClick(); }

  Label* StepScoreLable = nullptr;
  int StepScore = 0;
};

}  // namespace korvel
