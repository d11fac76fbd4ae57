#include "board/tutorial/learn_manager.h"

#include <array>

#include "board/extra_words/extra_word_handler.h"
#include "board/level/level_manager.h"
#include "board/tutorial/lessons.h"
#include "modes/crossword/crossy_level_manager.h"
#include "shell/dialog/dialog.h"
#include "shell/menus/menu_manager.h"
#include "shell/profile/profile.h"
#include "shell/profile/profile_helper.h"
#include "shell/startup/linker.h"

namespace korvel {
namespace {

struct LevelLesson {
  LevelAddressClass level;
  Routine (*teach)(LearnManager&);
};

// A lesson's place here is its id in saved profiles.
constexpr std::array<LevelLesson, LearnManager::LearnCount> kLearnLevels{{
    {{.SeasonId = 0, .LevelId = 0}, FirstWordsLesson},
    {{.SeasonId = 0, .LevelId = 2}, HintLesson},
    {{.SeasonId = 2, .LevelId = 4}, ExtraWordsLesson},
    {{.SeasonId = 4, .LevelId = 5}, ShopLesson},
    {{.SeasonId = 1, .LevelId = 4}, ShuffleLesson},
}};

constexpr double kCrossyHelpDelay = 1.5;
constexpr int kCrossyIntroFontSize = 39;

}  // namespace

void LearnManager::OnCreate() {
  // Another holder may release the back lock, and then the player can leave during a lesson.
  connect(&Board(), &QQuickItem::visibleChanged, this, [this] {
    if (IsTeaching() && !Board().IsActive()) End();
  });
}

void LearnManager::Check(int season_id, int level_id) {
  const auto lesson =
      std::ranges::find(kLearnLevels, LevelAddressClass{season_id, level_id}, &LevelLesson::level);
  if (lesson == kLearnLevels.end()) return;
  const int id = static_cast<int>(lesson - kLearnLevels.begin());
  if (std::ranges::count(CurrentProfile().Game.LearnedId, id) == 0) Begin(id, lesson->teach(*this));
}

void LearnManager::CheckExWordTut() {
  Linker::Link->ExtraWordMg->OnExWordFound.Add(this, &LearnManager::OnExWordFound);
}

void LearnManager::OnExWordFound(bool is_duplicate) {
  if (is_duplicate || CurrentProfile().Game.ExtraWordLearned) return;
  // The back key can open the leave popup in the middle of a swipe. The jar then stays full, and
  // the next extra word brings the lesson.
  if (IsTeaching() || Board().AnimationAnduiHandler->abandon->IsActive()) return;
  if (Linker::Link->ExtraWordMg->LevelFinished()) Begin(std::nullopt, JarLesson(*this));
}

void LearnManager::Begin(std::optional<int> learn_id, Routine lesson) {
  current_learn_id_ = learn_id;
  Board().OnShuffleEnd.Remove(&Board(), &LevelManager::OnShuffleEndIns);
  LockControls(true);
  Start(std::move(lesson));
}

void LearnManager::OnFinish() {
  GameProfileClass& progress = CurrentProfile().Game;
  if (current_learn_id_) {
    progress.LearnedId.push_back(*current_learn_id_);
    ProfileHelper::SaveLearnedId();
  } else {
    progress.ExtraWordLearned = true;
    ProfileHelper::SaveExtraWordLearned();
  }
  End();
}

void LearnManager::End() {
  StopRoutines();
  Message->SetActive(false);
  HandDrawer->SetActive(false);
  HandPointer->Close();
  LockControls(false);
  Board().OnShuffleEnd.Add(&Board(), &LevelManager::OnShuffleEndIns);
}

void LearnManager::LockControls(bool is_lock) {
  for (Button* button : {HintBtn, ShuffleBtn, ShopBtn}) button->SetActive(!is_lock);
  MenuManager::Instance->SetLockBack(is_lock);
  Board().LockBoard(is_lock || Board().LevelFinished);
  LearnArea->Close();
  LearnArea->SetActive(is_lock);
}

Wait LearnManager::Say(int font_size, Texts text, std::optional<Texts> next) {
  QStringList messages{LanguageManager::GetText(text)};
  if (next) messages += LanguageManager::GetText(*next);
  const auto read = std::make_shared<bool>(false);
  Message->Show([read] { *read = true; }, font_size, messages);
  return Until([read] { return *read; });
}

Wait LearnManager::AskToPress(Button* button, const LearnPointerHand::Pointing& pointing) {
  button->SetActive(true);
  LearnArea->OpenOver({button});
  HandPointer->Show(button, pointing);
  const auto listener = std::make_shared<QObject>();  // Lives as long as the wait.
  button->OnClick.Add(listener.get(), [this] {
    LearnArea->Close();
    HandPointer->Close();
  });
  return Until([this, listener] { return !HandPointer->IsActive(); });
}

void LearnManager::CheckExWordCrossy() {
  if (CurrentProfile().Crossy.Game.ExtraWordKorvelPlusLearn) return;
  Linker::Link->CrossyLevelHandler->OnExWordFound.Add(this, &LearnManager::OnCrossyExWordFound);
}

void LearnManager::OnCrossyExWordFound(bool is_duplicate) {
  if (is_duplicate) return;
  const auto mark_learned = Weak(this, [this](bool) {
    Linker::Link->CrossyLevelHandler->OnExWordFound.RemoveAll(this);
    CurrentProfile().Crossy.Game.ExtraWordKorvelPlusLearn = true;
    ProfileHelper::SaveCrossyProfile();
  });
  Invoke(kCrossyHelpDelay, [mark_learned] {
    ShowDialog({.message = LanguageManager::GetText(Texts::LEARN_ExtraHelp),
                .callback = mark_learned,
                .show_korvel = true});
  });
}

void LearnManager::IntroLearnCrossy() {
  const CrossyProfileClass& crossword = CurrentProfile().Crossy;
  if (crossword.CurSeasonId.GetValue() != 0 || crossword.CurLevelId.GetValue() != 0) return;
  Invoke(kCrossyHelpDelay, [] {
    ShowDialog({.message = LanguageManager::GetText(Texts::LEARN_ShuffleLevels),
                .show_korvel = true,
                .font_size = kCrossyIntroFontSize});
  });
}

}  // namespace korvel

#include "moc_learn_manager.cpp"
