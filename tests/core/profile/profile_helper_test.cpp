/*
 * Checks how ProfileHelper spreads a profile over separate keys of the store and puts it together
 * again. Savers write one part each from CurrentProfile(), in a form that depends on the key:
 * plain number, JSON, Base64 or enciphered text. LoadProfile() reads them back after a restart,
 * with the key "pv" deciding whether there is a profile at all. Damage to one key must stay within
 * that part and be reported.
 */
#include "core/profile/profile_helper.h"

#include <QVariant>

#include "core/profile/abc.h"
#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "core/settings/settings.h"
#include "engine/data/crypto.h"
#include "modes/crossword/crossy_profile_class.h"
#include "modes/steps/steps.h"
#include "online/log/online_log_class.h"
#include "support/reports.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using Helper = ProfileHelper;

// Something other than the default in every part.
constexpr char kPlayedProfile[] = R"({
  "Online": {"UserId": "old"},
  "NewOnline": {"_id": "u1", "token": "s3cret"},
  "Game": {"SeasonId": 2, "LevelId": 5, "LastSeenSeasonId": 1, "Point": 40, "Level": 3,
           "MainWordLog": {"SeasonId": 2, "LevelId": 5, "Log": [1]}, "FoundGlobalExtraWordId": [3, 7],
           "HintLog": {"Log": [{"wordId": 1, "tileId": 2}]}, "ExtraWordLevel": 4,
           "FoundExtraWordCount": 6, "LearnedId": [0, 1, 2], "ExtraWordLearned": true},
  "Message": {"SeenMessageIds": [9]},
  "Gift": {"LastDailyRewardTimestamp": 1700000000.5},
  "RateLog": {"Rated": true, "RateShowPromtLog": [{"SeasonId": 1, "LevelId": 2}]},
  "Wallet": {"Coin": 1500, "UnreportedCoinTokens": ["a1"], "GiftTokens": ["b2"]},
  "ProfileVersion": "5.2",
  "DailyChallangeLog": {"CurDay": {"Id": 8, "HintLog": {"Log": [{"WordId": 1, "Depth": 2}]}}},
  "Crossy": {"CurLevelId": {"offset": 12, "value": 15}},
  "OnlineGame": {"Xp": 30, "LearnMatchInfo": {"players": [{"state": 2, "nick_name": "سارا"}]}}
})";

class ProfileHelperTest : public RuntimeTest {
 protected:
  // Each call parses a fresh copy, so a test can change its expected profile without touching the
  // one that was saved.
  static Profile Played() { return FromJson<Profile>(kPlayedProfile).value(); }

  static void SavePlayed() {
    CurrentProfile() = Played();
    Helper::SaveProfile();
  }
};

// A level without "pv" counts as no profile, and the failed load leaves the profile in memory
// alone. With "pv" and nothing else the load succeeds and replaces that level 3 with the default.
TEST_F(ProfileHelperTest, TheVersionKeyAloneMarksASavedProfile) {
  CurrentProfile().Game.LevelId = 3;
  Helper::SaveLevelId();
  EXPECT_FALSE(Helper::LoadProfile());
  EXPECT_EQ(CurrentProfile().Game.LevelId, 3);

  Store().Clear();
  Store().Set("pv", "6.0");
  EXPECT_TRUE(Helper::LoadProfile());
  EXPECT_EQ(ToJson(CurrentProfile()), ToJson(Profile()));
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 280);
  EXPECT_EQ(CurrentProfile().Part<CrossyProfileClass>().CurDesignId, -1);
  // Defaults for missing keys stay in memory; loading does not write them back. Nor does a missing
  // key count as damage, hence no reports.
  EXPECT_FALSE(Store().Has("co"));
  EXPECT_EQ(TakeReports(), QStringList());
  EXPECT_TRUE(Analytics().errors.empty());
}

TEST_F(ProfileHelperTest, EveryPartSurvivesARestart) {
  SavePlayed();
  Restart();
  ASSERT_TRUE(Helper::LoadProfile());
  EXPECT_EQ(ToJson(CurrentProfile()), ToJson(Played()));
  // A number of this kind is saved with an offset: 15 - 12 = 3.
  EXPECT_EQ(CurrentProfile().Part<CrossyProfileClass>().CurLevelId.GetValue(), 3);
}

