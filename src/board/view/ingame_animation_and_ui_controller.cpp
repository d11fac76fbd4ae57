/*
 * Sets the board's view up for each showing and turns board events into movement and sound.
 * OnStart subscribes to the events; OnEnable restores the opening state, with the hint and shuffle
 * buttons held back; StartAnimation then lets the tiles and the wheel in and frees the two
 * buttons, each at its own time.
 */
#include "board/view/ingame_animation_and_ui_controller.h"

#include "board/extra_words/extra_word_handler.h"
#include "board/level/level_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/format.h"
#include "core/text/language_manager.h"

namespace korvel {
namespace {

using View = IngameAnimationAndUiController;

constexpr double kShuffleEnableDelay = 0.6;
constexpr double kJarCheckDelay = 1;

}  // namespace

void View::OnStart() {
  Board().OnWordFound.Add(this, &View::OnWordFound);
  Board().OnWordNotFound.Add(this, &View::OnWordNotFound);
  Board().OnCreatingWordStart.Add(this, [this](MainChar*) { wordLabel->BeginWord(); });
  ExtraWordHandler::Instance->OnExWordFound.Add(this, &View::OnExWrodFound);
  Tiles->OnAllFilled.Add(this, &View::OnAllFilled);
}

void View::OnEnable() {
  animationBoard->Play("GameBoardStart");
  finish_game_ = false;
  CheckJarSoon();
  for (const TileRow& row : Board().Rows()) SetWordTilesState(row, TileState::Off);
  // A ShuffleEnable left waiting from an earlier showing would free the button before this entry
  // has played.
  CancelInvoke(&View::ShuffleEnable);
  ShuffleBtn->setEnabled(false);
  Hint->setEnabled(false);
}

void View::StartAnimation() {
  // The hint is freed when the tiles report that they are in, but shuffle after a fixed 0.6
  // seconds, so the two may come in either order.
  Tiles->PopIn([this] { Hint->setEnabled(true); });
  Wheel->AnimationCharStart(Tiles->tileTimerFill);
  Invoke(kShuffleEnableDelay, &View::ShuffleEnable);
}

void View::SetTableArt(const BoardLook& look) {
  SetBackground(look.background);
  PlateImg->SetSprite(look.plate);
  TableImg->SetSprite(look.table);
  HintIcon->SetSprite(look.hint_button ? Sprite("icons/hint") : Sprite());
  LevelTitle->SetText(look.title);
  WordChestKorvelPlus->SetActive(look.word_chest);
  WordChestKorvelPlus->Play("WordGhandonStart");
}

void View::SetErrorMessage(const QString& msg, int font_size) {
  DuplicatedWordError->ErrorMessageLabel->SetText(msg);
  DuplicatedWordError->ErrorMessageLabel->SetFontSize(font_size);
}

void View::SetWordTilesState(const TileRow& tiles, TileState state) {
  for (Tile* tile : tiles) tile->AnimationHandler(state);
}

void View::HintCall(Tile* tile) {
  tile->AnimationHandler(TileState::Hint);
  PlayEffect(SoundEnum::HintSelect);
  tile->PlayFoundParticle();
}

void View::ShuffelCharAnnimation() {
  // Asked before Shuffle is called, so that a press during a running shuffle stays silent.
  if (!Wheel->IsShuffling()) PlayEffect(SoundEnum::Shuffle);
  Wheel->Shuffle();
}

void View::CheckJarSoon() { Invoke(kJarCheckDelay, &View::ExtraWordCheckForComplete); }

void View::ExtraWordCheckForComplete() {
  // Here LevelFinished means that the jar is full, not that the board's level is won.
  Ghandon->Play(ExtraWordHandler::Instance->LevelFinished() ? "GhandonClaimAble"
                                                            : "GhandonExtraOff");
}

}  // namespace korvel

#include "moc_ingame_animation_and_ui_controller.cpp"
