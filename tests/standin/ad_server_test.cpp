/*
 * Asks the ad route for rewarded videos and checks that the configured key and a well-formed zone
 * are both needed to get one. The fixture's constructor sets the key and then restarts the server,
 * and a test that changes the key has to restart it again before asking.
 */
#include <set>

#include "standin/standin_fixture.h"

namespace korvel::standin {
namespace {

constexpr char kKey[] = "the-game-s-ad-key";
constexpr char kZone[] = "5e1e0001a0c0ffee00000001";

class AdServerTest : public StandInTest {
 protected:
  AdServerTest() {
    options_.ad_network_key = kKey;
    Restart();
  }

  Response Ask(const std::string& key, const std::string& zone) const {
    return Post("/ads/rewarded", {{"key", key}, {"zone", zone}});
  }
};

TEST_F(AdServerTest, AVideoIsHandedOnlyToTheKeyAndForAZone) {
  std::set<std::string> ids;
  for (int request = 0; request < 3; ++request) {
    const Response filled = Ask(kKey, kZone);
    ASSERT_EQ(filled.status, 200);
    ids.insert(filled.json["ad_id"].get<std::string>());
    EXPECT_FALSE(filled.json["title"].get<std::string>().empty());
  }
  // Key and zone were the same in all three requests, so a repeated id would leave the set smaller
  // than three.
  EXPECT_EQ(ids.size(), 3);

  struct Refused {
    std::string key;
    std::string zone;
    int status;
  };
  const std::string key = kKey;
  // A bad key gives 401, and a bad zone with the right key gives 400. Both are matched exactly:
  // one character more, one less or another case is enough for a refusal.
  for (const Refused& refused : std::vector<Refused>{{"", kZone, 401},
                                                     {key + "x", kZone, 401},
                                                     {key.substr(1), kZone, 401},
                                                     {"THE-GAME-S-AD-KEY", kZone, 401},
                                                     {kKey, "", 400},
                                                     {kKey, "5E1E0001A0C0FFEE00000001", 400},
                                                     {kKey, "../../account", 400}}) {
    SCOPED_TRACE(refused.key + " " + refused.zone);
    const Response response = Ask(refused.key, refused.zone);
    EXPECT_EQ(response.status, refused.status);
    EXPECT_FALSE(response.json.contains("ad_id"));
    EXPECT_EQ(response.json.dump().find(kKey), std::string::npos);
  }
}

TEST_F(AdServerTest, AServerWithoutAKeyFillsNothing) {
  options_.ad_network_key = "";
  Restart();
  EXPECT_EQ(Ask("", kZone).status, 401);
}

}  // namespace
}  // namespace korvel::standin
