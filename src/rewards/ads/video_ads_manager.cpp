/*
 * Runs a rewarded video from the click to its pay. OnAdsClick raises RequestAds, which starts the
 * time-out here and, once Init has switched videos on, the ad network's request; the outcome comes
 * back through StopChecking, OnError or OnVideoSeen. Stage picks the zone, the log and the pay
 * along the way, so it has to stay the same while a video is under way. CheckVideoAd then tells
 * the listeners whether a placement is open.
 */
#include "rewards/ads/video_ads_manager.h"

#include "account/account.h"
#include "board/board.h"
#include "core/chrome/loading_panel.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/dialog/dialog.h"
#include "core/game/game_manager.h"
#include "core/game/hub_services.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/settings/settings.h"
#include "core/text/fa.h"
#include "modes/crossword/crossword.h"
#include "rewards/ads/ads_info_class.h"

namespace korvel {
namespace {

// The crossword offers its video from this level on.
constexpr int kFirstCrosswordLevelAfterVideo = 6;

// The placements that the configuration sets up, in the order it does.
constexpr AdsTypeEnum kConfiguredPlacements[] = {AdsTypeEnum::EndOfLevel, AdsTypeEnum::GiftMenu,
                                                 AdsTypeEnum::EndOfCrossyLevel,
                                                 AdsTypeEnum::ExtraSlotOnline};

const AdsStageOption& OptionOf(const VideoStageClass& videos, AdsTypeEnum stage) {
  switch (stage) {
    case AdsTypeEnum::EndOfLevel:
      return videos.el;
    case AdsTypeEnum::GiftMenu:
      return videos.gm;
    case AdsTypeEnum::EndOfCrossyLevel:
      return videos.elc;
    // Stands for the extra online slot alone, since Init asks only for the four configured
    // placements.
    default:
      return videos.on_exslt;
  }
}

int* CoinsOf(AdNetworkManager& network, AdsTypeEnum stage) {
  switch (stage) {
    case AdsTypeEnum::EndOfLevel:
      return &network.EndLevelCoinCount;
    case AdsTypeEnum::GiftMenu:
      return &network.GiftCoinCount;
    case AdsTypeEnum::EndOfCrossyLevel:
      return &network.CrossyEndLevelCoinCount;
    default:
      return nullptr;  // The online slot pays with a slot.
  }
}

}  // namespace

void VideoAdsManager::componentComplete() {
  Unique::componentComplete();
  ProvideVideoAds(this, this);
  RequestAds.Add(this, &VideoAdsManager::RequestAdsIns);
}

QString VideoAdsManager::Init(const AdsInfoClass& info) {
  // With videos switched off this listener is missing: a click then reaches no ad network, and the
  // request ends in the time-out's NoAds error.
  if (info.adV == 1) RequestAds.Add(AdNetworkHandler, &AdNetworkManager::StartAdsCheck);
  AdRequestTimeout = AdRequestTimeoutFrom(info.adVT);
  QString failure;
  for (const AdsTypeEnum stage : kConfiguredPlacements) {
    const AdsStageOption& option = OptionOf(info.stg.vid, stage);
    if (int* coins = CoinsOf(*AdNetworkHandler, stage)) {
      // The present count goes in as the fallback, so a reward that decodes to no sensible number
      // leaves it unchanged.
      const std::optional<int> reward = RewardFrom(option.id, *coins);
      if (!reward) {
        failure = "the reward of " + AdsTypeName(stage) + " is not base64";
        break;
      }
      *coins = *reward;
    }
    placements_[stage] = PlacementFrom(option, stage);
  }
  // Raised after a failure too, because the placements before the failed one are already in force.
  OnConfigured.Raise();
  return failure;
}

std::optional<VideoPlacement> VideoAdsManager::Placement(AdsTypeEnum stage) const {
  const auto found = placements_.find(stage);
  return found == placements_.end() ? std::nullopt : std::optional(found->second);
}

int VideoAdsManager::GetAdsLimition(AdsTypeEnum stage) const {
  const std::optional<VideoPlacement> placement = Placement(stage);
  return placement ? placement->limit : BuiltInLimit(stage);
}

// Without a configuration the offset is 0: a lock set at second 100 is open by second 101, and
// views are forgotten just as soon.
int VideoAdsManager::TimeOffsetOf(AdsTypeEnum stage) const {
  const std::optional<VideoPlacement> placement = Placement(stage);
  return placement ? placement->time_offset : 0;
}

QString VideoAdsManager::ActiveText() const { return Fa::faConvert(active_caption_); }

QString VideoAdsManager::GetCurZoneId() const {
  const Settings& settings = Settings::Get();
  switch (Stage) {
    case AdsTypeEnum::EndOfLevel:
      return settings.EndOfLevelVideoZone;
    case AdsTypeEnum::GiftMenu:
      return settings.GiftMenuVideoZone;
    case AdsTypeEnum::DailyReward:
      return settings.DailyRewardVideoZone;
    case AdsTypeEnum::EndOfCrossyLevel:
      return settings.EndOfCrossyLevelVideoZone;
    case AdsTypeEnum::ExtraSlotOnline:
      return settings.ExtraSlotOnlineVideoZone;
    default:
      return {};
  }
}

void VideoAdsManager::OnAdsClick() {
  // The panel goes up first, so that an error reported while the request is being raised can still
  // take it down.
  LoadingPanel::Instance->Show();
  RequestAds.Raise(GetCurZoneId());
}

void VideoAdsManager::RequestAdsIns(const QString&) {
  // Raising the number here makes the time-out of an earlier request outdated before a new one
  // starts.
  StopChecking();
  AdsShowing = false;
  AdsChecking = true;
  AdsCheckingCancelByTimer = false;
  Start(TimeRequest(timed_request_));
}

// A wait is not cancelled but outlived: it acts only if its number is still the newest. With the
// default of 6 seconds, a first request gets number 1; a second one 3 seconds later gets 2, so the
// first wait ends without a word and only the second can still report an error.
Routine VideoAdsManager::TimeRequest(int request) {
  co_await Seconds(AdRequestTimeout);
  if (request != timed_request_ || !AdsChecking) co_return;
  StopChecking();
  // Set before the error goes out, so that its listeners can already see that the timer ended the
  // request.
  AdsCheckingCancelByTimer = true;
  OnError(VideoAdsErrorTypeEnum::NoAds);
}

void VideoAdsManager::StopChecking() {
  ++timed_request_;
  AdsChecking = false;
}

void VideoAdsManager::OnError(VideoAdsErrorTypeEnum type) {
  LoadingPanel::Instance->Hide();
  OnErrorCalback.Raise(type);
}

void VideoAdsManager::OnPause(bool paused) {
  // The video's own pause, which must not cost the player a backup. This manager comes before the
  // backup's in the scene, so that the backup hears of the pause after this.
  if (paused && AdsShowing) SkipBackupOfNextPause();
}

// What follows a video depends on the placement: the daily reward is neither counted nor paid
// here, the online slot counts a view but adds no coins, and the others do both.
void VideoAdsManager::OnVideoSeen() {
  AdsShowing = false;
  LoadingPanel::Instance->Hide();
  if (Stage == AdsTypeEnum::DailyReward) return OnVideoSeenCallback.Raise();
  if (Stage == AdsTypeEnum::ExtraSlotOnline) {
    {
      // The block closes the transaction before the check and the callback run, so that neither
      // works inside it.
      const StorageManager::Transaction together;
      CountView(*VideoLogOf(CurrentProfile().Gift, Stage), VideoClock(Stage), GetAdsLimition(Stage),
                TimeOffsetOf(Stage));
      ProfileHelper::SaveGift();
    }
    CheckVideoAd(Stage);
    return OnVideoSeenCallback.Raise();
  }
  // The pay does not wait for the dialog's answer; only OnVideoSeenCallback does.
  ShowDialog({.message = UiBtnHandler::GetGiftTxt(AdNetworkHandler->Gift()),
              .type = DialogBoxTypeEnum::Message,
              .callback = Weak(this, [this](bool) { OnVideoSeenCallback.Raise(); })});
  AddVideoCoin();
  // A check can use up the level that is skipped half-way. With a limit of 5, the second view
  // brings the count to 2, and checking now would spend the skip meant for the next level end.
  if (Stage != AdsTypeEnum::EndOfLevel && Stage != AdsTypeEnum::EndOfCrossyLevel) {
    CheckVideoAd(Stage);
  }
}

// The view and its coins land together, so that no restart finds one without the other.
void VideoAdsManager::AddVideoCoin() {
  const StorageManager::Transaction together;
  // A placement without a log is still paid, only not counted.
  if (const std::optional<VideoLog> log = VideoLogOf(CurrentProfile().Gift, Stage)) {
    CountView(*log, VideoClock(Stage), GetAdsLimition(Stage), TimeOffsetOf(Stage));
  }
  ProfileHelper::SaveGift();
  SoomlaAccess::SetCoin(AdNetworkHandler->Gift(), /*update_label=*/true, /*add=*/true);
}

bool VideoAdsManager::MayOfferAtLevelEnd(AdsTypeEnum stage) const {
  const std::optional<VideoPlacement> placement = Placement(stage);
  if (!placement || !placement->active) return false;
  if (stage == AdsTypeEnum::EndOfCrossyLevel) {
    return CrosswordLevelId() >= kFirstCrosswordLevelAfterVideo;
  }
  return GameManager::Instance->TutPassed() && IsLastLevel();
}

// Ends in one of two events, OnUnlockAds or OnAdLock. A placement without a rule below, such as
// the daily reward, counts as unlocked.
void VideoAdsManager::CheckVideoAd(AdsTypeEnum stage) {
  const std::optional<VideoLog> log = VideoLogOf(CurrentProfile().Gift, stage);
  const double now = VideoClock(stage);
  // Comes before the offer is judged, since that goes by the count. The reset needs no save of its
  // own: the last view's time stays as it was, so the next check reaches the same result.
  if (log) ForgetIdleViews(*log, now, TimeOffsetOf(stage));

  bool unlocked = true;
  if (stage == AdsTypeEnum::GiftMenu || stage == AdsTypeEnum::ExtraSlotOnline) {
    unlocked = IsUnlocked(*log, now);
  } else if (stage == AdsTypeEnum::EndOfLevel || stage == AdsTypeEnum::EndOfCrossyLevel) {
    const IntervalOffer offer = MayOfferAtLevelEnd(stage)
                                    ? OfferAtLevelEnd(*log, now, GetAdsLimition(stage))
                                    : IntervalOffer::kLocked;
    // Counting the skipped level moves the count past the half-way mark: with a limit of 5 it goes
    // from 2 to 3. This level reports a lock, and a second check for the same level would already
    // offer the video, so check once per level end.
    if (offer == IntervalOffer::kSkip) {
      ++log->count;
      ProfileHelper::SaveGift();
    }
    unlocked = offer == IntervalOffer::kVideo;
  }
  (unlocked ? OnUnlockAds : OnAdLock).Raise();
}

// Answers at once when the configuration is there; otherwise the callback is held until the fetch
// succeeds or the player answers the error dialog. Only one is held: a newer call replaces it.
void VideoAdsManager::CheckForGetClientConfig(std::function<void(bool)> callback) {
  if (AskHub<bool>(Hub().ads_configured)) return callback(true);
  pending_ads_stage_callback_ = std::move(callback);
  AskHub(Hub().fetch_ads_config, /*show_loading=*/true,
         Weak(this, [this](bool ok, bool no_connection) {
           LoadingPanel::Instance->Hide();
           if (ok) {
             // Emptied before the call, so that the callback runs once and may itself start
             // another check.
             if (auto pending = std::exchange(pending_ads_stage_callback_, {})) pending(true);
             return;
           }
           ShowDialog(
               {.message = LanguageManager::GetText(Texts::AnErrorOccurred),
                .type = no_connection ? DialogBoxTypeEnum::NoInternet : DialogBoxTypeEnum::Retry,
                .callback = Weak(this, [this](bool retry) {
                  auto pending = std::exchange(pending_ads_stage_callback_, {});
                  if (!pending) return;
                  // Starts over with the same callback, and asks first whether the configuration
                  // has arrived meanwhile.
                  if (retry) return CheckForGetClientConfig(std::move(pending));
                  pending(false);
                })});
         }));
}

}  // namespace korvel

#include "moc_video_ads_manager.cpp"
