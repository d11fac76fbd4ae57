// Random play against servers that fail at random, in rounds that each begin on a new device.
// KORVEL_MONKEY_STEPS is the number of steps from each starting profile, and KORVEL_MONKEY_SEED the
// first round's seed. A round plays again from its seed, as far as replies come in the same frames.

#include <chrono>
#include <iostream>
#include <limits>
#include <map>
#include <random>

#include "board/level/design_rules.h"
#include "board/tutorial/learn_manager.h"
#include "core/chrome/loading_panel.h"
#include "core/content/content.h"
#include "core/menus/menu_manager.h"
#include "core/menus/pop_up_menu.h"
#include "core/profile/storage_manager.h"
#include "driver/swipe_plan.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_level_manager.h"
#include "modes/crossword/crossy_manager.h"
#include "modes/crossword/crossy_profile_class.h"
#include "modes/crossword/crossy_rules.h"
#include "support/animations.h"
#include "support/environment.h"
#include "support/player_test.h"

namespace korvel {
namespace {

constexpr int kDefaultSteps = 150;
constexpr int kStepsPerRound = 500;
constexpr int kStepsBetweenChecks = 125;
constexpr int kMostMovesToGetOn = 100;
constexpr int kMovesToTell = 40;
constexpr double kFailingShare = 0.25;
// House players take up the monkey's online matches, so that they move on.
constexpr std::chrono::milliseconds kHousePlayerDelay{300};
constexpr char kAddress[] = "sara@example.com";
constexpr char kGiftCode[] = "nowruz";

struct Beginning {
  const char* name;
  void (*edit)(Profile&);  // Null when nothing is saved yet.
  // The phone has met the servers once, and then lost the mark of its first start, as when the
  // game is installed again.
  bool reinstalled = false;
  // The online mode is open and the phone registered, from a start whose servers did not fail;
  // the monkey's taps head for the online duel.
  bool online = false;
  // Registered the same way, then started again, which brings the new account's special offer,
  // with the daily wheel due and the packs on sale; the monkey's taps head for what sells coins
  // and gems and for the videos, and it must meet each of them.
  bool economy = false;
  // Past the crossword's opening, one crossword level from the end of its season and from the word
  // chest; the monkey's taps head for the crossword, and it must meet its home, its board, the
  // finish popup and a chest's claim.
  bool crossword = false;
};

void PrintTo(const Beginning& beginning, std::ostream* out) { *out << beginning.name; }

void PlaceAt(Profile& profile, int season_id, int level_id) {
  profile.Game.SeasonId = profile.Game.LastSeenSeasonId = season_id;
  profile.Game.LevelId = level_id;
  for (int id = 0; id < LearnManager::LearnCount; ++id) profile.Game.LearnedId.push_back(id);
}

int SeasonCount() { return static_cast<int>(LoadGameInfo().Seasons.size()); }

const Beginning kBeginnings[] = {
    {"FirstStart", nullptr},
    {"MidTutorial",
     [](Profile& profile) {
       profile.Game.LevelId = 1;
       profile.Game.LearnedId = {0};
     }},
    {"FullJar",
     [](Profile& profile) {
       PlaceAt(profile, 2, 1);
       profile.Game.FoundExtraWordCount = 60;
     }},
    {"NoCoins",
     [](Profile& profile) {
       PlaceAt(profile, 1, 2);
       profile.Wallet.Coin = 0;
     }},
    // One word from the end of the last season, whose award follows.
    {"LastWord",
     [](Profile& profile) {
       const int season_id = SeasonCount() - 1;
       const std::vector<SeasonLevelClass> levels = LoadSeasonDatabase(season_id)->Levels;
       const int level_id = static_cast<int>(levels.size()) - 1;
       PlaceAt(profile, season_id, level_id);
       size_t words = std::numeric_limits<size_t>::max();
       for (const DesignClass& design : levels.back().Designs)
         words = std::min(words, design.Words.size());
       MainWordLogClass& found = profile.Game.MainWordLog;
       found.SeasonId = season_id;
       found.LevelId = level_id;
       for (int id = 0; id + 1 < static_cast<int>(words); ++id) found.Log.push_back(id);
     }},
    {"AllFinished", [](Profile& profile) { PlaceAt(profile, SeasonCount(), 0); }},
    // Opening this season asks for an email address, which leads to the account screens.
    {"EmailPrompt", [](Profile& profile) { PlaceAt(profile, 3, 0); }},
    {"Reinstalled", [](Profile& profile) { PlaceAt(profile, 2, 3); }, /*reinstalled=*/true},
    // The day's first start, which offers the daily wheel.
    {"WheelDue",
     [](Profile& profile) {
       PlaceAt(profile, 2, 3);
       profile.Gift.LastDailyRewardTimestamp = 0;
     }},
    {"Online", [](Profile& profile) { PlaceAt(profile, 4, 5); }, /*reinstalled=*/false,
     /*online=*/true},
    {"Economy",
     [](Profile& profile) {
       PlaceAt(profile, 4, 5);
       profile.Gift.LastDailyRewardTimestamp = 0;
     },
     /*reinstalled=*/false, /*online=*/false, /*economy=*/true},
    {"Crossword",
     [](Profile& profile) {
       PlaceAt(profile, 3, 2);
       // The first season's chests claimed, and the last level of the second to play, whose words
       // fill the word chest: the level's end makes both ready.
       constexpr int kSeason = 1;
       CrossyProfileClass& crossword = profile.Part<CrossyProfileClass>();
       crossword.CurSeasonId = crossword.CurSeasonChestId = crossword.CurWordChestId =
           SafeInt(kSeason);
       crossword.CurLevelId = SafeInt(CrossyGameInfoClass::LastLevelNumberOf(kSeason) - 1);
       crossword.FoundWordCount =
           SafeInt(CrossyGameInfoClass::GetSeasonInfo(kSeason).WordChestCount - 1);
     },
     /*reinstalled=*/false, /*online=*/false, /*economy=*/false, /*crossword=*/true},
};

// Where the taps of an online beginning head, half of the time.
const QStringList kOnlineOnward{"OnlinePlayBtn", "FindMatchBtn",    "RandomMatchBtn",
                                "PlayBtn",       "SelectGameBtn#0", "BackBtn"};

// Where the taps of the economy's beginning head, half of the time, besides a level's end.
const QStringList kEconomyOnward{"OnSpinClick",    "OnVideoAdClick", "AdWatched",     "ShopBtn",
                                 "OnlineShopBtn",  "PurchaseBtn#1",  "PurchaseBtn#4", "PayOk",
                                 "OnPointerClick", "OnOkClick",      "OnlinePlayBtn"};
// What the economy's beginning must have met: menus by class, and the desktop's sheets by a button.
const QStringList kEconomyMenus{"DailyRewardMenu", "OfferMenu", "ShopMenu"};
const QStringList kEconomySheets{"PayOk", "AdClose"};
constexpr std::chrono::hours kSaleLasts{1};
constexpr int kSalePercent = 30;
// Rounds enough for the economy's beginning to meet all that it must, where the servers that
// fail at random may keep a video from it for a round or two.
constexpr int kMostEconomyRounds = 6;

// Where the taps of the crossword's beginning head, half of the time: one of those on the screen,
// each as often, since the home, the board and the finish popup each show several.
const QStringList kCrosswordOnward{"PlayOstadRuvikBtn", "PlayBtn",        "ChestLevelReachBtn",
                                   "ChestGhandonBtn",   "Hint",           "ExtraWordBtn",
                                   "OnContinueClick",   "OnVideoAdClick", "AdWatched",
                                   "OnBackPressed"};
// What the crossword's beginning must have met, besides a chest's claim: menus by class, and its
// board by its mode.
constexpr char kCrosswordBoard[] = "CrossyLevelManager";
const QStringList kCrosswordPlaces{"KorvelPlusMainMenu", kCrosswordBoard, "CrossyFinishLevelMenu"};
constexpr char kChestClaim[] = "a chest's claim";
// Each round must open the crossword, finish its level and come back to the home for a claim.
constexpr int kMostCrosswordRounds = 10;

class MonkeyScenario : public PlayerTest, public testing::WithParamInterface<Beginning> {
 protected:
  MonkeyScenario() {
    before_scene = [this](Platform&, standin::StandIn* stand_in) {
      stand_in->PatchStartReply("{}");
      stand_in->AddGiftCode(kGiftCode, 50);
      stand_in->SetHousePlayerDelay(kHousePlayerDelay);
      if (GetParam().economy) stand_in->SetDiscount(kSalePercent, kSaleLasts);
      if (failing_) stand_in->FailAtRandom(random_(), kFailingShare);
    };
  }

