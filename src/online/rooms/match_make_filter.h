#pragma once

#include <QString>
#include <QStringList>

namespace korvel {

// The lobby filters of match making. A search looks for a waiting room of the same event whose
// creator's level is near the player's, and widens the window step by step.
//
// Every value that goes into a filter between quotes passes through FilterText, so that a quote
// inside it stays part of the value; the event's own clause, written by the server, goes in as it
// comes.
namespace match_make_filter {

// What every search of one match making shares.
struct Search {
  QString event_title;
  QString running_rooms;    // The player's running rooms, as a list of FilterText values.
  QString ignored_players;  // Opponents not to meet again, likewise; may be empty.
  QString event_query;      // The event's own clause, with "{0}", "{1}" … for its parameters.
  QStringList event_parameters;
  QString application_id;
};

// The steps of widening: a search at each, and a room of one's own after the last.
inline constexpr int kFirstStep = 0;
inline constexpr int kStepIncrease = 2;
inline constexpr int kLastStep = 8;
inline constexpr int kWaitingPlayers = 1;

// 'value', with each quote inside doubled.
QString FilterText(const QString& value);
// FilterText of each, joined by ",".
QString FilterList(const QStringList& values);

// The level window of a step. Players up to level 10 meet only rooms of creators up to level 10,
// and players above it only those of creators at 10 or above.
QString RankClause(int level, int step);
// The event's clause with its placeholders filled: "C3" gives the application id, anything else 0.
QString EventClause(const QString& query, const QStringList& parameters,
                    const QString& application_id);
// What every clause of every search ends with.
QString Chain(const Search& search);
// The chained filter of one search: clauses separated by ";", tried in order.
QString RandomRoomFilter(const Search& search, int level, int step);

}  // namespace match_make_filter
}  // namespace korvel
