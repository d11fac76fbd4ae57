#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "modes/crossword/crossy_records.h"

namespace korvel {

// The crossword mode's service: whether it is open, the download of the player's level, the last
// reply, and the rules and payment of its two chests. The mode's part of the profile is
// CrossyProfileClass; everything here changes it in memory and saves it through ProfileHelper.
class CrossyManager : public Unique<CrossyManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kRequestTimeOut = 12;

  bool IsUnlock() const;
  // The main menu's button: a message while it is closed, else the level and then the home.
  void InitCrossy();
  // Asks for the design of the current level; answers true once one is accepted, false when the
  // request ends otherwise (after its dialogs). A later call replaces a pending callback.
  void GetCurLevel(std::function<void(bool)> callback);
  // Also called by the developer scene with a reply that it fetched itself.
  void OnCrossyLevelRecive(const CrossyResponseClass& reply, bool status, bool connection_failed);
  // Shows the home, through the cloud.
  void Load();

  bool LevelChestIsClaimable() const;
  bool WordChestIsClaimable() const;
  // Each pays, counts and saves in one transaction, and returns the coins paid; the home menu
  // flies them to the counter.
  int OnClaimLevelChest();
  int OnClaimWordChest();

  // The last accepted reply; nothing before the first.
  std::optional<CrossyResponseClass> CrossyInfo;

  int UnlockSeason = 2;
  int UnlockLevel = 4;

  // Sends the request; the answer goes to OnCrossyLevelRecive.
  void GetCrossyLevel(int design_id, int level_number);

 private:
  void OnCreate() override;
  void OnGetCrossyLevelFinish(bool status);
  // Keeps the reply and its design, and saves the design's id.
  void AcceptDesign(const CrossyResponseClass& reply, CrossyLevelDataModel design);
  // A design that decodes but could never be finished, or not read on a small window.
  void RefuseUnfinishableDesign(const CrossyResponseClass& reply, int design_id);
  void AskToRetry(bool connection_failed);

  std::function<void(bool)> OnGetCrossyLevelCallback;
};

}  // namespace korvel
