/*
 * Picks a random praise, plays its sound and lets the text grow, rise and shrink away.
 */
#include "board/view/anouncment_game.h"

#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "engine/animation/tween.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr QPointF kFrom(0, -200);
constexpr QPointF kTo(0, 200);
constexpr double kRiseTime = 2.5;
constexpr double kScaleTime = 0.5;
constexpr double kFullSizeTime = 1;

}  // namespace

void AnouncmentGame::ShowAnouncment() {
  const int praise = Runtime::Get().RandomInt(0, static_cast<int>(AnouncmentString.size()));
  textAnouncment->SetText(Fa::faConvert(AnouncmentString[praise]));
  SoundManager::Instance->PlayOneShot(anounceSound[praise]);

  // An earlier praise may still be moving, and its completion would hide the new one.
  Tween::KillTarget(this);
  SetActive(true);
  setScale(0);
  SetLocalPosition(this, kFrom);
  particleAnouncment->Play();
  // Growing, resting and shrinking take 0.5 + 1 + 0.5 = 2 seconds, so the text is gone before the
  // 2.5 second move ends and hides the item.
  Tween::Sequence(this)
      .Append(Tween::Scale(this, 1, kScaleTime))
      .Pause(kFullSizeTime)
      .Append(Tween::Scale(this, 0, kScaleTime));
  Tween::Move(this, kTo, kRiseTime).OnComplete(this, [this] { SetActive(false); });
}

}  // namespace korvel

#include "moc_anouncment_game.cpp"
