#include <sqlite3.h>

#include <fstream>
#include <thread>

#include "standin/account/tokens.h"
#include "standin/standin_fixture.h"

namespace korvel::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

const std::string kRefresh = kBase + "accounts/token/refresh";
const std::string kGameRefresh = "/game/accounts/token/refresh";

// Runs one statement on the stand-in's file and returns the first column of its first row.
std::string Query(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* handle = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
  std::string value;
  // sqlite3_exec takes a plain function pointer, so the lambda captures nothing and reaches the
  // string through the void pointer. A NULL column leaves the string as it was, and returning 0
  // lets the statement go on.
  const auto first = [](void* value, int, char** columns, char**) {
    if (columns[0]) *static_cast<std::string*>(value) = columns[0];
    return 0;
  };
  EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), first, &value, nullptr), SQLITE_OK) << sql;
  sqlite3_close(handle);
  return value;
}

// The tokens table is keyed by the SHA-256 of a token in lowercase hex, so a test that holds the
// token needs this to find its row.
std::string Digest(const std::string& token) {
  return QCryptographicHash::hash(QByteArray::fromStdString(token), QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

TEST_F(StandInTest, StartRequestRegistersADeviceAndKnowsItAfterARestart) {
  Json first = Register("app/init", "phone").json;
  EXPECT_EQ(first["ui"]["is_new"], true);
  EXPECT_EQ(first["cmp"], "1");  // The stand-in's campaign runs.
  EXPECT_EQ(first["ads"]["adV"], 1);
  ASSERT_TRUE(first["msg"].is_array());
  EXPECT_EQ(first["msg"][0]["Id"], 1);
  const double tehran = first["ts"], day_end = first["tehran_day_end"];
  EXPECT_EQ(tehran - first["un"].get<double>(), 3.5 * 3600);
  // Tehran's time is 12,600 seconds ahead of `un`, and the day ends at the next multiple of 86,400
  // on that shifted scale. A `ts` of 100,000 gives 172,800, and a `ts` exactly at midnight gives
  // the midnight after it.
  EXPECT_EQ(day_end, (std::floor(tehran / 86400) + 1) * 86400);

  Restart();
  Json again = Start(first["ui"]["token"]).json["ui"];
  EXPECT_EQ(again["_id"], first["ui"]["_id"]);
  EXPECT_EQ(again["invitation_code"], first["ui"]["invitation_code"]);
  EXPECT_EQ(again["is_new"], false);
}

TEST_F(StandInTest, ANewAccountsOfferComesWithItAndIsListedForItAlone) {
  const Json first = Register("app/init", "phone").json;
  const Json& offer = first["ui"]["offers"];
  EXPECT_EQ(offer["et"], 2 * 24 * 3600);
  EXPECT_THAT(offer["sku"].get<std::string>(), HasSubstr("_spo_"));
  EXPECT_GT(offer["cc"].get<int>(), 0);
  EXPECT_EQ(first["so"], Json::array());

  Restart();
  const Json listed = Start(first["ui"]["token"]).json["so"];
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed[0]["id"], offer["id"]);
  // The time left may only shrink. The test allows less than a minute to have passed, so the value
  // lies above 172,740 and at most at 172,800.
  EXPECT_LE(listed[0]["et"].get<int>(), offer["et"].get<int>());
  EXPECT_GT(listed[0]["et"].get<int>(), offer["et"].get<int>() - 60);

  // Moving the start back by 172,800 seconds, the offer's whole two days, ends it without waiting.
  // The statement changes every row, so the tablet has to be registered after it to have a running
  // offer.
  Query(options_.data_dir / "standin.db", "UPDATE welcome_offers SET given_at = given_at - 172800");
  EXPECT_EQ(Start(first["ui"]["token"]).json["so"], Json::array());
  const Json other = Register("app/init", "tablet").json;
  EXPECT_EQ(Start(other["ui"]["token"]).json["so"].size(), 1);
}

TEST_F(StandInTest, WrongProofsAreRefusedWithoutLoggingThePlayerOut) {
  const std::string token = NewPlayer("phone")["token"];
  // The hash covers the device id and the system type but leaves out the salt, so it is a
  // well-formed hash that proves nothing.
  const Pairs unproven = {{"device_id", "other"}, {"os_type", "0"}, {"hash", Proof("other0")}};
  for (const char* route : {"app/init", "accounts/pre_register", "accounts"}) {
    EXPECT_EQ(Post(route, unproven).status, 422) << route;
  }
  EXPECT_EQ(Post("app/init", unproven, token).status, 422);
  // Without its proof, the look-up of a device's account would hand anyone its token.
  const std::string unproven_queries[] = {"device_id=phone", "device_id=phone&os_type=0",
                                          "device_id=phone&os_type=0&hash=" + Proof("phone0"),
                                          "os_type=0&hash=" + Proof("phone0proof salt")};
  for (const std::string& query : unproven_queries) {
    const Response refused = Get(kBase + "accounts/backups?" + query);
    EXPECT_EQ(refused.status, 422) << query;
    EXPECT_FALSE(refused.json.contains("token")) << query;
  }
  // The refusals above changed nothing: the proven look-up finds the account, and the token from
  // before still starts it.
  EXPECT_EQ(LookUpBackup("phone").json["_id"], Start(token).json["ui"]["_id"]);
  EXPECT_EQ(Post("accounts/save-backup",
                 {{"backup", "{}"}, {"method", "1"}, {"application_id", Proof("{}")}}, token)
                .status,
            422);

  // The token is the one that worked a moment ago, and the answer is 422 rather than the 401 of an
  // unknown token, so it is the application id that is refused.
  options_.application_id = "another app";
  Restart();
  EXPECT_EQ(Start(token).status, 422);
}

// The posts in the first loop carry no fields, so a 401 also shows that the token is judged before
// the missing fields are.
TEST_F(StandInTest, AnUnknownTokenGets401AndStillTheLegacyConfiguration) {
  for (const char* route :
       {"app/init", "accounts/save-backup", "accounts/clear-invite-coin", "auth/emailVerify",
        "accounts/coin-tokens/deliver", "auth/emailVerify/otpVerify", "/push/user/register"}) {
    EXPECT_EQ(Post(route, {}, "stranger").status, 401) << route;
  }
  for (const char* route :
       {"accounts/token/refresh", "accounts/gifts/check/korvel", "accounts/gifts/korvel"}) {
    EXPECT_EQ(Get(kBase + route, "stranger").status, 401) << route;
  }
  EXPECT_EQ(Post("/korvel/game/1/cafeBazaar/clientConfig.php", {}, "stranger").json["ads"],
            Register("app/init", "phone").json["ads"]);
  EXPECT_EQ(Post("reporter", {{"title", "lost"}}, "stranger").json["status_code"], 200);
}

TEST_F(StandInTest, EitherServerRenewsAnExpiredTokenOnceAndOnlyWhileItLives) {
  const std::string token = NewPlayer("phone")["token"];
  standin_->ExpireToken(token);
  EXPECT_EQ(Start(token).status, 401);

  const std::string first = Get(kBase + "accounts/token/refresh", token).json["token"];
  EXPECT_EQ(Start(first).status, 200);
  // Renewing spends the old token for both routes, whichever of them renewed it.
  for (const std::string& route : {kBase + "accounts/token/refresh", kGameRefresh})
    EXPECT_EQ(Get(route, token).status, 401) << "renewed already, at " << route;
  // `first` has not expired here, so a living token can be renewed too, and it stops working once
  // its successor is issued.
  const std::string second = Get("/game/accounts/token/refresh", first).json["token"];
  EXPECT_EQ(Post("/push/user/register", {{"token", "push"}}, second).status, 204);
  EXPECT_EQ(Start(first).status, 401);

  // The negative lifetime puts the expiry one minute further back than a token stays renewable, so
  // the next token is beyond renewal from the moment it is issued.
  standin_->SetTokenLifetime(-Tokens::kRenewable - 1min);
  const std::string long_dead = NewPlayer("old phone")["token"];
  EXPECT_EQ(Get(kBase + "accounts/token/refresh", long_dead).status, 401);
}

TEST_F(StandInTest, ATokenLastsItsLifetimeAndIsRenewedAfterIt) {
  // With a lifetime of zero a token is expired when it is issued but can still be renewed. The
  // lifetime in force at the renewal counts, so `renewed` is born expired as well, and `brief` is
  // the first that works.
  standin_->SetTokenLifetime(0s);
  const Json player = NewPlayer("phone");
  const std::string born_expired = player["token"];
  EXPECT_EQ(Start(born_expired).status, 401);
  EXPECT_EQ(Post("accounts/save-backup", {}, born_expired).status, 401);
  const std::string renewed = Get(kRefresh, born_expired).json["token"];
  EXPECT_EQ(Start(renewed).status, 401) << "issued under the same lifetime";

  standin_->SetTokenLifetime(2s);
  const std::string brief = Get(kRefresh, renewed).json["token"];
  EXPECT_EQ(Start(brief).status, 200);
  std::this_thread::sleep_for(2100ms);
  EXPECT_EQ(Start(brief).status, 401);
  const std::string again = Get("/game/accounts/token/refresh", brief).json["token"];
  // Three renewals lie between the first token and this one, and they all lead to the same
  // account.
  EXPECT_EQ(Start(again).json["ui"]["_id"], player["_id"]);
}

TEST_F(StandInTest, TokensOfAnOlderFileAreRenewedAndNewOnesLastThirtyDays) {
  const std::string token = NewPlayer("phone")["token"];
  const auto file = options_.data_dir / "standin.db";
  // The server is shut down before the column is dropped and only then started on the altered
  // file, so it meets the older layout when it opens the file. Its tokens then count as expired
  // but renewable.
  standin_.reset();
  Query(file, "ALTER TABLE tokens DROP COLUMN expires_at");  // As before tokens had a lifetime.
  Restart();
  EXPECT_EQ(Start(token).status, 401);
  const std::string renewed = Get(kRefresh, token).json["token"];
  EXPECT_EQ(Start(renewed).status, 200);

  const std::string expires_at =
      Query(file, "SELECT expires_at FROM tokens WHERE digest = '" + Digest(renewed) + "'");
  const auto lifetime = std::chrono::seconds(std::stoll(expires_at)) -
                        std::chrono::system_clock::now().time_since_epoch();
  // Some time passes between issuing the token and reading the clock, so the rest is at most
  // thirty days and may be short of them by less than a minute.
  EXPECT_GT(lifetime, std::chrono::days(30) - 1min);
  EXPECT_LE(lifetime, std::chrono::days(30));
}

TEST_F(StandInTest, TheFileIsPrivateAndHoldsNoToken) {
  Json player = NewPlayer("phone");
  // The server is stopped first, so the file is read after its last write. Finding the player's id
  // in the bytes shows that the account was really stored, without which a missing token would
  // prove nothing.
  standin_.reset();
  const auto file = options_.data_dir / "standin.db";
  std::stringstream bytes;
  bytes << std::ifstream(file).rdbuf();
  EXPECT_THAT(bytes.str(), HasSubstr(player["_id"].get<std::string>()));
  EXPECT_THAT(bytes.str(), Not(HasSubstr(player["token"].get<std::string>())));
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
}

TEST_F(StandInTest, ALargeBackupComesBackUntilTheAccountIsReplaced) {
  EXPECT_EQ(LookUpBackup("phone").json["token"], "");
  Json player = NewPlayer("phone");
  EXPECT_EQ(NewPlayer("phone")["is_new"], true) << "nothing to restore yet";

  // The repeated piece mixes Persian letters with characters that have a meaning in form fields
  // and in SQL, so a missing escape on the way in or out would change the backup.
  std::string backup;
  while (backup.size() < 100'000) backup += R"({"واژه":"a+b&c=100%';--"})";
  EXPECT_EQ(SaveBackup(player["token"], backup).status, 204);
  Restart();
  for (Json found : {NewPlayer("phone"), LookUpBackup("phone").json}) {
    EXPECT_EQ(found["is_new"], false);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 100,000 bytes.
    EXPECT_TRUE(found["backup"] == backup);
    EXPECT_EQ(found["backup_hash"], Proof(backup + "backup salt"));
    EXPECT_EQ(found["backup_method"], 1);
    EXPECT_EQ(Start(found["token"]).json["ui"]["_id"], player["_id"]);
  }

  // Unlike the registration in NewPlayer(), this route makes a new account even though a backup
  // exists, and from then on the device leads to the new one.
  Json replacement = Register("accounts", "phone").json;
  EXPECT_EQ(replacement["is_new"], true);
  EXPECT_NE(replacement["_id"], player["_id"]);
  EXPECT_EQ(NewPlayer("phone")["_id"], replacement["_id"]);
}

TEST_F(StandInTest, AnInvitationPaysEachSideOnce) {
  Json inviter = NewPlayer("inviter");
  const Pairs code = {{"invite_code", inviter["invitation_code"]}};
  EXPECT_EQ(Register("accounts/pre_register", "friend", {{"invite_code", "typo"}}).status, 400);
  EXPECT_EQ(LookUpBackup("friend").json["token"], "");
  EXPECT_EQ(Register("accounts/pre_register", "inviter", code).status, 400);

  Register("accounts/pre_register", "friend", code);  // The reply is lost, and the game asks again.
  Json invitee = Register("accounts/pre_register", "friend", code).json;
  EXPECT_EQ(invitee["is_new"], true);
  EXPECT_EQ(invitee["invite_coin_gifts"], 100);
  EXPECT_EQ(Start(invitee["token"]).json["ui"]["invite_coin_gifts"], 0);
  EXPECT_EQ(Post("accounts/clear-invite-coin", {{"amount", "100"}}, invitee["token"]).status, 204);
  // Replacing the friend's account does not pay the invitation again, although the same code is
  // sent with it.
  EXPECT_EQ(Register("accounts", "friend", code).json["invite_coin_gifts"], 0);

  // The friend's device has sent the code three times by now, yet the inviter holds just one coin
  // token.
  const Json coin_tokens = Start(inviter["token"]).json["ui"]["coin_tokens"];
  ASSERT_EQ(coin_tokens.size(), 1u);
  const auto deliver = [&](const std::string& token) {
    return Post("accounts/coin-tokens/deliver", {{"tokens", coin_tokens.dump()}}, token).json;
  };
  // The inviter's tokens do nothing in the hands of another account, and the 150 coins stay due.
  // Their owner may deliver them twice and gets the same answer, so a lost reply can be asked for
  // again.
  EXPECT_EQ(deliver(invitee["token"])["tokens"], Json::array());
  EXPECT_EQ(Start(inviter["token"]).json["ui"]["invite_coin_gifts"], 150);
  EXPECT_EQ(deliver(inviter["token"])["tokens"], coin_tokens);
  EXPECT_EQ(deliver(inviter["token"])["tokens"], coin_tokens);
  EXPECT_EQ(Start(inviter["token"]).json["ui"]["invite_coin_gifts"], 0);
}

TEST_F(StandInTest, ALegacyPlayerKeepsTheirCodeAndMayNameAnInviterAfterIt) {
  Json first =
      Register("app/init", "a", {{"old_user_id", "7"}, {"invite_code", "OLD7"}}).json["ui"];
  EXPECT_EQ(first["invitation_code"], "old7");
  EXPECT_EQ(first["invite_coin_gifts"], 0);

  // The field appears twice, and the order counts: the first is the player's own former code,
  // which is kept, and the second names the inviter.
  Json second = Register("accounts/pre_register", "b",
                         {{"old_user_id", "8"}, {"invite_code", "old8"}, {"invite_code", "old7"}})
                    .json;
  EXPECT_EQ(second["invitation_code"], "old8");
  EXPECT_EQ(second["invite_coin_gifts"], 100);
}

TEST_F(StandInTest, AGiftCodeServesEachAccountOnce) {
  const std::string token = NewPlayer("phone")["token"];
  const auto gift = [&](const std::string& route) {
    return Get(kBase + "accounts/gifts/" + route + "?token=1700000000", token);
  };
  standin_->AddGiftCode("a/b?c#d", 70, "هدیه");
  standin_->AddGiftCode("old", 5, "", "5.0");
  EXPECT_EQ(gift("check/unknown").status, 404);
  EXPECT_EQ(gift("check/old").json["error_message_code"], 3);
  // The code holds a slash, a question mark and a hash sign, so it has to be percent-encoded to
  // stay one part of the path, and the server has to decode it.
  EXPECT_EQ(gift("check/a%2Fb%3Fc%23d").json, (Json{{"coin", 70}, {"message", "هدیه"}}));

  // Checking does not use the code up, and case is ignored: "Korvel" redeems it, and after that
  // even "KORVEL" is refused to this account.
  EXPECT_EQ(gift("check/korvel").json["coin"], 200);
  EXPECT_EQ(gift("Korvel").json["coin"], 200);
  EXPECT_EQ(gift("korvel").status, 200) << "a repeated redemption";
  Restart();
  Response used = gift("check/KORVEL");
  EXPECT_EQ(used.status, 403);
  EXPECT_EQ(used.json["error_message_code"], 2);
  EXPECT_EQ(Get(kBase + "accounts/gifts/check/korvel", NewPlayer("other")["token"]).status, 200);
}

class StandInEmailTest : public StandInTest {
 protected:
  int Mail(const std::string& route, const std::string& address,
           const std::string& token = kNoToken) {
    return Post(route, {{"email_address", address}}, token).status;
  }
  // The device is named "new" in each of these requests, so a successful login ties that device to
  // the account.
  Response Enter(const std::string& route, const std::string& code, const std::string& token) {
    return Post(route, {{"email_address", address_}, {"code", code}, {"device_id", "new"}}, token);
  }
  Response Verify(const std::string& code) {
    return Enter("auth/emailVerify/otpVerify", code, token_);
  }
  Response LogIn(const std::string& code) { return Enter("auth/otp/verify", code, kNoToken); }
  std::string Mailed(const std::string& route) {
    EXPECT_EQ(Mail(route, address_, token_), 204);
    return standin_->LastMailedCode(address_);
  }

  const std::string address_ = "sara@example.com";
  // Initialised after the StandInTest base is built, so the server can already answer, and each
  // test begins with this account.
  const std::string token_ = NewPlayer("old")["token"];
};

TEST_F(StandInEmailTest, AnAddressIsVerifiedForOneAccount) {
  for (const char* bad : {"", "a.b@c", "@b.c", "a@b.", "a@@b.c", "a\n@b.c"}) {
    EXPECT_EQ(Mail("auth/emailVerify", bad, token_), 400) << bad;
  }
  const std::string other = NewPlayer("other")["token"];
  const std::string code = Mailed("auth/emailVerify");
  // Neither a wrong code nor the right one sent by another account uses the code up, since it
  // still works after the restart.
  EXPECT_EQ(Verify("0").status, 403);
  EXPECT_EQ(Enter("auth/emailVerify/otpVerify", code, other).status, 403);
  Restart();
  EXPECT_EQ(Verify(code).json["coin"], 100);
  EXPECT_EQ(Verify(Mailed("auth/emailVerify")).json["coin"], 0);
  // The address is taken whatever its case, so another account cannot claim it with capitals.
  EXPECT_EQ(Mail("auth/emailVerify", "Sara@Example.com", other), 403);
}

TEST_F(StandInEmailTest, AMailedCodeLogsAnotherDeviceInOnce) {
  EXPECT_EQ(Mail("auth/otp", address_), 404);
  Verify(Mailed("auth/emailVerify"));
  SaveBackup(token_, "progress");

  std::string code = Mailed("auth/otp");
  standin_->ExpireMailedCodes();
  EXPECT_EQ(LogIn(code).status, 404);

  code = Mailed("auth/otp");
  // Five wrong guesses are answered with 403. The sixth finds no code any more, and the right one
  // fails after it too.
  std::vector<int> guesses(6);
  for (int& status : guesses) status = LogIn("0").status;
  EXPECT_THAT(guesses, ElementsAre(403, 403, 403, 403, 403, 404));
  EXPECT_EQ(LogIn(code).status, 404);

  code = Mailed("auth/otp");
  Json account = LogIn(code).json;
  EXPECT_EQ(account["backup"], "progress");
  EXPECT_EQ(account["email_address"], address_);
  EXPECT_EQ(LogIn(code).status, 404);
  // The login has tied the device "new" to the account, so registering that device finds the
  // account instead of making one.
  EXPECT_EQ(NewPlayer("new")["_id"], account["_id"]);
  EXPECT_EQ(Start(account["token"]).status, 200);
  EXPECT_EQ(Start(token_).status, 200) << "the first device keeps its profile";
}

}  // namespace
}  // namespace korvel::standin
