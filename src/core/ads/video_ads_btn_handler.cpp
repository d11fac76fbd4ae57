/*
 * Keeps one rewarded-video button in step with the shared VideoAdsService. The button takes its
 * configuration once complete, subscribes while enabled, and has Check() ask for its state, which
 * comes back as a call to OnAdLock() or OnUnlockAds(). With a timer label, a lock starts a
 * countdown that OnFrame() runs down and ends by unlocking the button itself.
 */
#include "core/ads/video_ads_btn_handler.h"

#include <cmath>

#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

constexpr double kUnlockAtSecondsLeft = 1;

Dialog ErrorDialog(VideoAdsErrorTypeEnum type) {
  switch (type) {
    case VideoAdsErrorTypeEnum::NotSeenFull:
      return {LanguageManager::GetText(Texts::ADS_ViewVideoForGetCoin), DialogBoxTypeEnum::Retry};
    case VideoAdsErrorTypeEnum::NoInternet:
      return {{}, DialogBoxTypeEnum::NoInternet};
    case VideoAdsErrorTypeEnum::NoAds:
      return {LanguageManager::GetText(Texts::ADS_WaitAndTryAgain), DialogBoxTypeEnum::Retry};
    case VideoAdsErrorTypeEnum::None:
      break;
  }
  return {{}, DialogBoxTypeEnum::Message};
}

}  // namespace

void VideoAdsBtnHandler::componentComplete() {
  Component::componentComplete();
  VideoAdsService* ads = VideoAds();
  if (!ads) return;
  ads->OnConfigured.Add(this, &VideoAdsBtnHandler::TakeConfiguration);
  // The configuration may have been applied before this button was made. If it has not been,
  // Placement() is empty and nothing changes until the event.
  TakeConfiguration();
}

void VideoAdsBtnHandler::TakeConfiguration() {
  if (const std::optional<VideoPlacement> placement = VideoAds()->Placement(AdsType)) {
    Init(placement->active, placement->limit, placement->time_offset);
  }
}

void VideoAdsBtnHandler::Init(bool is_active, int limit, int time_offset) {
  // Check() and OnVideoAdClick() go by this flag, not by the button's visibility.
  IsActive = is_active;
  VideoAdsBt->setVisible(is_active);
  AdsLimition = limit;
  TimeOffset = time_offset;
  SetActive(is_active);
}

void VideoAdsBtnHandler::OnEnable() {
  VideoAdsService* ads = VideoAds();
  if (!ads) return;
  ads->RequestAds.Add(this, &VideoAdsBtnHandler::OnRequestAds);
  ads->OnAdLock.Add(this, &VideoAdsBtnHandler::OnAdLock);
  ads->OnUnlockAds.Add(this, &VideoAdsBtnHandler::OnUnlockAds);
  ads->OnErrorCalback.Add(this, &VideoAdsBtnHandler::OnError);
  ads->OnRejectErr.Add(this, &VideoAdsBtnHandler::OnRejectErr);
  // Events raised while the button was disabled were missed, so its state is asked for again. The
  // handlers must be added first, since the answer arrives through them.
  Check();
}

void VideoAdsBtnHandler::OnDisable() {
  VideoAdsService* ads = VideoAds();
  if (!ads) return;
  ads->RequestAds.RemoveAll(this);
  ads->OnAdLock.RemoveAll(this);
  ads->OnUnlockAds.RemoveAll(this);
  ads->OnErrorCalback.RemoveAll(this);
  ads->OnRejectErr.RemoveAll(this);
}

void VideoAdsBtnHandler::OnVideoAdClick() {
  VideoAdsService* ads = VideoAds();
  if (!ads) return;
  if (IsActive) {
    // OnAdsClick() takes no placement and goes by Stage, so this must be set first.
    ads->Stage = AdsType;
    return ads->OnAdsClick();
  }
  // An inactive button fetches the configuration and not a video. Check() then does nothing unless
  // IsActive has been turned on meanwhile, and the video itself takes another press.
  ads->CheckForGetClientConfig(Weak(this, [this](bool configured) {
    if (configured) Check();
  }));
}

