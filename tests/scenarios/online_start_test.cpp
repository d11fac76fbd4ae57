#include "support/game_test.h"

namespace korvel {
namespace {

// The game's start of the online mode against the stand-in's game server and room service.
class OnlineStartScenario : public GameTest {};

TEST_F(OnlineStartScenario, TheOnlineButtonSignsInToTheRoomServiceAndALostConnectionStartsAgain) {
  GivenProfile([](Profile& profile) {
    profile.Game.SeasonId = 4;
    profile.Game.LevelId = 5;
  });
  Start();
  StandIn().RecordRequests();
  Tap("OnlinePlayBtn");
  WaitUntil([&] { return analytics->design_events.contains("Online:DAU:enter"); }, "the lobby");
  const std::string account = CurrentProfile().NewOnline._id.toStdString();
  ASSERT_FALSE(account.empty());
  EXPECT_EQ(StandIn().Requests("/game/init").size(), 1u);

  EXPECT_EQ(StandIn().DropRoomConnections(account), 1);
  WaitUntil([&] { return StandIn().Requests("/game/init").size() == 2; }, "the start again");
}

}  // namespace
}  // namespace korvel
