#include "modes/crossword/crossy_game_info.h"
#include "standin/crossy/crossy_server.h"
#include "standin/standin_fixture.h"

namespace korvel::standin {
namespace {

constexpr char kScript[] = "/korvel/game/1/cafeBazaar/crossy.php";

class CrossyScriptTest : public StandInTest {
 protected:
  // The options are filled in before Restart, so that the server which answers the tests runs with
  // them.
  CrossyScriptTest() {
    options_.crossy_name = "the label";
    options_.crossy_password = "the password";
    options_.cipher_salt = "a salt of twenty 20!";
    options_.cipher_iv = "sixteen bytes iv";
    Restart();
  }

  Json Ask(Pairs fields) const { return Post(kScript, fields).json; }
  // Enciphers with a second server object built from the same options. Comparing the texts works
  // because the same password, salt and iv give the same result each time. Levels count from one
  // and the designs from zero.
  std::string Enciphered(int level_number) const {
    Router router("app");
    return CrossyServer(router, options_)
        .Encipher(CrossyServer::Designs()[level_number - 1].dump());
  }
};

TEST_F(CrossyScriptTest, ItServesTheLevelsDesignAndTheSameDesignAgainByItsId) {
  const Json first = Ask({{"order", "gt"}, {"lvlNm", "1"}, {"auth", "the label"}, {"os", "0"}});
  ASSERT_EQ(first["Status"], true) << first.dump();
  EXPECT_EQ(first["Result"]["Ds"], Enciphered(1));
  EXPECT_EQ(first["Result"]["E"], false);
  EXPECT_FALSE(first["Result"].contains("BI"));  // The packaged character, until bundles come.

  const int third = CrossyServer::Designs()[2]["Id"];
  // The id goes before the level number: level 7 is asked for, and the third design comes back.
  const Json again =
      Ask({{"order", "gt"}, {"lvlNm", "7"}, {"dId", std::to_string(third)}, {"auth", "the label"}});
  EXPECT_EQ(again["Result"]["Ds"], Enciphered(3));
  // A design it no longer has gives the level's own.
  const Json unknown =
      Ask({{"order", "gt"}, {"lvlNm", "7"}, {"dId", "99999"}, {"auth", "the label"}});
  EXPECT_EQ(unknown["Result"]["Ds"], Enciphered(7));

  // One level more than there are designs. The request still succeeds, and "E" tells that the
  // levels are over.
  const std::string past_the_last = std::to_string(CrossyServer::Designs().size() + 1);
  const Json finished = Ask({{"order", "gt"}, {"lvlNm", past_the_last}, {"auth", "the label"}});
  EXPECT_EQ(finished["Status"], true);
  EXPECT_EQ(finished["Result"]["E"], true);
  EXPECT_EQ(finished["Result"]["Ds"], "");
}

TEST_F(CrossyScriptTest, TheDevelopersOrderServesItsOneList) {
  const Json listed =
      Ask({{"order", "getCustom1"}, {"designListNum", "1"}, {"lvlNm", "4"}, {"auth", "the label"}});
  // List 1 holds the same designs as the usual order, found by level number.
  EXPECT_EQ(listed["Result"]["Ds"], Enciphered(4));
  const Json other =
      Ask({{"order", "getCustom1"}, {"designListNum", "2"}, {"lvlNm", "4"}, {"auth", "the label"}});
  EXPECT_EQ(other["Status"], true);
  EXPECT_EQ(other["Result"]["Ds"], "");
  // An empty design without the finished mark means that there is nothing to serve, which the game
  // tells the player differently from having played every level.
  EXPECT_EQ(other["Result"]["E"], false);
}

TEST_F(CrossyScriptTest, ItRefusesWithoutItsAccessValueOrALevel) {
  // Each request has one fault: no label, a wrong one, a level below the first, a number with a
  // letter after it, an id that is no number, or an unknown order. An id that is a number but
  // matches no design is not refused; it gives the level's own design.
  for (const Pairs& refused : {
           Pairs{{"order", "gt"}, {"lvlNm", "1"}},
           Pairs{{"order", "gt"}, {"lvlNm", "1"}, {"auth", "another label"}},
           Pairs{{"order", "getCustom1"}, {"designListNum", "1"}, {"lvlNm", "1"}},
           Pairs{{"order", "gt"}, {"lvlNm", "0"}, {"auth", "the label"}},
           Pairs{{"order", "gt"}, {"lvlNm", "1x"}, {"auth", "the label"}},
           Pairs{{"order", "gt"}, {"lvlNm", "1"}, {"dId", "x"}, {"auth", "the label"}},
           Pairs{{"order", "put"}, {"lvlNm", "1"}, {"auth", "the label"}},
       }) {
    const Json answer = Ask(refused);
    EXPECT_EQ(answer["Status"], false) << answer.dump();
    EXPECT_EQ(answer["Result"], nullptr);
  }
}

TEST(CrossyScript, ItsSeasonsAreTheGames) {
  for (int level = 1; level <= 300; ++level) {
    EXPECT_EQ(CrossyServer::SeasonOfLevel(level), CrossyGameInfoClass::SeasonOfLevelNumber(level))
        << level;
  }
}

}  // namespace
}  // namespace korvel::standin
