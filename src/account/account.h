#pragma once

#include <QString>
#include <functional>

namespace korvel {

// What the rest of the game may ask of the player's account and its screens.

// Asks an unregistered player to give an e-mail address, which keeps their game safe.
void ShowSubmitIdentityPrompt();

// The questions of a first start: a new game, or the account of an earlier one.
void ShowFirstStartQuestions();

// Reports the coins that the player was given while the server could not be reached.
void CheckPendingCoinTokens();

// Offers the player's invitation to share; `done` follows whatever they chose. `source` names the
// screen in the analytics.
void ShareInvitation(const QString& source, std::function<void()> done);

// Before certain crossword levels the mascot asks the player to invite friends, as the master of
// that level: OK shares the invitation. `done` follows whatever they chose.
void ShowCrosswordInvitation(int crossword_level_id, std::function<void()> done);

// Sends the profile to the server, unless it has not changed since the last time.
void SendBackup();

// The backup that the next pause would send is skipped: that pause is an ad's, not the player's
// leaving the game.
void SkipBackupOfNextPause();

// After the server has refused the account (403): a fresh profile, and a dialog that reloads.
// `stage` names the request in the analytics.
void LogOut(const QString& stage);

}  // namespace korvel
