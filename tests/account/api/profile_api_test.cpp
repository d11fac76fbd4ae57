#include "account/api/profile_api.h"

#include "support/server_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ProfileApiTest : public ServerTest {
 protected:
  void Register(const QString& invite_code = {}) {
    ProfileAPI::PreRegisterRequest("test", invite_code,
                                   [this](bool ok, bool err) { answers.emplace_back(ok, err); });
    WaitForRequests();
  }

  // Each is (ok, err): (true, false) for success, (false, true) for a failure, (false, false) for
  // an invitation code that was turned down.
  std::vector<std::pair<bool, bool>> answers;
};

TEST_F(ProfileApiTest, AFailedRegistrationCanBeRetriedUntilItWorks) {
  StartUnregistered();
  const std::string route = Route("accounts/pre_register");
  server.DropConnection(route, 1);
  const char* const unusable[] = {"", "null", "{}", R"({"token":[]})"};
  // Each body serves one request, so with the dropped connection five attempts fail and the sixth
  // reaches the server's own answer.
  for (const char* body : unusable) server.Answer(route, {200, body}, 1);

  Tap("DailyChallangeBtnClick");
  WaitForMenu("MessageMenu");
  Shot("no_connection");
  Tap("OnOkClick");
  WaitForRequests();
  WaitForMenu("MessageMenu");
  Shot("retry");
  // The dialog for the first body is already open. Accepting it sends the next attempt, so the
  // fourth round is the one that registers.
  for (const char* body : unusable) {
    EXPECT_EQ(Token(), "") << body;
    AnswerDialog(Texts::AnErrorOccurred, true);
  }
  AnswerDialog(Texts::DC_DcAvailable, true);
  EXPECT_NE(Token(), "");
  EXPECT_EQ(Now().menu, "MainMenu");
}

TEST_F(ProfileApiTest, GivingUpTellsABadCodeFromAFailure) {
  GivenProfile([](Profile& profile) { profile.Online = {"42", "mine"}; });
  StartUnregistered();
  Register("NoSuch");
  const standin::Pairs sent = Last("accounts/pre_register").fields;
  EXPECT_THAT(NamesOf(sent), ElementsAre("device_id", "os_type", "old_user_id", "invite_code",
                                         "invite_code", "dm", "hash"));
  // Index 4 is the second of the two invite_code fields, and it carries the code in lower case.
  EXPECT_EQ(sent.at(4).second, "nosuch");
  AnswerDialog(Texts::Prof_CodeInvalid, false);

  server.Answer(Route("accounts/pre_register"), {500}, 1);
  Register();
  AnswerDialog(Texts::AnErrorOccurred, false);
  Register();
  EXPECT_THAT(answers, ElementsAre(Pair(false, false), Pair(false, true), Pair(true, false)));
}

TEST_F(ProfileApiTest, DecliningARestoreReplacesTheAccountFromThenOn) {
  GivenProfile([](Profile& profile) { profile.Wallet.Coin = 777; });
  StartUnregistered();
  server.Answer(Route("accounts/pre_register"), {200, R"({"_id":"old", "token":"old"})"}, 1);
  // The restore is declined, and then the request for a new account fails once.
  server.Answer(Route("accounts"), {500}, 1);
  Register();
  AnswerDialog(Texts::Prof_YourData, false);
  AnswerDialog(Texts::AnErrorOccurred, false);

  Register();
  // Still one after two calls of Register: the second goes straight to asking for a new account,
  // without offering the restore again.
  EXPECT_EQ(Count("accounts/pre_register"), 1);
  EXPECT_EQ(Last("accounts").path, Route("accounts"));
  EXPECT_THAT(answers, ElementsAre(Pair(false, true), Pair(true, false)));
  EXPECT_TRUE(CurrentProfile().NewOnline.is_new);
  // The new account takes over the local profile, coins included.
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 777);
}

TEST_F(ProfileApiTest, AGiftCodeIsOnePathSegment) {
  Start();
  server.AddGiftCode("a/b?c#d ی", 35);
  int coins = 0;
  ProfileAPI::CheckGiftTokenRequest("a/b?c#d ی",
                                    [&](auto reply) { coins = reply.result.value().coin; });
  WaitForRequests();
  EXPECT_EQ(coins, 35);
  // Unescaped, the slash would start another segment, and "?" and "#" would end the path. The
  // Persian letter goes as its two UTF-8 bytes, DB 8C.
  EXPECT_EQ(Last("accounts/gifts").path, Route("accounts/gifts/check/a%2Fb%3Fc%23d%20%DB%8C"));
}

}  // namespace
}  // namespace korvel
