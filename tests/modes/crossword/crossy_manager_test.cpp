#include "core/profile/profile_helper.h"
#include "core/settings/settings.h"
#include "engine/http/http.h"
#include "modes/crossword/crossword_support.h"
#include "modes/crossword/crossy_game_info.h"

namespace korvel {
namespace {

using standin::Json;

// Designs are counted from zero and the level numbers sent to the server from one: DesignJson(2)
// is the design of level 3.
Json DesignJson(int index) { return standin::CrossyServer::Designs()[index]; }

// Keeps the order in which the request holds its fields, because the tests compare them by
// position.
HttpFields ScriptFields(const standin::Request& request) {
  HttpFields fields;
  for (const auto& [name, value] : request.fields) {
    fields.emplace_back(QString::fromStdString(name), QString::fromStdString(value));
  }
  return fields;
}

// Seasons and levels are counted from zero, and the season is weighed first: 3/0 is open though
// its level is below 5, and 1/9 is closed though its level is above it.
TEST_F(CrosswordTest, TheModeOpensAfterTheFifthLevelOfTheThirdSeason) {
  GivenCrossword();
  Start();
  const struct {
    int season, level;
    bool open;
  } cases[] = {{2, 3, false}, {2, 4, false}, {2, 5, true}, {3, 0, true}, {1, 9, false}};
  for (const auto& [season, level, open] : cases) {
    CurrentProfile().Game.SeasonId = season;
    CurrentProfile().Game.LevelId = level;
    EXPECT_EQ(CrossyManager::Instance->IsUnlock(), open) << season << " " << level;
  }
  // One level short of 2/5, so entering the mode has to end in a dialog.
  CurrentProfile().Game.SeasonId = 2;
  CurrentProfile().Game.LevelId = 4;
  CrossyManager::Instance->InitCrossy();
  Wait(0.5);
  EXPECT_EQ(DialogText(), Text(Texts::CR_OstadRuvik));
}

// The request names the level, and the design of a level left half done, so that it comes back.
TEST_F(CrosswordTest, ALevelInProgressAsksForItsDesignAgain) {
  GivenCrossword();
  Start();
  StandIn().RecordRequests();
  ASSERT_EQ(Fetch(), true);
  const QString label = Settings::Get().CrossyName;
  ASSERT_FALSE(label.isEmpty());
  // Recording began after Start, so the first entry is the request that Fetch caused.
  const HttpFields first = ScriptFields(StandIn().Requests(kScript).at(0));
  // Compares the first four fields in order and leaves any that follow unchecked. With no design
  // saved, "auth" comes straight after "lvlNm".
  EXPECT_EQ(HttpFields(first.begin(), first.begin() + 4),
            (HttpFields{{"order", "gt"}, {"lvlNm", "1"}, {"auth", label}, {"os", "0"}}));
  const int id = DesignJson(0)["Id"];
  EXPECT_EQ(Design().Id, id);
  // The id is held both by the loaded design and by the profile; the profile's copy is what the
  // request after the restart has to send.
  EXPECT_EQ(Crossy().CurDesignId, id);

  Start();  // The design's id was saved with it.
  StandIn().RecordRequests();
  ASSERT_EQ(Fetch(), true);
  // With a design saved, "dId" takes the third place and moves "auth" to the fourth, so five
  // fields are compared.
  const HttpFields again = ScriptFields(StandIn().Requests(kScript).at(0));
  EXPECT_EQ(HttpFields(again.begin(), again.begin() + 5), (HttpFields{{"order", "gt"},
                                                                      {"lvlNm", "1"},
                                                                      {"dId", QString::number(id)},
                                                                      {"auth", label},
                                                                      {"os", "0"}}));
  EXPECT_EQ(Design().Id, id);
}

// Each reply that brings no design says why, once, and the caller hears false once.
TEST_F(CrosswordTest, RepliesWithoutADesignAreToldAndAnsweredOnce) {
  GivenCrossword();
  Start();
  const struct {
    const char* what;
    standin::Reply reply;
    Texts text;
  } cases[] = {
      {"server error", {.status = 500}, Texts::AnErrorOccurred},
      {"refused",
       {.body = R"({"Status":false,"Result":null,"Error":"no"})"},
       Texts::AnErrorOccurred},
      {"all played", EnvelopeReply("", /*finished=*/true), Texts::LevelsFinish},
      {"all played, with a design", DesignReply(DesignJson(1).dump()), Texts::LevelsFinish},
      {"no design", EnvelopeReply(""), Texts::CR_GameNotAvailable},
  };
  // Copied rather than bound by reference, since the table is const and one reply is altered
  // below.
  for (auto [what, reply, text] : cases) {
    SCOPED_TRACE(what);
    // Marks a reply as finished although it carries a design. The mark has to win: the player is
    // told that the levels are over, and no design id is taken up.
    if (std::string(what) == "all played, with a design") {
      Json body = Json::parse(reply.body);
      body["Result"]["E"] = true;
      reply.body = body.dump();
    }
    StandIn().Answer(kScript, reply, 1);
    // Shared with the callback, which may run several waits later. An empty optional means that no
    // answer has come yet, which the checks below must tell apart from an answer of false.
    auto answer = std::make_shared<std::optional<bool>>();
    CrossyManager::Instance->GetCurLevel([answer](bool ok) {
      // Fails when the caller is answered a second time, which a plain assignment would hide.
      EXPECT_FALSE(answer->has_value());
      *answer = ok;
    });
    AwaitAnswer(answer);
    Wait(0.5);
    EXPECT_EQ(DialogText(), Text(text));
    // A retry may yet bring a design: the caller waits while it can.
    if (text == Texts::AnErrorOccurred) EXPECT_FALSE(answer->has_value());
    // On the error dialog OK means another try, so Cancel is what ends the request there. The
    // other dialogs offer nothing to retry and are closed with OK.
    Tap(text == Texts::AnErrorOccurred ? "OnCancelClick" : "OnOkClick");
    Wait(0.5);
    EXPECT_EQ(*answer, false);
    // -1 is the id of no design, so the next request has none to name.
    EXPECT_EQ(Crossy().CurDesignId, -1);
  }
  // A retry goes on with the same caller, which hears true once the design comes.
  StandIn().Answer(kScript, {.status = 500}, 1);
  auto answer = std::make_shared<std::optional<bool>>();
  CrossyManager::Instance->GetCurLevel([answer](bool ok) {
    EXPECT_FALSE(answer->has_value());
    *answer = ok;
  });
  AwaitAnswer(answer);
  Wait(0.5);
  Tap("OnOkClick");
  WaitUntil([&] { return answer->has_value(); }, "the retry");
  EXPECT_EQ(*answer, true);
  EXPECT_EQ(Design().Id, DesignJson(0)["Id"]);
}

// A design that cannot be played as designed leaves what the player has saved as it was.
TEST_F(CrosswordTest, ADesignThatDoesNotDecodeLosesNothingSaved) {
  const int saved_id = DesignJson(2)["Id"];
  // Level 3 left half done: word 0 is found and word 1 has a hint. Both are indexes into the words
  // of the design whose id is saved beside them.
  GivenCrossword([&](CrossyProfileClass& crossy) {
    crossy.CurDesignId = saved_id;
    crossy.CurLevelId = SafeInt(2);
    crossy.Game.Log = {0};
    crossy.Game.HintLog.Log = {{.WordId = 1, .Depth = 0}};
    crossy.Game.FoundWordCount = SafeInt(1);
  });
  Start();
  // Taken once the game runs, so that whatever Start itself writes does not count as a change.
  const QString saved = SavedPart();
  // Edits a new copy each time, so that a case carries its own fault and none from the cases
  // before.
  const auto edited = [](const std::function<void(Json&)>& edit) {
    Json design = DesignJson(2);
    edit(design);
    return design.dump();
  };
  const std::string good = DesignJson(2).dump();
  const std::string whole = DesignReply(good).body;
  // The enciphered design as base64 text, from which the cut cases take a prefix. Half the length
  // is rounded down to a multiple of four, because base64 packs three bytes into four characters:
  // 1002 characters give 501, then 125 groups, then a cut at 500.
  const std::string ds = Json::parse(whole)["Result"]["Ds"];
  const struct {
    const char* what;
    standin::Reply reply;
  } cases[] = {
      {"not base64", EnvelopeReply("%%%not base64%%%")},
      {"cut short", EnvelopeReply(ds.substr(0, ds.size() / 2 / 4 * 4))},
      {"cut at a block", EnvelopeReply(ds.substr(0, 44))},
      {"not JSON", DesignReply("a crossword of no form")},
      {"wrong password", DesignReply(good, "another password")},
      {"no words", DesignReply(edited([](Json& d) { d["Words"] = Json::array(); }))},
      {"an empty word", DesignReply(edited([](Json& d) { d["Words"][1]["word"] = ""; }))},
      {"no wheel", DesignReply(edited([](Json& d) { d["word"] = ""; }))},
      {"no rows",
       DesignReply(edited([](Json& d) { d["Options"]["Pattern"]["TableSize"]["x"] = 0; }))},
      {"negative columns",
       DesignReply(edited([](Json& d) { d["Options"]["Pattern"]["TableSize"]["y"] = -3; }))},
      {"off the grid", DesignReply(edited([](Json& d) {
         // In a position, as in the table's size, x counts rows and y columns. Starting in the
         // last column and running across, a word of two letters or more leaves the grid: with 5
         // columns it starts in column 4 and needs column 5 next.
         d["Words"][0]["Pattern"]["Position"]["y"] =
             d["Options"]["Pattern"]["TableSize"]["y"].get<int>() - 1;
         // 0 is across. Without setting it, a word sent as running down could still fit in the
         // last column.
         d["Words"][0]["Pattern"]["Direction"] = 0;
       }))},
      {"before the grid",
       DesignReply(edited([](Json& d) { d["Words"][0]["Pattern"]["Position"]["x"] = -1; }))},
  };
  for (const auto& [what, reply] : cases) {
    SCOPED_TRACE(what);
    StandIn().Answer(kScript, reply, 1);
    auto answer = std::make_shared<std::optional<bool>>();
    CrossyManager::Instance->GetCurLevel([answer](bool ok) { *answer = ok; });
    // The error dialog offers a retry, so the caller has no answer until the player gives up.
    EXPECT_EQ(AwaitAnswer(answer), std::nullopt);
    Wait(0.5);
    EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred));
    Tap("OnCancelClick");
    Wait(0.5);
    EXPECT_EQ(*answer, false);
    // A refused design must not stay loaded, where the board could still take it up.
    EXPECT_FALSE(CrossyManager::Instance->CrossyInfo->DesignModel);
    // Checked in the store and, on the next lines, in the live profile, since either could lose
    // the progress without the other.
    EXPECT_EQ(SavedPart(), saved);
    EXPECT_EQ(Crossy().CurDesignId, saved_id);
    EXPECT_EQ(Crossy().Game.Log, std::vector<int>{0});
  }
  // Once the design comes whole, the level goes on where it was left.
  ASSERT_EQ(Fetch(), true);
  // The design that came has the saved id, so the word indexes still fit it. A design with another
  // id would clear them.
  EXPECT_EQ(Crossy().Game.Log, std::vector<int>{0});
  EXPECT_EQ(Crossy().Game.HintLog.Log.size(), 1u);
}

