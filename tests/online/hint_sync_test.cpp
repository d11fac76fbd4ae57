#include "online/online_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using State = OnlineHintStateEnum;

constexpr char kHints[] = "/game/accounts/hints";

class HintSyncTest : public OnlineTest {
 protected:
  struct Answer {
    bool ok;
    std::optional<OnlineHintResponse> reply;
  };

  HintSyncTest() {
    StartOnline();
    StandIn().RecordRequests();
  }

  void Counts(int local, int server) {
    Log().LocalOnlineHintId = local;
    Online().OnlineInfo.last_hint = server;
  }
  // The braces pick the overload below, since a string cannot fill the hint reply's numeric
  // fields. Each call queues one answer, so two calls serve two requests in turn.
  void Reply(const OnlineHintResponse& reply) { Reply({200, ToJson(reply).toStdString()}); }
  void Reply(const standin::Reply& reply) { StandIn().Answer(kHints, reply, 1); }

  // The callback keeps a reference, so the vector must outlive the check.
  OnlineManager::HintCallback Into(std::vector<Answer>& answers) {
    return [&answers](bool ok, const std::optional<OnlineHintResponse>& reply) {
      answers.push_back({ok, reply});
    };
  }
  void WaitFor(const std::vector<Answer>& answers) {
    WaitUntil([&] { return !answers.empty(); }, "the hint check's answer");
    Wait(0.5);  // Room for a second answer, which must not come.
  }
  // The counts sent, in order.
  std::vector<std::string> Sent() {
    std::vector<std::string> counts;
    for (const standin::Request& request : StandIn().Requests(kHints)) {
      EXPECT_EQ(request.method, "POST");
      EXPECT_EQ(request.body, "");
      for (const auto& [name, value] : request.query) {
        if (name == "hint") counts.push_back(value);
      }
    }
    return counts;
  }
};

TEST_F(HintSyncTest, TheServerIsBroughtToThePhonesCountOrTheCallerIsToldWhyNot) {
  struct Case {
    const char* name;
    int local, server;
    std::vector<standin::Reply> replies;
    std::vector<std::string> sent;
    bool ok;
    std::optional<State> reply;  // None when the answer carries no reply.
    int local_after, server_after;
  };
  const auto hint = [](int last_hint, int delivery_tag, State state = State::Success) {
    const OnlineHintResponse reply{
        .last_hint = last_hint, .delivery_tag = delivery_tag, .state = state};
    return standin::Reply{200, ToJson(reply).toStdString()};
  };
  // A good reply's tag repeats the count sent. With a wrong tag, the check sends again only if the
  // server's count moved: 1 becomes 2 on the first reply, so 3 is sent again; the second reply
  // leaves it at 2, so the check gives up. A reply of 1 moves nothing and ends it at once. Short
  // of gems, the phone keeps its 3 while the server's count becomes 2.
  const Case cases[] = {
      {"already agreed", 2, 2, {}, {}, true, {}, 2, 2},
      {"delivered", 3, 1, {hint(3, 3)}, {"3"}, true, {}, 3, 3},
      {"partly counted", 5, 1, {hint(4, 5)}, {"5"}, true, {}, 4, 4},
      {"below the server", 1, 0, {hint(4, 1, State::LastHintIsLess)}, {"1"}, true, {}, 4, 4},
      {"short of gems",
       3,
       1,
       {hint(2, 3, State::NotEnoughGem)},
       {"3"},
       true,
       State::NotEnoughGem,
       3,
       2},
      {"a reply that moves nothing", 3, 1, {hint(1, 2)}, {"3"}, false, State::Success, 3, 1},
      {"a wrong tag, twice",
       3,
       1,
       {hint(2, 9), hint(2, 9)},
       {"3", "3"},
       false,
       State::Success,
       3,
       2},
      {"an unknown state", 3, 1, {hint(3, 3, State{7})}, {"3"}, false, State{7}, 3, 1},
      {"a server error", 3, 1, {{500}}, {"3"}, false, {}, 3, 1},
      {"a cut reply", 3, 1, {{200, R"({"last_hint":)"}}, {"3"}, false, {}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandIn().ClearFaults();
    // Starts the record afresh, as Sent() is matched exactly and must not hold an earlier case's
    // counts.
    StandIn().RecordRequests();
    Counts(c.local, c.server);
    for (const standin::Reply& reply : c.replies) Reply(reply);
    std::vector<Answer> answers;
    Online().CheckHints(Into(answers));
    WaitFor(answers);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].ok, c.ok);
    EXPECT_EQ(answers[0].reply.has_value(), c.reply.has_value());
    if (c.reply && answers[0].reply) EXPECT_EQ(answers[0].reply->state, *c.reply);
    EXPECT_THAT(Sent(), ElementsAreArray(c.sent));
    EXPECT_EQ(Log().LocalOnlineHintId, c.local_after);
    EXPECT_EQ(Online().OnlineInfo.last_hint, c.server_after);
    EXPECT_FALSE(Online().SendingHint);
  }
}

TEST_F(HintSyncTest, CallersDuringADeliveryShareItAndAreEachAnsweredOnce) {
  Counts(3, 1);
  // One answer is queued for three checks, which is enough only if they share one request.
  Reply({.last_hint = 3, .delivery_tag = 3});
  std::vector<Answer> first, second;
  Online().CheckHints(Into(first));
  EXPECT_TRUE(Online().SendingHint);
  Online().CheckHints(Into(second));
  Online().CheckQueueHints();  // The round's, which waits for no answer.
  WaitFor(second);
  EXPECT_THAT(Sent(), ElementsAre("3"));
  ASSERT_EQ(first.size(), 1U);
  ASSERT_EQ(second.size(), 1U);
  EXPECT_TRUE(first[0].ok && second[0].ok);
}

TEST_F(HintSyncTest, AHintTakenDuringADeliveryIsSentNext) {
  Counts(3, 1);
  Reply({.last_hint = 3, .delivery_tag = 3});
  Reply({.last_hint = 4, .delivery_tag = 4});
  std::vector<Answer> answers;
  Online().CheckHints(Into(answers));
  // The count becomes 4 while 3 is on its way. The reply to 3 must not set the phone back to 3,
  // and the caller is answered only after 4 is delivered too.
  Log().LocalOnlineHintId += 1;
  WaitFor(answers);
  EXPECT_THAT(Sent(), ElementsAre("3", "4"));
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_FALSE(answers[0].reply);
  EXPECT_EQ(Log().LocalOnlineHintId, 4);
  EXPECT_EQ(Online().OnlineInfo.last_hint, 4);
}

}  // namespace
}  // namespace korvel
