/*
 * Checks the requests OnlineApi sends and the dialogs that follow their replies. The first test
 * runs a table of calls and compares the method, path and fields of the one request each of them
 * sends. The others queue replies for an address, make a call and answer its dialog, then count
 * the requests to see whether the call was sent again.
 */
#include "online/api/online_api.h"
#include "online/online_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Pairs = standin::Pairs;

class OnlineApiTest : public OnlineTest {
 protected:
  // Recording starts after StartOnline, so requests made while going online do not count in the
  // tests.
  OnlineApiTest() {
    StartOnline();
    StandIn().RecordRequests();
  }

  std::vector<std::string> Paths(const std::string& prefix) {
    std::vector<std::string> paths;
    for (const standin::Request& request : StandIn().Requests(prefix))
      paths.push_back(request.path);
    return paths;
  }

  // Waits for the menu before reading its text, and for the requests after the tap, so that a
  // retry started by the button is on record when the caller counts.
  void AnswerDialog(Texts text, const QString& button) {
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), Text(text));
    Tap(button);
    Wait(0.5);
    WaitForRequests();
  }
};

TEST_F(OnlineApiTest, EachCallGoesToItsAddressWithItsFields) {
  StandIn().Answer("/", {200, "{}"});
  const std::string me = kMe;
  // For a GET, fields is checked as the query as well, and query is not looked at. For other
  // methods query is compared by itself, so the hint of SendOnlineHint has to be in the query and
  // not in the form.
  struct Case {
    std::function<void()> call;
    std::string method;
    std::string path;
    Pairs fields;  // Of the form, or of the query of a GET.
    Pairs query = {};
  };
  // Ids in a path are percent-encoded, slash and quote included: "a/b 'c" becomes a%2Fb%20%27c and
  // remains one path segment. Room ids in a form field go as JSON and keep their slash.
  const Case cases[] = {
      {[] { OnlineApi::Init({}); }, "GET", "/game/init", {}},
      {[] {
         OnlineApi::GetRoomsInfo({"r1", "a/b"}, {});
       },
       "POST",
       "/game/rooms/info",
       {{"room_ids", R"({"SerializableList":["r1","a/b"]})"}}},
      {[] { OnlineApi::SendOnlineHint(3, {}); },
       "POST",
       "/game/accounts/hints",
       {},
       {{"hint", "3"}}},
      {[] { OnlineApi::FinishedMatchInfoRequest("a/b 'c", {}); },
       "GET",
       "/game/matches/finished/a%2Fb%20%27c",
       {{"token", me}},
       {{"token", me}}},
      {[] { OnlineApi::LeaderboardRequest("جام 1/2"); },
       "GET",
       "/leaderboard/events/%D8%AC%D8%A7%D9%85%201%2F2/leader_board",
       {}},
      {[] { OnlineApi::OpponentInfoRequest("x'y z"); },
       "GET",
       "/game/accounts/opponent/x%27y%20z",
       {}},
      {[] { OnlineApi::ExtraSlotRequest(false, {}); },
       "POST",
       "/game/slots/add",
       {{"is_video", "false"}}},
      {[] { OnlineApi::ExtraSlotRequest(true, {}); },
       "POST",
       "/game/slots/add",
       {{"is_video", "true"}}},
      {[] { OnlineApi::ConsumeSlotRequest("s/1", {}); }, "POST", "/game/slots/consume/s%2F1", {}},
      {[] { OnlineApi::MessagesRequest(); }, "GET", "/game/messages", {}},
      {[] { OnlineApi::OnlineTutorialResultRequest("main event", "2", {}); },
       "POST",
       "/game/accounts/learn/main%20event",
       {{"state", "2"}}},
      {[] { OnlineApi::SendRemoveRoomRequest("r/1", 2, true, {}); },
       "POST",
       "/game//rooms/failed",
       {{"room_ids", R"({"SerializableList":["r/1"]})"}, {"hintCount", "2"}, {"isExSlot", "1"}}},
      {[] { OnlineApi::SendRemoveRoomRequest("r2", 0, false, {}); },
       "POST",
       "/game//rooms/failed",
       {{"room_ids", R"({"SerializableList":["r2"]})"}, {"hintCount", "0"}, {"isExSlot", "0"}}},
      {[] { OnlineApi::SendReportRequest("r1", "op", "نام بد", {}); },
       "POST",
       "/game//accounts/report",
       {{"roomId", "r1"}, {"userId", "op"}, {"value", "نام بد"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Starts the record afresh, so that the one request expected below belongs to this row.
    StandIn().RecordRequests();
    c.call();
    WaitForRequests();
    const std::vector<standin::Request> sent = StandIn().Requests();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].method, c.method);
    EXPECT_EQ(sent[0].path, c.path);
    EXPECT_THAT(sent[0].fields, ElementsAreArray(c.fields));
    EXPECT_THAT(sent[0].query, ElementsAreArray(c.method == "GET" ? c.fields : c.query));
  }
}

TEST_F(OnlineApiTest, AnEndedEventsLeaderboardSaysSoAndOffersNoRetry) {
  StandIn().Answer("/leaderboard/", {404}, 1);
  OnlineApi::LeaderboardRequest("main");
  AnswerDialog(Texts::Online_Event_End_Message, "OnOkClick");
  // A retry behind the button would show up as a second request.
  EXPECT_EQ(Paths("/leaderboard/").size(), 1U);
}

TEST_F(OnlineApiTest, EachRetryAsksAgainForWhatFailed) {
  const std::string first = "/leaderboard/events/a/leader_board";
  StandIn().Answer(first, {500}, 1);
  StandIn().Answer("/leaderboard/events/b/", {200, ""}, 1);  // Shows nothing.
  StandIn().Answer(first, {200, ""}, 1);
  OnlineApi::LeaderboardRequest("a");
  WaitForRequests();
  WaitForMenu("MessageMenu");
  OnlineApi::LeaderboardRequest("b");  // While the retry of "a" is offered.
  WaitForRequests();
  // The retry has to repeat "a", though "b" was the last call made.
  AnswerDialog(Texts::AnErrorOccurred, "OnOkClick");
  EXPECT_THAT(Paths("/leaderboard/"),
              ElementsAre(first, "/leaderboard/events/b/leader_board", first));

  StandIn().Answer("/game/accounts/opponent/", {500}, 1);
  StandIn().Answer("/game/accounts/opponent/", {200, R"({"nickname":"سارا"})"}, 1);
  OnlineApi::OpponentInfoRequest("op 1");
  AnswerDialog(Texts::AnErrorOccurred, "OnOkClick");
  AnswerDialog(Texts::Online_ComingSoon, "OnOkClick");
  EXPECT_THAT(Paths("/game/accounts/opponent/"),
              ElementsAre("/game/accounts/opponent/op%201", "/game/accounts/opponent/op%201"));
}

TEST_F(OnlineApiTest, TheInboxIsReplacedByTheServersOrOffersARetry) {
  Online().Messages = {{.Id = 1, .Message = "کهنه"}};
  StandIn().Answer("/game/messages", {500}, 1);
  OnlineApi::MessagesRequest();
  AnswerDialog(Texts::AnErrorOccurred, "OnCancelClick");
  EXPECT_EQ(Paths("/game/messages").size(), 1U);
  // Cancelling sends nothing more and leaves the old inbox in place.
  EXPECT_EQ(Online().Messages.at(0).Message, "کهنه");

  StandIn().Answer("/game/messages", {500}, 1);
  StandIn().Answer("/game/messages", {200, R"({"messages":[{"Id":3,"Message":"تازه"}]})"}, 1);
  OnlineApi::MessagesRequest();
  AnswerDialog(Texts::AnErrorOccurred, "OnOkClick");
  AnswerDialog(Texts::Online_ComingSoon, "OnOkClick");
  // One request from the cancelled attempt, then the failed one and its retry.
  EXPECT_EQ(Paths("/game/messages").size(), 3U);
  ASSERT_EQ(Online().Messages.size(), 1U);
  EXPECT_EQ(Online().Messages[0].Message, "تازه");
}

}  // namespace
}  // namespace korvel
