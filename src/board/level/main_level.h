#pragma once

#include <QObject>

#include "board/level/board_mode.h"
#include "board/level/word_board.h"

namespace korvel {

struct DesignClass;

// What winning a main level brings, decided from the level and the player's frontier alone.
struct MainLevelWin {
  int coins = 0;          // Only the frontier level pays.
  bool moves_on = false;  // The frontier moves to the next level, or the next season.
  int next_season_id = 0;
  int next_level_id = 0;
  bool season_finished = false;
};

// `level_count` is the number of levels of the season that was played.
MainLevelWin WinMainLevel(int season_id, int level_id, int level_count, int level_coins,
                          bool is_frontier);

// A main level as the board plays it: the answers in slot order for `columns` columns, as the
// wheel forms them, and the extra words that the jar takes.
WordBoard MainLevelWords(const DesignClass& design, int columns, std::vector<QString> extra_words);

// The rules of the main levels, played on the board: which design, what is remembered of a level
// left half done, the price of a hint, and what a win brings.
class MainLevel : public QObject, public BoardMode {
 public:
  // Whether the selected level is the first one not yet won.
  static bool IsFrontier();

  // Plays the game manager's selected level, or the nearest that its season has.
  static void StartNewLevel(int level_id);

  void Start(LevelManager& board) override;
  BoardLook Look() const override;
  void Leave() override;
  void Unsubscribe(LevelManager& board) override;

 private:
  // In this order: the board's own word check and filler first, so that a win sees the last word.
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

  LevelManager* board_ = nullptr;
};

}  // namespace korvel
