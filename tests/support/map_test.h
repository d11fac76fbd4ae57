#pragma once

#include "board/level_select/level_menu.h"
#include "board/map/map_data.h"
#include "board/map/map_handler.h"
#include "engine/scene/transform.h"
#include "support/game_test.h"

namespace korvel {

// For plays that begin on the season map.
class MapTest : public GameTest {
 protected:
  // Starts the game with that level as the player's newest, and goes to its season on the map.
  void OpenMapAt(int season, int level) {
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = profile.Game.LastSeenSeasonId = season;
      profile.Game.LevelId = level;
    });
    Start();
    Tap("PlayGameBtn");
    Wait(1.5);
  }

  void OpenLevelsAt(int season, int level) {
    OpenMapAt(season, level);
    Tap("SeasonClickBtn#" + QString::number(season));
    Wait(1.5);
  }

  // Presses the level's button in the level select, and declines a prompt that comes first.
  void CallLevel(int level) {
    Tap("CallBtn#" + QString::number(level));
    Wait(0.5);
    if (const QString menu = Now().menu; menu == "OfferMenu" || menu == "MessageMenu") {
      Tap("OnCancelClick");
    }
  }

  QStringList Buttons(const QString& handler) const {
    const std::vector<QString> all = Now().buttons;
    return QStringList(all.begin(), all.end()).filter(handler);
  }

  // The season that is drawn in the middle of the screen, or -1.
  static int CentredSeason() {
    for (const SeasonButton* button : MapHandler::Get().CurrentMapData->seasonbuttonList) {
      const QPointF at = WorldPosition(button);
      if (std::abs(at.x()) < 0.01 && std::abs(at.y()) < 1) return button->seasonId;
    }
    return -1;
  }

  // What the level select's pulsing button says, if one pulses.
  static QString CurrentLevelNumber() {
    for (const ButtonOnSeasonPanel* button : LevelMenu::Get().CurlevelList()) {
      if (button->Current) return button->numberLvl->Text();
    }
    return {};
  }
};

}  // namespace korvel
