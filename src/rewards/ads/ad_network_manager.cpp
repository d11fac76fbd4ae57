/*
 * Runs a rewarded ad from request to result. StartAdsCheck asks the network for an ad, ShowAd
 * shows the one it offers, and the closing and the reward may then arrive in either order. Both
 * are needed for Complete; a skip, a failure or a reward that stays away ends in an error instead.
 * The flags for checking and showing live in VideoAdsManager, while each attempt has its own
 * state, so that late callbacks of an older attempt can be told apart and ignored.
 */
#include "rewards/ads/ad_network_manager.h"

#include "core/analytics/analytics_manager.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"
#include "platform/platform_error.h"
#include "rewards/ads/video_ads_manager.h"
#include "rewards/ads/video_rules.h"

namespace korvel {
namespace {

// Names the ad network in the analytics.
constexpr char kEventPrefix[] = "adnet:";
constexpr int kShortRequestMessage = 16;
constexpr int kShortShowMessage = 12;
constexpr char kRewardTimeout[] = "Reward callback timeout";

VideoAdsManager& Videos() { return *VideoAdsManager::Instance; }

// An empty message still gives the event id a visible part, and a long one is cut to length.
QString Short(const QString& message, int length) {
  return message.isEmpty() ? "nULL" : message.left(length);
}

QString Version() { return Runtime::Get().AppVersion(); }

void SendEvent(const QString& id) { AnalyticsManager::DesignEvent(kEventPrefix + id); }

double RealNow() { return Runtime::Get().Clock().RealTime(); }

}  // namespace

int AdNetworkManager::GiftOf(AdsTypeEnum stage) const {
  switch (stage) {
    case AdsTypeEnum::EndOfCrossyLevel:
      return CrossyEndLevelCoinCount;
    case AdsTypeEnum::EndOfLevel:
      return EndLevelCoinCount;
    default:
      return GiftCoinCount;
  }
}

int AdNetworkManager::Gift() const { return GiftOf(Videos().Stage); }

// The network's answer counts only if AdsChecking is set on the video manager when it arrives;
// otherwise IgnoreAdsCheckingResult discards it.
void AdNetworkManager::StartAdsCheck(const QString& zone_id) {
  const int version = ++AdsRequestVersion;
  // Clearing the deadline ends a WaitForReward still running for the previous attempt, without an
  // error being reported for it.
  if (ActiveRewardedAd) ActiveRewardedAd->reward_wait_ends.reset();
  const Attempt attempt = ActiveRewardedAd = std::make_shared<RewardedAdState>();
  const auto is_newest = [this, version] { return version == AdsRequestVersion; };
  AdNetwork* network = Platform::Get().ads.get();
  if (!network) return OnRequestRewardedAdFailed("there is no ad network");
  try {
    network->RequestRewardedAd(
        zone_id,
        Weak(this,
             [this, is_newest, attempt](const QString& ad_id) {
               // The version is tested first, so an answer to an outdated request is dropped
               // without even an analytics event.
               if (!is_newest() || IgnoreAdsCheckingResult("v_r_lodChkingIgn:")) return;
               ShowAd(ad_id, attempt);
             }),
        Weak(this, [this, is_newest](const QString& message) {
          if (is_newest()) OnRequestRewardedAdFailed(message);
        }));
  } catch (const PlatformError& failure) {
    if (is_newest()) OnRequestRewardedAdFailed(failure.what());
  }
}

// True means that the caller must discard its result, because nobody is checking for ads any more.
// The event names the first reason that applies: an ad on show while the timer has also cancelled
// gives "adsShowing".
bool AdNetworkManager::IgnoreAdsCheckingResult(const QString& prefix) const {
  const VideoAdsManager& videos = Videos();
  if (videos.AdsChecking) return false;
  const char* why = videos.AdsShowing                 ? "adsShowing"
                    : videos.AdsCheckingCancelByTimer ? "cancelByTimer"
                                                      : "adsChecking";
  SendEvent(prefix + why + ":v_" + Version());
  return true;
}

void AdNetworkManager::OnRequestRewardedAdFailed(const QString& message) {
  const QString short_message = Short(message, kShortRequestMessage);
  if (!IgnoreAdsCheckingResult("v_r_errCkingIgn:" + short_message + ':')) {
    Videos().StopChecking();
    Videos().OnError(VideoAdsErrorTypeEnum::NoAds);
  }
  // Sent for an ignored failure too, which therefore leaves two events: the one from
  // IgnoreAdsCheckingResult and this one.
  SendEvent("v_r_onErr:" + short_message + ":v_" + Version());
}

void AdNetworkManager::ShowAd(const QString& ad_id, const Attempt& attempt) {
  Videos().StopChecking();
  // Set before the network is called, so that a failure thrown by the call finds the flag set and
  // OnShowFailed clears it.
  Videos().AdsShowing = true;
  AdNetwork::RewardedAdCallbacks callbacks{
      .closed = Weak(this,
                     [this, attempt](AdNetwork::Completion completion) {
                       OnClosed(attempt, static_cast<int>(completion));
                     }),
      .rewarded = Weak(this, [this, attempt] { OnRewarded(attempt); }),
      .failed =
          Weak(this, [this, attempt](const QString& message) { OnShowFailed(attempt, message); })};
  try {
    Platform::Get().ads->ShowRewardedAd(ad_id, std::move(callbacks));
  } catch (const PlatformError& failure) {
    OnShowFailed(attempt, failure.what());
  }
}

// A newer StartAdsCheck replaces ActiveRewardedAd, and a result sets Finished; after either,
// callbacks of this attempt change nothing.
bool AdNetworkManager::IsCurrent(const Attempt& attempt) const {
  return attempt == ActiveRewardedAd && !attempt->Finished;
}

void AdNetworkManager::OnClosed(const Attempt& attempt, int completion) {
  if (!IsCurrent(attempt) || attempt->Closed) return;
  attempt->Closed = true;
  Videos().AdsShowing = false;
  // Tested before Rewarded, so a skipped ad earns nothing even if its reward callback came first.
  if (static_cast<AdNetwork::Completion>(completion) == AdNetwork::Completion::Skipped) {
    attempt->Finished = true;
    Videos().OnError(VideoAdsErrorTypeEnum::NotSeenFull);
    SendEvent("v_s_noSeen:" + AdsTypeName(Videos().Stage) + ":v" + Version());
  } else if (attempt->Rewarded) {
    Complete(attempt);
  } else {
    // The deadline must be set before the routine starts, since WaitForReward takes an empty one
    // as a sign to stop.
    attempt->reward_wait_ends = RealNow() + kRewardCallbackTimeoutSeconds;
    Start(WaitForReward(attempt));
  }
}

void AdNetworkManager::OnRewarded(const Attempt& attempt) {
  if (!IsCurrent(attempt) || attempt->Rewarded) return;
  attempt->Rewarded = true;
  // A reward that comes while the ad is still open is only noted, and OnClosed then completes the
  // attempt.
  if (attempt->Closed) Complete(attempt);
}

// Takes the attempt by value: the coroutine outlives its caller, so a reference could dangle.
Routine AdNetworkManager::WaitForReward(Attempt attempt) {
  co_await Until(
      [attempt] { return !attempt->reward_wait_ends || RealNow() >= *attempt->reward_wait_ends; });
  // A deadline that is still set has passed. Complete, OnShowFailed and a new StartAdsCheck clear
  // it, and then the routine ends quietly.
  if (attempt->reward_wait_ends) OnShowFailed(attempt, kRewardTimeout);
}

// Reached from the network's callback, from an exception in ShowAd and from the reward time-out;
// the first to come finishes the attempt and the others return at the check.
void AdNetworkManager::OnShowFailed(const Attempt& attempt, const QString& message) {
  if (!IsCurrent(attempt)) return;
  attempt->Finished = true;
  attempt->reward_wait_ends.reset();
  Videos().AdsShowing = false;
  Videos().OnError(VideoAdsErrorTypeEnum::NoAds);
  SendEvent("v_s_AdResErr:err_" + Short(message, kShortShowMessage) + ":err_" + message + ":v" +
            Version());
}

void AdNetworkManager::Complete(const Attempt& attempt) {
  // Set before OnVideoSeen, so that a repeated callback fails IsCurrent and the video is not
  // counted twice.
  attempt->Finished = true;
  attempt->reward_wait_ends.reset();
  Videos().OnVideoSeen();
  SendEvent("v_s_seen:" + AdsTypeName(Videos().Stage) + ":v" + Version());
}

}  // namespace korvel

#include "moc_ad_network_manager.cpp"
