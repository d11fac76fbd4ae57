#pragma once

#include "board/letters/line_drawer.h"
#include "board/letters/main_char.h"
#include "board/level/level_manager.h"
#include "board/tiles/pattern_drawer.h"
#include "board/tutorial/learn_manager.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/game/game_manager.h"
#include "support/game_test.h"

namespace korvel {

// A game that goes straight to the board, for a player who needs no lessons.
class BoardTest : public GameTest {
 protected:
  void GivenFrontier(int season, int level, const std::function<void(Profile&)>& edit = {}) {
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = profile.Game.LastSeenSeasonId = season;
      profile.Game.LevelId = level;
      profile.Game.ExtraWordLearned = true;
      for (int id = 0; id < LearnManager::LearnCount; ++id) profile.Game.LearnedId.push_back(id);
      if (edit) edit(profile);
    });
  }

  // With `design` in place of the level's own, if given. Returns once the entry is over.
  void OpenLevel(int season, int level, const std::optional<DesignClass>& design = {}) {
    GameManager& game = *GameManager::Instance;
    ASSERT_TRUE(game.LoadSeason(season));
    if (design) game.SelectedSeasonDb.Levels[level].Designs = {*design};
    Board().AnimationAnduiHandler->ThisLevelAmount = QString::number(level + 1);
    MainLevel::StartNewLevel(level);
    WaitUntil([&] { return CanTap("Hint") && CanTap("ShuffleChars"); }, "the level's entry");
    Wait(1);
  }

  // The rows of tiles, with each letter that shows and a dot for each that does not.
  static std::vector<QString> ShownRows() {
    std::vector<QString> rows = Board().Words().Labels();
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (qsizetype i = 0; i < rows[row].size(); ++i) {
        const Picture* shown = Board().Rows()[row][i]->WordImg;
        if (!shown->isVisible()) {
          rows[row][i] = '.';
        } else if (shown->GetSprite() != Board().WordSpriteDictionary[rows[row].at(i)]) {
          rows[row][i] = '?';
        }
      }
    }
    return rows;
  }
};

}  // namespace korvel
