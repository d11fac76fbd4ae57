#include <QDir>
#include <QFile>

#include "core/chrome/loading_panel.h"
#include "core/profile/profile.h"
#include "core/requests/network_config.h"
#include "core/sound/sound_manager.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "modes/crossword/cloud_character_change.h"
#include "modes/crossword/crossy_character_stage.h"
#include "modes/crossword/crossy_profile_class.h"
#include "modes/crossword/plus_character.h"
#include "standin/crossy/season_bundles.h"
#include "support/game_test.h"

namespace korvel {
namespace {

constexpr char kDefault[] = "plus_vidazive";
// Serves both to count the requests for bundles and to pick which answers are delayed.
const std::string kRoute = "/korvel/game/bundle/android/crossy/";

SeasonBundleInfPlatformoModel Season(int season) {
  const standin::BundleInfo info = standin::SeasonBundle(season).value();
  return {QString::fromStdString(info.name), QString::fromStdString(info.hash),
          QString::fromStdString(info.crc)};
}

QString UrlOf(const QString& name) { return NetworkConfig::CrossyBundleUrl() + name; }

// Gives the first entry's clip, or a null string when the name is not in the table, so a missing
// entry shows up as a failed comparison.
QString ClipOf(const std::vector<SoundClass>& entries, SoundEnum name) {
  for (const SoundClass& entry : entries) {
    if (entry.Name == name) return entry.Sound;
  }
  return {};
}

// The stage alone over the main menu, as the crossword home will hold it.
class CharacterStageTest : public GameTest {
 protected:
  // The profile has to be in place before the game starts, and recording begins before the stage
  // exists so that no bundle request of its own can be missed.
  void SetUp() override {
    GivenProfile();
    Start();
    StandIn().RecordRequests();
    NewStage();
  }

  // Replaces the stage with one that has no character yet, while the cache on disk and the profile
  // stay as they are. That is how a test gets a kept bundle read again.
  void NewStage() {
    if (stage) Destroy(stage);
    stage = Instantiate<CrossyCharacterStage>(Stage::Get().Template("CrossyCharacterStage"),
                                              Stage::Get().Scene());
    ASSERT_TRUE(stage);
    // Notes each change in order, so a test can check both the values and how often the button was
    // switched. The list is not cleared when the stage is replaced.
    stage->SetPlayButtonAccepts = [this](bool accepts) { play_button.push_back(accepts); };
  }

  void Hide() {
    stage->SetActive(false);
    Wait(0.1);
  }
  void Show() {
    stage->SetActive(true);
    Wait(0.1);
  }

  // Empty on a new stage until a character, the default included, has been set up.
  QString Name() const { return stage->CurBundleName(); }
  QString Background() const { return stage->BackGroundMenu->Source(); }
  QString Clip() const { return stage->Character() ? stage->Character()->PlayingClip() : ""; }
  static QString Effect(SoundEnum name) {
    return ClipOf(SoundManager::Instance->EnvironmentSounds, name);
  }
  static QString Music(SoundEnum name) {
    return ClipOf(SoundManager::Instance->BackgroundSounds, name);
  }
  size_t BundleRequests() { return StandIn().Requests(kRoute).size(); }
  static bool Cached(const SeasonBundleInfPlatformoModel& info) {
    return BundleCache::Get().Has(UrlOf(info.BundleName), info.Hash);
  }
  static bool Loading() { return LoadingPanel::Instance && LoadingPanel::Instance->Running(); }
  static const std::vector<QString>& Introduced() {
    return CurrentProfile().Part<CrossyProfileClass>().DownloadedBundleName;
  }

  // Checks the sounds along with the picture, because the sound tables belong to the shared
  // SoundManager: a season's clips left there would play with the default character.
  void ExpectDefault() {
    EXPECT_EQ(Name(), kDefault);
    EXPECT_EQ(Background(), "crossword/character/background");
    ASSERT_TRUE(stage->Character());
    EXPECT_EQ(stage->Character()->Parts().size(), 3U);
    EXPECT_EQ(Effect(SoundEnum::KorvelPlusIntro), "KorvelPlusIntro");
    EXPECT_EQ(Music(SoundEnum::KorvelPlusChestOpen), "KorvelPlusChestOpen");
  }

  // Loads the season's character while the stage is hidden, so that it is kept and set up at once.
  void CacheWhileHidden(const SeasonBundleInfPlatformoModel& info) {
    Hide();
    stage->LoadBundle(info);
    // Waiting on the name works only because the stage is hidden; a visible stage would go on
    // showing the default after the download.
    WaitUntil([&] { return Name() == info.BundleName; }, "the season's character");
    ASSERT_TRUE(Cached(info));
  }

