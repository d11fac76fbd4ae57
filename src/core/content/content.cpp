/*
 * Reads the game's JSON content and decides how a failure is met. Without the game info nothing
 * can run, so its loader throws; a season that fails to load comes back empty, and the caller
 * decides.
 */
#include "core/content/content.h"

#include <QFile>
#include <QFileInfo>

#include "engine/core/fatal_error.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

QString SeasonPath(int id) {
  return Runtime::Get().ContentPath(QString("SeasonDatabases/Season_%1.json").arg(id));
}

void RequirePresent(const QString& path) {
  if (!QFileInfo::exists(path)) throw FatalError("missing content: " + path);
}

template <class T>
std::optional<T> ReadRecord(const QString& path) {
  QFile file(path);
  // A file that does not open and one that does not decode look the same to the caller, which is
  // why LoadGameInfo calls RequirePresent first.
  return file.open(QIODevice::ReadOnly) ? FromJson<T>(file.readAll()) : std::nullopt;
}

}  // namespace

GameInfoDatabase LoadGameInfo() {
  const QString path = Runtime::Get().ContentPath("GameInfo.json");
  RequirePresent(path);
  std::optional<GameInfoDatabase> info = ReadRecord<GameInfoDatabase>(path);
  if (!info) throw FatalError("unreadable content: " + path);
  if (info->Seasons.empty()) throw FatalError("no Seasons in " + path);
  if (info->ExtraWordLevels.empty()) throw FatalError("no ExtraWordLevels in " + path);
  return std::move(*info);
}

std::optional<SeasonDatabase> LoadSeasonDatabase(int id) {
  std::optional<SeasonDatabase> season = ReadRecord<SeasonDatabase>(SeasonPath(id));
  if (season) season->SeasonId = id;
  return season;
}

void CheckContent() {
  const auto season_count = std::ssize(LoadGameInfo().Seasons);
  // Ids are positions in Seasons, from zero: three seasons need Season_0 to Season_2.
  for (int id = 0; id < season_count; ++id) RequirePresent(SeasonPath(id));
  for (const char* folder : {"pictures", "sounds"})
    RequirePresent(Runtime::Get().ContentPath(folder));
}

}  // namespace korvel