// A design that could never be finished is not asked for again by its id: the retry asks for the
// level's design afresh, and the words saved on the refused one go.
TEST_F(CrosswordTest, ADesignThatCannotBeFinishedIsNotAskedForAgain) {
  const int saved_id = DesignJson(2)["Id"];
  GivenCrossword([&](CrossyProfileClass& crossy) {
    crossy.CurDesignId = saved_id;
    crossy.CurLevelId = SafeInt(2);
    crossy.Game.Log = {0};
    crossy.Game.FoundWordCount = SafeInt(1);
  });
  Start();
  // Two words with the same letters make one answer, so the second could not be found. This design
  // decodes well and is refused for its content, which is why its id is dropped here while the
  // test above keeps it.
  Json repeated = DesignJson(2);
  repeated["Words"][1]["word"] = repeated["Words"][0]["word"];
  // Spoils one reply; the retry gets the level's design unedited.
  StandIn().Answer(kScript, DesignReply(repeated.dump()), 1);
  StandIn().RecordRequests();
  auto answer = std::make_shared<std::optional<bool>>();
  CrossyManager::Instance->GetCurLevel([answer](bool ok) { *answer = ok; });
  EXPECT_EQ(AwaitAnswer(answer), std::nullopt);
  Wait(0.5);
  EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred));
  // Gone while the dialog is still up, so that a retry started from it has no id to send. The
  // found words go with the id, since their indexes mean nothing without the design.
  EXPECT_EQ(Crossy().CurDesignId, -1);
  EXPECT_TRUE(Crossy().Game.Log.empty());
  EXPECT_EQ(Crossy().Game.FoundWordCount.GetValue(), 1);  // Earned, and kept.

  Tap("OnOkClick");
  WaitUntil([&] { return answer->has_value(); }, "the retry");
  EXPECT_EQ(*answer, true);
  // Both requests, in the order they were made: the refused one and its retry.
  const std::vector<HttpFields> asked = [&] {
    std::vector<HttpFields> fields;
    for (const auto& request : StandIn().Requests(kScript)) fields.push_back(ScriptFields(request));
    return fields;
  }();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].at(2), (std::pair<QString, QString>("dId", QString::number(saved_id))));
  // The profile counts levels from zero, so the saved 2 is asked for as level 3.
  EXPECT_EQ(asked[1].at(1), (std::pair<QString, QString>("lvlNm", "3")));
  // "dId" would stand here, right after "lvlNm", if the id were still sent.
  EXPECT_NE(asked[1].at(2).first, "dId");
  EXPECT_EQ(Design().Id, saved_id);  // The level's own design, which the stand-in sends whole.
}