  void PlayRound(int seed, int steps) {
    random_.seed(seed);
    options.runtime.seed = seed;
    moves_.clear();
    presses_.clear();
    UseDevice(QString::number(seed));
    if (GetParam().edit) GivenProfile(GetParam().edit);
    const bool registers = GetParam().online || GetParam().economy;
    failing_ = !registers;
    Start();
    if (registers) {
      WaitUntil([] { return CurrentProfile().NewOnline.IsRegister(); }, "the registration");
      if (GetParam().economy) Start();
      failing_ = true;
      StandIn().FailAtRandom(random_(), kFailingShare);
    }
    if (GetParam().reinstalled) {
      StorageManager::Delete(StorageManager::ProfileVersion);
      Start();
    }
    chests_claimed_ = ChestsClaimed();
    for (int step = 1; step <= steps && !HasFailure(); ++step) {
      if (const MenuBase* top = MenuManager::Instance->GetActiveMenu())
        ++steps_by_menu[top->ClassName()];
      if (OnACrossword()) ++steps_by_menu[kCrosswordBoard];
      if (const int claimed = ChestsClaimed(); claimed > chests_claimed_) {
        claims += claimed - chests_claimed_;
        chests_claimed_ = claimed;
      }
      for (const QString& button : Now().buttons) {
        if (kEconomySheets.contains(button)) ++steps_by_menu[button];
      }
      MakeRandomMove();
      RestartIfQuit();
      EXPECT_GE(CurrentProfile().Wallet.Coin, 0);
      if (step % kStepsBetweenChecks == 0 || step == steps) {
        EXPECT_THAT(AnimationsOnHiddenItems(), testing::IsEmpty());
        ExpectAWayOn();
      }
    }
    ASSERT_FALSE(HasFailure()) << "Seed " << seed << ", after:\n"
                               << moves_.join('\n').toStdString();
  }