TEST_F(ProfileHelperTest, EachSaverWritesItsOwnKeyInItsSavedForm) {
  // The assignment yields the current profile itself, so the expected texts below come from the
  // same object that the savers read.
  const Profile& profile = CurrentProfile() = Played();
  // SeasonId, LevelId, Level, Point and Coin are stored as Base64 of their digits, but
  // LastSeenSeasonId, ExtraWordLevel and FoundExtraWordCount as plain integers, and a true
  // ExtraWordLearned as 1. Lists are wrapped in an object with the member "SerializableList".
  // Members absent from the played profile are written with their defaults, such as SeasonId 0 in
  // the hint log. Changing any of these forms would make existing saves unreadable.
  const struct {
    void (*save)();
    const char* key;
    QVariant stored;
  } cases[] = {
      {Helper::SaveOnline, "op", R"({"UserId":"old","InvitionCode":"","Invited":false})"},
      {Helper::SaveNewOnline, "nop", ToJson(profile.NewOnline)},
      {Helper::SaveSeasonId, "si", "Mg=="},
      {Helper::SaveLevelId, "li", "NQ=="},
      {Helper::SaveLastSeenSeasonId, "lss", 1},
      {Helper::SaveLevel, "lv", "Mw=="},
      {Helper::SavePoint, "po", "NDA="},
      {Helper::SaveMainWordLog, "mw", R"({"SeasonId":2,"LevelId":5,"Log":[1]})"},
      {Helper::SaveFoundGlobalExtraWordId, "fgew", R"({"SerializableList":[3,7]})"},
      {Helper::SaveHintLog, "hl", R"({"SeasonId":0,"LevelId":0,"Log":[{"wordId":1,"tileId":2}]})"},
      {Helper::SaveExtraWordLevel, "ewl", 4},
      {Helper::SaveFoundExtraWordCount, "fewc", 6},
      {Helper::SaveLearnedId, "lei", R"({"SerializableList":[0,1,2]})"},
      {Helper::SaveExtraWordLearned, "ewle", 1},
      {Helper::SaveMessage, "ms", R"({"SeenMessageIds":[9]})"},
      {Helper::SaveGift, "gi", ToJson(profile.Gift)},
      {Helper::SaveLevelAlarmLog, "rl",
       R"({"Rated":true,"RateShowPromtLog":[{"SeasonId":1,"LevelId":2}]})"},
      {Helper::SaveCoin, "co", "MTUwMA=="},
      {Helper::SaveProfileVersion, "pv", "5.2"},
      {Helper::SavePart<DCLogClass>, "dccd",
       ToBase64(
           R"({"Id":8,"CurStepId":0,"HintLog":{"Log":[{"WordId":1,"Depth":2,"Word":""}]},"Log":[]})")},
      {Helper::SavePart<CrossyProfileClass>, "crp",
       ABC::En(ToJson(profile.Part<CrossyProfileClass>()), Settings::Get().MusicalName).value()},
      {Helper::SaveUnreportedCoinToken, "urgt", R"({"SerializableList":["a1"]})"},
      {Helper::SaveGiftToken, "gt", R"({"SerializableList":["b2"]})"},
      {Helper::SavePart<OnlineLogClass>, "onlg", ToJson(profile.Part<OnlineLogClass>())},
  };
  for (const auto& [save, key, stored] : cases) {
    SCOPED_TRACE(key);
    // All savers share one store, so this also fails if an earlier saver in the table wrote to a
    // key that is not its own.
    EXPECT_FALSE(Store().Has(key));
    save();
    // The type of the expected value picks the getter, because integers and texts are read from
    // the store differently.
    if (stored.typeId() == QMetaType::Int) {
      EXPECT_EQ(Store().GetInt(key), stored.toInt());
    } else {
      EXPECT_EQ(Store().GetText(key), stored.toString());
    }
  }
}

