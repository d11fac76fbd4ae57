#pragma once

#include "engine/scene/unique.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/picture.h"

namespace korvel {

// The top bar's coin counter. Coins are paid when they are earned and shown when their flight
// lands, so the number here may lag behind the wallet. It never runs ahead of it.
class CoinsIngamePanel : public Unique<CoinsIngamePanel> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* coinCount MEMBER coinCount REQUIRED)
  Q_PROPERTY(korvel::Particles* coinParticle MEMBER CoinParticle REQUIRED)
  Q_PROPERTY(korvel::Particles* sparkParticlle MEMBER SparkParticlle REQUIRED)
  Q_PROPERTY(korvel::Picture* coinImg MEMBER CoinImg REQUIRED)
  Q_PROPERTY(QStringList coinFlipSprie MEMBER CoinFlipSprie REQUIRED)

 public:
  void AddCoin(int amount_to_add);
  void QuicklyAdd(int amount_to_add);
  void OnCoinValueChange(int amount_added, int new_balance);

  int CoinAmount = 0;
  Label* coinCount = nullptr;
  Particles* CoinParticle = nullptr;
  Particles* SparkParticlle = nullptr;
  Picture* CoinImg = nullptr;
  QStringList CoinFlipSprie;

 private:
  void OnCreate() override;
  Routine AnimFlipPlay();
  void Count(int amount_to_add);
  void ShowAmount();
  void Celebrate();
};

}  // namespace korvel
