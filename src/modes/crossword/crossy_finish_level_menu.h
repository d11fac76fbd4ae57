#pragma once

#include <QStringList>

#include "core/ads/video_ads_btn_handler.h"
#include "core/menus/menu.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace korvel {

// After the last word of a crossword level: which level it was, the words made, and a video that
// pays coins. Whatever the player does here leads back to the crossword's home.
class CrossyFinishLevelMenu : public SimpleMenu<CrossyFinishLevelMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* headerText MEMBER HeaderText REQUIRED)
  Q_PROPERTY(QStringList textRandomHeader MEMBER TextRandomHeader REQUIRED)
  Q_PROPERTY(korvel::Label* levelText MEMBER LevelText REQUIRED)
  Q_PROPERTY(korvel::Label* wordFoundText MEMBER WordFoundText REQUIRED)
  Q_PROPERTY(korvel::Label* detailWordFound MEMBER DetailWordFound REQUIRED)
  Q_PROPERTY(korvel::Particles* finishLevelParticle MEMBER FinishLevelParticle REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* panelAnimation MEMBER PanelAnimation REQUIRED)
  Q_PROPERTY(korvel::VideoAdsBtnHandler* videoAds MEMBER VideoAds REQUIRED)

 public:
  // With the words counted in the level (extra words among them), and the word chest's progress
  // before it.
  static void ShowAfterLevel(int in_level_words, int previous_progress, int extra_words);

  void Prepare(int in_level_found_word_count, int prev_level_found_word_count,
               int in_level_ex_word_found_count);
  void OnBackPressed() override {}

  Q_INVOKABLE void OnContinueClick();
  void OnVideoSeen();
  void GoBackToCrossyMenu();

  Label* HeaderText = nullptr;
  QStringList TextRandomHeader;  // In plain Persian.
  Label* LevelText = nullptr;
  Label* WordFoundText = nullptr;
  Label* DetailWordFound = nullptr;
  Particles* FinishLevelParticle = nullptr;
  ClipPlayer* PanelAnimation = nullptr;
  VideoAdsBtnHandler* VideoAds = nullptr;

  int InLevelFoundWordCount = 0;
  int PrevLevelFoundWordCount = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace korvel