// When the server no longer has the design a level was left with, its words are forgotten, and what
// the player earned is kept.
TEST_F(CrosswordTest, AnotherDesignForTheLevelInProgressStartsItAfresh) {
  GivenCrossword([&](CrossyProfileClass& crossy) {
    crossy.CurDesignId = 424242;
    crossy.Game.Log = {0, 1};
    crossy.Game.HintLog.Log = {{.WordId = 2, .Depth = 1}};
    crossy.Game.FoundWordCount = SafeInt(3);
    crossy.Game.FoundExWordCount = SafeInt(1);
    crossy.FoundWordCount = SafeInt(5);
  });
  Start();
  ASSERT_EQ(Fetch(), true);
  EXPECT_EQ(Crossy().CurDesignId, DesignJson(0)["Id"]);
  EXPECT_TRUE(Crossy().Game.Log.empty());
  EXPECT_TRUE(Crossy().Game.HintLog.Log.empty());
  // Counts name no word of a design, so they outlive the change. The game's own counts and the
  // total that pays for word chests are kept apart, hence the different numbers.
  EXPECT_EQ(Crossy().Game.FoundWordCount.GetValue(), 3);
  EXPECT_EQ(Crossy().Game.FoundExWordCount.GetValue(), 1);
  EXPECT_EQ(Crossy().FoundWordCount.GetValue(), 5);
  // A second start shows that the clearing was saved and not just made in memory.
  Start();
  EXPECT_TRUE(Crossy().Game.Log.empty());
}

