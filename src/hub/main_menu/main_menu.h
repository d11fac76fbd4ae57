/*
 * Joins the hub's QML layout to its C++ logic. The layout must supply the REQUIRED items, which
 * the C++ side drives through plain pointers, while the mode flags and the campaign's label go the
 * other way and share one change signal. Presses arrive through the invokable methods, and the
 * back key counts as a press on exit.
 */
#pragma once

#include "core/kit/button_tweeners.h"
#include "core/menus/menu.h"
#include "core/time/timer_label_handler.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/picture.h"

namespace korvel {

// The hub that start-up shows and that every side screen returns to.
class MainMenu : public SimpleMenu<MainMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* notificationLabel MEMBER NotificationLabel REQUIRED)
  Q_PROPERTY(
      korvel::NotificationPulseTweener* notificationTweener MEMBER NotificationTweener REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* animationMenu MEMBER AnimationMenu REQUIRED)
  Q_PROPERTY(QQuickItem* discountBadge MEMBER DiscountBadge REQUIRED)
  // Shows while a special offer runs.
  Q_PROPERTY(korvel::TimerLabelHandler* specialOfferBtn MEMBER SpecialOfferBtn REQUIRED)
  // A locked mode's button wears a grey face.
  Q_PROPERTY(bool challengeOpen MEMBER challenge_open_ NOTIFY modesChanged)
  Q_PROPERTY(bool crosswordOpen MEMBER crossword_open_ NOTIFY modesChanged)
  Q_PROPERTY(bool onlineOpen MEMBER online_open_ NOTIFY modesChanged)
  Q_PROPERTY(bool partnerShown MEMBER partner_shown_ NOTIFY modesChanged)
  // The campaign's button, once its state is known.
  Q_PROPERTY(bool campaignShown MEMBER campaign_shown_ NOTIFY modesChanged)
  Q_PROPERTY(QString campaignLabel MEMBER campaign_label_ NOTIFY modesChanged)
  Q_PROPERTY(korvel::Picture* campaignIcon MEMBER CampaignIcon REQUIRED)

 public:
  static void NoCloudBackFromGameToMainMenu();

  void OnBackPressed() override { ExitGameBtn(); }

  // QML finds these methods by name, so a renamed one still compiles here and breaks the button
  // that calls it.
  Q_INVOKABLE void PlayGameBtn();
  Q_INVOKABLE void DailyChallangeBtnClick();
  Q_INVOKABLE void KorvelPlusBtnClick();
  // Called from C++ too, when the player accepts an online message.
  Q_INVOKABLE void OnlinePlayBtn();
  Q_INVOKABLE void CampaignBtn();
  Q_INVOKABLE void ShopBtn();
  Q_INVOKABLE void OnFreeCoinClick();
  Q_INVOKABLE void ExitGameBtn();
  Q_INVOKABLE void OnDizuzClick();

  // Set by QML through the REQUIRED properties, which is why the code uses them without a null
  // test. This class does not delete them.
  QQuickItem* NotificationLabel = nullptr;
  NotificationPulseTweener* NotificationTweener = nullptr;
  ClipPlayer* AnimationMenu = nullptr;
  QQuickItem* DiscountBadge = nullptr;
  TimerLabelHandler* SpecialOfferBtn = nullptr;
  Picture* CampaignIcon = nullptr;

 signals:
  // Must be emitted by hand after the fields are written, since assigning a MEMBER field from C++
  // notifies nobody.
  void modesChanged();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void MenuInitial();
  void RefreshOfferwallNotification();
  void RefreshPartnerButton();
  void SetOfferwallNotification(bool active);
  // `start` may run within the call, much later after a reply or a registration, or not at all.
  void StartWithAccount(const QString& source_menu_name, void (MainMenu::*start)());
  void StartDc();
  void StartOnline();
  void StartCampaign();
  void RefreshCampaignButton();

  // Copies for the look of the buttons, as fresh as the last refresh. They do not guard the modes:
  // OnlinePlayBtn asks for the lock itself.
  bool challenge_open_ = false;
  bool crossword_open_ = false;
  bool online_open_ = false;
  bool partner_shown_ = false;
  bool campaign_shown_ = false;
  QString campaign_label_;
};

}  // namespace korvel
