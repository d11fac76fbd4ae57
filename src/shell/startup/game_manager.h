#pragma once

#include <QDateTime>
#include <optional>

#include "engine/scene/component.h"
#include "shell/content/game_info_database.h"
#include "shell/content/season_database.h"

namespace korvel {

// Starts the game, and holds the content and the selection that every mode reads. The profile is
// CurrentProfile(), which outlives the scene.
class GameManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr const char* kGamePackageName = "com.Quelltarrow.Korvel";

  // Tehran's wall-clock time, labelled as UTC. From the start reply on it stands still.
  static QDateTime GetDateTime();

  void OnFirstStartFinish();
  void StartGame();
  void OnCheckVersionFinish();
  void CheckStartRequestsState();

  // False, and nothing changes, when the content has no such season.
  bool LoadSeason(int season_id);
  // Plays that level of the selected season, or the nearest that it has.
  void StartNewLevel(int level_id);

  bool AllLevelsFinished() const;
  bool TutPassed() const;

  GameInfoDatabase GameInfoDb;
  SeasonDatabase SelectedSeasonDb;
  int SelectedLevelId = 0;

  bool FirstStart = false;
  bool ProfileDataLoaded = false;
  bool IsExpire = false;
  std::optional<QDateTime> TehranTime;  // Set by the start reply.

 private:
  void OnCreate() override;
  void OnStart() override;
  void LoadProfile();
  void CheckStartGame();
};

}  // namespace korvel