// A claim takes the row's need from the words found and moves on to the next row. Row 1 needs 14:
// 30 words pay 40 coins, leave 16, and the next chest needs 20. With 13 the claim pays nothing,
// takes no words and stays on its row.
TEST_F(CrosswordTest, TheWordChestPaysItsRowAndCarriesTheRestOver) {
  GivenCrossword();
  Start();
  // The edges of the table: row -2 is read as row 0, so 8 words less its need of 7 leave 1. Rows
  // 17 and 250 both need 40, so 41 words leave 1 and 39 are one too few.
  const struct {
    int row, words;
    bool claimable;
    int coins, words_after, next_need;
  } cases[] = {
      {1, 30, true, 40, 16, 20},   {1, 14, true, 40, 0, 20},  {1, 13, false, 0, 13, 14},
      {0, 7, true, 30, 0, 14},     {16, 37, true, 85, 0, 40}, {17, 41, true, 90, 1, 40},
      {250, 39, false, 0, 39, 40}, {-2, 8, true, 30, 1, 14},
  };
  for (const auto& [row, words, claimable, coins, words_after, next_need] : cases) {
    SCOPED_TRACE(testing::Message() << "row " << row << ", " << words << " words");
    Crossy().CurWordChestId = SafeInt(row);
    Crossy().FoundWordCount = SafeInt(words);
    // Read anew for each row, because the claims before it have added their coins.
    const int wallet = CurrentProfile().Wallet.Coin;
    EXPECT_EQ(CrossyManager::Instance->WordChestIsClaimable(), claimable);
    EXPECT_EQ(CrossyManager::Instance->OnClaimWordChest(), coins);
    EXPECT_EQ(CurrentProfile().Wallet.Coin, wallet + coins);
    EXPECT_EQ(Crossy().FoundWordCount.GetValue(), words_after);
    // Looks up the need by the row the claim left behind, which shows whether the row moved on.
    EXPECT_EQ(CrossyGameInfoClass::GetSeasonInfo(Crossy().CurWordChestId.GetValue()).WordChestCount,
              next_need);
  }
}

