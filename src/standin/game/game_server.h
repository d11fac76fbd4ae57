#pragma once

#include "standin/account/tokens.h"
#include "standin/catalogue/catalogue_server.h"
#include "standin/game/online_players.h"
#include "standin/rooms/room_service.h"

namespace korvel::standin {

// The server of the online mode. It honours the account server's tokens, and names the room
// service at `room_address` ("127.0.0.1:PORT").
class GameServer {
 public:
  // A paid order of gems is booked only when signed with `signing_key`, as the store signs it.
  GameServer(Router& router, Tokens& tokens, OnlinePlayers& players, RoomService& rooms,
             const CatalogueServer& catalogue, std::string room_address, std::string signing_key);

  // A JSON merge patch for every later init reply; it replaces the previous one.
  void SetInitPatch(Json patch) { init_patch_ = std::move(patch); }

 private:
  Reply Init(const Request& request);
  Reply RoomsInfo(const Request& request);
  Reply Hints(const Request& request);
  Reply GemPurchase(const Request& request);
  Reply FinishedMatch(const Request& request);
  Reply ConsumeSlot(const Request& request);
  Reply FailedRooms(const Request& request);

  Tokens& tokens_;
  OnlinePlayers& players_;
  RoomService& rooms_;
  const CatalogueServer& catalogue_;
  std::string room_address_;
  std::string signing_key_;
  Json init_patch_ = Json::object();
};

}  // namespace korvel::standin
