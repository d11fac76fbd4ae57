#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/particles.h"

namespace korvel {

class MapData;

// A season's island on the map. A locked one is not interactable.
class SeasonButton : public Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int seasonId MEMBER seasonId NOTIFY seasonIdChanged REQUIRED)
  Q_PROPERTY(QString ruvik MEMBER ruvik REQUIRED)
  Q_PROPERTY(korvel::Particles* currentParticleSeason MEMBER CurrentParticleSeason REQUIRED)
  Q_PROPERTY(korvel::Particles* unlockParticle MEMBER UnlockParticle REQUIRED)
  Q_PROPERTY(bool current MEMBER current_ NOTIFY currentChanged)

 public:
  void LockSeason() { SetState(/*active=*/false, /*current=*/false); }
  void UnLockSeason() { SetState(/*active=*/true, /*current=*/false); }
  void CurrentSeason() { SetState(/*active=*/true, /*current=*/true); }
  // Vanishes, and bursts out again once the strip has brought it into view.
  void UnlockPaticle();

  Q_INVOKABLE void SeasonClickBtn();

  int seasonId = 0;
  QString ruvik;  // The picture of the season's mascot.
  Particles* CurrentParticleSeason = nullptr;
  Particles* UnlockParticle = nullptr;
  MapData* currentMapSeason = nullptr;

 signals:
  void seasonIdChanged();
  void currentChanged();

 private:
  void SetState(bool active, bool current);
  void SetDelay();

  bool current_ = false;
};

}  // namespace korvel
