#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel::standin {

struct Options {
  std::filesystem::path data_dir{};  // Holds standin.db; created when missing.
  std::string application_id{};
  std::string hash_placeholder{};
  std::string proof_salt{};   // The game's LocalMessage setting.
  std::string backup_salt{};  // The game's ShowLoading setting.
  std::string dc_label{};     // The game's DcLabel setting.
  std::string crossy_name{};  // The game's CrossyName setting.
  std::string camp_salt{};    // The game's MenuName setting: the salt of a campaign score's proof.
  std::string camp_label{};   // The game's CampLabel setting.
  // The crossword's designs are enciphered as the game deciphers them: its MusicalName, SaltK and
  // VIK settings.
  std::string crossy_password{};
  std::string cipher_salt{};
  std::string cipher_iv{};
  std::string ad_network_key{};     // The game's AdNetworkKey setting.
  std::string store_signing_key{};  // The game's StoreSigningKey setting.
  int port = 0;                     // 0 takes a free one.
  // PEM files. With them the stand-in speaks https.
  std::filesystem::path tls_cert_file{};
  std::filesystem::path tls_key_file{};
  // The room service, on a port of its own; 0 takes a free one.
  int rooms_port = 0;
  // A house player joins a room that has waited that long for its opponent; 0 for never.
  std::chrono::milliseconds house_player_delay{0};
  // A match that nobody moves on for that long ends.
  std::chrono::milliseconds match_deadline{std::chrono::hours(24)};
  int room_connection_cap = 1000;
  // How many rooms one account may create within a span, kept across restarts.
  int room_quota = 120;
  std::chrono::milliseconds room_quota_span{std::chrono::hours(1)};
  size_t room_unsent_cap = 4 << 20;  // Bytes; a room client that reads none of them is cut off.
};

// Names and values; a name may repeat.
using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Request {
  // The first value of that name, or "". Header names match in any case.
  std::string Header(std::string_view name) const;
  std::string Field(std::string_view name) const;

  std::string method;
  std::string path;  // As sent: still percent-encoded, without the query.
  Pairs headers;
  Pairs query;   // Decoded, in the order sent.
  Pairs fields;  // The form of a POST or the query of a GET; decoded, in the order sent.
  std::string body;
};

struct Reply {
  int status = 200;
  std::string body{};
  Pairs headers{};  // The content type is JSON unless one is given here.
};

// What the game server holds of an online player.
struct OnlineStanding {
  int gems = 0;
  int level = 0;
  int xp = 0;  // Within the level.
};

// The game's servers, all on one loopback port, and the room service on another. Every member may
// be called from any thread. It serves 16 requests at a time and lets 64 more wait; it answers any
// beyond them with 503 at once. A request's body may hold 4 MB, a backup's 1 MB; a larger one gets
// 413. The room service serves all its connections on one thread.
class StandIn {
 public:
  static constexpr int kUntilCleared = -1;

  // Listens from here on. Throws std::runtime_error when it cannot.
  explicit StandIn(const Options& options);
  ~StandIn();

  // For example "http://127.0.0.1:40123".
  std::string Origin() const;
  // For example "127.0.0.1:40124", as the online mode's init reply names it.
  std::string RoomServiceAddress() const;

  // Everything below is for tests.

  // Faults strike the next `times` requests whose path starts with `path_prefix`. Where several
  // match, the one added first goes first, so they can be queued.
  void Answer(std::string path_prefix, Reply reply, int times = kUntilCleared);
  // Serves the request at once and holds its reply back for `delay`, or until ClearFaults(). The
  // reply waits without a thread. Only so many wait at a time (hundreds), and any beyond them go
  // at once.
  void AnswerLate(std::string path_prefix, std::chrono::milliseconds delay,
                  int times = kUntilCleared);
  // Closes the connection without serving the request. A client may send it again by itself.
  void DropConnection(std::string path_prefix, int times = kUntilCleared);
  // Serves the request and closes the connection half way through the reply's body.
  void CutBodyShort(std::string path_prefix, int times = kUntilCleared);
  // Gives that share (0 to 1) of all requests a server error, a broken body or a dropped
  // connection. The same seed fails the same requests of a sequence.
  void FailAtRandom(unsigned seed, double share);
  void ClearFaults();

  // Nothing is recorded before this call, which also forgets what was recorded so far.
  void RecordRequests();
  // In order of arrival, those struck by a fault included.
  std::vector<Request> Requests(std::string_view path_prefix = "") const;

  // A JSON merge patch (RFC 7386) for every later start reply; it replaces the previous patch.
  void PatchStartReply(const std::string& json);
  // Serves `bytes` to any GET of `path`, such as "/pictures/news.png". Returns the full address.
  std::string Serve(const std::string& path, std::string bytes,
                    std::string content_type = "image/png");

  // The crossword reply of `season` names a bundle of that name, version and CRC, and the bundle
  // route serves `bytes` under the name, broken or not, until ClearFaults().
  void SetSeasonBundle(int season, const std::string& name, const std::string& hash,
                       const std::string& crc, std::string bytes);

  // "" when none was mailed since this stand-in started.
  std::string LastMailedCode(const std::string& email_address) const;
  void ExpireMailedCodes();
  // The token gets 401 from now on, except from the refresh routes, which renew it.
  void ExpireToken(const std::string& token);
  // How long the tokens issued from now on last; 30 days unless set. One of 0 is expired at once.
  void SetTokenLifetime(std::chrono::seconds lifetime);
  // Each account may redeem it once. With `app_version`, other versions of the game are refused.
  void AddGiftCode(const std::string& code, int coins, const std::string& message = "",
                   const std::string& app_version = "");
  // The catalogue reply as a JSON object. Its StoreVersion becomes the version that the start reply
  // requires, and Timestamp is the current time unless given.
  void SetCatalogue(const std::string& json);
  // Puts every coin and gem pack of the catalogue on sale at `percent` off for `lasting` from now,
  // as a new version of it; 0 takes the sale off.
  void SetDiscount(int percent, std::chrono::seconds lasting);
  // The day of the daily challenge, as a JSON object, for every later request; "" for the day of
  // the clock.
  void SetDailyChallenge(const std::string& json);
  // A JSON merge patch over the campaign for every later request ("{}" for the default one; an
  // "Id" of "" for none), and the campaign's day as a JSON object ("" for the day of the clock).
  void SetCampaign(const std::string& json);
  void SetCampaignDay(const std::string& json);
  // The scores booked for the account: one row per step, as "challenge/step=score".
  std::vector<std::string> CampaignScores(const std::string& account_id) const;
  void ClearCampaignScores();

  // The room service. Those that name an account return how many of its connections they reached.
  // Tells the account's connections that are in a room that its server side removes them from it.
  int KickFromRoom(const std::string& account_id, int reason);
  // Tells the account's connections that are in a room to update the game.
  int ForceUpdate(const std::string& account_id);
  // Closes the account's connections to the room service at once, without a word.
  int DropRoomConnections(const std::string& account_id);
  // The room goes with its match, unfinished. False when there is no such running room.
  bool RemoveRoom(const std::string& room_id);
  // For rooms old and new; 0 for no house players.
  void SetHousePlayerDelay(std::chrono::milliseconds delay);
  // For matches old and new, counted from their last change.
  void SetMatchDeadline(std::chrono::milliseconds deadline);
  // A JSON merge patch for every later init reply of the online mode; it replaces the previous one.
  void PatchInitReply(const std::string& json);
  OnlineStanding Standing(const std::string& account_id) const;

 private:
  struct Servers;
  std::unique_ptr<Servers> servers_;
};

}  // namespace korvel::standin
