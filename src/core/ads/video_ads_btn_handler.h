#pragma once

#include "core/ads/video_ads.h"
#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace korvel {

// A panel's rewarded-video button: its label, whether it may be pressed, what a video pays and,
// with a timer label, how long it stays locked. Made after the scene's ads manager, it takes its
// placement's configuration when that has been applied; until then it stays as laid out, and a
// press fetches the configuration.
class VideoAdsBtnHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ads_type::AdsTypeEnum adsType MEMBER AdsType REQUIRED)
  Q_PROPERTY(korvel::Button* videoAdsBt MEMBER VideoAdsBt REQUIRED)
  Q_PROPERTY(korvel::Label* btnLabel MEMBER BtnLabel)
  Q_PROPERTY(korvel::Label* timerLabel MEMBER TimerLabel)
  Q_PROPERTY(korvel::Label* coinLabel MEMBER CoinLabel)
  // As laid out, for a placement that the configuration does not set up: the daily wheel's.
  Q_PROPERTY(bool isActive MEMBER IsActive)

 public:
  // The button's press; a screen with a button of its own calls it too.
  Q_INVOKABLE void OnVideoAdClick();

  void Init(bool is_active, int limit, int time_offset);
  void Check();
  void OnUnlockAds();
  void OnAdLock();
  void OnRequestAds(const QString& zone_id);
  void OnError(VideoAdsErrorTypeEnum type);
  void OnRejectErr();
  void PrepareAdBtn(const QString& label, bool disable_btn);
  // The countdown's whole seconds as hours:minutes:seconds, without leading zeros.
  QString GetClockStruct() const;

  AdsTypeEnum AdsType = AdsTypeEnum::None;
  Button* VideoAdsBt = nullptr;
  Label* BtnLabel = nullptr;
  Label* TimerLabel = nullptr;
  Label* CoinLabel = nullptr;

  bool IsActive = false;
  int AdsLimition = 0;
  int TimeOffset = 0;
  bool AdVideoTimer = false;
  double SecondsLeft = 0;
  double FinishTimestamp = 0;

 private:
  void componentComplete() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void TakeConfiguration();
  // The screen's own button for a placement that stays offered while locked.
  bool KeepsButtonWhenLocked() const { return AdsType == AdsTypeEnum::DailyReward; }
};

}  // namespace korvel
