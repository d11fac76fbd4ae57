/*
 * Starts lessons over the board, for certain levels or for the extra-word jar, and controls what
 * the player can use meanwhile. Check and the extra-word event decide whether one is due and hand
 * its routine to Begin. The routine waits on the player through Say and AskToPress. OnFinish
 * records the lesson and then calls End, while a board hidden midway goes straight to End and
 * records nothing.
 */
#include "board/tutorial/learn_manager.h"

#include <array>

#include "board/extra_words/extra_word_handler.h"
#include "board/level/level_manager.h"
#include "board/tutorial/lessons.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/dialog/dialog.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"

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

}  // namespace

void LearnManager::UseBoard(Button* hint, Button* shuffle, Button* jar) {
  HintBtn = hint;
  ShuffleBtn = shuffle;
  ExtraWordBtn = jar;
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
  ExtraWordHandler::Instance->OnExWordFound.Add(this, &LearnManager::OnExWordFound);
}

void LearnManager::OnExWordFound(bool is_duplicate) {
  if (is_duplicate || CurrentProfile().Game.ExtraWordLearned) return;
  // The back key can open the leave popup in the middle of a swipe. The jar then stays full, and
  // the next extra word brings the lesson.
  if (IsTeaching() || Board().AnimationAnduiHandler->abandon->IsActive()) return;
  if (ExtraWordHandler::Instance->LevelFinished()) Begin(std::nullopt, JarLesson(*this));
}

void LearnManager::Begin(std::optional<int> learn_id, Routine lesson) {
  current_learn_id_ = learn_id;
  // Detached for the length of the lesson. End attaches it again, so a lesson must not be left by
  // another way.
  Board().OnShuffleEnd.Remove(&Board(), &LevelManager::OnShuffleEndIns);
  // Locking turns the buttons off and closes the learn area, so it has to come before the routine,
  // whose steps may open them again.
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
  // The routine stops first, because closing the pointer hand below meets the condition that
  // AskToPress waits for and could let the lesson move on.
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
  // A finished board stays locked after the lesson is over.
  Board().LockBoard(is_lock || Board().IsFinished());
  LearnArea->Close();
  // IsTeaching reads this state, so a lesson counts as running from here until the unlock.
  LearnArea->SetActive(is_lock);
}

Wait LearnManager::Say(int font_size, Texts text, std::optional<Texts> next) {
  QStringList messages{LanguageManager::GetText(text)};
  if (next) messages += LanguageManager::GetText(*next);
  // Shared by the callback and the wait, since this method returns long before the player has read
  // the text.
  const auto read = std::make_shared<bool>(false);
  Message->Show([read] { *read = true; }, font_size, messages);
  return Until([read] { return *read; });
}

Wait LearnManager::AskToPress(Button* button, const LearnPointerHand::Pointing& pointing) {
  // LockControls turned the lesson's buttons off, so the one to press comes back for this step.
  button->SetActive(true);
  LearnArea->OpenOver({button});
  HandPointer->Show(button, pointing);
  const auto listener = std::make_shared<QObject>();  // Lives as long as the wait.
  button->OnClick.Add(listener.get(), [this] {
    LearnArea->Close();
    HandPointer->Close();
  });
  // The condition never reads `listener`, but capturing it keeps it alive. Otherwise it would be
  // gone when this method returns, before the player can press.
  return Until([this, listener] { return !HandPointer->IsActive(); });
}

}  // namespace korvel

#include "moc_learn_manager.cpp"
