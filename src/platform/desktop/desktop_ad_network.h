#pragma once

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <optional>
#include <vector>

#include "platform/ad_network.h"

namespace korvel {

// The phone's ad network as the desktop plays it. It asks the ad server for a video, which it then
// shows on a sheet of its own over the paused game: a few seconds of the game's art, counting down,
// that the player watches to the end (AdWatched) or leaves early (AdClose). How it answers is set
// so that every flow of the game can be reached. Native ads never fill.
class DesktopAdNetwork : public QObject, public AdNetwork {
  Q_OBJECT
  // For the sheet.
  Q_PROPERTY(double secondsLeft READ SecondsLeft NOTIFY progressChanged)
  Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)

 public:
  enum class Answer {
    kFilled,            // A video; its reward comes at its end, before it closes.
    kNoFill,            // The server has no video.
    kNoAnswer,          // The request is never answered.
    kLateAnswer,        // A video, but later than any request waits for one.
    kShowFailure,       // A video that cannot be played.
    kNoReward,          // A video that closes as watched and never rewards.
    kRewardAfterClose,  // A video that closes as watched and rewards a moment later.
  };
  // By the names the setting uses: Filled, NoFill, NoAnswer, LateAnswer, ShowFailure, NoReward,
  // RewardAfterClose.
  static std::optional<Answer> AnswerOf(const QString& name);
  static QStringList AnswerNames();

  struct Options {
    QString origin;  // Of the ad server.
    QString key;     // The game's, which the server checks. Never logged.
    Answer answer = Answer::kFilled;
    QString sheet_template;  // It gets the properties `network` (this object) and `title`.
  };

  static constexpr double kVideoSeconds = 5;
  static constexpr double kLateAnswerSeconds = 12;
  static constexpr double kRewardAfterCloseSeconds = 2;

  explicit DesktopAdNetwork(Options options);

  void RequestRewardedAd(const QString& zone_id, OnAd on_ad, OnFailure on_failure) override;
  void ShowRewardedAd(const QString& ad_id, RewardedAdCallbacks callbacks) override;
  void RequestNativeAd(const QString& zone_id, OnAd on_ad, OnFailure on_failure) override;
  void ShowNativeAd(const QString& ad_id, NativeAdCallbacks callbacks) override;
  void DestroyNativeAd(const QString&) override {}

  // The sheet's buttons.
  Q_INVOKABLE void AdWatched();
  Q_INVOKABLE void AdClose();

  double SecondsLeft() const;
  double Progress() const;
  bool IsShowing() const { return view_; }

  Answer answer;  // A test may change it between videos.

 signals:
  void progressChanged();

 private:
  struct Alarm {
    double at;  // In real time.
    std::function<void()> call;
  };

  bool eventFilter(QObject* watched, QEvent* event) override;
  void Later(std::function<void()> call);
  void After(double seconds, std::function<void()> call);
  void Tick();
  void CloseSheet();

  Options options_;
  std::map<QString, QString> titles_;  // Of the videos handed out, by their ids.
  int last_ad_ = 0;
  QPointer<QQuickItem> view_;
  RewardedAdCallbacks showing_;
  double shown_at_ = 0;
  bool rewarded_ = false;
  bool lost_view_ = false;
  std::vector<Alarm> alarms_;
};

}  // namespace korvel
