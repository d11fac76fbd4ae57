/*
 * Serves a timed word campaign over HTTP: a player fetches its state, registers a phone number,
 * sends the words found in a step and reads the leaderboard. The daily challenge's script gains an
 * extra order that hands out the day's steps. Campaign() and Today() work out the campaign and the
 * day afresh on each call, so the handlers agree on both without a timer. Points are counted here
 * from the words sent and kept in the database, whose tables have to exist before a handler
 * queries them.
 */
#include "standin/campaign/campaign_server.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "standin/clock.h"
#include "standin/legacy/daily_challenge.h"
#include "standin/legacy/step_pool.h"
#include "standin/text.h"

namespace korvel::standin {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kRunsFor = 30 * kDay;
// Part of the leaderboard's path as well as the default "Id". The path is fixed at construction,
// so a patched "Id" changes the campaign but not the route.
constexpr char kId[] = "nowruz-garden";
// Both bounds are allowed lengths.
constexpr size_t kShortestPhone = 11, kLongestPhone = 15;
constexpr int kLeaders = 50;
// The lengths that score, and how much.
constexpr std::pair<int, int> kWordScores[] = {{2, 10}, {3, 20}, {4, 30},
                                               {5, 45}, {6, 60}, {7, 80}};
// Named by what they show; the game downloads each of them.
constexpr std::pair<const char*, const char*> kPictures[] = {
    {"MBU", "banner"},     {"SBU", "billboard"}, {"BIU", "cup"},  {"DMBU", "days"},
    {"IBU", "background"}, {"PU", "plate"},      {"TU", "table"},
};

std::string Picture(const std::string& name) {
  // A file that cannot be opened gives an empty string, not an exception.
  std::ifstream file(std::filesystem::path(KORVEL_CAMPAIGN_PICTURES) / (name + ".png"),
                     std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Day 0 gives "1970-01-01" and day 19723 gives "2024-01-01". The zero padding makes text order the
// same as date order, which Init's ORDER BY relies on.
std::string GregorianDate(std::int64_t days_since_1970) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days_since_1970}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// Builds the word part of the score's proof: "ab" and "cd" give "ab,cd". Order and repeats count,
// and a word that is not a string throws, so Score checks the types first.
std::string Joined(const Json& words) {
  std::string joined;
  for (const Json& word : words) {
    if (!joined.empty()) joined += ',';
    joined += word.get<std::string>();
  }
  return joined;
}

// Accepts ASCII digits only; Persian digits and the empty text fail.
bool IsDigits(const std::string& text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

CampaignServer::CampaignServer(Router& router, Database& database, Tokens& tokens,
                               DailyChallenge& daily, std::string proof_salt, std::string label)
    : database_(database),
      tokens_(tokens),
      proof_salt_(std::move(proof_salt)),
      label_(std::move(label)),
      started_at_(UtcNow()) {
  // The handlers keep a pointer to this object, so it must stay where it is for as long as the
  // router may call them.
  router.Post("/camp/api/init", std::bind_front(&CampaignServer::Init, this));
  router.Post("/camp/api/register", std::bind_front(&CampaignServer::Register, this));
  router.Post("/camp/api/score", std::bind_front(&CampaignServer::Score, this));
  router.Get(std::string("/camp/lb/events/") + kId + "/leader_board",
             std::bind_front(&CampaignServer::Leaderboard, this));
  daily.AddOrder("getCmp", [this](const Request& request) { return Steps(request); });
  // Each picture is read once, here, and its reply is copied into the handler; a file changed
  // later is not seen until the next start.
  for (const auto& [field, name] : kPictures) {
    const Reply reply{kOk, Picture(name), {{"Content-Type", "image/png"}}};
    router.Open("GET", kPicturesPath + std::string(name) + ".png",
                [reply](const Request&) { return reply; });
  }
}

void CampaignServer::CreateTables() {
  // The two keys together allow one number per account and one account per number.
  database_.Run(R"(CREATE TABLE IF NOT EXISTS campaign_players(
                     account TEXT PRIMARY KEY,
                     phone TEXT NOT NULL UNIQUE) WITHOUT ROWID)");
  // The primary key lets a step be booked once per account, campaign and day.
  database_.Run(R"(CREATE TABLE IF NOT EXISTS campaign_scores(
                     account TEXT,
                     campaign TEXT,
                     challenge INTEGER,
                     step INTEGER,
                     date TEXT NOT NULL,
                     score INTEGER NOT NULL,
                     PRIMARY KEY(account, campaign, challenge, step)) WITHOUT ROWID)");
}

Json CampaignServer::Campaign() const {
  Json scores = Json::array();
  for (const auto& [length, points] : kWordScores)
    scores.push_back({{"WL", length}, {"Sc", points}});
  // The start lies a day before the server's own, so the default campaign is already running at
  // the first request.
  Json campaign = {
      {"Id", kId},
      {"STS", started_at_ - kDay},
      {"ETS", started_at_ + kRunsFor},
      {"Btn", "باغ نوروز"},
      {"Ti", "رویداد باغ نوروز"},
      {"Desc", "هر روز دو مرحله با زمان محدود؛ هر کلمه بلندتر امتیاز بیشتر دارد."},
      {"CampUrl", ""},
      {"CBL", ""},
      {"EBT", ""},
      {"EBU", ""},
      {"MBL", ""},
      {"WS", scores},
      {"SI", {{"DS", 90}, {"HL", 3}, {"HP", 20}}},
  };
  // Applied last, so the patch wins. Objects merge key by key, arrays are replaced whole and a
  // null removes its key: {"SI": {"HL": 5}} leaves "DS" and "HP" as they were.
  campaign.merge_patch(patch_);
  return campaign;
}

bool CampaignServer::Runs() const {
  // The start belongs to the campaign and the end does not. With an empty "Id" the times are not
  // read; otherwise both must be present as numbers.
  const Json campaign = Campaign();
  const std::int64_t now = UtcNow();
  return !campaign.value("Id", "").empty() && campaign["STS"].get<double>() <= now &&
         now < campaign["ETS"].get<double>();
}

Json CampaignServer::DayOf(std::int64_t tehran_time) {
  // The whole division drops the time of day, and all the rest follows from the day number alone,
  // so a restart gives the same steps. With a pool of 100, day 20000 takes entries 100003 % 100 =
  // 3 and 100020 % 100 = 20. The pool must not be empty.
  const std::int64_t day = tehran_time / kDay;
  const Json& pool = StepPool();
  Json steps = Json::array();
  // Another walk through the pool than the daily challenge's, so that the two differ.
  for (int step = 0; step < kStepsADay; ++step)
    steps.push_back(pool[(day * 5 + step * 17 + 3) % pool.size()]);
  return {{"Id", day},
          {"Date", GregorianDate(day)},
          {"D", {{"Data", steps}}},
          {"Ts", day * kDay},
          {"stps", Json::array()}};
}

// A set day holds for every handler and needs the "Id", "Date" and "D"/"Data" that Score reads.
// Otherwise the day changes at Tehran's midnight.
Json CampaignServer::Today() const { return day_ ? *day_ : DayOf(TehranTime(UtcNow())); }

Reply CampaignServer::Init(const Request& request) {
  const std::string account = tokens_.Authenticate(request);
  const auto player =
      database_.First("SELECT phone FROM campaign_players WHERE account = ?", {account});
  Json campaign = Campaign();
  // Without a campaign the reply still goes out, but with neither picture addresses nor history.
  if (!campaign.value("Id", "").empty()) {
    for (const auto& [field, name] : kPictures) {
      // The address repeats the host name that the client itself used, so the pictures are fetched
      // the way this request came.
      campaign[field] = request.Header("Host").empty()
                            ? std::string()
                            : "http://" + request.Header("Host") + kPicturesPath + name + ".png";
    }
    Json history = Json::array();
    // One entry per day played, oldest first, with the points of that day's steps added up.
    for (const Row& row : database_.Run(
             "SELECT date, SUM(score) FROM campaign_scores WHERE account = ? AND campaign = ? "
             "GROUP BY date ORDER BY date",
             {account, campaign["Id"].get<std::string>()})) {
      history.push_back({{"TS", row.Number(1)}, {"CHD", row.Text(0)}});
    }
    campaign["SH"] = history;
  }
  // "PhNm" stays empty until the account has registered, and "LTO" is the same 12600 seconds that
  // TehranTime adds.
  return JsonReply({{"PhNm", player ? player->Text(0) : ""},
                    {"Nn", "بازیکن " + account.substr(0, 4)},
                    {"PI", "3"},
                    {"UN", UtcNow()},
                    {"LTO", 3 * 3600 + 1800},
                    {"MCN", 2},
                    {"Exp", 0},
                    {"Camp", campaign}});
}

Reply CampaignServer::Register(const Request& request) {
  const std::string account = tokens_.Authenticate(request);
  const std::string phone = RequiredField(request, "ph");
  if (!IsDigits(phone) || phone.size() < kShortestPhone || phone.size() > kLongestPhone)
    throw Refusal{kUnprocessable, "not a phone number"};
  // This lookup has to come before the write: INSERT OR REPLACE would otherwise delete the other
  // account's row to keep the number unique. The holder itself passes, so sending the same number
  // again succeeds.
  const auto holder =
      database_.First("SELECT account FROM campaign_players WHERE phone = ?", {phone});
  if (holder && holder->Text(0) != account) throw Refusal{Status(409), "number taken"};
  // An account that sends a new number gives up its old one.
  database_.Run("INSERT OR REPLACE INTO campaign_players(account, phone) VALUES(?, ?)",
                {account, phone});
  return {kOk, "ok", {{"Content-Type", "text/plain"}}};
}

// A word counts once, and only when it is among the step's answers. Answers of three and four
// letters with the first one repeated give 20 + 30 = 50; lengths outside the table add nothing.
int CampaignServer::PointsOf(const Json& words, const Json& step) const {
  std::vector<std::string> counted;
  int points = 0;
  for (const Json& word : words) {
    const std::string text = word.get<std::string>();
    const bool answer = std::ranges::count(step["Words"], Json(text)) > 0;
    if (!answer || std::ranges::count(counted, text) > 0) continue;
    counted.push_back(text);
    for (const auto& [length, score] : kWordScores) {
      if (LetterCount(text) == length) points += score;
    }
  }
  return points;
}

Reply CampaignServer::Score(const Request& request) {
  const std::string account = tokens_.Authenticate(request);
  const std::string dt = RequiredField(request, "dt");
  const Json sent = Json::parse(dt, nullptr, /*allow_exceptions=*/false);
  // Malformed JSON comes back as a discarded value, which is no object. Each contains() must
  // precede its lookup, since operator[] on a const value does not handle a missing key.
  if (!sent.is_object() || !sent.contains("cid") || !sent["cid"].is_string() ||
      !sent.contains("chid") || !sent["chid"].is_number_integer() || !sent.contains("chd") ||
      !sent["chd"].is_string() || !sent.contains("wl") || !sent["wl"].is_array() ||
      !sent.contains("sid") || !sent["sid"].is_number_integer() ||
      !std::ranges::all_of(sent["wl"], [](const Json& word) { return word.is_string(); })) {
    throw Refusal{kUnprocessable, "not a score"};
  }
  const std::string cid = sent["cid"], chd = sent["chd"];
  const std::int64_t chid = sent["chid"], sid = sent["sid"];
  // The parts are joined without separators, in this order: "c", "d", 7, 1 and the words "ab",
  // "cd" give "cd71ab,cd" followed by the salt. The client's "chd" serves only here; the stored
  // date is the server's.
  const std::string proof = Md5(cid + chd + std::to_string(chid) + std::to_string(sid) +
                                Joined(sent["wl"]) + proof_salt_);
  if (request.Field("ha") != proof) throw Refusal{kUnprocessable, "wrong proof"};
  if (cid != Campaign().value("Id", "")) throw Refusal{kNotFound, "no such campaign"};

  // A step already booked answers as it did the first time, whenever it is sent again.
  const auto booked = database_.First(
      "SELECT score, date FROM campaign_scores WHERE account = ? AND campaign = ? AND challenge = "
      "? "
      "AND step = ?",
      {account, cid, chid, sid});
  // Must stay ahead of the day check and the INSERT: a resend after midnight would be refused, and
  // one on the same day would break the primary key.
  if (booked) return JsonReply({{"Sts", booked->Number(0)}, {"CDt", booked->Text(1)}});

  const Json today = Today();
  if (!Runs() || chid != today["Id"].get<std::int64_t>()) throw Refusal{kForbidden, "too late"};
  const Json& steps = today["D"]["Data"];
  // Guards the index below; with two steps, 0 and 1 are valid.
  if (sid < 0 || sid >= std::ssize(steps)) throw Refusal{kUnprocessable, "no such step"};
  const int points = PointsOf(sent["wl"], steps[sid]);
  const std::string date = today["Date"];
  // A step worth 0 points is booked too, so it cannot be tried again with better words.
  database_.Run(
      "INSERT INTO campaign_scores(account, campaign, challenge, step, date, score) "
      "VALUES(?, ?, ?, ?, ?, ?)",
      {account, cid, chid, sid, date, std::int64_t{points}});
  return JsonReply({{"Sts", points}, {"CDt", date}});
}

Reply CampaignServer::Leaderboard(const Request& request) {
  tokens_.Authenticate(request);
  Json rows = Json::array();
  int rank = 0;
  // Equal totals are ordered by account, which keeps the list stable between requests; they still
  // get different ranks.
  for (const Row& row :
       database_.Run("SELECT account, SUM(score) AS total FROM campaign_scores WHERE campaign = ? "
                     "GROUP BY account ORDER BY total DESC, account LIMIT ?",
                     {Campaign().value("Id", ""), std::int64_t{kLeaders}})) {
    rows.push_back({{"rank", ++rank},
                    {"nickname", "بازیکن " + row.Text(0).substr(0, 4)},
                    {"score", row.Number(1)}});
  }
  return JsonReply({{"leaders", rows}});
}

Reply CampaignServer::Steps(const Request& request) const {
  // Failures here travel in the body as "Status" false instead of being thrown as a Refusal.
  if (request.Field("auth") != label_) {
    return JsonReply({{"Status", false}, {"Result", nullptr}, {"Error", "access refused"}});
  }
  if (!Runs()) return JsonReply({{"Status", false}, {"Result", nullptr}, {"Error", "no campaign"}});
  return JsonReply({{"Status", true}, {"Result", Today()}, {"Error", ""}});
}

}  // namespace korvel::standin
