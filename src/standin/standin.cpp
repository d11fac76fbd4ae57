/*
 * Runs an HTTP listener and a WebSocket room service over one database, and lets a caller steer
 * both while they run. A request goes from the listener through the recorder and the faults to
 * Serve(), which has the router answer it inside a database transaction. Room events arrive on the
 * connections' own thread and reach the room service through InRooms(), in transactions too. The
 * StandIn methods that change or read server state enter the same transactions, while those for
 * faults, recording and season bundles go straight to their objects.
 */
#include "standin/standin.h"

#include <iostream>
#include <stdexcept>

#include "standin/account/account_server.h"
#include "standin/ads/ad_server.h"
#include "standin/campaign/campaign_server.h"
#include "standin/catalogue/catalogue_server.h"
#include "standin/clock.h"
#include "standin/crossy/season_bundles.h"
#include "standin/game/game_server.h"
#include "standin/http/faults.h"
#include "standin/http/listener.h"
#include "standin/http/recorder.h"
#include "standin/legacy/legacy_server.h"
#include "standin/rooms/room_service.h"
#include "standin/rooms/websocket_server.h"
#include "standin/storage/schema.h"

namespace korvel::standin {
namespace {

Json ParseObject(const std::string& text) {
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, malformed text parses to a discarded value, which is no object either. So
  // this one check turns away broken text, an empty string and valid JSON such as "[1]" alike.
  if (!json.is_object()) throw std::runtime_error("not a JSON object: " + text);
  return json;
}

constexpr char kRoomsPath[] = "/rooms";

// Only the connection cap and the unsent cap come from the options; the other limits keep the
// defaults of WebSocketLimits, such as 1 MiB for a message.
WebSocketLimits RoomLimits(const Options& options) {
  return {.max_connections = options.room_connection_cap,
          .max_unsent_bytes = options.room_unsent_cap};
}

}  // namespace

// The router and the servers are touched only inside a transaction, which is thus their lock too.
struct StandIn::Servers : WebSocketServer::Handler {
  // Members are built in the order of their declaration, and several depend on it: RoomAddress()
  // needs `connections` to have its port before `game` is built, and `campaign` takes
  // `legacy.daily`. Moving a member means checking both this list and the destruction order, which
  // is the reverse.
  explicit Servers(const Options& options)
      : database(options.data_dir / "standin.db"),
        router(options.application_id),
        catalogue(router),
        account(router, database, options, catalogue),
        online_players(database, account.accounts),
        rooms(database, account.tokens, online_players, options),
        connections(options.rooms_port, kRoomsPath, RoomLimits(options)),
        game(router, account.tokens, online_players, rooms, catalogue, RoomAddress(),
             options.store_signing_key),
        legacy(router, options),
        ads(router, options.ad_network_key),
        season_bundles(router),
        campaign(router, database, account.tokens, legacy.daily, options.camp_salt,
                 options.camp_label) {
    // `account` is built before `campaign`, so the check is handed over only here. It asks on each
    // call, so a campaign changed later counts.
    account.start.SetCampaignCheck([this] { return campaign.Runs(); });
    // The stored state is set up before either port is served, and the tables come first, so that
    // the steps after them find them in place.
    database.Transact([this] {
      CreateTables(database);
      campaign.CreateTables();
      account.gifts.AddDefault();
      rooms.Load();
    });
    // The rooms must know the connections before Start(), since the first event may come in on the
    // other thread right after it.
    rooms.Attach(connections);
    connections.Start(*this);
    // Requests may arrive as soon as the listener exists, so it comes after all that they use.
    listener.emplace(
        options,
        [this](const Request& request) {
          // Noted ahead of the faults, because a fault may keep the request from ever reaching
          // Serve().
          recorder.Note(request);
          return faults.Apply(request.path, [&] { return Serve(request); });
        },
        [this](const std::string& path) { return router.BodyLimit(path); });
  }

  std::string RoomAddress() const { return "127.0.0.1:" + std::to_string(connections.Port()); }

  // A failure ends here: it is logged and the event given up, so that no std::exception travels
  // back into the thread that serves every connection.
  void InRooms(const std::function<void()>& work) {
    try {
      database.Transact(work);
    } catch (const std::exception& failure) {
      std::cerr << "stand-in rooms: " + std::string(failure.what()) + "\n";
    }
  }

  void OnOpen(ConnectionId id) override {
    InRooms([&] { rooms.Open(id); });
  }
  void OnMessage(ConnectionId id, std::string text) override {
    InRooms([&] { rooms.Take(id, text); });
  }
  void OnClose(ConnectionId id) override {
    InRooms([&] { rooms.Closed(id); });
  }
  void OnTick() override {
    // Asked first, so that a tick with nothing due, about ten a second by default, opens no
    // transaction.
    if (rooms.IsDue()) InRooms([&] { rooms.Tick(); });
  }

