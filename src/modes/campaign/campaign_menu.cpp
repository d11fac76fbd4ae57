/*
 * Shows the campaign's home, the phone number pop-up and the pop-up with a step's score. They draw
 * from CampaignManager's InitCampInfo, TodayChallange and CurStepId, so Init needs the campaign
 * and the day's steps loaded first. Play waits for the board's pictures and then passes control to
 * the manager; after a step, the score pop-up brings the player back to the home and has it drawn
 * anew. A player without a registered number is asked for one whenever Init runs on a campaign
 * that has not finished.
 */
#include "modes/campaign/campaign_menu.h"

#include "core/chrome/top_bar_handler.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/dialog/dialog.h"
#include "core/game/hub_services.h"
#include "core/requests/network_config.h"
#include "core/requests/new_server_access.h"
#include "core/text/fa.h"
#include "core/time/persian_calendar.h"
#include "modes/campaign/campaign_manager.h"

namespace korvel {
namespace {

constexpr int kAvatarCount = 14;  // The avatars that the online mode offers, too.

QString MonthName(int month) {
  // Months count from 1 and their texts must follow one another from DC_M1 on: month 3 is DC_M1
  // plus 2.
  const int first = static_cast<int>(Texts::DC_M1);
  return Fa::faConvert(LanguageManager::GetText(static_cast<Texts>(first + month - 1)));
}

CampaignManager& Campaign() { return *CampaignManager::Instance; }

void ShowMessage(const QString& typed, std::function<void(bool)> callback = {}) {
  ShowDialog({.message = Fa::FaConvertWithLine(typed), .callback = std::move(callback)});
}

}  // namespace

QString CampaignMenu::GetDateString(QDate date) {
  const PersianDate day = ToPersian(date);
  return MonthName(day.month) + ' ' + QString::number(day.day);
}

void CampaignMenu::OnEnable() {
  TopBarHandler::Instance->SetTopBar(/*setting=*/false, /*shop=*/false, /*online_shop=*/false);
}

// Releases Play each time the home is hidden, so it works again when the player comes back from a
// step.
void CampaignMenu::OnDisable() { PlayCampClicked = false; }

void CampaignMenu::Init(int new_step_score) {
  const CampaignManager& campaign = Campaign();
  const InitCampModel& info = campaign.InitCampInfo;
  const InitCampInfoModel& camp = *info.Camp;
  ProfileNickname->SetText(Fa::faConvert(info.Nn));
  // A number without a picture here falls back to the first avatar: 13 is the last one shown, and
  // 14 becomes 0.
  const int avatar = info.PicId() < kAvatarCount ? info.PicId() : 0;
  Avatar->SetSprite(Sprite("online/avatar_" + QString::number(avatar)));
  CampBillboard->SetSprite(campaign.Pictures.MainBanner.IsNull() ? Sprite("campaign/banner")
                                                                 : campaign.Pictures.MainBanner);
  TitleLabel->SetText(Fa::faConvert(camp.Ti));
  // The step's score is already in the total, which the label counts up to.
  (void)new_step_score;
  ScoreLabel->SetText(QString::number(camp.GetTotalUserScore()));
  InitTodayPanel();
  // A finished campaign still shows its scores but offers no play, and so asks for no phone number
  // either.
  if (campaign.CampaignStat == CampaignStatEnum::Finished) return DisablePlay();
  // Undoes a DisablePlay from an earlier Init.
  PlayBtn->SetInteractable(true);
  if (!info.IsRegister()) RegisterUserToCampaign();
}

void CampaignMenu::InitTodayPanel() {
  const CampaignManager& campaign = Campaign();
  TodayText->SetText(GetDateString(DayDate(campaign.TodayChallange.Date)));
  // The list is built anew at each call, and the signal at the end makes the view read it again.
  // With five steps and CurStepId 2, the steps numbered 1 and 2 are done and 3 to 5 are not.
  steps_.clear();
  for (int i = 0; i < campaign.TodayChallange.StepCount(); ++i) {
    steps_.push_back(
        QVariantMap{{"done", i < campaign.CurStepId}, {"number", QString::number(i + 1)}});
  }
  emit stepsChanged();
}

void CampaignMenu::DisablePlay() { PlayBtn->SetInteractable(false); }

void CampaignMenu::PlayCampBtnOnClick() {
  if (PlayCampClicked) return;
  UiBtnHandler::ClickSound();
  Campaign().EnsureInitInGameAssets(
      /*show_loading=*/true, Weak(this, [this](CampaignInitInGameAssetsStatEnum stat) {
        if (stat == CampaignInitInGameAssetsStatEnum::Ready) {
          // Set only once the pictures are ready, so a failed download leaves Play usable. From
          // here on a second press is ignored and cannot start another step.
          PlayCampClicked = true;
          return Campaign().BeforeStartNewStep();
        }
        ShowDialog({.type = DialogBoxTypeEnum::NoInternet, .callback = Weak(this, [this](bool ok) {
                                                             // Goes through the whole press again; only the
                                                             // pictures still missing are downloaded.
                                                             if (ok) PlayCampBtnOnClick();
                                                           })});
      }));
}

void CampaignMenu::LeaderboardBtn() {
  UiBtnHandler::ClickSound();
  Campaign().LeaderboardRequest();
}

void CampaignMenu::OnBackPressed() { AskHub(Hub().show_main_menu); }

void CampaignMenu::RegisterUserToCampaign() { CampaignPhoneMenu::Get().Ask(); }

std::optional<QString> CampaignPhoneMenu::PhoneNumberProblem(const QString& number) {
  if (number.isEmpty()) return Fa::faConvert(u"لطفا شماره همراه خود را\nوارد کنید"_qs);
  // Only the length is judged, from 11 to 15 characters inclusive; the field's integer content
  // type is set in Ask.
  if (number.size() < kShortest || number.size() > kLongest)
    return Fa::faConvert(u"لطفا شماره همراه را به درستی\nوارد کنید"_qs);
  return std::nullopt;
}

// Cancel or back without a number leaves the campaign: its scores need one.
void CampaignPhoneMenu::Ask() {
  // The menu is reused, so a number typed the last time is cleared first.
  Value->SetText({});
  Value->SetContentType(InputField::ContentType::IntegerNumber);
  Value->SetPlaceholder(Fa::faConvert(u"شماره همراه"_qs));
  // OK must not close the menu, as the number has yet to be confirmed and accepted by the server;
  // Register closes it on success.
  ShowMenu(
      {},
      [] {
        if (!CampaignManager::Instance->InitCampInfo.IsRegister()) AskHub(Hub().show_main_menu);
      },
      /*close_on_ok=*/false);
}

void CampaignPhoneMenu::SubmitBtn() {
  const QString number = Value->Text().trimmed();
  if (const std::optional<QString> problem = PhoneNumberProblem(number)) {
    return ShowDialog({.message = *problem});
  }
  ShowDialog(
      {.message = Fa::faConvert(u"شما با شماره همراه\n%1\nثبت نام خواهید شد."_qs.arg(number)),
       .type = DialogBoxTypeEnum::Confirm,
       .callback = Weak(this, [this, number](bool yes) {
         if (yes) Register(number);
       })});
}

void CampaignPhoneMenu::Register(const QString& number) {
  // Kept in the object so that the reply can store it and a retry can send it without asking the
  // player again.
  number_ = number;
  NewServerAccess::Instance->Request<QString>(
      NewNetworkConfig::CampaignUrl() + "register", CampaignManager::kRequestTimeOut,
      Weak(this,
           [this](const ServerReply<QString>& reply) {
             if (reply.Ok()) {
               // Noted in the set-up data at once, since that is not asked for again in this run,
               // and before the menu closes.
               CampaignManager::Instance->InitCampInfo.PhNm = number_;
               return CloseMenu({}, /*force_close=*/true);
             }
             // The same number would be refused again, so there is no retry: the menu stays open
             // for another one.
             if (reply.status.ResponseCode == kHttpConflict) {
               return ShowMessage(
                   u"این شماره همراه قبلا ثبت شده>است.لطفا شماره دیگری را وارد>کنید."_qs);
             }
             ShowDialog(
                 {.message = Fa::FaConvertWithLine(u"ثبت نام انجام نشد!>لطفا مجددا تلاش کنید."_qs),
                  .type = reply.status.HttpError ? DialogBoxTypeEnum::NoInternet
                                                 : DialogBoxTypeEnum::Retry,
                  .callback = Weak(this, [this](bool ok) {
                    if (ok) Register(number_);
                  })});
           }),
      /*show_loading=*/true, {{"ph", number}});
}

void CampaignFinishMenu::InitCampaignFinishMenu(int step_score) {
  // Kept for the continue button, which passes it to the home's Init after the pop-up has closed.
  StepScore = step_score;
  StepScoreLable->SetText(QString::number(step_score));
  ShowMenu();
}

void CampaignFinishMenu::OnContinueBtnClick() {
  CloseMenu({}, /*force_close=*/true);
  CampaignMenu::Show();
  // The step's answer has changed the total and the marks of the day, so the home is filled again
  // each time it is shown from here.
  CampaignMenu::Get().Init(StepScore);
}

}  // namespace korvel

#include "moc_campaign_menu.cpp"
