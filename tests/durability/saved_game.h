#pragma once

#include "core/profile/game_profile_class.h"
#include "modes/challenge/dc_log_month_model.h"
#include "modes/crossword/crossy_profile_class.h"
#include "modes/steps/step_records.h"
#include "rewards/shop/purchase/purchase_log_class.h"

namespace korvel {

// What a store holds of the player's progress and coins, read without the game's own loader.
struct SavedGame {
  // As a start would find it if the game died now, with the daily challenge's log of that month.
  // The folder itself is not touched.
  static SavedGame In(const QString& data_dir, const QString& dc_month_key = "dc-1403-12");

  bool has_account = false;
  int coins = 0;
  GameProfileClass game;
  DCCurDayLogClass dc_day;
  DCLogMonthModel dc_month;
  int level_videos = 0;  // Watched at the end of main levels since the count last started.
  std::vector<QString> credited_orders;
  // Paid, as the store's own ledger beside the save has it, and not yet taken by the game.
  std::vector<QString> unconsumed_orders;
  double daily_wheel_day = 0;  // The end of the Tehran day whose wheel was last paid.
  int kept_wheel_coins = 0;    // Drawn by a flick of the wheel, and not paid yet.
  CrossyProfileClass crossword;
  // Gem orders credited here that the game server has not confirmed.
  std::vector<UnbookedGemOrderClass> unbooked_gems;
  // What the stand-in beside the save holds: the gems of its online players, and the orders it
  // has booked, with their gems in place of the sku.
  int server_gems = 0;
  std::vector<UnbookedGemOrderClass> booked_gems;
  KORVEL_RECORD(SavedGame, has_account, coins, game, dc_day, dc_month, level_videos,
                credited_orders, unconsumed_orders, daily_wheel_day, kept_wheel_coins, crossword,
                unbooked_gems, server_gems, booked_gems)
};

}  // namespace korvel
