#pragma once

#include <optional>

#include "board/map/season_button.h"
#include "board/map/swap_system.h"
#include "engine/widgets/sprite.h"

namespace korvel {

class MapHandler;
class MenuBase;

// One page of the map: a strip of at least one season, in ascending order, between two gates.
class MapData : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* contentPanel MEMBER contentPanel REQUIRED)
  Q_PROPERTY(korvel::SwapSystem* swapMechanic MEMBER SwapMechanic REQUIRED)
  Q_PROPERTY(korvel::Button* nextMapButton MEMBER NextMapButton REQUIRED)
  Q_PROPERTY(korvel::Particles* partilceUnlockNextMap MEMBER PartilceUnlockNextMap REQUIRED)
  Q_PROPERTY(korvel::Particles* particleGlowNextMap MEMBER ParticleGlowNextMap REQUIRED)
  Q_PROPERTY(int currentSasonIndex MEMBER CurrentSasonIndex NOTIFY centredChanged)

 public:
  std::optional<int> IndexOfSeason(int season_id) const;
  int LastIndex() const { return static_cast<int>(seasonbuttonList.size()) - 1; }

  void SeasonCall(int id, const Sprite& ruvik_character);
  // Slides the page back, and then takes `hide_panel` away.
  void MapComeNormalForScroll(MenuBase* hide_panel);

  void FirstSetToSeason(int index);
  void MoveToNextSeason();
  void MoveToPreviousSeason();
  void StayInSeason();

  // What follows a season's award, when the new season is on this page and when it is not.
  void AutomaticMoveToNext(int index_season);
  void ReadyForNextMap();

  bool BoolCanGoNExtMap() const;
  void NextMapBtnImg(bool unlock);
  Q_INVOKABLE void NextMapBtn();
  Q_INVOKABLE void PreviousMapBtn();

  std::vector<SeasonButton*> seasonbuttonList;
  QQuickItem* contentPanel = nullptr;
  SwapSystem* SwapMechanic = nullptr;
  Button* NextMapButton = nullptr;  // Its face follows whether it is interactable.
  Particles* PartilceUnlockNextMap = nullptr;
  Particles* ParticleGlowNextMap = nullptr;
  MapHandler* MapHandel = nullptr;
  int CurrentSasonIndex = 0;

 signals:
  void centredChanged();

 private:
  void OnCreate() override;
  void MapPrepareForLevelMenu();
  void NextMapParticleAndSoundHandel();
  // Makes that season the centred one, and returns where the strip has to be for it.
  QPointF CentreOn(int index);
  void ScrollTo(int index, double seconds, double overshoot);
  void DisableSwapFor(double seconds);
  void DisableSwap();
  void EnableSwapMap();
};

}  // namespace korvel
