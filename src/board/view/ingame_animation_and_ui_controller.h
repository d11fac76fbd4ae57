#pragma once

#include "board/level/board_mode.h"
#include "board/victory/victory_panel.h"
#include "board/view/abandon_in_game.h"
#include "board/view/anouncment_game.h"
#include "board/view/tile_animator.h"
#include "board/view/toast.h"
#include "board/view/wheel_animator.h"
#include "board/view/word_label.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/unique.h"
#include "engine/widgets/button.h"

namespace korvel {

// The board's view: it answers the board's events with the right movement, colour and sound, and
// leaves the doing to its parts. The answers to a swipe are in word_feedback.cpp.
//
// It holds back the hint and shuffle buttons through `enabled`, so that `interactable` and
// `visible` stay free for the lessons.
class IngameAnimationAndUiController : public Unique<IngameAnimationAndUiController> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ClipPlayer* animationBoard MEMBER animationBoard REQUIRED)
  Q_PROPERTY(korvel::WheelAnimator* wheel MEMBER Wheel REQUIRED)
  Q_PROPERTY(korvel::TileAnimator* tiles MEMBER Tiles REQUIRED)
  Q_PROPERTY(korvel::WordLabel* wordLabel MEMBER wordLabel REQUIRED)
  Q_PROPERTY(korvel::Toast* toast MEMBER DuplicatedWordError REQUIRED)
  Q_PROPERTY(korvel::AnouncmentGame* anouncment MEMBER anouncment REQUIRED)
  Q_PROPERTY(korvel::AbandonInGame* abandon MEMBER abandon REQUIRED)
  Q_PROPERTY(korvel::VictoryPanel* victory MEMBER victory REQUIRED)
  Q_PROPERTY(korvel::Button* hint MEMBER Hint REQUIRED)
  Q_PROPERTY(korvel::Button* shuffleBtn MEMBER ShuffleBtn REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* ghandon MEMBER Ghandon REQUIRED)
  Q_PROPERTY(korvel::Particles* extraGot MEMBER extraGot REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* wordChestKorvelPlus MEMBER WordChestKorvelPlus REQUIRED)
  Q_PROPERTY(korvel::Particles* particleWordKorvelPlus MEMBER ParticleWordKorvelPlus REQUIRED)
  Q_PROPERTY(korvel::Picture* backGroundImg MEMBER BackGroundImg REQUIRED)
  Q_PROPERTY(korvel::Picture* plateImg MEMBER PlateImg REQUIRED)
  Q_PROPERTY(korvel::Picture* tableImg MEMBER TableImg REQUIRED)
  Q_PROPERTY(korvel::Picture* hintIcon MEMBER HintIcon REQUIRED)
  Q_PROPERTY(korvel::Label* levelTitle MEMBER LevelTitle REQUIRED)

 public:
  void SetBackground(const Sprite& bg) { BackGroundImg->SetSprite(bg); }
  // The plate, the table, the hint button, the title and the word chest of a mode.
  void SetTableArt(const BoardLook& look);
  void SetErrorMessage(const QString& msg, int font_size);
  static void SetWordTilesState(const TileRow& tiles, TileState state);
  static void HintCall(Tile* tile);
  // Makes the jar button show whether the jar is full.
  void ExtraWordCheckForComplete();

  // Called by the entry clip, by when the mode has built its level.
  Q_INVOKABLE void StartAnimation();
  void ShuffelCharAnnimation();
  void FinishGame() { finish_game_ = true; }

  void HoldMainChar(MainChar* selected_char);
  void UnselectedChar(MainChar*);
  void OnCreatingWordFinished();
  void OnWordFound(int word_id, const TileRow& tiles, bool is_duplicate);
  void OnExtraWordDuplicate();
  // The crossword's extra word, which flies into the word chest.
  void OnExtraFoundKorvelPlus(bool is_duplicate);

  QString ThisLevelAmount;  // The number on the button that started the main level.

  ClipPlayer* animationBoard = nullptr;
  WheelAnimator* Wheel = nullptr;
  TileAnimator* Tiles = nullptr;
  WordLabel* wordLabel = nullptr;
  Toast* DuplicatedWordError = nullptr;
  AnouncmentGame* anouncment = nullptr;
  AbandonInGame* abandon = nullptr;
  VictoryPanel* victory = nullptr;
  Button* Hint = nullptr;
  Button* ShuffleBtn = nullptr;
  ClipPlayer* Ghandon = nullptr;  // The extra-word jar.
  Particles* extraGot = nullptr;
  ClipPlayer* WordChestKorvelPlus = nullptr;
  Particles* ParticleWordKorvelPlus = nullptr;
  Picture* BackGroundImg = nullptr;
  Picture* PlateImg = nullptr;
  Picture* TableImg = nullptr;
  Picture* HintIcon = nullptr;  // Without a sprite there is no hint button.
  Label* LevelTitle = nullptr;

 private:
  void OnStart() override;
  void OnEnable() override;
  void ShuffleEnable() { ShuffleBtn->setEnabled(true); }
  void CheckJarSoon();

  void OnWordNotFound();
  void OnWordDuplicate();
  void OnExWrodFound(bool is_duplicate);
  void AnouncmentShow();
  void OnAllFilled();
  void VictoryShow();

  bool finish_game_ = false;
  bool anouncment_sound_ = false;
};

}  // namespace korvel