  std::map<QString, int> steps_by_menu;
  int claims = 0;  // Of the crossword's chests.

  // What the economy's or the crossword's beginning has not met yet.
  QStringList Unmet() const {
    QStringList unmet;
    for (const QString& place :
         GetParam().crossword ? kCrosswordPlaces : kEconomyMenus + kEconomySheets) {
      if (!steps_by_menu.contains(place)) unmet += place;
    }
    if (GetParam().crossword && claims == 0) unmet += kChestClaim;
    return unmet;
  }

 private:
  void MakeRandomMove() {
    // A popup waits for an answer, which it takes only once it has opened. A monkey that did
    // anything else as often as elsewhere would spend most of its steps in popups.
    if (const PopUpMenuBase* popup = PopUpOnTop(); popup && Below(2) == 0) {
      return popup->Tweening() ? WaitAMoment() : TapAButton();
    }
    using Move = void (MonkeyScenario::*)();
    static constexpr std::pair<int, Move> kWeightedMoves[] = {
        {32, &MonkeyScenario::TapAButton},  {14, &MonkeyScenario::TapAnywhere},
        {14, &MonkeyScenario::SwipeAWord},  {3, &MonkeyScenario::SwipeWithInterruption},
        {4, &MonkeyScenario::DragAnywhere}, {6, &MonkeyScenario::TypeSomething},
        {5, &MonkeyScenario::PressBack},    {4, &MonkeyScenario::PauseAndResume},
        {18, &MonkeyScenario::WaitAMoment}};
    int percent = Below(100);
    for (const auto& [weight, move] : kWeightedMoves) {
      if ((percent -= weight) < 0) return (this->*move)();
    }
  }

  // Half of the taps head for a level, or few rounds would ever play one. The rest favour the
  // buttons pressed least so far, or the ones found everywhere would take most of them.
  void TapAButton() {
    const std::vector<QString> buttons = Now().buttons;
    if (buttons.empty()) return WaitAMoment();
    if (GetParam().crossword) {
      std::vector<QString> onward;
      std::ranges::copy_if(buttons, std::back_inserter(onward),
                           [](const QString& button) { return kCrosswordOnward.contains(button); });
      return Press(!onward.empty() && Below(2) == 0 ? OneOf(onward) : LeastPressed(buttons));
    }
    QStringList to_a_level =
        GetParam().online
            ? kOnlineOnward
            : QStringList{QString("CallBtn#%1").arg(Progress().LevelId),
                          QString("SeasonClickBtn#%1").arg(Progress().SeasonId), "PlayGameBtn"};
    if (GetParam().economy) to_a_level = kEconomyOnward + to_a_level;
    const auto onward = std::ranges::find_first_of(buttons, to_a_level);
    Press(onward != buttons.end() && Below(2) == 0 ? *onward : LeastPressed(buttons));
  }

