#include "board/view/ingame_animation_and_ui_controller.h"

#include "board/extra_words/extra_word_handler.h"
#include "board/level/level_manager.h"
#include "modes/challenge/challenge_level_manager.h"
#include "modes/crossword/crossy_level_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/startup/linker.h"
#include "shell/text/format.h"
#include "shell/text/language_manager.h"

namespace korvel {
namespace {

using View = IngameAnimationAndUiController;

constexpr double kShuffleEnableDelay = 0.6;
constexpr double kJarCheckDelay = 1;

Sprite HintSprite(BoardTypeEnum board_type) {
  if (board_type == BoardTypeEnum::Online || board_type == BoardTypeEnum::Campaign) return {};
  return "icons/hint";
}

}  // namespace

void View::OnStart() {
  Board().OnWordFound.Add(this, &View::OnWordFound);
  Board().OnWordNotFound.Add(this, &View::OnWordNotFound);
  Board().OnCreatingWordStart.Add(this, [this](MainChar*) { wordLabel->BeginWord(); });
  Linker::Link->ExtraWordMg->OnExWordFound.Add(this, &View::OnExWrodFound);
  Linker::Link->CrossyLevelHandler->OnExWordFound.Add(this, &View::OnExtraFoundKorvelPlus);
  ChallengeLevelManager& challenge = *Linker::Link->ChallengeLevelMg;
  challenge.OnDCstepFinish.Add(this, [this](int step_id, bool) { Start(StartDCPopup(step_id)); });
  challenge.OnDcMinLength.Add(DuplicatedWordError, &Toast::Show);
  Tiles->OnAllFilled.Add(this, &View::OnAllFilled);
}

void View::OnEnable() {
  animationBoard->Play("GameBoardStart");
  finish_game_ = false;
  CheckJarSoon();
  for (const TileRow& row : Board().Tiles) SetWordTilesState(row, TileState::Off);
  CancelInvoke(&View::ShuffleEnable);
  ShuffleBtn->setEnabled(false);
  Hint->setEnabled(false);
}

void View::StartAnimation() {
  Tiles->PopIn([this] { Hint->setEnabled(true); });
  Wheel->AnimationCharStart(Tiles->tileTimerFill);
  Invoke(kShuffleEnableDelay, &View::ShuffleEnable);
}

void View::SetTableArt(BoardTypeEnum board_type) {
  const bool is_main = board_type == BoardTypeEnum::Default;
  PlateImg->SetSprite(is_main ? "board/plate" : "board/plate_plus");
  TableImg->SetSprite(is_main ? "board/table" : "board/table_plus");
  HintIcon->SetSprite(HintSprite(board_type));
  LevelTitle->SetText(
      is_main ? Format(LanguageManager::GetText(Texts::Level_Format), ThisLevelAmount) : QString());
  WordChestKorvelPlus->SetActive(board_type == BoardTypeEnum::Crossy);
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
  if (!Wheel->IsShuffling()) PlayEffect(SoundEnum::Shuffle);
  Wheel->Shuffle();
}

void View::CheckJarSoon() { Invoke(kJarCheckDelay, &View::ExtraWordCheckForComplete); }

void View::ExtraWordCheckForComplete() {
  Ghandon->Play(Linker::Link->ExtraWordMg->LevelFinished() ? "GhandonClaimAble"
                                                           : "GhandonExtraOff");
}

}  // namespace korvel

#include "moc_ingame_animation_and_ui_controller.cpp"
