#pragma once

#include <QDateTime>
#include <optional>

#include "core/content/game_info_database.h"
#include "core/content/season_database.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// Loads the profile and the content, and holds the selection that every mode reads. The profile is
// CurrentProfile(), which outlives the scene. The hub's GameStarter carries the start on.
class GameManager : public Unique<GameManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr const char* kGamePackageName = "com.Quelltarrow.Korvel";

  // Tehran's wall-clock time, labelled as UTC. From the start reply on it stands still.
  static QDateTime GetDateTime();

  // Set when a restored backup already brings what an upgrade would give.
  static bool& IgnoreUpgradeGift();

  // The first start's account questions are answered: the game goes on as any other start.
  void OnFirstStartFinish();

  // False, and nothing changes, when the content has no such season.
  bool LoadSeason(int season_id);

  bool AllLevelsFinished() const;
  bool TutPassed() const;

  GameInfoDatabase GameInfoDb;
  SeasonDatabase SelectedSeasonDb;
  int SelectedLevelId = 0;

  bool FirstStart = false;  // Until the first start's account questions are answered.
  bool NewProfile = false;  // This run made a new profile.
  bool ProfileDataLoaded = false;
  bool IsExpire = false;
  std::optional<QDateTime> TehranTime;  // Set by the start reply.

 private:
  void OnCreate() override;
  void LoadProfile();
};

}  // namespace korvel
