/*
 * Asks the ad server for a rewarded video and plays it as a sheet over the paused game. A
 * successful request files the title under the ad's id, and showing the ad takes it out, so an id
 * must be requested before it can be shown. While the sheet is up, Tick moves the countdown and
 * the reward, and AdWatched or AdClose ends the video. Callbacks to the game go through Later or
 * After, so none runs inside the call that caused it.
 */
#include "platform/desktop/desktop_ad_network.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <array>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/data/value.h"
#include "engine/http/http.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace korvel {
namespace {

constexpr int kRequestDeadline = 20;
constexpr int kOk = 200;
constexpr int kNoContent = 204;

// Kept in the order of Answer, because AnswerOf casts the index found here: "NoReward" is at index
// 5, the value of kNoReward.
constexpr std::array kAnswerNames = {"Filled",      "NoFill",   "NoAnswer",        "LateAnswer",
                                     "ShowFailure", "NoReward", "RewardAfterClose"};

FrameClock& Clock() { return Runtime::Get().Clock(); }

// Why the server gave no video, for the game's analytics. Nothing of the request goes in it.
QString FailureOf(const HttpResponse& response) {
  if (response.failure != HttpFailure::kNone) return "no connection to the ad server";
  if (response.code == kNoContent) return "no fill";
  return "the ad server refused: " + QString::number(response.code);
}

}  // namespace

std::optional<DesktopAdNetwork::Answer> DesktopAdNetwork::AnswerOf(const QString& name) {
  const auto found = std::ranges::find(kAnswerNames, name);
  if (found == kAnswerNames.end()) return std::nullopt;
  return static_cast<Answer>(found - kAnswerNames.begin());
}

QStringList DesktopAdNetwork::AnswerNames() { return {kAnswerNames.begin(), kAnswerNames.end()}; }

DesktopAdNetwork::DesktopAdNetwork(Options options)
    : answer(options.answer), options_(std::move(options)) {
  Clock().OnFrameEnd.Add(this, &DesktopAdNetwork::Tick);
}

