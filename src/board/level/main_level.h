#pragma once

#include <QObject>

namespace korvel {

class LevelManager;
struct DesignClass;

// The rules of the main levels, played on the board: which design, what is remembered of a level
// left half done, the price of a hint, and what a win brings.
class MainLevel : public QObject {
 public:
  explicit MainLevel(LevelManager& board) : board_(board) {}

  // Whether the selected level is the first one not yet won.
  static bool IsFrontier();

  void Show();
  void Unsubscribe();

 private:
  void Subscribe();
  void CreateNewLevel();
  static const DesignClass& ChooseDesign();
  void LoadLog();
  void LoadHintLog();

  void SaveWordLog(int word_id);
  void SaveHintLogIns(int word_id, int tile_id);
  void OnHintIns();
  void OnLevelFinishIns();
  static void UpdateGameProfile();

  LevelManager& board_;
};

}  // namespace korvel
