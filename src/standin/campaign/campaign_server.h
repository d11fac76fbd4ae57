#pragma once

#include <optional>
#include <string>

#include "standin/account/tokens.h"
#include "standin/http/router.h"
#include "standin/storage/database.h"

namespace korvel::standin {

class DailyChallenge;

// The campaign's server: one campaign, running from a day before the stand-in started to a month
// after, with two steps a day drawn from the words of the game's levels. It registers a phone
// number once per account and per number, books each step's score once, whatever the number of
// sends, checks the score's proof, and refuses (403) a step whose day has passed.
class CampaignServer {
 public:
  static constexpr char kPicturesPath[] = "/camp/pictures/";
  static constexpr int kStepsADay = 2;

  CampaignServer(Router& router, Database& database, Tokens& tokens, DailyChallenge& daily,
                 std::string proof_salt, std::string label);

  // Inside a transaction, before the first request.
  void CreateTables();

  bool Runs() const;
  // For tests: a JSON merge patch over the campaign ("STS", "ETS", "SI", ... and "Id"); "{}" for
  // the default one. An "Id" of "" means no campaign.
  void SetCampaign(Json patch) { patch_ = std::move(patch); }
  // For tests: the day that every later request gets, or the day of the clock without one.
  void SetDay(std::optional<Json> day) { day_ = std::move(day); }

  // The day's steps, as the legacy script sends them.
  static Json DayOf(std::int64_t tehran_time);

 private:
  Json Campaign() const;
  Json Today() const;
  Reply Init(const Request& request);
  Reply Register(const Request& request);
  Reply Score(const Request& request);
  Reply Leaderboard(const Request& request);
  Reply Steps(const Request& request) const;
  int PointsOf(const Json& words, const Json& step) const;

  Database& database_;
  Tokens& tokens_;
  std::string proof_salt_;
  std::string label_;
  std::int64_t started_at_;
  Json patch_ = Json::object();
  std::optional<Json> day_;
};

}  // namespace korvel::standin
