#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace korvel {

// The praise that rises over the board for the word made of all the letters.
class AnouncmentGame : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* textAnouncment MEMBER textAnouncment REQUIRED)
  Q_PROPERTY(korvel::Particles* particleAnouncment MEMBER particleAnouncment REQUIRED)
  Q_PROPERTY(QStringList anouncmentString MEMBER AnouncmentString REQUIRED)
  Q_PROPERTY(QStringList anounceSound MEMBER anounceSound REQUIRED)

 public:
  void ShowAnouncment();

  Label* textAnouncment = nullptr;
  Particles* particleAnouncment = nullptr;
  QStringList AnouncmentString;  // Unshaped.
  QStringList anounceSound;      // Index for index with the texts.

 private:
  void OnDisable() override { SetActive(false); }
};

}  // namespace korvel
