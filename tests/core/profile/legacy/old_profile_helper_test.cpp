/*
 * Runs OldProfileHelper against files in the legacy binary format and against Base64 text kept in
 * the store under "profile". A test plants one or more of these sources, and Import() then
 * converts them, restarts, and loads through ProfileHelper. Its result therefore shows what the
 * import saved, not merely what it left in memory. The error messages of the import end up in
 * reports_.
 */
#include "core/profile/legacy/old_profile_helper.h"

#include "core/profile/legacy/nrbf_stream.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "engine/data/crypto.h"
#include "modes/crossword/crossy_profile_class.h"
#include "support/files.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using namespace stream;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OldProfileTest : public RuntimeTest {
 protected:
  OldProfileTest() {
    options_.data_dir = data_dir_.filePath("data");  // The stray file lies beside the folder.
    Restart();
  }

  QString DatPath() const { return options_.data_dir + "/UserProfile.dat"; }
  // There is no slash here, unlike in DatPath(): a folder ".../data" gives
  // ".../dataUserProfile.up", which is a sibling of the folder.
  QString UpPath() const { return options_.data_dir + "UserProfile.up"; }

  // What the next start finds saved.
  const Profile& Import() {
    EXPECT_TRUE(OldProfileHelper::LoadProfile());
    // The messages are copied before the restart, so reports_ leaves out whatever the
    // ProfileHelper load below might report.
    reports_.clear();
    for (const auto& error : Analytics().errors) reports_.push_back(error.message.toStdString());
    Restart();
    EXPECT_TRUE(ProfileHelper::LoadProfile());
    return CurrentProfile();
  }

  const QByteArray fixture_ = ReadFile(BuildPath("fixtures/UserProfile.dat"));
  std::vector<std::string> reports_;
};

TEST_F(OldProfileTest, ANewPlayerHasNothingToImport) {
  EXPECT_FALSE(OldProfileHelper::LoadProfile());
  EXPECT_FALSE(ProfileHelper::LoadProfile());
  EXPECT_THAT(Analytics().errors, IsEmpty());
}

TEST_F(OldProfileTest, TheFileComesFirstAndIsImportedWhole) {
  WriteFile(DatPath(), fixture_);
  // Both lower-ranking sources would give a different profile or a report, so the fixture's values
  // and the empty reports_ show that neither had a say.
  WriteFile(UpPath(), "damaged");
  Store().Set("profile", ToBase64("{}"));

  const Profile& profile = Import();

  EXPECT_EQ(profile.ProfileVersion, "2.3");
  EXPECT_EQ(profile.Online.UserId, "48213");
  EXPECT_EQ(profile.Online.InvitionCode, "k7m2q");
  EXPECT_EQ(profile.Wallet.Coin, 1375);
  const GameProfileClass& game = profile.Game;
  EXPECT_EQ(std::tie(game.SeasonId, game.LevelId, game.LastSeenSeasonId, game.Point, game.Level),
            std::tuple(2, 6, 2, 40, 1));
  EXPECT_EQ(ToJson(game.MainWordLog), R"({"SeasonId":2,"LevelId":6,"Log":[1,0]})");
  EXPECT_EQ(ToJson(game.HintLog), R"({"SeasonId":2,"LevelId":6,"Log":[{"wordId":2,"tileId":0}]})");
  EXPECT_THAT(game.LearnedId, ElementsAre(0, 1, 4, 2));
  EXPECT_THAT(profile.Message.SeenMessageIds, ElementsAre(11, 12, 15));
  EXPECT_EQ(profile.Gift.LastDailyRewardTimestamp, 1514851199);
  EXPECT_THAT(profile.RateLog.RateShowPromtLog, ElementsAre(LevelAddressClass{1, 9}));
  EXPECT_EQ(profile.Part<CrossyProfileClass>().CurDesignId, -1);
  EXPECT_THAT(reports_, IsEmpty());
  // The import leaves its source file byte for byte as it was.
  EXPECT_EQ(ReadFile(DatPath()), fixture_);
}

