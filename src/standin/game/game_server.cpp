/*
 * Serves the online game's HTTP side: the start reply, room backups, paid hints, gem purchases and
 * the rounds of finished matches. Each handler written here authenticates the request first and
 * uses the resulting account for its lookups. Hints and GemPurchase follow one pattern: load the
 * player, change gems or hint count, save, and reply with the new balance. Bad input is thrown as
 * a Refusal before anything is saved.
 */
#include "standin/game/game_server.h"

#include <charconv>
#include <limits>

#include "standin/client_json.h"
#include "standin/http/request.h"
#include "standin/rooms/match_rules.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

namespace rules = match_rules;

constexpr char kBase[] = "/game/";
constexpr int kFinishedListed = 10;
constexpr size_t kMostRoomsAsked = 50;
// The event's own clause of the lobby's filter: rooms of the same game only.
constexpr char kMatchMakeQuery[] = "C3 = '{0}'";
constexpr size_t kLongestOrderId = 128;

// The numbers are sent to the game as "state", so they must not be renumbered.
enum HintState { kSuccess = 0, kNotEnoughGem = 1, kLastHintIsLess = 2 };

// Keeps the fraction of a second, unlike UtcNow().
double UtcSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Json LevelInfo(int level) {
  return {
      {"level", level}, {"max_xp", rules::LevelMaxXp(level)}, {"prize", rules::LevelPrize(level)}};
}

Json OnlineProfile(const OnlinePlayer& player) {
  const auto& [level, xp, gems] = player.standing;
  // The five counters are sent by position, w[0] as "w3" up to w[4] as "w7", so their stored order
  // matters.
  const auto& w = player.words;
  return {{"nickname", player.nickname},
          {"xp", xp},
          {"new_max_xp", rules::LevelMaxXp(level)},
          {"pic_id", player.pic_id},
          {"win_games", player.win_games},
          {"draw_games", player.draw_games},
          {"lose_games", player.lose_games},
          {"all_games", player.all_games},
          {"total_rate", 0},
          {"weekly_rate", 0},
          {"monthly_rate", 0},
          {"level", level},
          {"gem", gems},
          {"levelSeed", 0},
          {"game_stats", {{"w3", w[0]}, {"w4", w[1]}, {"w5", w[2]}, {"w6", w[3]}, {"w7", w[4]}}},
          {"max_change_nick", rules::kNicknameChanges}};
}

Json ActiveEvent(double now) {
  const Json event = EventInfo(rules::kEventTitle, rules::kEventDescription);
  // Counted from the moment of the request, so the end moves on with every start reply.
  const double end = now + std::chrono::duration<double>(rules::kEventRuns).count();
  return {{"title", event["title"]},
          {"description", event["description"]},
          {"end_timestamp", end},
          {"match_make",
           {{"query", kMatchMakeQuery},
            {"parameters", Json::array({"C3"})},
            {"room_ttl", rules::kRoomTtlMs}}},
          {"room_config", event["room_config"]}};
}

// The ids of a list record, {"SerializableList":[…]}.
std::vector<std::string> ListedIds(const Request& request, const std::string& field) {
  // {"SerializableList":["a","b"]} gives a and b, and an empty list gives no ids. Malformed or too
  // deeply nested JSON arrives as a discarded value and fails the object check below.
  const Json list = ParseClientJson(RequiredField(request, field));
  if (!list.is_object() || !list.contains("SerializableList") ||
      !list["SerializableList"].is_array()) {
    throw Refusal{kUnprocessable, "not a list: " + field};
  }
  std::vector<std::string> ids;
  for (const Json& id : list["SerializableList"]) {
    if (!id.is_string()) throw Refusal{kUnprocessable, "not a list of texts: " + field};
    ids.push_back(id);
  }
  return ids;
}

}  // namespace

