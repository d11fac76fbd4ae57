#include "core/ads/video_ads_btn_handler.h"
#include "hub/start/network_manager.h"
#include "rewards/ads/video_ads_manager.h"
#include "support/server_test.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using testing::Not;

class AdsConfigurationTest : public ServerTest {
 protected:
  static VideoAdsManager& Videos() { return *VideoAdsManager::Instance; }
  static bool IsOn(AdsTypeEnum stage) {
    const std::optional<VideoPlacement> placement = Videos().Placement(stage);
    return placement && placement->active;
  }
};

// A section that the game cannot use, whole or in part, is reported, and the start goes on: what
// was set up before the failure stays, the rest stays off, and nothing is tried again in the run.
TEST_F(AdsConfigurationTest, ASectionTheGameCannotUseIsReportedAndSpoilsNothingElse) {
  struct Case {
    const char* ads;
    bool end_of_level, gift_menu, reported;
  };
  const Case cases[] = {
      {R"({})", true, true, false},
      {R"({"adV": "1"})", false, false, true},
      {R"("on")", false, false, true},
      {R"({"stg": {"vid": {"el": {"cnt": "five"}}}})", false, false, true},
      {R"({"stg": {"vid": {"el": {"id": "%%%"}}}})", false, false, true},
      {R"({"stg": {"vid": {"gm": {"id": "%%%"}}}})", true, false, true},
      {R"({"adVT": -1, "stg": {"vid": {"el": {"cnt": -4, "tf": -9, "id": "LTUw"}}}})", true, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ads);
    server.PatchStartReply(QString(R"({"msg": [], "so": [], "ui": {"offers": null}, "ads": %1})")
                               .arg(c.ads)
                               .toStdString());
    server.RecordRequests();
    Start();
    EXPECT_EQ(Now().menu, "MainMenu");
    EXPECT_TRUE(NetworkManager::Instance->ClientConfigInit);
    EXPECT_EQ(IsOn(AdsTypeEnum::EndOfLevel), c.end_of_level);
    EXPECT_EQ(IsOn(AdsTypeEnum::GiftMenu), c.gift_menu);
    EXPECT_EQ(Videos().AdRequestTimeout, 6);
    EXPECT_EQ(Videos().CoinsFor(AdsTypeEnum::EndOfLevel), 20);
    const std::vector<standin::Request> reports = server.Requests(Route("reporter"));
    ASSERT_EQ(reports.size(), c.reported ? 1 : 0);
    if (!c.reported) continue;
    EXPECT_EQ(reports[0].Field("title"), "InitClientConfig_catch_err");
    EXPECT_THAT(reports[0].Field("config"), HasSubstr("\"ads\""));
    EXPECT_THAT(reports[0].Field("config"), Not(HasSubstr(Token())));
    EXPECT_NE(reports[0].Field("exp"), "nULL");
  }
}

// Before the configuration, a video fetches it first from the legacy server, and asks the player
// again while that fails.
// The partner button shows only when the configuration asks for it, native ads on or off.
TEST_F(AdsConfigurationTest, ThePartnerButtonShowsOnlyWhenTheConfigurationAsks) {
  const struct {
    const char* ads;
    bool shown;
  } cases[] = {
      {R"({})", false},
      {R"({"adB": 0, "stg": {"navbn": {"b": 1}}})", true},
      {R"({"adB": 1, "stg": {"navbn": {"b": 0}}})", false},
      {R"({"stg": {"navbn": {"b": 2}}})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ads);
    server.PatchStartReply(QString(R"({"msg": [], "so": [], "ui": {"offers": null}, "ads": %1})")
                               .arg(c.ads)
                               .toStdString());
    Start();
    ASSERT_EQ(Now().menu, "MainMenu");
    EXPECT_EQ(CanTap("OnDizuzClick"), c.shown);
    EXPECT_TRUE(CanTap("ExitGameBtn"));
    if (!c.shown) continue;
    Wait(2);  // Once the menu has come in.
    Shot("main_menu_partner");
  }
}

TEST_F(AdsConfigurationTest, AVideoBeforeTheConfigurationFetchesItFirst) {
  server.Answer(Route("app/init"), {500});
  server.Answer("/korvel/game/1/cafeBazaar/clientConfig.php", {500});
  Start();
  ASSERT_FALSE(NetworkManager::Instance->ClientConfigInit);

  std::vector<bool> answers;
  const auto fetch = [&] {
    Videos().CheckForGetClientConfig([&](bool configured) { answers.push_back(configured); });
  };
  fetch();
  AnswerDialog(Texts::AnErrorOccurred, /*ok=*/false);
  EXPECT_THAT(answers, testing::ElementsAre(false));
  fetch();
  AnswerDialog(Texts::AnErrorOccurred, /*ok=*/true);
  server.ClearFaults();
  AnswerDialog(Texts::AnErrorOccurred, /*ok=*/true);
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
  EXPECT_TRUE(NetworkManager::Instance->ClientConfigInit);
  EXPECT_TRUE(IsOn(AdsTypeEnum::EndOfLevel));
  fetch();
  EXPECT_THAT(answers, testing::ElementsAre(false, true, true));
}

}  // namespace
}  // namespace korvel
