#pragma once

#include <QString>
#include <functional>

namespace korvel {

struct UserInfoResponseModel;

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

// Sends the profile to the server, unless it has not changed since the last time; `force` sends
// it anyway.
void SendBackup(bool force = false);

// The backup that the next pause would send is skipped: that pause is an ad's, not the player's
// leaving the game.
void SkipBackupOfNextPause();

// Registers this device, with dialogs of its own; `done` hears whether it did. While the start
// request runs it does nothing, and never answers. `source` names the screen in the analytics.
using RegisterDone = std::function<void(bool ok, bool connection_failed)>;
void RegisterDevice(const QString& source, RegisterDone done);
// The same for an account that a reply (the start reply, for a device without one) brought.
void TakeRegistration(const UserInfoResponseModel& account, const QString& source,
                      RegisterDone done);
// The coins that this scene has paid for registering with an inviter's code.
int CoinsForRegisteringByInviter();
// Shows the server that a request comes from the game on this device.
QString RegistrationProof();
// The picture that goes with a shared message.
QString SharedPicture();

// After the server has refused the account (403): a fresh profile, and a dialog that reloads.
// `stage` names the request in the analytics.
void LogOut(const QString& stage);

}  // namespace korvel
