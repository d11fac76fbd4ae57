#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/messages/msg_class.h"
#include "core/requests/server_reply.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "engine/widgets/sprite.h"
#include "online/log/online_log_class.h"
#include "online/match/finished_match_info.h"
#include "online/match/match_info.h"
#include "online/match/room_events.h"
#include "online/online_init_model.h"
#include "online/online_replies.h"

namespace korvel {

// How SetGem takes its value.
enum class UpdateCurrencyEnum { Init = 0, Give = 1, Take = 2 };

// The online duel's state: the last init reply, the running matches, the inbox and the avatars.
// It applies the room's match updates in raise_id order, books each finished match once, keeps
// the hint counter in step with the server and spends an extra slot when a new match needs one.
//
// Lookups return copies, or pointers that hold only until the next update: an update replaces the
// whole match. Screens keep a room id and look the match up again.
class OnlineManager : public Unique<OnlineManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  using HintCallback = std::function<void(bool ok, const std::optional<OnlineHintResponse>& reply)>;

  // Raised for every applied update, and for every finished match once the session has started.
  // The match is none for a finished one; the finished entry is none for a running one.
  Event<const std::optional<MatchInfo>&, const std::optional<FinishedMatchInfo>&, const QString&>
      OnUpdateMatch;
  Event<int> OnUpdatePlayerAvatar;               // Raised by the avatar change.
  Event<const QString&> OnUpdatePlayerNickName;  // Raised by the nickname change.
  // The gem count to show, whenever SetGem is told to update the label.
  Event<int> OnGemChanged;
  // A match that match making found, whose page is to open now.
  Event<const QString&> OnMatchReady;

  bool IsOnlineUnlock() const;

  // Changes the player's gems; Take never goes below 0.
  static void SetGem(int value, bool update_label, UpdateCurrencyEnum type);
  int Gem() const { return OnlineInfo.online_profile.Gem.GetValue(); }
  int Level() const { return OnlineInfo.online_profile.Level.GetValue(); }

  std::optional<MatchInfo> GetMatchInfo(const QString& room_id) const;
  const MatchInfo* FindMatch(const QString& room_id) const;
  const FinishedMatchInfo* FindFinishedMatch(const QString& room_id) const;
  // The running rooms as literals of the lobby's filter, joined by ",".
  QString GetRoomsIds() const;
  bool CheckFreeSlotExist() const;
  // Tells the player when there is no event to play in, and then leaves the online mode.
  bool CheckEventInfo() const;
  static bool CheckIfMainEvent(const QString& title);
  // The avatar picture of that number, if there is one.
  std::optional<Sprite> ProfilePic(int number) const;
  std::optional<Sprite> ProfilePic(const QString& avatar_id) const;
  bool IsLearnRoom(const QString& room_id) const;

  // Dismissed finished rooms, of which the oldest go once there are more than 20.
  bool IsFinishedRoomIdClosedBefore(const QString& room_id);
  void CaheClosedFinishedRoomId(const QString& room_id);

  // The room's log, made and saved when missing. The pointer holds until the rooms' logs change.
  static OnlineClientRoomLog* BuildClientRoomLog(const QString& room_id);
  static void SendMatchRoundResult(const QString& room_id, const RoundResultLog& round_log);

  void OnUpdateMatchIns(const EventData<MatchInfo>& event_info);
  // Sends again a round the player has played but the server still waits for.
  void CheckPlayerStateOnMatches(const MatchInfo& match);
  void OnMatchMakeFinish(const MatchInfo& match_data);
  // Spends the extra slot when the running matches are more than max_games; `callback(true)` once
  // done, at once when no slot is needed. A failure offers a retry, or leaves the online mode.
  void CheckAndConsumeExtraSlot(const QString& room_id, std::function<void(bool)> callback);

  // Brings the server's hint count up to this phone's. Answers (true, none) once both agree,
  // (true, reply) when the server is short of gems, and (false, reply) on a failure, an answer it
  // cannot use, or a reply that moves neither count. At most one request is in flight: a caller
  // that comes meanwhile is answered, once, when it ends. The two names are one operation.
  void CheckHints(HintCallback callback);
  void CheckQueueHints(HintCallback callback = {});

  void UpdateXpAndLevelInOnlineInfo(int new_xp, int new_level,
                                    const std::optional<LevelsMaxXp>& new_level_info);
  void UpdateProfileStats(const MatchInfo& match, bool is_learn);
  static FinishedMatchInfo ConvertCurrentMatchInfoToFinishedMatchInfo(const MatchInfo& match);

  // The three steps of the session's start, in this order. The reply comes with its SafeInt
  // counters already taken (OnlineProfile::SecureCounters); a tutorial match survives it.
  void Init_OnRestInitRecive(OnlineInitModel response);
  void Init_OnRoomsInfoRecive(const RoomsBackups& backups);
  void Init_OnSocketConnectingFinishSuccess();
  // Drops the hint and slot caches of rooms that are neither running nor in the init reply.
  void RemoveFinishedHintSlotCahe();

  // True when the kick ended the session.
  bool OnKickFinish(KickReasonEnum reason);
  // Leaves the room service and forgets the session.
  void Clear();

  std::vector<MsgClass> Messages;         // The online inbox.
  std::vector<MatchInfo> CurrentMatches;  // Most recently updated first; one per room.
  OnlineInitModel OnlineInfo;             // The last init reply, or an empty one.
  std::vector<Sprite> ProfilePicList;     // By avatar number.
  QString LastPlayedRoomId;               // Of the match page opened last.
  QString LearnRoomId;                    // The tutorial match's room, set by the tutorial.
  bool Clearing = false;                  // Clear's disconnect has not ended yet.
  int UnlockSeasonId = 4;
  int UnlockLevelId = 4;
  std::vector<QString> CacheLastGiveGemMatch;  // Rooms whose prize was paid since the last init.
  bool SendingHint = false;
  std::function<void(bool)> CacheCheckConsumeExtraSlotCallback;

 private:
  void OnCreate() override;
  void OnMessageReceive(const EventData<MatchInfo::MessageClass>& message);
  void ApplyRunningMatch(const MatchInfo& match);
  void ApplyFinishedMatch(const MatchInfo& match);
  void SendHintCount();
  void OnHintReply(int sent, const ServerReply<OnlineHintResponse>& reply);
  void AnswerHints(bool ok, const std::optional<OnlineHintResponse>& reply);
  void ConsumeSlot(const QString& slot_id);

  bool init_received_ = false;                // An init reply is held, since the last Clear.
  std::vector<HintCallback> hint_callbacks_;  // Those waiting for the delivery in flight.
};

}  // namespace korvel
