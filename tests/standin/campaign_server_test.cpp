/*
 * Takes a player through the campaign: fetches the day's steps, sends scores with their proof, and
 * registers phone numbers. The constructor sets the salt and the label, restarts the server, and
 * registers the device after that. Tests hand the result of Today() to SendScore(), which puts the
 * day's id and date into both the request and the proof.
 */
#include "standin/standin_fixture.h"

namespace korvel::standin {
namespace {

constexpr char kSteps[] = "/korvel/game/1/cafeBazaar/dcGame.php";

class StandInCampaignTest : public StandInTest {
 protected:
  StandInCampaignTest() {
    options_.camp_salt = "camp salt";
    options_.camp_label = "Camp123456";
    Restart();
    token_ = Register("app/init", "device").json["ui"]["token"];
  }

  Json Today() const {
    return Post(kSteps, {{"order", "getCmp"}, {"auth", "Camp123456"}}).json["Result"];
  }

  // The score request as the game makes it.
  Response SendScore(const Json& today, int step, const Json& words,
                     const std::string& salt = "camp salt") {
    const Json request = {{"cid", "nowruz-garden"},
                          {"chid", today["Id"]},
                          {"chd", today["Date"]},
                          {"wl", words},
                          {"sid", step}};
    // The words are joined by commas with none in front, so "ab" and "cd" give "ab,cd". The proof
    // then runs campaign, date, day id, step, words and salt together without separators, and
    // another order would give another hash.
    std::string joined;
    for (const Json& word : words) joined += (joined.empty() ? "" : ",") + word.get<std::string>();
    const std::string proof =
        Proof("nowruz-garden" + today["Date"].get<std::string>() +
              std::to_string(today["Id"].get<int>()) + std::to_string(step) + joined + salt);
    return Post("/camp/api/score", {{"dt", request.dump()}, {"ha", proof}}, token_);
  }

  std::string token_;
};

TEST_F(StandInCampaignTest, AStepIsScoredFromItsRealWordsAndBookedOnceHoweverOftenItIsSent) {
  EXPECT_EQ(Start(token_).json["cmp"], "1");
  const Json today = Today();
  ASSERT_EQ(today["D"]["Data"].size(), 2u);
  const Json words = today["D"]["Data"][0]["Words"];
  // A word twice and one that is no answer add nothing.
  Json sent = words;
  sent.push_back(words[0]);
  sent.push_back("زززز");
  const Response first = SendScore(today, 0, sent);
  ASSERT_EQ(first.status, 200) << first.json.dump();
  EXPECT_GT(first.json["Sts"].get<int>(), 0);
  EXPECT_EQ(first.json["CDt"], today["Date"]);
  EXPECT_EQ(SendScore(today, 0, sent).json, first.json);
  // Even a list without words gets the first answer back, so a step's score is fixed by the first
  // request that is accepted. The history below holds it once.
  EXPECT_EQ(SendScore(today, 0, Json::array()).json, first.json);

  const Json init = Post("/camp/api/init", {}, token_).json;
  ASSERT_EQ(init["Camp"]["SH"].size(), 1u);
  EXPECT_EQ(init["Camp"]["SH"][0]["TS"], first.json["Sts"]);
}

TEST_F(StandInCampaignTest, AWrongProofOrAStepOfAnotherDayIsRefused) {
  const Json today = Today();
  const Json words = today["D"]["Data"][1]["Words"];
  EXPECT_EQ(SendScore(today, 1, words, "another salt").status, 422);
  Json yesterday = today;
  // SendScore() computes the proof from the changed id, so the proof is right and the refusal is a
  // 403 for the day, not the 422 of a wrong proof.
  yesterday["Id"] = today["Id"].get<int>() - 1;
  EXPECT_EQ(SendScore(yesterday, 1, words).status, 403);
  // The campaign's end closes every day.
  standin_->SetCampaign(R"({"ETS": 1000})");
  EXPECT_EQ(SendScore(today, 1, words).status, 403);
  EXPECT_EQ(Start(token_).json["cmp"], "0");
  EXPECT_EQ(Post(kSteps, {{"order", "getCmp"}, {"auth", "Camp123456"}}).json["Status"], false);
  EXPECT_EQ(Post(kSteps, {{"order", "getCmp"}, {"auth", "wrong"}}).json["Status"], false);
}

TEST_F(StandInCampaignTest, APhoneNumberBelongsToOneAccount) {
  EXPECT_EQ(Post("/camp/api/register", {{"ph", "09120000001"}}, token_).status, 200);
  EXPECT_EQ(Post("/camp/api/init", {}, token_).json["PhNm"], "09120000001");
  const std::string other = Register("app/init", "other device").json["ui"]["token"];
  // A number that is taken gives 409, one that is too short gives 422, and a request without a
  // token gives 401 even though its number is free.
  EXPECT_EQ(Post("/camp/api/register", {{"ph", "09120000001"}}, other).status, 409);
  EXPECT_EQ(Post("/camp/api/register", {{"ph", "0912"}}, other).status, 422);
  EXPECT_EQ(Post("/camp/api/register", {{"ph", "09120000002"}}, kNoToken).status, 401);
}

}  // namespace
}  // namespace korvel::standin
