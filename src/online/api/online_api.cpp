/*
 * Sends the online mode's requests through two small helpers, Post and Get, which hand address,
 * time limit, callback and fields to NewServerAccess. Most calls only build their request and pass
 * the caller's callback on, so success and failure alike are left to the caller. The leaderboard,
 * opponent and message requests read their reply here instead: on failure they open a retry dialog
 * that calls the same function again with the same arguments. Text values placed in an address go
 * through Segment first, and lists go through ListOf.
 */
#include "online/api/online_api.h"

#include <QUrl>

#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "core/profile/serializable_list.h"
#include "core/requests/network_config.h"
#include "core/requests/new_server_access.h"
#include "core/requests/retry_dialog.h"
#include "online/online_manager.h"

namespace korvel {
namespace {

// Calls without a limit of their own share kTimeOut.
constexpr int kInitTimeOut = 10;
constexpr int kTimeOut = 15;
constexpr int kHintTimeOut = 6;
constexpr int kFinishedMatchTimeOut = 10;
constexpr int kOpponentTimeOut = 7;
constexpr int kReportTimeOut = 6;

// A value that becomes one segment of an address, whatever it holds.
QString Segment(const QString& value) {
  // Percent-encoding keeps a slash or question mark in the value from changing the route: "a/b"
  // becomes "a%2Fb". The encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing.
  return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Joins the two as they are, so a variable part of the route must be encoded before it comes here.
QString GameUrl(const QString& route) { return NewNetworkConfig::OnlineGameApiUrl() + route; }

// The words differ by call: ExtraSlotRequest sends "true" or "false", SendRemoveRoomRequest "1" or
// "0".
QString Flag(bool set, const char* yes, const char* no) { return set ? yes : no; }

// Packs the ids into one JSON text, so that a whole list fits in a single form field. A single
// room goes the same way, as a list of one.
QString ListOf(const std::vector<QString>& ids) {
  return ToJson(SerializableListModel<QString>{ids});
}

// T is deduced from a ReplyCallback passed in. A lambda gives nothing to deduce it from, so calls
// that pass one name T themselves, as in Get<QString>.
template <class T>
void Post(const QString& url, int time_out, ReplyCallback<T> callback, bool show_loading,
          const HttpFields& form = {}) {
  NewServerAccess::Instance->Request(url, time_out, std::move(callback), show_loading, form);
}

template <class T>
void Get(const QString& url, int time_out, ReplyCallback<T> callback, bool show_loading,
         const std::optional<HttpFields>& query = {}) {
  NewServerAccess::Instance->GetRequest(url, time_out, std::move(callback), show_loading, query);
}

// The screens that these replies open come later; until then the player is told so.
void ShowComingSoon() { ShowNotice(Texts::Online_ComingSoon); }

}  // namespace

void OnlineApi::Init(ReplyCallback<OnlineInitModel> callback) {
  Get(GameUrl("init"), kInitTimeOut, std::move(callback), /*show_loading=*/false);
}

void OnlineApi::GetRoomsInfo(const std::vector<QString>& rooms_ids,
                             ReplyCallback<RoomsBackups> callback) {
  Post(GameUrl("rooms/info"), kTimeOut, std::move(callback), /*show_loading=*/false,
       {{"room_ids", ListOf(rooms_ids)}});
}

void OnlineApi::SendOnlineHint(int hint_count, ReplyCallback<OnlineHintResponse> callback) {
  // The count travels in the address and the form stays empty; digits need no encoding.
  Post(GameUrl("accounts/hints?hint=" + QString::number(hint_count)), kHintTimeOut,
       std::move(callback), /*show_loading=*/false);
}

void OnlineApi::FinishedMatchInfoRequest(const QString& room_id,
                                         ReplyCallback<FinishedMatchExtraInfo> callback) {
  // The server names this field "token", but it wants the account id, never the access token.
  Get(GameUrl("matches/finished/" + Segment(room_id)), kFinishedMatchTimeOut, std::move(callback),
      /*show_loading=*/true, HttpFields{{"token", CurrentProfile().NewOnline._id}});
}

void OnlineApi::LeaderboardRequest(const QString& title) {
  const QString url =
      NewNetworkConfig::LeaderboardApiUrl() + "events/" + Segment(title) + "/leader_board";
  Get<QString>(
      url, kTimeOut,
      [title](const ServerReply<QString>& reply) {
        // Tested before the general failure, so that an ended event gets its own message rather
        // than an offer to ask again.
        if (reply.status.ResponseCode == kHttpNotFound) {  // The event has ended.
          ShowNotice(Texts::Online_Event_End_Message);
        } else if (!reply.Ok()) {
          // The title is captured by value, since the retry may run long after this call has
          // returned.
          ShowRetryDialog(reply.status, [title] { LeaderboardRequest(title); });
        } else if (reply.result && !reply.result->isEmpty()) {
          // A good reply with no text in it shows nothing.
          ShowComingSoon();
        }
      },
      /*show_loading=*/true);
}

void OnlineApi::OpponentInfoRequest(const QString& id) {
  Get<QString>(
      GameUrl("accounts/opponent/" + Segment(id)), kOpponentTimeOut,
      [id](const ServerReply<QString>& reply) {
        if (reply.Ok()) {
          ShowComingSoon();
        } else {
          ShowRetryDialog(reply.status, [id] { OpponentInfoRequest(id); });
        }
      },
      /*show_loading=*/true);
}

void OnlineApi::ExtraSlotRequest(bool is_video, ReplyCallback<ExtraSlotModel> callback) {
  Post(GameUrl("slots/add"), kTimeOut, std::move(callback), /*show_loading=*/true,
       {{"is_video", Flag(is_video, "true", "false")}});
}

void OnlineApi::ConsumeSlotRequest(const QString& slot_id,
                                   ReplyCallback<ExtraSlotConsume> callback) {
  Post(GameUrl("slots/consume/" + Segment(slot_id)), kTimeOut, std::move(callback),
       /*show_loading=*/true);
}

void OnlineApi::MessagesRequest() {
  Get<OnlineMessages>(
      GameUrl("messages"), kTimeOut,
      [](const ServerReply<OnlineMessages>& reply) {
        if (!reply.Ok()) {
          ShowRetryDialog(reply.status, [] { MessagesRequest(); });
          // Keeps a failed reply away from the dereference of its result below.
          return;
        }
        // The manager may be gone by the time the reply comes; the notice is shown all the same.
        if (OnlineManager* online = OnlineManager::Instance)
          online->Messages = reply.result->messages;
        ShowComingSoon();
      },
      /*show_loading=*/true);
}

void OnlineApi::OnlineTutorialResultRequest(const QString& event_title_id, const QString& state,
                                            ReplyCallback<WinTutrorialResponse> callback) {
  Post(GameUrl("accounts/learn/" + Segment(event_title_id)), kTimeOut, std::move(callback),
       /*show_loading=*/true, {{"state", state}});
}

void OnlineApi::SendRemoveRoomRequest(const QString& room_id, int hint_count, bool is_ex_slot,
                                      ReplyCallback<QString> callback) {
  Post(GameUrl("/rooms/failed"), kTimeOut, std::move(callback), /*show_loading=*/false,
       {{"room_ids", ListOf({room_id})},
        {"hintCount", QString::number(hint_count)},
        {"isExSlot", Flag(is_ex_slot, "1", "0")}});
}

void OnlineApi::SendReportRequest(const QString& room_id, const QString& opponent_user_id,
                                  const QString& value, ReplyCallback<QString> callback) {
  Post(GameUrl("/accounts/report"), kReportTimeOut, std::move(callback), /*show_loading=*/false,
       {{"roomId", room_id}, {"userId", opponent_user_id}, {"value", value}});
}

}  // namespace korvel
