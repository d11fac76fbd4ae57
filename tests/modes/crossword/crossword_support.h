#pragma once

#include "core/profile/storage_manager.h"
#include "modes/crossword/crossy_level_manager.h"
#include "modes/crossword/crossy_manager.h"
#include "modes/crossword/crossy_profile_class.h"
#include "standin/crossy/crossy_server.h"
#include "support/game_test.h"

namespace korvel {

// A game whose player may play the crossword, with the stand-in's crossword script.
class CrosswordTest : public GameTest {
 protected:
  static constexpr char kScript[] = "/korvel/game/1/cafeBazaar/crossy.php";

  // Past the main level that opens the crossword, with the crossword's part after `edit`.
  void GivenCrossword(const std::function<void(CrossyProfileClass&)>& edit = {}) {
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = 3;
      profile.Game.LevelId = 0;
      CrossyProfileClass& crossy = profile.Part<CrossyProfileClass>();
      crossy.Game.ExtraWordKorvelPlusLearn = true;
      if (edit) edit(crossy);
    });
  }

  static CrossyProfileClass& Crossy() { return CurrentProfile().Part<CrossyProfileClass>(); }

  // Asks for the current level, as the home's play button does, and waits for the answer or a
  // dialog. Nothing while a dialog waits.
  std::optional<bool> Fetch() {
    auto answer = std::make_shared<std::optional<bool>>();
    CrossyManager::Instance->GetCurLevel([answer](bool ok) { *answer = ok; });
    return AwaitAnswer(answer);
  }
  std::optional<bool> AwaitAnswer(const std::shared_ptr<std::optional<bool>>& answer) {
    WaitUntil([&] { return answer->has_value() || !DialogText().isEmpty(); }, "the level's answer");
    return *answer;
  }

  // Fetches and starts the current level, and waits for its entry.
  void OpenLevel() {
    ASSERT_EQ(Fetch(), true);
    CrossyLevelManager::Instance->CreateNewLevel();
    WaitUntil([&] { return CanTap("Hint") && CanTap("ShuffleChars"); }, "the level's entry");
    Wait(1);
  }

  static const CrossyLevelDataModel& Design() {
    return CrossyManager::Instance->CrossyInfo->DesignModel.value();
  }

  // A design as the stand-in sends it, in its envelope.
  standin::Reply DesignReply(const std::string& design_json, const std::string& password = {}) {
    standin::Options cipher = StandInOptions("cipher");
    cipher.crossy_name = "unused";
    if (!password.empty()) cipher.crossy_password = password;
    standin::Router router("app");
    const standin::CrossyServer server(router, cipher);
    return EnvelopeReply(server.Encipher(design_json));
  }
  static standin::Reply EnvelopeReply(const std::string& ds, bool finished = false) {
    const standin::Json body = {
        {"Status", true}, {"Result", {{"Ds", ds}, {"E", finished}}}, {"Error", ""}};
    return {.body = body.dump()};
  }

  // The words of the grid, with each letter that shows and a dot for each that does not.
  static std::vector<QString> ShownRows() {
    std::vector<QString> rows = Board().Words().Labels();
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (qsizetype i = 0; i < rows[row].size(); ++i) {
        if (!Board().Rows()[row][i]->WordImg->isVisible()) rows[row][i] = '.';
      }
    }
    return rows;
  }

  // The crossword's part as the store holds it, enciphered.
  static QString SavedPart() {
    return StorageManager::Load(StorageManager::CrossyProfile, QString());
  }
};

}  // namespace korvel
