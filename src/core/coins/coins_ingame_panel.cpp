#include "core/coins/coins_ingame_panel.h"

#include "core/profile/profile.h"
#include "core/profile/soomla_access.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

constexpr int kShortestRest = 3;
constexpr int kLongestRest = 5;
constexpr double kSwellScale = 1.5;
constexpr double kSwellTime = 0.3;

}  // namespace

void CoinsIngamePanel::OnCreate() {
  SoomlaAccess::OnCoinValueChange().Add(this, &CoinsIngamePanel::OnCoinValueChange);
  CoinAmount = CurrentProfile().Wallet.Coin;
  ShowAmount();
  Start(AnimFlipPlay());
}

Routine CoinsIngamePanel::AnimFlipPlay() {
  while (true) {
    co_await Until([this] { return CoinImg->isVisible(); });
    SparkParticlle->Play();
    // A picture for each frame of the ambient rate, which this flip comes back to for as long as
    // the counter shows.
    for (const QString& frame : CoinFlipSprie) {
      co_await Until([] { return Runtime::Get().Clock().IsAmbientFrame(); });
      CoinImg->SetSprite(frame);
      co_await NextFrame();
    }
    co_await Seconds(Runtime::Get().RandomInt(kShortestRest, kLongestRest + 1));
  }
}

void CoinsIngamePanel::AddCoin(int amount_to_add) {
  Celebrate();
  Count(amount_to_add);
  Invoke(kSwellTime, &CoinsIngamePanel::ShowAmount);
  Tween::Sequence(coinCount)
      .Append(Tween::Scale(coinCount, kSwellScale, kSwellTime))
      .Append(Tween::Scale(coinCount, 1, kSwellTime))
      .Essential();
}

void CoinsIngamePanel::QuicklyAdd(int amount_to_add) {
  Count(amount_to_add);
  ShowAmount();
}

void CoinsIngamePanel::OnCoinValueChange(int amount_added, int new_balance) {
  CoinAmount = new_balance;
  ShowAmount();
  if (amount_added > 0) Celebrate();
}

// A change of the wallet during a flight has already shown the coins that were flying.
void CoinsIngamePanel::Count(int amount_to_add) {
  CoinAmount = static_cast<int>(
      std::min<qint64>(qint64{CoinAmount} + amount_to_add, CurrentProfile().Wallet.Coin));
}

void CoinsIngamePanel::ShowAmount() { coinCount->SetText(QString::number(CoinAmount)); }

void CoinsIngamePanel::Celebrate() {
  CoinParticle->Play();
  PlayEffect(SoundEnum::CoinGet);
}

}  // namespace korvel

#include "moc_coins_ingame_panel.cpp"
