/*
 * Builds the lobby filter strings that match making searches with. RandomRoomFilter joins two or
 * three alternative clauses, each a level condition followed by the same Chain of event, waiting
 * state and excluded rooms and players. The functions keep no state, so a filter depends only on
 * the arguments passed in.
 */
#include "online/rooms/match_make_filter.h"

#include <algorithm>

namespace korvel::match_make_filter {
namespace {

constexpr int kBeginnerLevels = 10;
constexpr int kWindow = 5;

QString Number(int value) { return QString::number(value); }

}  // namespace

QString FilterText(const QString& value) {
  QString doubled = value;
  doubled.replace('\'', "''");
  return '\'' + doubled + '\'';
}

QString FilterList(const QStringList& values) {
  QStringList quoted;
  for (const QString& value : values) quoted += FilterText(value);
  return quoted.join(',');
}

// Each step widens the window by five levels on both sides, and level 10 is the border that
// neither group crosses. Level 8 at step 0 gives 3 to 13, cut to 3 to 10; level 12 gives 7 to 17,
// cut to 10 to 17.
QString RankClause(int level, int step) {
  int high = level + kWindow + kWindow * step;
  int low = level - kWindow - kWindow * step;
  if (level <= kBeginnerLevels) {
    high = std::clamp(high, 0, kBeginnerLevels);
  } else {
    low = std::max(low, kBeginnerLevels);
  }
  return "C2 BETWEEN " + Number(low) + " AND " + Number(high);
}

QString EventClause(const QString& query, const QStringList& parameters,
                    const QString& application_id) {
  QString clause = query;
  for (int i = 0; i < parameters.size(); ++i) {
    const QString value = parameters[i] == "C3" ? application_id : "0";
    clause.replace('{' + Number(i) + '}', value);
  }
  return clause;
}

QString Chain(const Search& search) {
  QString chain = "C0 = " + FilterText(search.event_title) +
                  " AND C5 = " + Number(kWaitingPlayers) + " AND C1 NOT IN (" +
                  search.running_rooms + ")";
  if (!search.event_query.isEmpty() && !search.event_parameters.isEmpty()) {
    chain +=
        " AND " + EventClause(search.event_query, search.event_parameters, search.application_id);
  }
  if (!search.ignored_players.isEmpty()) {
    chain += " AND C4 NOT IN (" + search.ignored_players + ")";
  }
  return chain;
}

QString RandomRoomFilter(const Search& search, int level, int step) {
  const QString chain = " AND " + Chain(search);
  QStringList clauses;
  // Only the first search tries the exact level before the windows. Each search covers two
  // windows, step and step + 1, so advancing by kStepIncrease repeats none.
  if (step == kFirstStep) clauses += "C2 = " + Number(level) + chain;
  clauses += RankClause(level, step) + chain;
  clauses += RankClause(level, step + 1) + chain;
  return clauses.join(';');
}

}  // namespace korvel::match_make_filter
