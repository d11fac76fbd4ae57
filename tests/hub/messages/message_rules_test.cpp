/*
 * Checks, from a table of messages and service states, whether a message can be shown now, has to
 * wait, or cannot be shown at all.
 */
#include "hub/messages/message_rules.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// A plain message is ready with nothing started, even while a billboard check is pending. A
// campaign whose state is unknown waits, while an upcoming or finished one is unavailable at once,
// before the startup messages are ready. A link decides before a campaign button, so a message
// with both needs no campaign state.
TEST(MessageRules, AMessageWaitsOnlyForTheServicesItNeeds) {
  using enum MessageServiceState;
  using enum CampaignStatEnum;
  const MsgClass billboard{.Type = DialogBoxTypeEnum::Billboard};
  const MsgClass campaign{.BtnConfig = "campaign"};
  const struct {
    const char* name;
    MsgClass message;
    MessageServices services;
    MessageServiceState state;
  } cases[] = {
      {"plain", {.Btn = "a-b", .Gift = 5}, {.billboard_check_pending = true}, Ready},
      {"link, too early", {.Url = "x"}, {}, Waiting},
      {"link", {.Url = "x"}, {.startup_messages_ready = true}, Ready},
      {"share, during an ad check", {.Share = "x"}, {true, true, true}, Waiting},
      {"unknown button, too early", {.BtnConfig = "new"}, {}, Waiting},
      {"billboard, too early", billboard, {.registered = true}, Waiting},
      {"billboard, no account", billboard, {.startup_messages_ready = true}, Waiting},
      {"billboard", billboard, {true, true, true}, Ready},
      {"campaign unknown", campaign, {.startup_messages_ready = true}, Waiting},
      {"campaign upcoming", campaign, {.campaign = Upcoming}, Unavailable},
      {"campaign over", campaign, {.campaign = Finished}, Unavailable},
      {"campaign, too early", campaign, {.campaign = Running}, Waiting},
      {"campaign", campaign, {.startup_messages_ready = true, .campaign = Running}, Ready},
      {"link over campaign", {.Url = "x", .BtnConfig = "campaign"}, {true}, Ready},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(GetMessageServiceState(test.message, test.services), test.state) << test.name;
  }
}

}  // namespace
}  // namespace korvel
