/*
 * Sends design events, error events and reports through the analytics manager and compares the
 * finished texts with what the recorded service and report list received. The fixture puts in a
 * device with fixed answers, so the device fields are known in advance. The last test feeds the
 * token masking on its own, without the runtime.
 */
#include "core/analytics/analytics_manager.h"

#include "core/analytics/korvel_build_info.h"
#include "core/analytics/mask_tokens.h"
#include "core/profile/profile.h"
#include "platform/platform.h"
#include "support/error_log.h"
#include "support/reports.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class OddDevice : public Device {
  QString UniqueIdentifier() const override { return "d1"; }
  // The quote in the model shows whether the report escapes it inside its JSON.
  QString Model() const override { return "Tab 7\""; }
};

class AnalyticsManagerTest : public RuntimeTest {
 protected:
  AnalyticsManagerTest() { Platform::Get().device = std::make_unique<OddDevice>(); }

  // Joins whatever was sent with line breaks, so a second, unexpected report would spoil an exact
  // comparison.
  static std::string TakeReport() { return TakeReports().join('\n').toStdString(); }
};

TEST_F(AnalyticsManagerTest, ADesignEventKeepsWithinTheServicesLimits) {
  const ErrorLog log;
  AnalyticsManager::NewDesignEvent(AnalyticsSegments::Online, {});
  // An empty segment becomes "null", the 20 characters are cut to 16, and "e" is dropped because
  // four segments follow the category.
  AnalyticsManager::NewDesignEvent(AnalyticsSegments::UItrack,
                                   {"a", "", "12345678901234567890", "d", "e"});
  AnalyticsManager::DesignEvent("DAU:" + KorvelBuildInfo::GetBuildInfo());
  EXPECT_EQ(Analytics().design_events,
            QStringList({"UItrack:a:null:1234567890123456:d", "DAU:7_6.0"}));
  // The call without segments leaves this line in the log and no event, which is why three calls
  // give two events.
  EXPECT_EQ(log.Lines(), QStringList{"NewDesignEvent failed because segments is empty"});
}

TEST_F(AnalyticsManagerTest, AnErrorEventCarriesItsPairsOnlyWhenTheyPairUp) {
  AnalyticsManager::NewErrorEvent(AnalyticsErrorSeverity::Warning, "T", {"a", "token"},
                                  {"1", "s3cret"});
  // Two keys with one value do not pair up, so the message goes out without either key.
  AnalyticsManager::NewErrorEvent(AnalyticsErrorSeverity::Error, "T", {"a", "b"}, {"1"});
  EXPECT_EQ(Analytics().errors.at(0).severity, AnalyticsErrorSeverity::Warning);
  EXPECT_EQ(Analytics().errors.at(0).message, "6.0 | (DEV_REP) - T | a: 1 | token: ***");
  EXPECT_EQ(Analytics().errors.at(1).message, "6.0 | (DEV_REP) - T");
}

TEST_F(AnalyticsManagerTest, AReportFillsItsGapsAndSaysWhoSentIt) {
  // The empty value is sent as "nULL", and the empty key is named after its position, counted from
  // 0, hence key1.
  AnalyticsManager::NewReport("", 4, {"a", ""}, {"", "2"});
  EXPECT_EQ(TakeReport(),
            "a=nULL&key1=2&title=noTitle&report_id=4&client_ver=6.0&client_store_id=7&"
            R"(user_info={"device_id":"d1","device_model":"Tab 7\"","build_version":"6.0"})");

  CurrentProfile().NewOnline = {._id = "u1", .token = "s3cret"};
  // The lists differ in length, so an error field takes the place of the pairs and the report is
  // still sent.
  AnalyticsManager::NewReport("T", 0, {"a", "b"}, {"1"});
  EXPECT_THAT(TakeReport(),
              testing::AllOf(StartsWith("report_error=wrong key value&title=T&"),
                             HasSubstr(R"({"user_id":"u1","profile_version":"6.0","device_id")")));

  // The key is harmless here; the profile's token is recognised by its value in the middle of a
  // sentence.
  AnalyticsManager::NewReport("T", 0, {"exp"}, {"s3cret was refused"});
  EXPECT_THAT(TakeReport(), StartsWith("exp=*** was refused&"));
}

TEST(MaskTokensTest, MasksTokensHoweverDamagedTheTextAndNothingElse) {
  const std::pair<QString, QString> cases[] = {
      {R"({"_id":"u","token":"a.b\/c=","is_new":true})",
       R"({"_id":"u","token":"***","is_new":true})"},
      {R"({"token" : "cut of)", R"({"token" : "***)"},
      {R"({"token""no colon"})", R"({"token""***"})"},
      {R"({token:bare,"a":1})", R"({token:***,"a":1})"},
      {R"("{\"token\":\"nested\"}")", R"("{\"token\":\"***"}")"},
      {R"({"coin_tokens":["a","b"],"c":1})", R"({"coin_tokens":***,"c":1})"},
      {"-H 'Authorization: abc' -d a=1&token=abc&b=2",
       "-H 'Authorization: ***' -d a=1&token=***&b=2"},
      {R"({"token":"","is_new":true})", R"({"token":"","is_new":true})"},
      {"token refresh failed: accounts/token/refresh",
       "token refresh failed: accounts/token/refresh"},
      {"--data-urlencode 'auth=a b' \\\n--data-urlencode 'order=get'",
       "--data-urlencode 'auth=***' \\\n--data-urlencode 'order=get'"},
      {R"({"author":"Ruvik","auth":"abc"})", R"({"author":"Ruvik","auth":"***"})"},
      {"auth/login failed", "auth/login failed"},
  };
  // With no known tokens given, the key beside a value decides: "auth" is masked but "author" is
  // not, and a path such as auth/login stays whole. A value cut off before its closing quote is
  // masked to the end.
  for (const auto& [text, masked] : cases) EXPECT_EQ(MaskTokens(text, {}), masked);
  // Listed tokens are masked wherever they stand, with no key needed, and the empty entry in the
  // list matches nothing.
  EXPECT_EQ(MaskTokens("a label and a token: no", {"", "label", "token"}), "a *** and a ***: no");
}

}  // namespace
}  // namespace korvel