  // Gives a path only when exactly one file is kept. An empty result therefore stands for a
  // dropped bundle in tests that keep one at a time.
  QString KeptFile() const {
    const QDir folder(Runtime::Get().DataDir() + "/bundles");
    const QStringList kept = folder.entryList(QDir::Files);
    return kept.size() == 1 ? folder.filePath(kept.front()) : QString();
  }

  CrossyCharacterStage* stage = nullptr;
  std::vector<bool> play_button;
};

TEST_F(CharacterStageTest, WithoutASeasonBundleTheDefaultStands) {
  // Three ways of having no season character: no model at all, a model with empty fields, and the
  // default's own name with nothing to check it by.
  const std::optional<SeasonBundleInfPlatformoModel> cases[] = {
      std::nullopt, SeasonBundleInfPlatformoModel{},
      SeasonBundleInfPlatformoModel{kDefault, "", ""}};
  stage->PlayIntro = true;
  for (const auto& info : cases) {
    stage->LoadBundle(info);
    ExpectDefault();
  }
  // The first showing played the intro that entering the mode asked for; the others only idle.
  EXPECT_FALSE(stage->PlayIntro);
  EXPECT_EQ(Clip(), "Idle_Anim");
  // Leaves time for a stray request to reach the server before the count is read.
  Wait(1);
  EXPECT_EQ(BundleRequests(), 0U);
  EXPECT_TRUE(play_button.empty());
  Shot("crossy_character_default");

  // A chest opens, then the character rests again.
  stage->PlayChestOpen();
  EXPECT_EQ(Clip(), "OpenChest_Anim");
  const PlusCharacter& character = *stage->Character();
  // Scene y grows downwards, so a lifted part has a smaller y than at rest.
  const double emblem_at_rest = character.Parts()[2]->y();
  Wait(0.4);
  EXPECT_LT(character.Parts()[2]->y(), emblem_at_rest - 50);  // Lifted by its track.
  Wait(1);
  EXPECT_EQ(Clip(), "Idle_Anim");
  // An unknown call must leave the running clip alone.
  stage->Character()->AnimationCall("dance");
  EXPECT_EQ(Clip(), "Idle_Anim");
}

TEST_F(CharacterStageTest, ANewSeasonCharacterComesAtTheNextShowingUnderTheCloud) {
  const SeasonBundleInfPlatformoModel season = Season(1);
  stage->LoadBundle(season);
  // The default stands while the bundle downloads, with no panel in the way.
  ExpectDefault();
  EXPECT_FALSE(Loading());
  // The flag is raised once the new bundle is ready, and marks the standing character for removal
  // when the stage is next hidden.
  WaitUntil([&] { return stage->DeleteCharacter; }, "the bundle");
  EXPECT_TRUE(Cached(season));
  EXPECT_EQ(BundleRequests(), 1U);
  Wait(1);
  ExpectDefault();  // Nothing changes while the player looks.

  Hide();
  EXPECT_FALSE(stage->HasCharacter());
  Show();
  stage->LoadBundle(season);
  EXPECT_TRUE(Loading());  // The load from the cache is covered.
  WaitUntil([&] { return Name() == season.BundleName; }, "the season's character");
  EXPECT_FALSE(Loading());
  // Still the one request from the first showing, so this character came from the cache.
  EXPECT_EQ(BundleRequests(), 1U);
  EXPECT_TRUE(stage->CloudChangeCharacter->Running());
  // The button is refused once while the cloud covers the change, and accepted again when the
  // intro starts.
  EXPECT_EQ(play_button, std::vector<bool>{false});
  EXPECT_THAT(Introduced(), testing::ElementsAre(season.BundleName));
  EXPECT_TRUE(Background().startsWith("mounted:crossy/plus_season_1-"));
  // A first meeting plays the star version of the intro music; later showings go back to the plain
  // one.
  EXPECT_TRUE(Effect(SoundEnum::KorvelPlusIntro).endsWith("/intro_star.ogg"));
  EXPECT_TRUE(Music(SoundEnum::KorvelPlusChestOpen).endsWith("/chest.ogg"));
  EXPECT_NE(Clip(), "Intro_Anim");

  Wait(CloudCharacterChange::kCoverSeconds + 0.1);  // The intro starts under the cloud.
  EXPECT_EQ(Clip(), "Intro_Anim");
  EXPECT_EQ(play_button, (std::vector<bool>{false, true}));
  Shot("crossy_character_cloud");
  Wait(CloudCharacterChange::kClearSeconds);
  EXPECT_FALSE(stage->CloudChangeCharacter->Running());
  Wait(1);
  Shot("crossy_character_season_1");

  // Met before: the plain intro, when asked for, and no cloud.
  Hide();
  Show();
  stage->PlayIntro = true;
  stage->LoadBundle(season);
  EXPECT_EQ(Clip(), "Intro_Anim");
  EXPECT_FALSE(stage->CloudChangeCharacter->Running());
  EXPECT_TRUE(Effect(SoundEnum::KorvelPlusIntro).endsWith("/intro.ogg"));
  // The name must not be added a second time.
  EXPECT_EQ(Introduced().size(), 1U);
  EXPECT_EQ(BundleRequests(), 1U);

  // The name is saved with the profile.
  Stop();
  Start();
  EXPECT_THAT(Introduced(), testing::ElementsAre(season.BundleName));
}

TEST_F(CharacterStageTest, ABundleThatArrivesAfterThePlayerLeftIsIntroducedAtTheNextShowing) {
  const SeasonBundleInfPlatformoModel season = Season(2);
  stage->LoadBundle(season);
  // Hidden right after the request, so the answer finds no one looking. The character is set up,
  // but the cloud and the profile entry wait until it is seen.
  Hide();
  WaitUntil([&] { return Name() == season.BundleName; }, "the season's character");
  EXPECT_FALSE(stage->CloudChangeCharacter->Running());
  EXPECT_TRUE(Introduced().empty());

  Show();
  stage->LoadBundle(season);
  // The character is already set up, so there is nothing to load and no panel to show.
  EXPECT_FALSE(Loading());
  EXPECT_TRUE(stage->CloudChangeCharacter->Running());
  Wait(CloudCharacterChange::kCoverSeconds + CloudCharacterChange::kClearSeconds + 1);
  EXPECT_FALSE(stage->CloudChangeCharacter->Running());
  EXPECT_THAT(Introduced(), testing::ElementsAre(season.BundleName));
  EXPECT_TRUE(Background().startsWith("mounted:crossy/plus_season_2-"));
  Shot("crossy_character_season_2");

  // Another season replaces it, and the default replaces that.
  CacheWhileHidden(Season(1));
  EXPECT_TRUE(Background().startsWith("mounted:crossy/plus_season_1-"));
  stage->LoadBundle(std::nullopt);
  ExpectDefault();
}

TEST_F(CharacterStageTest, AKeptBundleThatFailsIsDroppedAndTheDefaultShows) {
  const SeasonBundleInfPlatformoModel season = Season(1);
  const QByteArray whole =
      QByteArray::fromStdString(standin::PackedBundle("plus_season_1").value());
  const QByteArray without_description = QByteArray::fromStdString(
      standin::PackBundle({{"background.svg", "<svg/>"}, {"body.svg", "<svg/>"}}));
  const QByteArray with_a_script = QByteArray::fromStdString(
      standin::PackBundle({{"character.json", R"json({"script": "Qt.quit()"})json"}}));
  // The first case swaps two letters, keeping the length, so the CRC is what gives it away; it
  // relies on the clip's name standing as plain text in the packed bytes. The announced cases
  // carry a matching CRC, which lets them past that check to fail on their content.
  const struct {
    const char* what;
    QByteArray kept;
    bool announced;  // The reply names the CRC of what is kept.
  } cases[] = {
      {"another CRC", QByteArray(whole).replace("Idle_Anim", "Idle_Amin"), false},
      {"cut short", whole.left(whole.size() / 2), false},
      {"not a bundle", "<html>not found</html>", true},
      {"no description", without_description, true},
      {"a description of another form", with_a_script, true},
  };
  for (const auto& [what, kept, announced] : cases) {
    SCOPED_TRACE(what);
    // The case before dropped its file, so this downloads the good bundle afresh, one request per
    // case.
    CacheWhileHidden(season);
    QFile file(KeptFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kept);
    file.close();

    // The old stage already holds the good character in memory. A new one has to read the
    // overwritten file.
    NewStage();
    SeasonBundleInfPlatformoModel info = season;
    if (announced) info.Crc = QString::number(Crc32(kept));
    stage->LoadBundle(info);
    EXPECT_TRUE(Loading());
    WaitUntil([&] { return !Name().isEmpty(); }, "a character");
    ExpectDefault();
    EXPECT_FALSE(Loading());
    // The file is removed as well as refused, or the same bad bundle would be tried at each
    // showing.
    EXPECT_TRUE(KeptFile().isEmpty());
    EXPECT_FALSE(stage->CloudChangeCharacter->Running());
  }
  EXPECT_EQ(BundleRequests(), std::size(cases));  // Only the good bundle was ever fetched.
}

TEST_F(CharacterStageTest, ABundleOfAnotherFormIsNeverSetUp) {
  const QByteArray bundle = QByteArray::fromStdString(
      standin::PackBundle({{"character.json", R"({"background": "../../prefs.db"})"}}));
  // Hash and CRC both match the bytes, so the download passes its checks and the refusal must come
  // from the description.
  StandIn().SetSeasonBundle(1, "plus_broken", VersionHashOf(bundle).toStdString(),
                            std::to_string(Crc32(bundle)), bundle.toStdString());
  const SeasonBundleInfPlatformoModel info = Season(1);
  EXPECT_EQ(info.BundleName, "plus_broken");
  Hide();
  stage->LoadBundle(info);
  // The default's name is no sign of progress here, so the test waits for the request and then
  // gives the answer time to be handled.
  WaitUntil([&] { return BundleRequests() == 1; }, "the request");
  Wait(1);
  ExpectDefault();
  EXPECT_FALSE(Cached(info));
  EXPECT_TRUE(Introduced().empty());
}

TEST_F(CharacterStageTest, ANameOrCheckThatCannotBeAskedForGivesTheDefaultWithoutARequest) {
  const SeasonBundleInfPlatformoModel good = Season(1);
  const auto with = [&](QString name, QString hash, QString crc) {
    return SeasonBundleInfPlatformoModel{std::move(name), std::move(hash), std::move(crc)};
  };
  // Each row spoils one field and keeps the other two good. 4294967296 is 2^32, one more than a
  // 32-bit CRC can hold, and "0x1f" shows that the number must be decimal.
  const SeasonBundleInfPlatformoModel cases[] = {
      with("../x", good.Hash, good.Crc),
      with("a/b", good.Hash, good.Crc),
      with("..", good.Hash, good.Crc),
      with("plus_season_1/../../x", good.Hash, good.Crc),
      with("%2e%2e", good.Hash, good.Crc),
      with("plus_season_1", "", good.Crc),
      with("plus_season_1", "not a hash", good.Crc),
      with("plus_season_1", good.Hash + "0", good.Crc),
      with("plus_season_1", good.Hash, ""),
      with("plus_season_1", good.Hash, "-1"),
      with("plus_season_1", good.Hash, "4294967296"),
      with("plus_season_1", good.Hash, "12a"),
      with("plus_season_1", good.Hash, "0x1f"),
  };
  for (const SeasonBundleInfPlatformoModel& info : cases) {
    stage->LoadBundle(info);
    ExpectDefault();
  }
  Wait(1);
  EXPECT_EQ(BundleRequests(), 0U);
  // Nothing may be written under any of these names either.
  EXPECT_TRUE(QDir(Runtime::Get().DataDir() + "/bundles").isEmpty());
}

TEST_F(CharacterStageTest, ADownloadThatTimesOutLeavesTheDefaultUntilTheNextShowing) {
  const SeasonBundleInfPlatformoModel season = Season(1);
  // Far longer than the test waits, so the stage's own time limit has to end the request.
  StandIn().AnswerLate(kRoute, std::chrono::seconds(60));
  stage->LoadBundle(season);
  Wait(CrossyCharacterStage::kBundleTimeOut + 1);
  ExpectDefault();
  EXPECT_FALSE(Cached(season));
  // The flag must stay down, or hiding the stage would remove the default with nothing to replace
  // it.
  EXPECT_FALSE(stage->DeleteCharacter);
  StandIn().ClearFaults();

  Hide();
  Show();
  stage->LoadBundle(season);
  WaitUntil([&] { return stage->DeleteCharacter; }, "the bundle");
  EXPECT_TRUE(Cached(season));
}

TEST_F(CharacterStageTest, AnAnswerForAnEarlierShowingIsDropped) {
  const SeasonBundleInfPlatformoModel season = Season(1);
  // The delay makes sure that the second LoadBundle comes before the answer to the first.
  StandIn().AnswerLate(kRoute, std::chrono::seconds(1));
  Hide();
  stage->LoadBundle(season);
  stage->LoadBundle(std::nullopt);  // The reply names no character any more.
  // The late bundle is still kept for another time; what is dropped is setting it up. The stage is
  // hidden, so without that it would replace the default at once.
  WaitUntil([&] { return Cached(season); }, "the bundle");
  Wait(0.5);
  ExpectDefault();
  StandIn().ClearFaults();
}

}  // namespace
}  // namespace korvel