// The services are held by reference and the handlers by pointer to this object, so all of them
// must live as long as the router may call them.
GameServer::GameServer(Router& router, Tokens& tokens, OnlinePlayers& players, RoomService& rooms,
                       const CatalogueServer& catalogue, std::string room_address,
                       std::string signing_key)
    : tokens_(tokens),
      players_(players),
      rooms_(rooms),
      catalogue_(catalogue),
      room_address_(std::move(room_address)),
      signing_key_(std::move(signing_key)) {
  const std::string base = kBase;
  router.Get(base + "accounts/token/refresh", std::bind_front(&Tokens::Refresh, &tokens));
  router.Get(base + "init", std::bind_front(&GameServer::Init, this));
  router.Post(base + "rooms/info", std::bind_front(&GameServer::RoomsInfo, this));
  router.Post(base + "accounts/hints", std::bind_front(&GameServer::Hints, this));
  router.Post(base + "accounts/gems/purchase", std::bind_front(&GameServer::GemPurchase, this));
  router.Get(base + "matches/finished/*", std::bind_front(&GameServer::FinishedMatch, this));
  router.Post(base + "slots/consume/*", std::bind_front(&GameServer::ConsumeSlot, this));
  // The game writes this address with a slash too many, and so it is served.
  router.Post(base + "/rooms/failed", std::bind_front(&GameServer::FailedRooms, this));
  router.Get(base + "messages", [this](const Request& request) {
    tokens_.Authenticate(request);
    return JsonReply({{"messages", Json::array()}});
  });
}

Reply GameServer::Init(const Request& request) {
  const std::string account = tokens_.Authenticate(request);
  const OnlinePlayer player = players_.Get(account);
  const double now = UtcSeconds();
  Json levels = Json::array();
  // Includes the player's current level, so a player at the first level gets one entry.
  for (int level = rules::kFirstLevel; level <= player.standing.level; ++level) {
    levels.push_back(LevelInfo(level));
  }
  Json reply = {{"sv", catalogue_.Version()},
                {"cur_rooms", rooms_.CurrentRooms(account)},
                {"finished_matches", players_.Finished(account, kFinishedListed)},
                {"active_events", Json::array({ActiveEvent(now)})},
                {"online_profile", OnlineProfile(player)},
                {"extra_slot", nullptr},
                {"expire",
                 {{"is_expired", false},
                  {"is_force_expired", false},
                  {"is_total_force_expired", false},
                  {"message", ""}}},
                {"config", {{"chat_enabled", true}}},
                {"room_service",
                 {{"master_server_address", room_address_},
                  {"plugin_name", RoomService::kPluginName},
                  {"lobby_type", 0}}},
                {"utc_timestamp", now},
                {"max_games", rules::kMaxGames},
                {"max_allowd_room", rules::kMaxRooms},
                {"slot_price", rules::kSlotPrice},
                {"banned", false},
                {"is_local", true},
                {"last_hint", player.last_hint},
                {"hint_price", rules::kHintPrice},
                {"down_time", {{"is_alert", false}, {"message", ""}}},
                {"old_level_xps", levels},
                {"message", nullptr},
                {"GetSocketRoomInfo", true},
                {"side_event", nullptr},
                {"i", ""},
                {"lo", Json::array()}};
  // Applied to the finished reply, so the patch can replace any key. A null in it removes the key
  // instead of sending null.
  reply.merge_patch(init_patch_);
  return JsonReply(reply);
}

Reply GameServer::RoomsInfo(const Request& request) {
  const std::string account = tokens_.Authenticate(request);
  std::vector<std::string> ids = ListedIds(request, "room_ids");
  // Ids past the limit are dropped without an error, and the reply covers only the first ones.
  if (ids.size() > kMostRoomsAsked) ids.resize(kMostRoomsAsked);
  return JsonReply(rooms_.Backups(account, ids));
}