  QString LeastPressed(const std::vector<QString>& buttons) {
    std::vector<double> weights;
    for (const QString& button : buttons) weights.push_back(1.0 / (1 + presses_[button]));
    return buttons[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
  }

  static const PopUpMenuBase* PopUpOnTop() {
    return qobject_cast<const PopUpMenuBase*>(MenuManager::Instance->GetActiveMenu());
  }

  void TapAnywhere() {
    const QPointF point = AnyPoint();
    Note(QString("tap at %1,%2").arg(point.x()).arg(point.y()));
    driver->PressAt(point);
    driver->ReleaseAt(point);
  }

  void DragAnywhere() {
    Note("drag");
    driver->PressAt(AnyPoint());
    for (int turns = Below(4); turns >= 0; --turns) driver->MoveTo(AnyPoint());
    driver->ReleaseAt(AnyPoint());
  }

  void SwipeAWord() {
    if (!HasLetters()) return TapAButton();
    Form(AnyWord());
  }

  void SwipeWithInterruption() {
    const QList<QPointF> path = HasLetters() ? PlanSwipe(AnyWord()).path : QList<QPointF>();
    if (path.empty()) return TapAButton();
    Note("swipe, with the finger down during the next move");
    driver->PressAt(path.front());
    for (const QPointF point : path) driver->MoveTo(point);
    Below(2) == 0 ? PressBack() : PauseAndResume();
    driver->MoveTo(AnyPoint());
    driver->ReleaseAt(path.back());
  }

  void TypeSomething() {
    const std::vector<QString> fields = Now().fields;
    if (fields.empty()) return TapAButton();
    const QString code = QString::fromStdString(StandIn().LastMailedCode(kAddress));
    const QString field = OneOf(fields);
    const QString text = OneOf({kAddress, kAddress, code, code, kGiftCode, "", "۱۲۳ سلام",
                                "<b>%1'\"\\&/../😀", QString(80, '9')});
    Note("type " + field + ' ' + text);
    driver->Type(field, text);
  }

  void PressBack() {
    Note("back");
    driver->Back();
  }

  void PauseAndResume() {
    const int seconds = OneOf<int>({0, 5, 600, 90'000});
    Note(QString("pause for %1 s").arg(seconds));
    driver->SetPaused(true);
    Runtime::Get().Clock().Skip(seconds);
    driver->StepFrame();
    driver->SetPaused(false);
  }

  void WaitAMoment() {
    const double seconds = OneOf<double>({0.02, 0.05, 0.1, 0.25, 0.6});
    Note(QString("wait %1").arg(seconds));
    Wait(seconds);
  }

  // Someone sensible takes over, and must reach the main menu or find a word.
  void ExpectAWayOn() {
    Note("looking for a way on");
    const QStringList ways_on{
        "OnContinueClick", "OnCancelClick",     "ExitPopUp",     "ExitExtra",
        "CloseShareSheet", "ContinueHandelBtn", "BackFinishBtn", "ExitLevelMenuBtn",
        "OnRejectClick",   "NewAccount",        "AcceptBtn",     "OnBackPressed",
        "ExitBtn",         "ExitMenu",          "OnOkClick",     "OnSelectLanguage#0",
        "PreviousMapBtn",  "AdWatched",         "AdClose"};
    const QStringList taught{"Hint", "ShuffleChars", "ShopBtn", "ExtraWordBtnClick"};
    for (int move = 0; move < kMostMovesToGetOn; ++move) {
      const DriverReport screen = Now();
      if (screen.menu == "MainMenu" && CanTap("PlayGameBtn")) return;
      if (screen.menu == "LevelManager" && FindsAnAnswer()) return;
      const QStringList wanted = LearnManager::Instance->IsTeaching() ? ways_on + taught : ways_on;
      const auto button = std::ranges::find_first_of(wanted, screen.buttons);
      if (button != wanted.end()) {
        Press(*button);
      } else if (screen.menu != "LevelManager" && !screen.buttons.empty()) {
        PressBack();
      }
      Wait(0.4);
      RestartIfQuit();
    }
    ADD_FAILURE() << "No way on from " << ToJson(Now()).toStdString()
                  << (LoadingPanel::Instance->Running() ? ", under the loading panel" : "")
                  << (LoadingPanel::OnlineInstance->Running() ? ", under the online one" : "");
  }

  bool FindsAnAnswer() {
    const DriverReport before = Now();
    for (const QString& word : before.words) {
      if (std::ranges::count(before.found, word) > 0) continue;
      driver->Swipe(word);
      if (Board().Words().FoundAnswers().size() > before.found.size()) return true;
    }
    return false;
  }

  void RestartIfQuit() {
    if (!Runtime::Get().HasQuit()) return;
    Note("restart");
    Start();
  }

  void Press(const QString& button) {
    Note("tap " + button);
    ++presses_[button];
    driver->Tap(button);
  }

  void Form(const QString& word) {
    Note("swipe " + word);
    driver->Swipe(word);
  }

  static bool HasLetters() { return Board().IsActive() && !Board().Words().Design().Words.empty(); }

  // A crossword level is on the board.
  static bool OnACrossword() {
    const MenuBase* top = MenuManager::Instance->GetActiveMenu();
    return CrossyLevelManager::Instance && CrossyLevelManager::Instance->IsCrossy &&
           LevelManager::Instance && Board().IsActive() && top &&
           top->ClassName() == "LevelManager";
  }

  // The chests of the crossword that have been claimed on this device.
  static int ChestsClaimed() {
    const CrossyProfileClass& crossword = CurrentProfile().Part<CrossyProfileClass>();
    return CounterOf(crossword.CurSeasonChestId) + CounterOf(crossword.CurWordChestId);
  }

  // The extra words of the level on the board: the season's, or the crossword design's own.
  static std::vector<QString> Extras() {
    if (!OnACrossword()) return SeasonExtras();
    const std::optional<CrossyResponseClass>& reply = CrossyManager::Instance->CrossyInfo;
    return reply && reply->DesignModel ? reply->DesignModel->ExWords : std::vector<QString>();
  }

  // An answer, mostly one still to find so that levels are won, an extra word or junk.
  QString AnyWord() {
    const std::vector<QString> extras = Extras();
    const int kind = Below(4);
    if (kind == 0 && !extras.empty()) return OneOf(extras);
    std::vector<QString> unfound = Board().Words().Design().Words;
    std::erase_if(unfound, [](const QString& word) {
      return std::ranges::count(Board().Words().FoundAnswers(), WordCharReplacer(word)) > 0;
    });
    if (kind > 1)
      return unfound.empty() || Below(4) == 0 ? OneOf(Board().Words().Design().Words)
                                              : OneOf(unfound);
    QString letters = Board().Words().Design().MainWord;
    std::shuffle(letters.begin(), letters.end(), random_);
    return letters.left(1 + Below(letters.size()));
  }

  QPointF AnyPoint() {
    const QQuickItem* canvas = Stage::Get().Canvas();
    return canvas->mapToScene(QPoint{Below(canvas->width()), Below(canvas->height())});
  }

  int Below(int end) { return std::uniform_int_distribution(0, end - 1)(random_); }

  template <class T = QString>
  T OneOf(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

  void Note(const QString& move) {
    moves_ += move;
    if (moves_.size() > kMovesToTell) moves_.removeFirst();
  }

  std::mt19937 random_;
  int chests_claimed_ = 0;  // The count of the device's, at the last step.
  bool failing_ = true;     // The servers of the next start fail at random.
  QStringList moves_;
  std::map<QString, int> presses_;  // In this round.
};

TEST_P(MonkeyScenario, NothingBreaksAndThereIsAlwaysAWayOn) {
  int seed = FromEnvironment("KORVEL_MONKEY_SEED", 1);
  int steps_left = FromEnvironment("KORVEL_MONKEY_STEPS", kDefaultSteps);
  // The economy's and the crossword's beginnings play whole rounds, each on a new device with its
  // own wheel and offer or its own crossword progress, until they have met all that they must.
  const bool must_meet = GetParam().economy || GetParam().crossword;
  const int most_rounds = GetParam().crossword ? kMostCrosswordRounds : kMostEconomyRounds;
  const int last_seed = seed + most_rounds - 1;
  const auto more = [&] {
    if (!must_meet) return steps_left > 0;
    return steps_left > 0 || (!Unmet().isEmpty() && seed <= last_seed);
  };
  if (must_meet) steps_left = std::max(steps_left, kStepsPerRound);
  for (; more() && !HasFailure(); steps_left -= kStepsPerRound, ++seed) {
    const int steps = steps_left > 0 ? std::min(steps_left, kStepsPerRound) : kStepsPerRound;
    // Flushed, so that a crash still tells its seed.
    std::cout << steps << " steps from seed " << seed << std::endl;
    PlayRound(seed, steps);
  }
  for (const auto& [menu, steps] : steps_by_menu) {
    std::cout << steps << " in " << menu.toStdString() << '\n';
  }
  if (GetParam().crossword) std::cout << claims << " chests claimed\n";
  if (must_meet) {
    EXPECT_THAT(Unmet(), testing::IsEmpty()) << "Never reached in " << most_rounds << " rounds";
  }
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyScenario, testing::ValuesIn(kBeginnings),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace korvel
