#include "core/text/fa.h"
#include "standin/standin.h"
#include "support/game_test.h"

namespace korvel {
namespace {

constexpr char kScoreRoute[] = "/camp/api/score";

// The stand-in's running campaign, played from the main menu by a player whose first start
// registered them on the account server.
class CampaignScenario : public GameTest {
 protected:
  std::string Account() const { return CurrentProfile().NewOnline._id.toStdString(); }

  // Only for a player without a registered number; later visits open the campaign's home directly.
  // The message after the submit has to be accepted before the number is registered.
  void OpenHomeAndRegister(const QString& phone) {
    WaitUntil([&] { return CanTap("CampaignBtn"); }, "the campaign's button");
    Tap("CampaignBtn");
    WaitForMenu("CampaignPhoneMenu");
    Shot("campaign_phone");
    Play("type Phone " + phone);
    Tap("SubmitBtn");
    WaitForMenu("MessageMenu");
    Tap("OnOkClick");
    WaitForMenu("CampaignMenu");
  }

  // Swipes every word of the step on the board.
  void FindEveryWord() {
    WaitForMenu("LevelManager");
    for (const QString& word : Now().words) Swipe(word);
  }

  // Lists the scores in the order they were sent, whatever the server answered, so a failed send
  // and its retry count as two.
  std::vector<std::string> ScoresSent() {
    std::vector<std::string> sent;
    for (const standin::Request& request : StandIn().Requests(kScoreRoute))
      sent.push_back(request.Field("dt"));
    return sent;
  }
};

TEST_F(CampaignScenario, ADayOfTwoStepsIsPlayedAndEachScoreIsBookedOnceWithEveryWord) {
  GivenProfile();
  Start();
  Shot("campaign_main_menu");
  OpenHomeAndRegister("09120000001");
  Shot("campaign_home");
  StandIn().RecordRequests();

  Tap("PlayCampBtnOnClick");
  WaitForMenu("LevelManager");
  Wait(1.5);  // The wheel's letters come in.
  Shot("campaign_step");
  // Copied before the swipes, because the finish menu replaces the board whose words the sent
  // score must contain.
  const std::vector<QString> first_words = Now().words;
  FindEveryWord();
  WaitForMenu("CampaignFinishMenu");
  Shot("campaign_finish");
  ASSERT_EQ(ScoresSent().size(), 1u);
  for (const QString& word : first_words) {
    EXPECT_THAT(ScoresSent()[0], testing::HasSubstr(word.toStdString()));
  }

  // The second step's first send meets a server error; the retry sends the same score.
  Tap("OnContinueBtnClick");
  WaitForMenu("CampaignMenu");
  Shot("campaign_home_after_step");
  // Fails one request only. The log then holds three sends, the first step's and two of the
  // second's, while the server books two scores.
  StandIn().Answer(kScoreRoute, {.status = 500}, 1);
  Tap("PlayCampBtnOnClick");
  FindEveryWord();
  WaitForMenu("MessageMenu");
  Shot("campaign_score_retry");
  Tap("OnOkClick");
  WaitForMenu("CampaignFinishMenu");
  const std::vector<std::string> sent = ScoresSent();
  ASSERT_EQ(sent.size(), 3u);
  // Both the score and its "ha" field must be unchanged, so the retry repeats the first request
  // and does not build a new score.
  EXPECT_EQ(sent[1], sent[2]);
  EXPECT_EQ(StandIn().Requests(kScoreRoute)[1].Field("ha"),
            StandIn().Requests(kScoreRoute)[2].Field("ha"));

  const std::vector<std::string> booked = StandIn().CampaignScores(Account());
  ASSERT_EQ(booked.size(), 2u);
  for (const std::string& step : booked) EXPECT_THAT(step, testing::Not(testing::EndsWith("=0")));
  Tap("OnContinueBtnClick");
  WaitForMenu("CampaignMenu");
  Tap("PlayCampBtnOnClick");
  WaitForMenu("MessageMenu");
  // The day is done.
  EXPECT_EQ(DialogText(),
            Fa::FaConvertWithLine(u"شما مراحل امروز را با موفقیت>پشت سر گذاشتید،برای دریافت>امتیاز "
                                  u"بیشتر،روزهای دیگر به>این بخش مراجعه کنید."_qs));
}

TEST_F(CampaignScenario, AStepWhoseTimeToSendHasPassedIsDiscardedWithTheExpiryMessage) {
  GivenProfile();
  Start();
  OpenHomeAndRegister("09120000002");
  // Unlike the 500 above, a 403 offers no retry: after the message the player is back at the main
  // menu and nothing is booked.
  StandIn().Answer(kScoreRoute, {.status = 403, .body = R"({"error":"too late"})"}, 1);
  Tap("PlayCampBtnOnClick");
  FindEveryWord();
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Fa::faConvert(u"زمان ارسال امتیاز این مرحله\nمنقضی شده است."_qs));
  Tap("OnOkClick");
  WaitForMenu("MainMenu");
  EXPECT_TRUE(StandIn().CampaignScores(Account()).empty());

  // Nothing is pending: the next press plays the same step again, without a send first.
  StandIn().RecordRequests();
  Tap("CampaignBtn");
  WaitForMenu("CampaignMenu");
  Tap("PlayCampBtnOnClick");
  WaitForMenu("LevelManager");
  EXPECT_TRUE(StandIn().Requests(kScoreRoute).empty());
}

TEST_F(CampaignScenario, ANumberTakenByAnotherPlayerIsRefusedAndCancellingLeavesTheCampaign) {
  // Called before the first start, so that both devices meet the same server and the tablet's
  // player finds the number already taken.
  ShareStandIn();
  GivenProfile();
  Start();
  OpenHomeAndRegister("09120000003");

  UseDevice("tablet");
  GivenProfile();
  Start();
  Tap("CampaignBtn");
  WaitForMenu("CampaignPhoneMenu");
  // A valid number here has 11 digits; these have 10 and 16. The longer one begins with a complete
  // valid number, so checking only the beginning would let it through.
  for (const QString& refused : {QString("0912000000"), QString("0912000000300001")}) {
    Play("type Phone " + refused);
    Tap("SubmitBtn");
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), Fa::faConvert(u"لطفا شماره همراه را به درستی\nوارد کنید"_qs));
    Tap("OnOkClick");
    WaitForMenu("CampaignPhoneMenu");
  }
  Play("type Phone 09120000003");
  Tap("SubmitBtn");
  WaitForMenu("MessageMenu");
  Tap("OnOkClick");
  // The confirmation and the refusal both appear as message dialogs, so the wait looks for the
  // refusal's text; the menu's name could still be that of the first.
  WaitUntil([&] { return DialogText().contains(Fa::faConvert(u"کنید."_qs)); }, "the refusal");
  Tap("OnOkClick");
  WaitForMenu("CampaignPhoneMenu");
  // The refusal leads back to the number's entry, and going back from there leaves the campaign
  // without registering.
  Play("back");
  WaitForMenu("MainMenu");
}

}  // namespace
}  // namespace korvel