// The game counts the hints it has taken; those beyond the ones delivered cost gems, as far as
// the gems go.
Reply GameServer::Hints(const Request& request) {
  const std::string account = tokens_.Authenticate(request);
  // The count comes from the query string, not the body.
  const std::vector<std::string> values = ValuesOf(request.query, "hint");
  std::int64_t count = -1;
  const std::string text = values.empty() ? "" : values.front();
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // Rejects an empty text, trailing characters, a number out of range and a negative one.
  if (error != std::errc() || end != text.data() + text.size() || count < 0) {
    throw Refusal{kUnprocessable, "not a hint count"};
  }
  OnlinePlayer player = players_.Get(account);
  HintState state = kSuccess;
  // A count below the stored one changes nothing; the reply carries the stored count.
  if (count < player.last_hint) {
    state = kLastHintIsLess;
  } else {
    const std::int64_t wanted = count - player.last_hint;
    // Whole division limits the hints to what the gems can pay for, so the balance cannot fall
    // below zero. With 10 hints stored, a count of 13 and gems for two, 2 are delivered, the
    // stored count becomes 12 and the state is kNotEnoughGem. Sending a count equal to the stored
    // one costs nothing.
    const std::int64_t delivered =
        std::min<std::int64_t>(wanted, player.standing.gems / rules::kHintPrice);
    player.standing.gems -= static_cast<int>(delivered * rules::kHintPrice);
    player.last_hint += static_cast<int>(delivered);
    if (delivered < wanted) state = kNotEnoughGem;
    players_.Save(player);
  }
  return JsonReply({{"last_hint", player.last_hint},
                    {"gem", player.standing.gems},
                    {"delivery_tag", count},
                    {"state", state}});
}

// A paid order of a gem pack, which the game reports once it has credited it, and again until
// this reply reaches it. The pack's gems are booked to the account once per order, and only for an
// order that the store signed.
Reply GameServer::GemPurchase(const Request& request) {
  const std::string account = tokens_.Authenticate(request);
  const std::string order_id = RequiredField(request, "order_id");
  if (order_id.size() > kLongestOrderId) throw Refusal{kUnprocessable, "not an order id"};
  const std::string sku = RequiredField(request, "sku");
  // The signature covers the order id and the sku together, so it holds for that order of that
  // pack only. Without a signing key every order is refused.
  if (signing_key_.empty() ||
      !SameSecret(request.Field("signature"), HmacSha256(signing_key_, order_id + "\n" + sku))) {
    throw Refusal{kUnprocessable, "an order the store did not sign"};
  }
  const std::optional<std::string> booked = players_.GemOrderAccount(order_id);
  // An order belongs to the account that first reported it.
  if (booked && *booked != account) {
    throw Refusal{kUnprocessable, "an order of another account"};
  }
  OnlinePlayer player = players_.Get(account);
  // A repeated report skips the booking and gets the current balance, which may have changed since
  // the first reply.
  if (!booked) {
    const int gems = catalogue_.GemsOf(sku);
    // Checked before the order is stored, so a refused sku leaves no booked order behind.
    if (gems < 1) throw Refusal{kUnprocessable, "not a gem pack"};
    players_.AddGemOrder(order_id, account, gems);
    // The sum is taken in 64 bits and capped at the largest int, as adding two ints could
    // overflow.
    player.standing.gems = static_cast<int>(std::min<std::int64_t>(
        std::int64_t{player.standing.gems} + gems, std::numeric_limits<int>::max()));
    players_.Save(player);
  }
  return JsonReply({{"gem", player.standing.gems}});
}

Reply GameServer::FinishedMatch(const Request& request) {
  const std::string account = tokens_.Authenticate(request);
  // The lookup takes the account as well as the match id, and an empty result is answered as not
  // found.
  const std::optional<Json> rounds = players_.Rounds(PathArgument(request), account);
  if (!rounds) throw Refusal{kNotFound, "no such finished match"};
  return JsonReply({{"rounds_logs", *rounds}});
}

// Extra slots are never sold here, so there is none to spend.
Reply GameServer::ConsumeSlot(const Request& request) {
  tokens_.Authenticate(request);
  return JsonReply({{"status", false}});
}

// A room the game held is gone from the room service. Its running rooms come from there, so
// there is nothing to mend; the report is taken.
Reply GameServer::FailedRooms(const Request& request) {
  tokens_.Authenticate(request);
  // The ids are not used; the call is there to refuse a malformed list.
  ListedIds(request, "room_ids");
  return {kOk, "ok", {{"Content-Type", "text/plain"}}};
}

}  // namespace korvel::standin
