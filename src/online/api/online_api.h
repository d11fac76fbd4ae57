#pragma once

#include <QString>
#include <vector>

#include "core/requests/server_reply.h"
#include "online/match/finished_match_info.h"
#include "online/match/room_events.h"
#include "online/online_init_model.h"
#include "online/online_replies.h"

namespace korvel {

// The online mode's calls to the game servers. Every value put into an address is
// percent-encoded, and every form field goes as its own field. A call with a callback hands it
// each outcome as it is; the leaderboard, the opponent's profile and the inbox answer themselves,
// offering a retry of the same call after a failure.
class OnlineApi {
 public:
  static void Init(ReplyCallback<OnlineInitModel> callback);
  static void GetRoomsInfo(const std::vector<QString>& rooms_ids,
                           ReplyCallback<RoomsBackups> callback);
  static void SendOnlineHint(int hint_count, ReplyCallback<OnlineHintResponse> callback);
  static void FinishedMatchInfoRequest(const QString& room_id,
                                       ReplyCallback<FinishedMatchExtraInfo> callback);
  static void LeaderboardRequest(const QString& title);
  static void OpponentInfoRequest(const QString& id);
  static void ExtraSlotRequest(bool is_video, ReplyCallback<ExtraSlotModel> callback);
  static void ConsumeSlotRequest(const QString& slot_id, ReplyCallback<ExtraSlotConsume> callback);
  static void MessagesRequest();
  static void OnlineTutorialResultRequest(const QString& event_title_id, const QString& state,
                                          ReplyCallback<WinTutrorialResponse> callback);
  static void SendRemoveRoomRequest(const QString& room_id, int hint_count, bool is_ex_slot,
                                    ReplyCallback<QString> callback);
  static void SendReportRequest(const QString& room_id, const QString& opponent_user_id,
                                const QString& value, ReplyCallback<QString> callback);
};

}  // namespace korvel