void DesktopAdNetwork::Later(std::function<void()> call) {
  // Queued even on the same thread, so the caller returns first. Qt drops the call if this object
  // is destroyed before it runs.
  QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void DesktopAdNetwork::After(double seconds, std::function<void()> call) {
  alarms_.push_back({Clock().RealTime() + seconds, std::move(call)});
}

// On every frame, and on every step of a pause while the sheet is up.
void DesktopAdNetwork::Tick() {
  const double now = Clock().RealTime();
  std::vector<Alarm> due;
  // Due alarms leave the list before any of them is called, since a call may reach After and add
  // to alarms_ during the walk.
  std::erase_if(alarms_, [&](Alarm& alarm) {
    if (alarm.at > now) return false;
    due.push_back(std::move(alarm));
    return true;
  });
  for (Alarm& alarm : due) alarm.call();
  if (std::exchange(lost_view_, false)) {
    // The scene went, and the sheet with it: nobody waits for the video any more.
    showing_ = {};
    CloseSheet();
  }
  if (!view_) return;
  emit progressChanged();
  // The exchange stands last, so rewarded_ flips only once the reward is due, and later ticks at 0
  // do not queue it again.
  if (SecondsLeft() == 0 && answer == Answer::kFilled && !std::exchange(rewarded_, true)) {
    Later(showing_.rewarded);
  }
}

void DesktopAdNetwork::RequestRewardedAd(const QString& zone_id, OnAd on_ad, OnFailure on_failure) {
  HttpRequest request =
      FormPost(options_.origin + "/ads/rewarded", {{"key", options_.key}, {"zone", zone_id}});
  request.deadline_seconds = kRequestDeadline;
  // Read now, so that changing answer while the request is out does not alter how this one ends.
  const Answer answering = answer;
  const double asked_at = Clock().RealTime();
  SendHttp(this, std::move(request), [=, this](const HttpResponse& response) {
    if (answering == Answer::kNoAnswer) return;
    std::function<void()> reply;
    const std::optional<Value> body = ParseJson(response.body);
    const Value* id = body ? body->Find(u"ad_id") : nullptr;
    // Tested before kNoFill, so a real failure is reported with its own cause. Success needs both
    // code 200 and an ad_id that is text.
    if (response.code != kOk || !id || !id->As<QString>()) {
      reply = [on_failure, why = FailureOf(response)] { on_failure(why); };
    } else if (answering == Answer::kNoFill) {
      reply = [on_failure] { on_failure("no fill"); };
    } else {
      const QString ad_id = *id->As<QString>();
      const Value* title = body->Find(u"title");
      // A missing title is stored as empty text, because ShowRewardedAd refuses an id that has no
      // entry.
      titles_[ad_id] = title && title->As<QString>() ? *title->As<QString>() : QString();
      reply = [on_ad, ad_id] { on_ad(ad_id); };
    }
    if (answering != Answer::kLateAnswer) return Later(reply);
    // Counted from the request and not from the response: asked at 100 and answered at 103, the
    // reply waits 9 more seconds, until 112. A wait below zero falls due on the next Tick.
    After(asked_at + kLateAnswerSeconds - Clock().RealTime(), reply);
  });
}

void DesktopAdNetwork::ShowRewardedAd(const QString& ad_id, RewardedAdCallbacks callbacks) {
  const auto title = titles_.find(ad_id);
  if (answer == Answer::kShowFailure || title == titles_.end()) {
    const QString why = title == titles_.end() ? "no such video" : "the video could not be played";
    return Later([failed = callbacks.failed, why] { failed(why); });
  }
  if (view_) CloseSheet();
  showing_ = std::move(callbacks);
  shown_at_ = Clock().RealTime();
  rewarded_ = false;
  Stage& stage = Stage::Get();
  view_ = Instantiate(stage.Template(options_.sheet_template), stage.Scene(),
                      {{"network", QVariant::fromValue<QObject*>(this)}, {"title", title->second}});
  // Only now, as the sheet's properties above still read the title through this iterator.
  titles_.erase(title);
  connect(view_, &QObject::destroyed, this, [this] { lost_view_ = showing_.closed != nullptr; });
  stage.Window().installEventFilter(this);
  // Whatever else stops, the sheet's countdown goes on.
  Clock().OnPausedStep.Add(this, [this](double) { Tick(); });
  Clock().SetPaused(true);
}

void DesktopAdNetwork::CloseSheet() {
  // Undoes what ShowRewardedAd set up, and also works when the view has already gone. It leaves
  // showing_ alone: the callers take the callbacks out themselves.
  Stage::Get().Window().removeEventFilter(this);
  if (view_) Destroy(std::exchange(view_, nullptr));
  Clock().OnPausedStep.RemoveAll(this);
  Clock().SetPaused(false);
}

void DesktopAdNetwork::AdWatched() {
  if (!view_ || SecondsLeft() > 0) return;
  CloseSheet();
  const RewardedAdCallbacks watched = std::exchange(showing_, {});
  Later([watched] { watched.closed(Completion::Completed); });
  // The reward callback lives on in the alarm's copy, as showing_ is already empty by then.
  if (answer == Answer::kRewardAfterClose) After(kRewardAfterCloseSeconds, watched.rewarded);
}

void DesktopAdNetwork::AdClose() {
  if (!view_) return;
  // Leaving after the countdown has run out counts as watched, so the game hears Completed and not
  // Skipped.
  if (SecondsLeft() == 0) return AdWatched();
  CloseSheet();
  const RewardedAdCallbacks left = std::exchange(showing_, {});
  Later([left] { left.closed(Completion::Skipped); });
}

double DesktopAdNetwork::SecondsLeft() const {
  // Shown at 100, the video has 1.5 seconds left at 103.5, and Progress gives 0.7. The clamp
  // yields exactly 0 from 105 on, which the comparisons with 0 rely on.
  return std::clamp(kVideoSeconds - (Clock().RealTime() - shown_at_), 0.0, kVideoSeconds);
}

double DesktopAdNetwork::Progress() const {
  return std::clamp(1 - SecondsLeft() / kVideoSeconds, 0.0, 1.0);
}

void DesktopAdNetwork::RequestNativeAd(const QString&, OnAd, OnFailure on_failure) {
  Later([on_failure] { on_failure("no fill"); });
}

void DesktopAdNetwork::ShowNativeAd(const QString&, NativeAdCallbacks callbacks) {
  Later([failed = callbacks.failed] { failed("no such ad"); });
}

// No key reaches the game under the sheet; the back key leaves the video.
bool DesktopAdNetwork::eventFilter(QObject*, QEvent* event) {
  if (!view_ || event->type() != QEvent::KeyPress) return false;
  if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    AdClose();
  }
  return true;
}

}  // namespace korvel
