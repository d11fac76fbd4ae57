/*
 * Shows the result of a finished crossword level and takes the player back to the crossword's
 * home. ShowAfterLevel opens the menu and Prepare fills it, storing two counts that
 * GoBackToCrossyMenu later passes on. The continue button and both video callbacks end in that one
 * method, and the callbacks are subscribed from OnEnable to OnDisable.
 */
#include "modes/crossword/crossy_finish_level_menu.h"

#include "core/profile/profile.h"
#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "core/text/language_manager.h"
#include "engine/core/runtime.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_profile_class.h"
#include "modes/crossword/korvel_plus_main_menu.h"

namespace korvel {
namespace {

constexpr char kBetweenCounts[] = "   ";

CrossyProfileClass& Crossword() { return CurrentProfile().Part<CrossyProfileClass>(); }

}  // namespace

void CrossyFinishLevelMenu::ShowAfterLevel(int in_level_words, int previous_progress,
                                           int extra_words) {
  Show();
  Get().Prepare(in_level_words, previous_progress, extra_words);
}

void CrossyFinishLevelMenu::OnEnable() {
  if (VideoAdsService* videos = korvel::VideoAds()) {
    videos->OnVideoSeenCallback.Add(this, &CrossyFinishLevelMenu::OnVideoSeen);
    videos->OnRejectErr.Add(this, &CrossyFinishLevelMenu::OnVideoSeen);
  }
}

void CrossyFinishLevelMenu::OnDisable() {
  if (VideoAdsService* videos = korvel::VideoAds()) {
    videos->OnVideoSeenCallback.RemoveAll(this);
    videos->OnRejectErr.RemoveAll(this);
  }
}

// The level has been counted already, so the current level's number is the finished one's.
void CrossyFinishLevelMenu::Prepare(int in_level_found_word_count, int prev_level_found_word_count,
                                    int in_level_ex_word_found_count) {
  PlayEffect(SoundEnum::KorvelPlusFinishLevel);
  if (!TextRandomHeader.isEmpty()) {
    const int pick = Runtime::Get().RandomInt(0, static_cast<int>(TextRandomHeader.size()));
    HeaderText->SetText(Fa::faConvert(TextRandomHeader[pick]));
  }
  FinishLevelParticle->Play();
  LevelText->SetText(QString::number(Crossword().CurLevelId.GetValue()) +
                     LanguageManager::GetText(Texts::EndLevel));
  WordFoundText->SetText(QString::number(in_level_found_word_count) +
                         LanguageManager::GetText(Texts::WordsCount));
  // The total already includes the extra words, so they are taken off to get the main ones: 9
  // words with 2 extra make 7 main.
  const int main_words = in_level_found_word_count - in_level_ex_word_found_count;
  DetailWordFound->SetText(
      QString::number(in_level_ex_word_found_count) + LanguageManager::GetText(Texts::ExtraWords) +
      kBetweenCounts + QString::number(main_words) + LanguageManager::GetText(Texts::MainWords));
  // Kept for GoBackToCrossyMenu, since the level's own word counter in the profile is back at zero
  // by the time this menu shows.
  InLevelFoundWordCount = in_level_found_word_count;
  PrevLevelFoundWordCount = prev_level_found_word_count;
  PanelAnimation->Play("VictoryPlusFinishLevel");
}

void CrossyFinishLevelMenu::OnContinueClick() { GoBackToCrossyMenu(); }

// Seen, refused or failed alike.
void CrossyFinishLevelMenu::OnVideoSeen() { GoBackToCrossyMenu(); }

void CrossyFinishLevelMenu::GoBackToCrossyMenu() {
  // A click and a video callback can both arrive; the first hides the menu and the second stops
  // here, so the home is told once.
  if (!IsActive()) return;
  Hide();
  KorvelPlusMainMenu::Show();
  const CrossyProfileClass& crossword = Crossword();
  // CurLevelId already counts the finished level, so one more is the number of the next: after the
  // first level it is 1, and 2 is passed.
  KorvelPlusMainMenu::OnFinishLevelBack(
      crossword.CurLevelId.GetValue() + 1, InLevelFoundWordCount, PrevLevelFoundWordCount,
      CrossyGameInfoClass::GetSeasonInfo(crossword.CurWordChestId.GetValue()).WordChestCount);
}

}  // namespace korvel

#include "moc_crossy_finish_level_menu.cpp"
