#pragma once

#include "board/board.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "engine/widgets/label.h"
#include "modes/steps/steps.h"

namespace korvel {

class CrossyBoardView;
struct CrossyProfileClass;

// A crossword design as the board plays it: its answers and extra words as the wheel forms them.
WordBoard CrosswordWords(const CrossyLevelDataModel& design);

// The crossword's board: the downloaded design played on the word board as a mode of it, with its
// grid of crossing words, its extra words, its hints and the end of the level.
class CrossyLevelManager : public Unique<CrossyLevelManager>, public BoardMode {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int hintPrice MEMBER HintPrice)
  Q_PROPERTY(QString background MEMBER Background)
  Q_PROPERTY(QString tileSprite MEMBER TileDefualtSprite)

 public:
  // Waits this long after the last word before the finish popup.
  static constexpr double kFinishPopupDelay = 1.6;

  // Builds and starts the level of CrossyManager's reply on the board.
  void CreateNewLevel();

  // The lessons of the crossword: the intro at its first level, and the first extra word.
  void IntroLearnCrossy();
  void CheckExWordCrossy();

  void Start(LevelManager& board) override;
  BoardLook Look() const override;
  void Leave() override;
  void Unsubscribe(LevelManager& board) override;

  // The extra-word button: the count of the level's extra words, for a moment.
  Q_INVOKABLE void ExtraWordBtn();
  // From season 1 on.
  bool IsExtraWordActive() const;
  // Where the board's background is drawn from.
  Sprite GetCurBackground() const;

  Event<bool /*is_duplicate*/> OnExWordFound;
  Event<> OnChestWordFound;
  bool IsCrossy = false;

  int HintPrice = LevelManager::HintPrice;  // Coins.
  QString Background = "crossword/backgrounds/Panjere";
  QString TileDefualtSprite = "crossword/tile";
  int CacheHintWordId = 0;
  int CacheHintWordDepth = 0;

 private:
  void OnCreate() override;
  void OnCrossyExWordFound(bool is_duplicate);

  void PrepareUI(const CrossyLevelDataModel& design);
  void AddCrossyEvents();
  void LoadLog();
  void LoadHintLog();

  void CheckExtraWord();
  void SaveWordLog(int word_id);
  void OnHintIns();
  void OnLevelFinish();
  void OnWordFound(int word_id, const TileRow& tiles, bool is_duplicate);
  void OnExWordFoundIns(bool is_duplicate);
  void OnChestWordFoundIns();

  void CheckForFoundWordByCross();
  bool FindAnHintWord(const std::vector<int>& found_words_log,
                      const std::vector<DCHintWordLogClass>& hint_log);
  void SaveHintLog(int word_id, int depth, std::vector<DCHintWordLogClass>& hint_log);
  bool IsDuplicate(const QString& word);
  CrossyBoardView* View();

  LevelManager* board_ = nullptr;
  QPointer<CrossyBoardView> view_;
};

// What the crossword adds to the board: the extra-word button and the box with its count.
class CrossyBoardView : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* extraWordBox MEMBER ExtraWordBox REQUIRED)
  Q_PROPERTY(QQuickItem* extrawordInfoBox MEMBER ExtrawordInfoBox REQUIRED)
  Q_PROPERTY(korvel::Label* extraWordTextBox MEMBER ExtraWordTextBox REQUIRED)

 public:
  static constexpr double kInfoTime = 2;

  // Shows the count for a while; nothing while it shows already.
  void ShowCount(int extra_words);
  Q_INVOKABLE void ExtraWordBtn() { CrossyLevelManager::Instance->ExtraWordBtn(); }

  QQuickItem* ExtraWordBox = nullptr;
  QQuickItem* ExtrawordInfoBox = nullptr;
  Label* ExtraWordTextBox = nullptr;
};

}  // namespace korvel