TEST_F(ProfileHelperTest, ADamagedValueAloneTakesItsDefaultAndIsReportedNotRewritten) {
  // For each key: the damaged text to store, the change that turns the played profile into the
  // expected one, and a piece of the report. The damage varies: 99999999999 does not fit an int,
  // "[0,1]" lacks the list wrapper, "crp" was enciphered with another password, and "nop" is cut
  // off inside its token. In "mw" only Log has the wrong type, yet the whole record is reset,
  // LevelId 5 included.
  const struct {
    const char* key;
    QString stored;
    void (*reset)(Profile&);
    const char* reported;
  } cases[] = {
      {"co", ToBase64("many"), [](Profile& p) { p.Wallet.Coin = 280; },
       R"(6.0 | DEV_REP LoadProfile: Error: "co")"},
      {"si", "not base64", [](Profile& p) { p.Game.SeasonId = 0; }, R"(Error: "si")"},
      {"li", ToBase64("99999999999"), [](Profile& p) { p.Game.LevelId = 0; }, R"(Error: "li")"},
      {"lei", "[0,1]", [](Profile& p) { p.Game.LearnedId = {}; }, R"(Error: "lei")"},
      {"mw", R"({"LevelId":5,"Log":"x"})", [](Profile& p) { p.Game.MainWordLog = {}; },
       "typ=MainWordLogClass&val={"},
      {"dccd", ToBase64("{"), [](Profile& p) { p.Part<DCLogClass>() = {}; },
       "val={&title=FromJson_catch&report_id=4"},
      {"gi", "{", [](Profile& p) { p.Gift = {}; }, "gift={&title=LoadProfile_null&report_id=3"},
      {"crp", ABC::En("{}", "other password").value(),
       [](Profile& p) { p.Part<CrossyProfileClass>() = {}; }, "crossy="},
      {"nop", R"({"_id":"u1","token":"s3cret)", [](Profile& p) { p.NewOnline = {}; },
       R"(nOnline={"_id":"u1","token":"***&title=LoadProfile_null)"},
  };
  for (const auto& [key, stored, reset, reported] : cases) {
    SCOPED_TRACE(key);
    // Saving everything again repairs the key damaged in the previous round, so each round has a
    // single fault.
    SavePlayed();
    Store().Set(key, stored);
    Restart();

    ASSERT_TRUE(Helper::LoadProfile());
    Profile expected = Played();
    reset(expected);
    EXPECT_EQ(ToJson(CurrentProfile()), ToJson(expected));
    // The damaged text stays in the store as it was, so loading destroys nothing.
    EXPECT_EQ(Store().GetText(key), stored);

    // Some cases are reported through TakeReports() and others through analytics, so both are
    // joined before the search.
    QStringList sent = TakeReports();
    for (const auto& error : Analytics().errors) sent.append(error.message);
    // The played profile always contains the token, so no report of any case may show it; the
    // "nop" report has *** in its place.
    EXPECT_THAT(
        sent.join('\n').toStdString(),
        testing::AllOf(testing::HasSubstr(reported), testing::Not(testing::HasSubstr("s3cret"))));
  }
}

TEST_F(ProfileHelperTest, OnlyOneIsTrue) {
  SavePlayed();
  // The played profile has this flag set, so the false below comes from the stored 2 and not from
  // a default.
  Store().Set("ewle", 2);
  Helper::LoadProfile();
  EXPECT_FALSE(CurrentProfile().Game.ExtraWordLearned);
}

TEST_F(ProfileHelperTest, ASeasonLogIsEmptyWhenMissingOrDamaged) {
  // Each season has its own key, "sl" followed by its id, so season 3 is kept under "sl3".
  Helper::SaveSeasonLog(3, {.FoundSeasonExtraWordId = {4}, .LevelLogs = {0, 1}});
  EXPECT_EQ(Store().GetText("sl3"), R"({"FoundSeasonExtraWordId":[4],"LevelLogs":[0,1]})");
  EXPECT_THAT(Helper::GetSeasonLog(3).LevelLogs, testing::ElementsAre(0, 1));

  EXPECT_TRUE(Helper::GetSeasonLog(4).LevelLogs.empty());
  // Asking for a missing log neither creates its key nor sends a report, whereas a damaged log
  // below gives the same empty result with one report.
  EXPECT_FALSE(Store().Has("sl4"));
  EXPECT_EQ(TakeReports().size(), 0);

  Store().Set("sl3", R"({"LevelLogs":[0,)");
  EXPECT_TRUE(Helper::GetSeasonLog(3).LevelLogs.empty());
  EXPECT_EQ(TakeReports().size(), 1);
}

}  // namespace
}  // namespace korvel
