#pragma once

#include "core/profile/game_profile_class.h"

namespace korvel {

// What a store holds of the player's progress and coins, read without the game's own loader.
struct SavedGame {
  // As a start would find it if the game died now. The folder itself is not touched.
  static SavedGame In(const QString& data_dir);

  bool has_account = false;
  int coins = 0;
  GameProfileClass game;
  KORVEL_RECORD(SavedGame, has_account, coins, game)
};

}  // namespace korvel
