// How the board's view answers a swipe and its result.

#include "board/level/level_manager.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/sound/sound_manager.h"

namespace korvel {
namespace {

using View = IngameAnimationAndUiController;

constexpr float kPitchPerLetter = 0.2f;
constexpr double kPraiseTime = 1.4;
constexpr double kFillDelayAfterPraise = 0.7;
constexpr double kVictoryDelay = 0.7;

void SetEffectPitch(float pitch) { SoundManager::Instance->EnvSound.SetPitch(pitch); }

}  // namespace

void View::HoldMainChar(MainChar* selected_char) {
  const qsizetype letters = Board().Word().size();
  Wheel->Hold(selected_char);
  wordLabel->FitLetters(letters);
  // Praise is on: the letter still swells and the band still grows, but without a sound or a
  // change of pitch.
  if (anouncment_sound_) return;
  PlayEffect(SoundEnum::DragMainChar);
  // Each letter of the word adds 0.2, so a word of three letters plays at 1.6.
  SetEffectPitch(1 + kPitchPerLetter * static_cast<float>(letters));
}

// The word still holds the letter, so the band stays one letter wider on the way back.
void View::UnselectedChar(MainChar*) {
  if (Board().SelectedLetters().empty()) return;
  // The argument is not used; the letter let go is taken to be the last of the selection.
  Wheel->Release(Board().SelectedLetters().back());
  wordLabel->FitLetters(Board().Word().size());
}

void View::OnCreatingWordFinished() {
  // Undoes the rise from HoldMainChar(), which would otherwise stay set on the effects.
  SetEffectPitch(1);
  wordLabel->EndWord();
  for (MainChar* letter : Board().SelectedLetters()) Wheel->Release(letter);
}

void View::OnWordFound(int, const TileRow& tiles, bool is_duplicate) {
  if (is_duplicate) return OnWordDuplicate();
  const DesignClass& design = Board().Words().Design();
  // Praise needs both the design's PlayVoice and its main word; another word gets the plain sound.
  const bool praised = design.PlayVoice && Board().Word() == design.MainWord;
  praised ? AnouncmentShow() : PlayEffect(SoundEnum::CorrectWord);
  // A praised word's tiles wait 0.7 s, half of the praise time; the others start filling at once.
  Tiles->Fill(tiles, praised ? kFillDelayAfterPraise : 0);
  wordLabel->SetColor(wordLabel->WordFoundColorLabel);
}

void View::AnouncmentShow() {
  // Keeps HoldMainChar() silent for the next 1.4 s, so a new swipe does not sound over the praise.
  anouncment_sound_ = true;
  Invoke(kPraiseTime, [this] { anouncment_sound_ = false; });
  anouncment->ShowAnouncment();
}

void View::OnAllFilled() {
  // Fills end during play as well, so the popup depends on finish_game_. It follows 0.7 s after
  // the last fill.
  if (finish_game_) Invoke(kVictoryDelay, &View::VictoryShow);
}

void View::VictoryShow() { victory->PopupVictory(); }

void View::OnWordNotFound() {
  PlayEffect(SoundEnum::RelaseMainChar);
  wordLabel->SetColor(wordLabel->WordNotFoundColorLabel);
}

void View::OnWordDuplicate() {
  PlayEffect(SoundEnum::DuplicatedWord);
  wordLabel->SetColor(wordLabel->WordDuplicatedColorLabel);
}

void View::OnExtraWordDuplicate() {
  // Same sound and colour as for a repeated answer; only a repeated extra word shows
  // DuplicatedWordError too.
  OnWordDuplicate();
  DuplicatedWordError->Show();
}

void View::OnExWrodFound(bool is_duplicate) {
  if (is_duplicate) return OnExtraWordDuplicate();
  PlayEffect(SoundEnum::ExtraWord);
  Ghandon->Play("GhandonExtraGot");
  extraGot->Play();
  // Only this kind of extra word leads to a jar check; OnExtraFoundKorvelPlus() has none.
  CheckJarSoon();
  wordLabel->SetColor(wordLabel->WordExtraColorLabel);
}

void View::OnExtraFoundKorvelPlus(bool is_duplicate) {
  if (is_duplicate) return OnExtraWordDuplicate();
  PlayEffect(SoundEnum::KorvelPlusExtra);
  ParticleWordKorvelPlus->Play();
  WordChestKorvelPlus->Play("WordGhandonFound");
  wordLabel->SetColor(wordLabel->WordExtraColorLabel);
}

}  // namespace korvel
