#include "modes/crossword/crossy_level_manager.h"

#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "modes/crossword/crossy_profile_class.h"

namespace korvel {
namespace {

constexpr double kCrossyHelpDelay = 1.5;
constexpr int kCrossyIntroFontSize = 39;

}  // namespace

void CrossyLevelManager::CheckExWordCrossy() {
  if (CurrentProfile().Part<CrossyProfileClass>().Game.ExtraWordKorvelPlusLearn) return;
  OnExWordFound.Add(this, &CrossyLevelManager::OnCrossyExWordFound);
}

void CrossyLevelManager::OnCrossyExWordFound(bool is_duplicate) {
  if (is_duplicate) return;
  const auto mark_learned = Weak(this, [this](bool) {
    OnExWordFound.RemoveAll(this);
    CurrentProfile().Part<CrossyProfileClass>().Game.ExtraWordKorvelPlusLearn = true;
    ProfileHelper::SavePart<CrossyProfileClass>();
  });
  Invoke(kCrossyHelpDelay, [mark_learned] {
    ShowDialog({.message = LanguageManager::GetText(Texts::LEARN_ExtraHelp),
                .callback = mark_learned,
                .show_korvel = true});
  });
}

void CrossyLevelManager::IntroLearnCrossy() {
  const CrossyProfileClass& crossword = CurrentProfile().Part<CrossyProfileClass>();
  if (crossword.CurSeasonId.GetValue() != 0 || crossword.CurLevelId.GetValue() != 0) return;
  Invoke(kCrossyHelpDelay, [] {
    ShowDialog({.message = LanguageManager::GetText(Texts::LEARN_ShuffleLevels),
                .show_korvel = true,
                .font_size = kCrossyIntroFontSize});
  });
}

}  // namespace korvel

#include "moc_crossy_level_manager.cpp"