TEST_F(OldProfileTest, NullUnknownAndRetypedMembersCostNothingElse) {
  const Member table{"Scores", 3, Text("Dictionary`2")};
  // Values follow the class that declares them, in member order, and a Ref may point forward to an
  // object further on. Object 3 is an unknown member that refers back to the root, which makes a
  // cycle. Object 6 is one list shared by Game and Log: its array 7 has two slots (4 and 0) but
  // the list counts only one, so both logs must read as just 4.
  WriteFile(UpPath(),
            Stream(Class(1, "Profile", {table, {"Wallet"}, {"Game"}, {"Message"}}) + Ref(3) +
                   Null() + Ref(4) + Ref(5) +
                   Class(3, "Dictionary`2", {Primitive("Stamp", 13), {"Owner"}}) + Bare<qint64>(1) +
                   Ref(1) + Class(4, "Game", {{"SeasonId"}, IntMember("LevelId"), {"LearnedId"}}) +
                   String(8, "two") + Int(3) + Ref(6) + Class(5, "Log", {{"SeenMessageIds"}}) +
                   Ref(6) + List(6, 7, 1) + Ints(7, 2) + Int(4) + Int(0)));

  const Profile& profile = Import();

  EXPECT_EQ(profile.Wallet.Coin, kStartingCoins);
  // SeasonId holds the string "two", so it falls back to 0. The reader must still step over that
  // string, or LevelId after it would not read as 3.
  EXPECT_EQ(profile.Game.SeasonId, 0);
  EXPECT_EQ(profile.Game.LevelId, 3);
  EXPECT_THAT(profile.Game.LearnedId, ElementsAre(4));
  EXPECT_THAT(profile.Message.SeenMessageIds, ElementsAre(4));
  EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(OldProfileTest, AFileCutAtAnyLengthGivesANewProfileOfAnOldVersion) {
  // With an empty fixture the loop below would not run at all and the test would pass without
  // checking anything.
  ASSERT_FALSE(fixture_.isEmpty());
  WriteFile(DatPath(), fixture_);
  // One transaction spans the whole loop, so the store need not commit after each import.
  const KeyValueStore::Transaction one_write(Store());
  // Going down, each resize only truncates the same file further; going up, lost bytes would have
  // to be written back. The last round has length 0.
  for (qsizetype length = fixture_.size() - 1; length >= 0; --length) {
    QFile::resize(DatPath(), length);
    // Otherwise the "1.8" set in the previous round could satisfy the check below.
    CurrentProfile().ProfileVersion.clear();
    ASSERT_TRUE(OldProfileHelper::LoadProfile()) << length;
    ASSERT_EQ(CurrentProfile().ProfileVersion, "1.8") << length;
    ASSERT_EQ(CurrentProfile().Wallet.Coin, kStartingCoins) << length;
  }
}

TEST_F(OldProfileTest, AFileOfAnotherClassIsReported) {
  WriteFile(DatPath(), Stream(Class(1, "Other", {{"ProfileVersion"}}) + String(3, "2.3")));

  // The file does carry a ProfileVersion of "2.3", but a root of another class contributes none of
  // its members.
  EXPECT_EQ(Import().ProfileVersion, "1.8");
  EXPECT_THAT(reports_,
              ElementsAre(testing::StartsWith(
                  "6.0 | DEV_REP LoadUserProfile(Deserialize) | PrefExist: False | Errors: False | "
                  "Pref: NEW profile - Deserialize:the root is not a profile | Path: " +
                  DatPath().toStdString() + " | Coin: 280 | SeasonId: 0 | LevelId: 0 | ")));
}

TEST_F(OldProfileTest, TheTextStandsInForADamagedOrMissingFile) {
  Store().Set("profile", ToBase64(R"({"ProfileVersion":"4.0","Wallet":{"Coin":7},"Gift":null})"));
  WriteFile(DatPath(), "damaged");
  EXPECT_EQ(Import().Wallet.Coin, 7);
  // The leading "True" is the PrefExist field, which reads False in the test above, where no text
  // was stored. The damaged file is still reported although the text gave a good profile.
  EXPECT_THAT(reports_, ElementsAre(HasSubstr("True | Errors: False | Pref:  - Deserialize:")));

  QFile::remove(DatPath());
  // The second import finds the text again, so the first one left it in the store.
  EXPECT_EQ(Import().ProfileVersion, "4.0");
  EXPECT_THAT(reports_, ElementsAre(HasSubstr("Pref:  -  | Path: " + UpPath().toStdString())));
}

TEST_F(OldProfileTest, AnUnreadableTextGivesANewProfileOfAnOldVersion) {
  for (const QString& text : {QString("?"), QString(), ToBase64("{\"Wal"), ToBase64("[1]")}) {
    // Clearing also removes what the import of the previous round saved.
    Store().Clear();
    Store().Set("profile", text);
    EXPECT_EQ(Import().ProfileVersion, "1.8");
    EXPECT_THAT(reports_, ElementsAre(HasSubstr("Pref: CATCH NEW profile: the ")));
  }
}

}  // namespace
}  // namespace korvel