  Reply Serve(const Request& request) {
    try {
      Reply reply;
      // The reply leaves only after Transact() has returned. If that throws, even after the router
      // has answered, the client gets kServerError instead.
      database.Transact([&] { reply = router.Answer(request); });
      return reply;
    } catch (const std::exception& failure) {
      std::cerr << "stand-in: " + std::string(failure.what()) + "\n";
      return {kServerError};
    }
  }

  Database database;
  Router router;
  CatalogueServer catalogue;
  AccountServer account;
  OnlinePlayers online_players;
  RoomService rooms;
  WebSocketServer connections;  // Stops before the rooms go.
  GameServer game;
  LegacyServer legacy;
  AdServer ads;
  SeasonBundleServer season_bundles;
  CampaignServer campaign;
  Recorder recorder;
  Faults faults;
  std::optional<Listener> listener;  // Last, so that it stops before the rest goes.
};

StandIn::StandIn(const Options& options) : servers_(std::make_unique<Servers>(options)) {}

// The season bundles are held outside `servers_`, so they don't go with it and have to be cleared
// by hand. This body runs while the servers are still up.
StandIn::~StandIn() { ClearSeasonBundles(); }

// The listener is an optional only so that it can be built late; the constructor of Servers fills
// it, so it is set here.
std::string StandIn::Origin() const { return servers_->listener->Origin(); }

std::string StandIn::RoomServiceAddress() const { return servers_->RoomAddress(); }

void StandIn::Answer(std::string path_prefix, Reply reply, int times) {
  servers_->faults.Add(std::move(path_prefix), {.reply = std::move(reply)}, times);
}

void StandIn::AnswerLate(std::string path_prefix, std::chrono::milliseconds delay, int times) {
  servers_->faults.Add(std::move(path_prefix), {.delay = delay}, times);
}

void StandIn::DropConnection(std::string path_prefix, int times) {
  // The empty reply takes the place of the router's, so the request is not served. AnswerLate()
  // and CutBodyShort() set no reply, and there it is.
  servers_->faults.Add(std::move(path_prefix), {.reply = Reply{}, .delivery = Delivery::kNothing},
                       times);
}

void StandIn::CutBodyShort(std::string path_prefix, int times) {
  servers_->faults.Add(std::move(path_prefix), {.delivery = Delivery::kHalfTheBody}, times);
}

void StandIn::FailAtRandom(unsigned seed, double share) {
  servers_->faults.FailAtRandom(seed, share);
}

void StandIn::SetSeasonBundle(int season, const std::string& name, const std::string& hash,
                              const std::string& crc, std::string bytes) {
  // The qualifier is needed: inside the class the plain name would find this member, which takes
  // other arguments, and not the namespace's function.
  standin::SetSeasonBundle(season, {name, hash, crc}, std::move(bytes));
}

void StandIn::ClearFaults() {
  ClearSeasonBundles();
  // The faults go before the held replies are let out, so a client that gets its late reply and
  // asks again at once is not delayed by the same fault.
  servers_->faults.Clear();
  servers_->listener->ReleaseHeldReplies();
}

void StandIn::RecordRequests() { servers_->recorder.Start(); }

std::vector<Request> StandIn::Requests(std::string_view path_prefix) const {
  return servers_->recorder.Under(path_prefix);
}

void StandIn::PatchStartReply(const std::string& json) {
  // The text is parsed before SetPatch() is entered, so bad JSON leaves the earlier patch in
  // place.
  servers_->database.Transact([&] { servers_->account.start.SetPatch(ParseObject(json)); });
}

std::string StandIn::Serve(const std::string& path, std::string bytes, std::string content_type) {
  const Reply reply{kOk, std::move(bytes), {{"Content-Type", std::move(content_type)}}};
  // The route keeps its own copy of the reply, which thus outlives this call, and hands out a copy
  // for each GET.
  servers_->database.Transact(
      [&] { servers_->router.Open("GET", path, [reply](const Request&) { return reply; }); });
  return Origin() + path;
}

std::string StandIn::LastMailedCode(const std::string& email_address) const {
  std::string code;
  // The result is copied out while the transaction holds, as in the other getters below, so the
  // caller keeps nothing that points into the servers.
  servers_->database.Transact(
      [&] { code = servers_->account.mailed_codes.LastMailedTo(email_address); });
  return code;
}

void StandIn::ExpireMailedCodes() {
  servers_->database.Transact([&] { servers_->account.mailed_codes.ExpireAll(); });
}

void StandIn::ExpireToken(const std::string& token) {
  servers_->database.Transact([&] { servers_->account.tokens.Expire(token); });
}

void StandIn::SetTokenLifetime(std::chrono::seconds lifetime) {
  servers_->database.Transact([&] { servers_->account.tokens.SetLifetime(lifetime); });
}

void StandIn::AddGiftCode(const std::string& code, int coins, const std::string& message,
                          const std::string& app_version) {
  servers_->database.Transact(
      [&] { servers_->account.gifts.Add(code, coins, message, app_version); });
}

void StandIn::SetDiscount(int percent, std::chrono::seconds lasting) {
  // The sale's end is stored as a point in time, in seconds: a `lasting` of five minutes converts
  // to 300 and is added to the present time.
  servers_->database.Transact(
      [&] { servers_->catalogue.SetDiscount(percent, UtcNow() + lasting.count()); });
}

void StandIn::SetCatalogue(const std::string& json) {
  servers_->database.Transact([&] { servers_->catalogue.Set(ParseObject(json)); });
}

void StandIn::SetDailyChallenge(const std::string& json) {
  // Empty text leaves `day` unset, which means the clock's day, whereas "{}" is a day given. Bad
  // JSON throws before a transaction is opened.
  std::optional<Json> day;
  if (!json.empty()) day = ParseObject(json);
  servers_->database.Transact([&] { servers_->legacy.daily.SetDay(std::move(day)); });
}

void StandIn::SetCampaign(const std::string& json) {
  servers_->database.Transact([&] { servers_->campaign.SetCampaign(ParseObject(json)); });
}

void StandIn::SetCampaignDay(const std::string& json) {
  std::optional<Json> day;
  if (!json.empty()) day = ParseObject(json);
  servers_->database.Transact([&] { servers_->campaign.SetDay(std::move(day)); });
}

std::vector<std::string> StandIn::CampaignScores(const std::string& account_id) const {
  std::vector<std::string> scores;
  servers_->database.Transact([&] {
    // Columns are read by position, so the SELECT list and the Text() calls must change together.
    // Challenge 7, step 2, score 340 gives "7/2=340".
    for (const Row& row : servers_->database.Run(
             "SELECT challenge, step, score FROM campaign_scores WHERE account = ? "
             "ORDER BY challenge, step",
             {account_id})) {
      scores.push_back(row.Text(0) + "/" + row.Text(1) + "=" + row.Text(2));
    }
  });
  return scores;
}

void StandIn::ClearCampaignScores() {
  // Without a WHERE, this empties the table for all accounts.
  servers_->database.Transact([&] { servers_->database.Run("DELETE FROM campaign_scores"); });
}

int StandIn::KickFromRoom(const std::string& account_id, int reason) {
  int reached = 0;
  servers_->database.Transact([&] { reached = servers_->rooms.Kick(account_id, reason); });
  return reached;
}

int StandIn::ForceUpdate(const std::string& account_id) {
  int reached = 0;
  servers_->database.Transact([&] { reached = servers_->rooms.ForceUpdate(account_id); });
  return reached;
}

int StandIn::DropRoomConnections(const std::string& account_id) {
  int reached = 0;
  servers_->database.Transact([&] { reached = servers_->rooms.DropConnections(account_id); });
  return reached;
}

bool StandIn::RemoveRoom(const std::string& room_id) {
  bool removed = false;
  servers_->database.Transact([&] { removed = servers_->rooms.Remove(room_id); });
  return removed;
}

void StandIn::SetHousePlayerDelay(std::chrono::milliseconds delay) {
  servers_->database.Transact([&] { servers_->rooms.SetHousePlayerDelay(delay); });
}

void StandIn::SetMatchDeadline(std::chrono::milliseconds deadline) {
  servers_->database.Transact([&] { servers_->rooms.SetMatchDeadline(deadline); });
}

void StandIn::PatchInitReply(const std::string& json) {
  servers_->database.Transact([&] { servers_->game.SetInitPatch(ParseObject(json)); });
}

OnlineStanding StandIn::Standing(const std::string& account_id) const {
  OnlineStanding standing;
  servers_->database.Transact([&] {
    // The names bind by position, level first, while OnlineStanding starts with the gems. Level 3,
    // xp 40 and 12 gems become {12, 3, 40}; its fields are all ints, so the compiler would not
    // notice a mix-up.
    const auto& [level, xp, gems] = servers_->online_players.Get(account_id).standing;
    standing = {gems, level, xp};
  });
  return standing;
}

}  // namespace korvel::standin
