#pragma once

#include <QPointer>
#include <QQmlComponent>

#include "board/letters/letter_sprites.h"
#include "board/level/board_mode.h"
#include "board/level/main_level.h"
#include "board/level/word_board.h"
#include "board/tiles/tile.h"
#include "core/menus/menu.h"

namespace korvel {

class Button;
class IngameAnimationAndUiController;
class Label;
class LineDrawer;
class MainChar;
class PatternDrawer;
struct CrossyLevelDataModel;

// The word board of every mode: the wheel, the answer tiles, the word being built, and the events
// through which the rest of the game takes part. A mode shows it, puts its level on it and
// subscribes its own rules; hiding it takes the level down. The level's state is a WordBoard,
// which the board's one word check plays and the board draws; modes read it and act through the
// operations below.
//
// A word id is the answer's index in the design. In main and crossword levels that is also its
// row in Rows().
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

  // Building a level, in a mode's Start.
  // Puts the level on the board, with its wheel of letters, ready for the finger.
  void SetLevel(WordBoard words);
  // Lays out the rows of `answers`, in slot order, `columns` to the frame. An answer laid out
  // already keeps its tiles, which move to their new places.
  void LayOutRows(int columns, const std::vector<QString>& answers);
  // Lays the level out as a crossword, whose tiles then show the letters that crossings share.
  // False, with nothing drawn, when a word is off the grid.
  [[nodiscard]] bool LayOutCrossword(const CrossyLevelDataModel& design, const Sprite& tile_sprite);
  // Counts an answer found without a swipe, as WordBoard::MarkFound does. The tiles are the
  // mode's to fill.
  bool MarkFound(int word_id) { return words_.MarkFound(word_id); }
  // A lesson that asks for another word takes this one back.
  void Forget(int word_id) { words_.Forget(word_id); }

  // What the board holds.
  const WordBoard& Words() const { return words_; }
  const std::vector<TileRow>& Rows() const { return rows_; }
  // The tiles of an answer as the wheel forms it, in a layout of rows; null when it has none.
  const TileRow* RowOfAnswer(const QString& answer) const;
  // The word being formed, kept until the next one starts.
  const QString& Word() const { return word_; }
  // The last word's outcome.
  const WordResult& LastResult() const { return last_result_; }
  bool IsFinished() const { return level_finished_; }
  const std::vector<MainChar*>& Letters() const { return letters_; }
  const std::vector<MainChar*>& SelectedLetters() const { return selected_; }

  void LockBoard(bool is_lock);
  // Ends the level: the board is locked and takes no word.
  void BaseOnFinishLevel();

  // Gives an answer's tiles its letters, which the view then shows.
  void FillAnswer(int word_id);
  void FillRow(const TileRow& tiles, const QString& label);
  // Shows one letter of an answer at once. Nothing happens when there is no such tile.
  void FillTile(int word_id, int tile_id);
  // Shows the first `count` letters of a row at once.
  void ShowLetters(const TileRow& tiles, const QString& label, int count);
  void SolveHintTile(Tile* tile, const QString& hint_value);
  static void SetTilesState(const TileRow& tiles, TileState state);
  static void OnCoinNotEnough(bool is_online);

  // The message that a toast shows when a word is refused, and the toast.
  void SetToast(const QString& message, int font_size);
  void ShowToast();
  // The board's answer to a word found before: a shake and the toast.
  void ShowWordFoundBefore();
  // The wheel's answer to one of the crossword's extra words.
  void ShowExtraWord(bool is_duplicate);
  void SetShuffleInteractable(bool interactable);
  void DisableLine();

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
  // An answer, with its tiles. One found before may come with the id -1 and no tiles.
  Event<int /*word_id*/, const TileRow&, bool /*is_duplicate*/> OnWordFound;
  // Any other word: LastResult() says which.
  Event<> OnWordNotFound;
  Event<> OnLevelFinish;
  Event<> OnShuffle;
  Event<> OnShuffleEnd;
  Event<> OnHint;
  Event<> OnCheckExtraWord;
  Event<int /*word_id*/> SaveMainWordLog;
  Event<int /*word_id*/, int /*tile_id*/> SaveHintLog;

  // The board's own parts, for the board's classes: modes reach them through the operations above.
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

 private:
  static int GetHintPrice() { return HintPrice; }

  void OnCreate() override;
  void OnDisable() override;
  void Clear();
  void CreateMainChars();

  void OnCreatingWordStartIns(MainChar* origin);
  void OnSelectMainCharIns(MainChar* letter);
  void OnUnselectCharIns(MainChar*);
  void UpdateCreatedWordLabel();
  // The one word check of every mode.
  void OnCreatingWordFinishedIns();
  void Judge();
  TileRow RowOf(int word_id) const;

  QQuickItem* ModeViewItem(const QString& template_name);

  QString letter_font_;
  QHash<QString, QPointer<QQuickItem>> mode_views_;
  MainLevel main_level_;
  BoardMode* mode_ = nullptr;

  WordBoard words_;
  WordResult last_result_;
  std::vector<TileRow> rows_;
  std::vector<QString> row_answers_;  // The answer of each row, as the wheel forms it.
  std::vector<MainChar*> letters_;
  std::vector<MainChar*> selected_;
  QString word_;
  bool level_finished_ = false;
};

// The scene's board.
inline LevelManager& Board() { return LevelManager::Get(); }

}  // namespace korvel