// Season 2 means that seasons 0 and 1 are finished, so two chests are due. The claims pay row 0,
// then row 1, 50 and 60 coins, which brings the chests claimed level with the season and leaves
// nothing to claim.
TEST_F(CrosswordTest, LevelChestsArePaidOneASeasonOldestFirst) {
  GivenCrossword([](CrossyProfileClass& crossy) {
    crossy.CurSeasonId = SafeInt(2);
    crossy.CurSeasonChestId = SafeInt(-1);  // Read as none claimed yet.
  });
  Start();
  const int wallet = CurrentProfile().Wallet.Coin;
  EXPECT_TRUE(CrossyManager::Instance->LevelChestIsClaimable());
  EXPECT_EQ(CrossyManager::Instance->OnClaimLevelChest(), 50);
  EXPECT_EQ(CrossyManager::Instance->OnClaimLevelChest(), 60);
  EXPECT_FALSE(CrossyManager::Instance->LevelChestIsClaimable());
  // A claim with no chest due gives 0 and leaves both the wallet and the count of chests alone.
  EXPECT_EQ(CrossyManager::Instance->OnClaimLevelChest(), 0);
  EXPECT_EQ(CurrentProfile().Wallet.Coin, wallet + 110);
  Start();  // The coins and the chests claimed were saved.
  EXPECT_EQ(CurrentProfile().Wallet.Coin, wallet + 110);
  EXPECT_EQ(Crossy().CurSeasonChestId.GetValue(), 2);
}

// Each level chest pays the row of the chests claimed before it, the default row past the table.
TEST_F(CrosswordTest, ALevelChestPaysItsRowOfTheSeasonTable) {
  GivenCrossword();
  Start();
  // Rows 17 and 60 both pay 140, the default; row 16 still pays 135.
  const struct {
    int row, coins;
  } cases[] = {{2, 70},   {3, 75},   {4, 80},   {8, 100}, {12, 120},
               {15, 135}, {16, 135}, {17, 140}, {60, 140}};
  for (const auto& [row, coins] : cases) {
    SCOPED_TRACE(row);
    // One season ahead of the chests claimed, so a single chest is due and none is left after the
    // claim.
    Crossy().CurSeasonId = SafeInt(row + 1);
    Crossy().CurSeasonChestId = SafeInt(row);
    const int wallet = CurrentProfile().Wallet.Coin;
    EXPECT_TRUE(CrossyManager::Instance->LevelChestIsClaimable());
    EXPECT_EQ(CrossyManager::Instance->OnClaimLevelChest(), coins);
    EXPECT_EQ(CurrentProfile().Wallet.Coin, wallet + coins);
    EXPECT_FALSE(CrossyManager::Instance->LevelChestIsClaimable());
  }
}