void VideoAdsBtnHandler::Check() {
  VideoAdsService* ads = VideoAds();
  if (!IsActive || !ads) return;
  ads->CheckVideoAd(AdsType);
  if (CoinLabel) CoinLabel->SetText(QString::number(ads->CoinsFor(AdsType)));
}

void VideoAdsBtnHandler::PrepareAdBtn(const QString& label, bool disable_btn) {
  if (BtnLabel) BtnLabel->SetText(label);
  VideoAdsBt->SetInteractable(!disable_btn);
}

void VideoAdsBtnHandler::OnAdLock() {
  PrepareAdBtn(LanguageManager::GetText(Texts::ADS_ShowVideo), true);
  if (!TimerLabel) {
    // With no countdown to show, the button disappears while locked; the daily reward's stays in
    // sight, disabled.
    if (!KeepsButtonWhenLocked()) VideoAdsBt->setVisible(false);
    return;
  }
  TimerLabel->setVisible(true);
  const std::optional<VideoLog> log = VideoLogOf(CurrentProfile().Gift, AdsType);
  if (log && (AdsType == AdsTypeEnum::GiftMenu || AdsType == AdsTypeEnum::ExtraSlotOnline)) {
    FinishTimestamp = log->unlock_at;
    // With unlock_at 90 s ahead of the placement's clock the label starts near 0:1:30. A time
    // already past gives a negative value, which OnFrame() unlocks at once.
    SecondsLeft = FinishTimestamp - VideoClock(AdsType);
  }
  AdVideoTimer = true;
}

void VideoAdsBtnHandler::OnUnlockAds() {
  if (TimerLabel) {
    TimerLabel->setVisible(false);
    // Without this OnFrame() would unlock the button again on each frame.
    AdVideoTimer = false;
  } else if (!KeepsButtonWhenLocked()) {
    VideoAdsBt->setVisible(true);
  }
  // Puts back the ready label and makes the button pressable, as after a refused retry.
  OnRejectErr();
}

void VideoAdsBtnHandler::OnRejectErr() {
  if (VideoAdsService* ads = VideoAds()) PrepareAdBtn(ads->ActiveText(), false);
}

void VideoAdsBtnHandler::OnRequestAds(const QString&) {
  // Disabled while the video is on its way, so a second press cannot ask for another.
  PrepareAdBtn(LanguageManager::GetText(Texts::ADS_InVideoPending), true);
}

void VideoAdsBtnHandler::OnFrame() {
  if (!AdVideoTimer) return;
  if (SecondsLeft <= kUnlockAtSecondsLeft) return OnUnlockAds();
  SecondsLeft -= Runtime::Get().Clock().DeltaTime();
  if (TimerLabel) TimerLabel->SetText(GetClockStruct());
}

QString VideoAdsBtnHandler::GetClockStruct() const {
  // For 3725.9 the fraction is dropped, and 3725 gives 1 hour, 2 minutes and 5 seconds: 1:2:5.
  const auto seconds = static_cast<qint64>(std::trunc(SecondsLeft));
  return QString("%1:%2:%3").arg(seconds / 3600).arg(seconds % 3600 / 60).arg(seconds % 60);
}

void VideoAdsBtnHandler::OnError(VideoAdsErrorTypeEnum type) {
  Dialog dialog = ErrorDialog(type);
  dialog.callback = Weak(this, [this](bool ok) {
    // A retry is a full press, which sets Stage again. A refusal is raised on the service, so the
    // other enabled buttons get their ready label back too.
    if (ok) return OnVideoAdClick();
    if (VideoAdsService* ads = VideoAds()) ads->OnRejectErr.Raise();
  });
  ShowDialog(std::move(dialog));
}

}  // namespace korvel

#include "moc_video_ads_btn_handler.cpp"
