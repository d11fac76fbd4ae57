#pragma once

#include <algorithm>

#include "board/level/level_manager.h"
#include "core/game/game_manager.h"
#include "driver/player.h"
#include "support/game_test.h"

namespace korvel {

// For tests that play main levels.
class PlayerTest : public GameTest {
 protected:
  Player Me() { return Player(*driver); }
  static GameProfileClass& Progress() { return CurrentProfile().Game; }

  // A player who has come as far as that level opens it.
  void StartAt(int season_id, int level_id, const std::function<void(Profile&)>& edit = {}) {
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = profile.Game.LastSeenSeasonId = season_id;
      profile.Game.LevelId = level_id;
      if (edit) edit(profile);
    });
    Restart();
  }

  void Restart() {
    Start();
    Me().OpenCurrentLevel();
  }

  // Those of `words` that the open level's letters can form, and that are not its answers.
  static std::vector<QString> Formable(std::vector<QString> words) {
    const DesignClass& design = Board().Words().Design();
    std::erase_if(words, [&](const QString& word) {
      const auto is_lacking = [&](QChar letter) {
        return word.count(letter) > design.MainWord.count(letter);
      };
      return std::ranges::any_of(word, is_lacking) || std::ranges::count(design.Words, word) > 0;
    });
    return words;
  }
  static std::vector<QString> SeasonExtras() {
    return Formable(GameManager::Instance->SelectedSeasonDb.ExtraWords);
  }
  static std::vector<QString> GlobalExtras() {
    return Formable(GameManager::Instance->GameInfoDb.GlobalExtraWord);
  }
};

}  // namespace korvel
