#pragma once

#include <QQmlComponent>

#include "board/letters/letter_sprites.h"
#include "board/letters/line_drawer.h"
#include "board/letters/main_char.h"
#include "board/level/board_mode.h"
#include "board/level/main_level.h"
#include "board/tiles/pattern_drawer.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/content/design_class.h"
#include "core/menus/menu.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace korvel {

// The word board of every mode: the wheel, the answer tiles, the word being built, and the events
// through which the rest of the game takes part. A mode shows it, builds its design on it and
// subscribes its own rules; hiding it takes the level down.
//
// A word id is the word's index in CurDesign.Words. In main and crossword levels that is also its
// index in LabelAnswerWords and Tiles.
class LevelManager : public SimpleMenu<LevelManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int hintPrice READ GetHintPrice CONSTANT)
  Q_PROPERTY(QQuickItem* answerSection MEMBER AnswerSection REQUIRED)
  Q_PROPERTY(korvel::Label* createdWordLabel MEMBER CreatedWordLabel REQUIRED)
  Q_PROPERTY(QQuickItem* mainCharBoard MEMBER MainCharBoard REQUIRED)
  Q_PROPERTY(QQmlComponent* mainCharPrefab MEMBER MainCharPrefab REQUIRED)
  Q_PROPERTY(QString letterFont MEMBER letter_font_ REQUIRED)
  Q_PROPERTY(korvel::LineDrawer* lineDrawerObj MEMBER LineDrawerObj REQUIRED)
  Q_PROPERTY(korvel::Button* extraWordBtn MEMBER ExtraWordBtn REQUIRED)
  Q_PROPERTY(QQuickItem* nativeBannerHolder MEMBER NativeBannerHolder REQUIRED)
  Q_PROPERTY(korvel::IngameAnimationAndUiController* animationAnduiHandler MEMBER
                 AnimationAnduiHandler REQUIRED)
  Q_PROPERTY(korvel::PatternDrawer* patternDraw MEMBER PatternDraw REQUIRED)
  Q_PROPERTY(QQuickItem* modeLayer MEMBER ModeLayer REQUIRED)

 public:
  static constexpr int HintPrice = 45;

  // Plays the game manager's selected level.
  void ShowLocalLevel() { Play(main_level_); }
  // Takes down any level that is still there, shows the board and plays `mode` on it.
  void Play(BoardMode& mode);
  // The mode in play; null while the board is hidden.
  BoardMode* Mode() const { return mode_; }
  // A mode's own view on the board, a copy of the template of that name, made when first asked
  // for. It lies over the board's panels' layer and hides with the board.
  template <class T>
  T* ModeView(const QString& template_name) {
    return qobject_cast<T*>(ModeViewItem(template_name));
  }
  // Whether the selected level is the first one not yet won.
  static bool IsLastLevel() { return MainLevel::IsFrontier(); }

  // Building a level.
  void CreateMainChars();
  // Subscribes the board's own word check and its record of found words.
  void AddLocalEvents();
  void SetActiveNativeBannerHolder(bool active) { NativeBannerHolder->setVisible(active); }

  void LockBoard(bool is_lock);
  void BaseOnFinishLevel();

  // Gives a found word's tiles their letters, which the view then shows.
  void FillMainTiles(const QString& word, int tiles_id);
  // Shows one letter at once. Nothing happens when there is no such tile.
  void FillTile(const QString& word, int word_id, int tile_id);
  void SolveHintTile(Tile* tile, const QString& hint_value);
  static void OnCoinNotEnough(bool is_online);

  bool CharExistBefore(const MainChar* letter) const;
  // Whether entering that letter takes back the last one.
  bool UnSelectChar(const MainChar* letter) const;

  // Handlers that lessons take off their events for a while.
  void OnWordFoundIns(int word_id, const TileRow& tiles, bool is_duplicate);
  void OnShuffleEndIns();

  Q_INVOKABLE void Hint() { OnHint.Raise(); }
  Q_INVOKABLE void ShuffleChars();
  Q_INVOKABLE void ExtraWordBtnClick();
  Q_INVOKABLE void MakeSureExitDuringGame();
  void OnBackPressed() override;
  // The leave-level popup's answer: the mode decides where the player goes.
  void Leave();

  Event<MainChar* /*origin*/> OnCreatingWordStart;
  Event<QPointF /*world*/> OnCreatingWord;
  Event<> OnCreatingWordFinish;
  Event<MainChar*> OnSelectChar;
  Event<MainChar* /*entered last*/> OnExitChar;
  Event<MainChar* /*gone back to*/> OnUnselectChar;
  // A duplicate may come with the id -1 and no tiles.
  Event<int /*word_id*/, const TileRow&, bool /*is_duplicate*/> OnWordFound;
  Event<> OnWordNotFound;
  Event<> OnLevelFinish;
  Event<> OnShuffle;
  Event<> OnShuffleEnd;
  Event<> OnHint;
  Event<> OnCheckExtraWord;
  Event<int /*word_id*/> SaveMainWordLog;
  Event<int /*word_id*/, int /*tile_id*/> SaveHintLog;

  QQuickItem* AnswerSection = nullptr;  // Its children are the tiles, or their rows, and no more.
  Label* CreatedWordLabel = nullptr;
  QQuickItem* MainCharBoard = nullptr;
  QQmlComponent* MainCharPrefab = nullptr;
  LineDrawer* LineDrawerObj = nullptr;
  Button* ExtraWordBtn = nullptr;
  QQuickItem* NativeBannerHolder = nullptr;
  IngameAnimationAndUiController* AnimationAnduiHandler = nullptr;
  PatternDrawer* PatternDraw = nullptr;
  QQuickItem* ModeLayer = nullptr;
  LetterSprites WordSpriteDictionary;

  DesignClass CurDesign;
  std::vector<QString> LabelAnswerWords;  // As the tiles show them, with any alef with madda.
  std::vector<TileRow> Tiles;
  std::vector<MainChar*> AllMainCharsObj;
  std::vector<MainChar*> SelectedMainCharsObj;
  QString Word;  // Kept until the next word starts.
  std::vector<QString> FoundWords;
  bool LevelFinished = false;

 private:
  static int GetHintPrice() { return HintPrice; }

  void OnCreate() override;
  void OnDisable() override;
  void ClearLocalEvents();
  void Clear();

  void OnCreatingWordStartIns(MainChar* origin);
  void OnSelectMainCharIns(MainChar* letter);
  void OnUnselectCharIns(MainChar*);
  void UpdateCreatedWordLabel();
  void OnCreatingWordFinishedIns();
  void WordCompute();
  bool IsMainWord();

  QQuickItem* ModeViewItem(const QString& template_name);

  QString letter_font_;
  QHash<QString, QPointer<QQuickItem>> mode_views_;
  MainLevel main_level_;
  BoardMode* mode_ = nullptr;
};

// The scene's board.
inline LevelManager& Board() { return LevelManager::Get(); }

}  // namespace korvel
