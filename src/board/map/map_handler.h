#pragma once

#include "core/menus/menu.h"
#include "engine/widgets/picture.h"

namespace korvel {

class MapData;

// The season map: the screen between the main menu and the main levels. It shows one page at a
// time, made from the template "Map" + the page's id.
class MapHandler : public SimpleMenu<MapHandler> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* rootMap MEMBER rootMap REQUIRED)
  Q_PROPERTY(korvel::Picture* backdrop MEMBER Backdrop REQUIRED)

 public:
  static void ShowFinishGame();

  void MapInitialSatrt();
  void NextMap();
  void PreviousMap();
  // The return from a main level. The caller has shown the map.
  void InGameBack();
  void AfterAwardGoForNextSeason();
  void ExitMapMenu();
  void OnBackPressed() override;

  // Whether the level just played was the player's newest when it started.
  bool IsLastLevel() const;

  QQuickItem* rootMap = nullptr;
  Picture* Backdrop = nullptr;  // What the page uncovers when it slides out.
  MapData* CurrentMapData = nullptr;
  int CurrentMapId = 0;
  int CurrentSeason = 0;  // With CurentLevel, the frontier when the last main level started.
  int CurentLevel = 0;
  bool wingame = false;

 private:
  void OnEnable() override;
  // False, and the page stays, when there is none of that id.
  bool MapPrepare(int map_id);
  void MapDataSeasonHandel();
  void AwardSeasonPresent();
};

}  // namespace korvel
