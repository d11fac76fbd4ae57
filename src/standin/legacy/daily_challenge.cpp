/*
 * Builds a day's challenge from the step pool and serves it through one POST route. The steps
 * follow from the day number alone, so the same day gives the same challenge without stored state.
 * Answer first passes added orders to their own handlers, then checks the access value and the
 * order, and replies with the day that was set or else the clock's day.
 */
#include "standin/legacy/daily_challenge.h"

#include "standin/clock.h"
#include "standin/legacy/step_pool.h"
#include "standin/text.h"

namespace korvel::standin {

const Json& StepPool() {
  // A static local, so the text is parsed once, at the first call, and later callers share the
  // result.
  static const Json pool = Json::parse(
#include "standin/legacy/daily_steps.inc"
  );
  return pool;
}

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr int kMostSteps = 5;
// Of the points that all the answers of a step would bring, those that end it.
constexpr double kThresholdShare = 0.6;

int WordPoints(size_t letters) {
  static const int points[] = {0, 0, 15, 20, 25, 35, 55, 75};
  // The index is the letter count: 3 letters bring 20 points, and 8 or more bring none.
  return letters < std::size(points) ? points[letters] : 0;
}

int Threshold(const Json& step) {
  int total = 0;
  for (const Json& word : step["Words"]) total += WordPoints(LetterCount(word.get<std::string>()));
  // Rounds down to a multiple of 5: words of 3, 3 and 4 letters total 65, of which 0.6 is 39, so
  // 35 ends the step. The floor is the 15 points of a two-letter word.
  return std::max(WordPoints(2), static_cast<int>(total * kThresholdShare) / 5 * 5);
}

std::string GregorianDate(std::int64_t days_since_1970) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days_since_1970}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace

DailyChallenge::DailyChallenge(Router& router, std::string dc_label)
    : dc_label_(std::move(dc_label)) {
  // The legacy scripts know no application header: the access value is their check.
  router.Open("POST", "/korvel/game/1/cafeBazaar/dcGame.php",
              [this](const Request& request) { return Answer(request); });
}

Json DailyChallenge::DayOf(std::int64_t tehran_time) {
  const std::int64_t day = tehran_time / kDay;
  const Json& pool = StepPool();
  // Day 20003 leaves 3 when divided by 5, so it has 4 steps.
  const int step_count = static_cast<int>(day % kMostSteps) + 1;
  Json steps = Json::array(), thresholds = Json::array();
  for (int step = 0; step < step_count; ++step) {
    // Days walk through the pool, each from another place, so that a week shows every size.
    const Json& design = pool[(day * 7 + step * 13) % pool.size()];
    steps.push_back(design);
    thresholds.push_back(Threshold(design));
  }
  return {{"Id", day},
          {"Date", GregorianDate(day)},
          {"D", {{"Data", steps}}},
          {"Ts", day * kDay},
          {"stps", thresholds}};
}

Reply DailyChallenge::Answer(const Request& request) const {
  if (const auto other = orders_.find(request.Field("order")); other != orders_.end())
    return other->second(request);
  if (request.Field("auth") != dc_label_) {
    // The failure is told in the body alone; the HTTP status stays 200.
    return JsonReply({{"Status", false}, {"Result", nullptr}, {"Error", "access refused"}});
  }
  if (request.Field("order") != "get") {
    return JsonReply({{"Status", false}, {"Result", nullptr}, {"Error", "unknown order"}});
  }
  return JsonReply(
      {{"Status", true}, {"Result", day_ ? *day_ : DayOf(TehranTime(UtcNow()))}, {"Error", ""}});
}

}  // namespace korvel::standin
