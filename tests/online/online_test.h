#pragma once

#include "core/profile/profile.h"
#include "online/log/online_log_class.h"
#include "online/match/room_events.h"
#include "online/online_manager.h"
#include "online/rooms/room_event_listener.h"
#include "support/fake_room_client.h"
#include "support/game_test.h"

namespace korvel {

// The real game with a room client that a test answers for the service.
class OnlineTest : public GameTest {
 protected:
  static constexpr char kMe[] = "me";

  OnlineTest() {
    GivenProfile();
    before_scene = [this](Platform& platform, standin::StandIn*) {
      auto client = std::make_unique<FakeRoomClient>();
      rooms = client.get();
      platform.rooms = std::move(client);
    };
  }

  // Starts the game, whose start registers the phone, and takes "me" as the account's id.
  void StartOnline() {
    Start();
    CurrentProfile().NewOnline._id = kMe;
  }

  static OnlineManager& Online() { return *OnlineManager::Instance; }
  static OnlineLogClass& Log() { return CurrentProfile().Part<OnlineLogClass>(); }
  static int Gems() { return Online().Gem(); }

  // A running match against "op", whose turn it is.
  static MatchInfo Running(const QString& room_id, int raise_id = 0) {
    MatchInfo match;
    match.room_id = room_id;
    match.raise_id = raise_id;
    match.players = {{.state = PlayerMatchState::CanNotPlay, .nick_name = "من", .id = kMe},
                     {.state = PlayerMatchState::CanPlay, .nick_name = "سارا", .id = "op"}};
    return match;
  }

  // That match over, won by `winner`, paying the player `prize` gems.
  static MatchInfo Finished(const QString& room_id, const QString& winner, int prize = 0) {
    MatchInfo match = Running(room_id);
    match.is_match_finish = true;
    match.match_result.winner_id = winner;
    match.match_result.players_match_result = {
        {.id = kMe, .new_level = 2, .new_xp = 40, .gem_prize = prize}};
    return match;
  }

  // Through the room, as the service delivers it.
  void Deliver(const MatchInfo& match, EventStateEnum state = EventStateEnum::None) {
    rooms->Deliver(room_event::kMatchUpdate,
                   ToJson(EventData<MatchInfo>(match, room_event::kMatchUpdate, state)));
  }

  static std::vector<QString> RunningRooms() {
    std::vector<QString> rooms;
    for (const MatchInfo& match : Online().CurrentMatches) rooms.push_back(match.room_id);
    return rooms;
  }

  FakeRoomClient* rooms = nullptr;
};

}  // namespace korvel