// The first four seasons are played by the window; from then on the six backgrounds take turns.
TEST_F(CrosswordTest, EachSeasonHasItsLevelsAndItsBoardsBackground) {
  GivenCrossword();
  Start();
  // Level numbers start at one. The seasons have 5, 10, 10, 15 and then 20 levels each, so from
  // season 4 on the last level is 60 + 20 * (season - 4): season 17 ends at 320. Its background is
  // number (17 - 4) mod 6 = 1 of the turn that starts with Panjere at season 4, which is Alyghapo.
  const struct {
    int season, first, last;
    QString back;
  } cases[] = {
      {0, 1, 5, "Panjere"},
      {1, 6, 15, "Panjere"},
      {2, 16, 25, "Panjere"},
      {3, 26, 40, "Panjere"},
      {4, 41, 60, "Panjere"},
      {5, 61, 80, "Alyghapo"},
      {6, 81, 100, "BackBoardPlus_Mordab"},
      {7, 101, 120, "BackGroundBoards_Hill"},
      {8, 121, 140, "Chelsoton"},
      {9, 141, 160, "Tarvin"},
      {10, 161, 180, "Panjere"},
      {11, 181, 200, "Alyghapo"},
      {16, 281, 300, "Panjere"},
      {17, 301, 320, "Alyghapo"},
  };
  for (const auto& [season, first, last, back] : cases) {
    SCOPED_TRACE(season);
    EXPECT_EQ(CrossyGameInfoClass::SeasonOfLevelNumber(first), season);
    EXPECT_EQ(CrossyGameInfoClass::SeasonOfLevelNumber(last), season);
    EXPECT_EQ(CrossyGameInfoClass::LastLevelNumberOf(season), last);
    // The background follows the season in the live profile, so it has to be set before the
    // question.
    Crossy().CurSeasonId = SafeInt(season);
    EXPECT_EQ(CrossyLevelManager::Instance->GetCurBackground().name,
              "crossword/backgrounds/" + back);
  }
}

// The claim's coins and its chest are saved together: a store that refuses the one keeps neither.
TEST_F(CrosswordTest, AClaimRefusedByTheStoreKeepsNeitherItsCoinsNorItsChest) {
  const struct {
    const char* chest;
    std::function<int()> claim;
  } claims[] = {{"level", [] { return CrossyManager::Instance->OnClaimLevelChest(); }},
                {"word", [] { return CrossyManager::Instance->OnClaimWordChest(); }}};
  for (const auto& [chest, claim] : claims) {
    SCOPED_TRACE(chest);
    UseDevice(chest);
    GivenCrossword([](CrossyProfileClass& crossy) {
      // One finished season makes one level chest due, and 9 words cover the 7 that the first word
      // chest needs, so either claim can pay.
      crossy.CurSeasonId = SafeInt(1);
      crossy.FoundWordCount = SafeInt(9);
    });
    Start();
    const int wallet = CurrentProfile().Wallet.Coin;
    // The refusal is set for the crossword's part, yet the wallet has to fall back with it. Coins
    // kept without the chest could be claimed again, and a chest kept without its coins would be
    // lost to the player.
    RefuseWritesOf(StorageManager::CrossyProfile, Refusal::kRollback);
    // The claim still pays in the running game; the refusal shows in what the next start reads.
    EXPECT_GT(claim(), 0);
    // Gives the save time to be tried and refused before the game stops.
    Wait(1);
    Stop();
    AllowWritesOf(StorageManager::CrossyProfile);
    Start();
    EXPECT_EQ(CurrentProfile().Wallet.Coin, wallet);
    EXPECT_EQ(Crossy().CurSeasonChestId.GetValue(), 0);
    EXPECT_EQ(Crossy().FoundWordCount.GetValue(), 9);
  }
}

}  // namespace
}  // namespace korvel
