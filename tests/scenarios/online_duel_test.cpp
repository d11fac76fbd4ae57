#include <httplib.h>
#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <chrono>
#include <nlohmann/json.hpp>

#include "core/profile/storage_manager.h"
#include "core/text/fa.h"
#include "online/lobby/match_result_menu.h"
#include "online/online_manager.h"
#include "online/round/online_level_manager_new.h"
#include "standin/rooms/match_rules.h"
#include "support/files.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
namespace rules = standin::match_rules;

// The online mode from the main menu to a match's first round, against the stand-in's game server
// and room service, whose house player takes up a match that waits for an opponent.
class OnlineDuelScenario : public GameTest {
 protected:
  OnlineDuelScenario() {
    GivenProfile([](Profile& profile) {
      profile.Game.SeasonId = 4;
      profile.Game.LevelId = 5;
    });
  }
};

TEST_F(OnlineDuelScenario, ARandomOpponentIsFoundAndThePlayerStartsTheFirstRound) {
  Start();
  StandIn().SetHousePlayerDelay(100ms);
  Tap("OnlinePlayBtn");
  WaitForMenu("OnlineMenu");
  EXPECT_EQ(Now().gems, OnlineManager::Instance->Gem());

  Tap("FindMatchBtn");
  WaitForMenu("MatchMakeMenu");
  Tap("RandomMatchBtn");
  WaitForMenu("MatchResultMenu");
  const MatchResultMenu& page = *MatchResultMenu::Instance;
  const QString room = page.RoomId;
  ASSERT_FALSE(room.isEmpty());
  WaitUntil([&] { return page.OpponentId != ""; }, "the opponent");
  Wait(1.1);
  Shot("online_match_found");

  Tap("PlayBtn");
  WaitUntil([&] { return OnlineLevelManagerNew::Instance->RoomId == room; }, "the round");
  const std::optional<MatchInfo> match = OnlineManager::Instance->GetMatchInfo(room);
  ASSERT_TRUE(match);
  EXPECT_TRUE(match->GetPlayer()->round_started);

  // Out of the round at once, back on the match's page, and past it the search and the choices
  // are gone: the home lists the match.
  Tap("OnOkClick");
  WaitForMenu("LevelManager");
  Play("back");
  Tap("OnOkClick");
  WaitForMenu("VictoryPanelOnline");
  Play("back");
  WaitForMenu("MatchResultMenu");
  Wait(1.1);
  Play("back");
  WaitForMenu("OnlineMenu");
  EXPECT_THAT(Now().buttons, testing::Contains("SelectGameBtn#0"));
}

// How long a step of a game in another process may take, in real time, before the test gives up.
constexpr auto kPatience = 90s;
constexpr double kGlance = 0.25;  // Of the game's clock, between two looks at the screen.

// Runs a program of the build, and ends it when it goes.
class Program {
 public:
  Program(const QString& name, const QStringList& arguments, const QString& log) {
    // Drawn on a display only for pictures. Each line of the log names its kind.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (qEnvironmentVariableIsEmpty("KORVEL_SHOTS")) {
      environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    environment.insert("QT_MESSAGE_PATTERN", "%{type}: %{message}");
    process_.setProcessEnvironment(environment);
    process_.setStandardErrorFile(log, QIODevice::Append);
    process_.start(QDir(QCoreApplication::applicationDirPath()).filePath(name), arguments);
    if (!process_.waitForStarted()) ADD_FAILURE() << "cannot start " << name.toStdString();
  }
  ~Program() { Kill(); }

  // As the system ends a program that it must: at once, with nothing saved on the way out.
  void Kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }

  void Write(const QString& line) {
    process_.write((line + '\n').toUtf8());
    process_.waitForBytesWritten();
  }

  // Empty when none came in time, or the program ended.
  QString ReadLine(std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    while (!process_.canReadLine()) {
      if (process_.state() == QProcess::NotRunning || deadline.hasExpired()) return {};
      process_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
  }

 private:
  QProcess process_;
};

// A player on a phone of its own: the game, played through the driver in a process, with its own
// data folder, and every server the stand-in's.
class Phone {
 public:
  Phone(QString name, QString data_dir, QString settings_file)
      : name_(std::move(name)),
        data_dir_(std::move(data_dir)),
        settings_file_(std::move(settings_file)) {}

  const QString& Name() const { return name_; }

  void Open() {
    game_ = std::make_unique<Program>(
        "korvel-play",
        QStringList{"--data-dir", data_dir_, "--settings", settings_file_, "--seed", "1"},
        data_dir_ + "/../" + name_ + ".log");
    Run("wait 0.1");
  }
  void Close() { game_.reset(); }

  // Through the messages that the start brings, to the main menu's online button, and on to the
  // online home.
  DriverReport EnterOnline() {
    WaitUntil(
        [&](const DriverReport& now) {
          if (now.menu == "MessageMenu") Answer("OnOkClick");
          if (now.menu == "OfferMenu") Run("back");  // The new account's offer.
          return now.menu == "MainMenu" && Sees("OnlinePlayBtn");
        },
        "the main menu");
    Tap("OnlinePlayBtn");
    return WaitForMenu("OnlineMenu");
  }

  DriverReport Run(const QString& line) {
    game_->Write(line);
    const QString answer = game_->ReadLine(kPatience);
    std::optional<DriverReport> report = FromJson<DriverReport>(answer);
    if (!report) {
      throw std::runtime_error(
          (name_ + " did not answer " + line + "\n" + ReadFile(LogFile()).right(3000))
              .toStdString());
    }
    last_ = *report;
    return *report;
  }

  // Looks at the screen a few times a second of the game's clock until `condition` holds.
  DriverReport WaitUntil(const std::function<bool(const DriverReport&)>& condition,
                         const QString& what) {
    const QDeadlineTimer deadline(kPatience);
    for (DriverReport now = Run("wait 0"); !condition(now); now = Run(WaitLine())) {
      if (deadline.hasExpired()) GiveUp("Waited in vain for " + what);
    }
    return last_;
  }
  DriverReport WaitForMenu(const QString& menu) {
    return WaitUntil([&](const DriverReport& now) { return now.menu == menu; }, "the menu " + menu);
  }
  bool Sees(const QString& button) const { return std::ranges::count(last_.buttons, button) > 0; }

  // Waits until the button can be pressed, then presses it.
  void Tap(const QString& button) {
    WaitUntil([&](const DriverReport&) { return Sees(button); }, "the button " + button);
    if (const QString error = Run("tap " + button).error; !error.isEmpty()) GiveUp(error);
  }
  // A popup takes no press while it opens: presses the button again until `taken` holds.
  DriverReport PressUntil(const QString& button,
                          const std::function<bool(const DriverReport&)>& taken,
                          const QString& what) {
    return WaitUntil(
        [&](const DriverReport& now) {
          if (taken(now)) return true;
          if (Sees(button)) Run("tap " + button);
          return false;
        },
        what);
  }
  // Answers the common dialog.
  void Answer(const QString& button) {
    PressUntil(
        button, [](const DriverReport& now) { return now.menu != "MessageMenu"; },
        "the dialog to close");
  }
  void Swipe(const QString& word) {
    if (const QString error = Run("swipe " + word).error; !error.isEmpty()) GiveUp(error);
  }
  // A picture of the screen into $KORVEL_SHOTS, when that is set, once what moves in has come.
  void Shot(const QString& picture, double settle = 1.5) {
    const QString folder = qEnvironmentVariable("KORVEL_SHOTS");
    if (folder.isEmpty()) return;
    QDir(folder).mkpath(".");
    Run(QString("wait %1").arg(settle));
    if (const QString error = Run("shot " + folder + "/" + picture + ".png").error;
        !error.isEmpty()) {
      ADD_FAILURE() << error.toStdString();
    }
  }

  // The account that the game signed up, as its store holds it.
  UserInfoResponseModel Account() const {
    sqlite3* store = nullptr;
    UserInfoResponseModel account;
    if (sqlite3_open_v2(qPrintable(data_dir_ + "/prefs.db"), &store, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(store, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr);
      sqlite3_bind_text(statement, 1, StorageManager::NewOnlineProfile, -1, SQLITE_STATIC);
      if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        account = FromJson<UserInfoResponseModel>(QByteArray(text)).value_or(account);
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(store);
    return account;
  }

  // What the game logged that is more than a note, in all its runs.
  QStringList Warnings() const {
    QStringList warnings;
    for (const QString& line : QString::fromUtf8(ReadFile(LogFile())).split('\n')) {
      if (!line.isEmpty() && !line.startsWith("debug: ") && !line.startsWith("info: ")) {
        warnings += line;
      }
    }
    return warnings;
  }

  [[noreturn]] void GiveUp(const QString& why) const {
    throw std::runtime_error((name_ + ": " + why + "\nOn screen: " + ToJson(last_)).toStdString());
  }

 private:
  static QString WaitLine() { return QString("wait %1").arg(kGlance); }
  QString LogFile() const { return data_dir_ + "/../" + name_ + ".log"; }

  QString name_;
  QString data_dir_;
  QString settings_file_;
  std::unique_ptr<Program> game_;
  DriverReport last_;
};

// One stand-in in a process, and games in processes of their own that play online against it.
class OnlineDuelTest : public GameTest {
 protected:
  // What the game server holds of a player.
  struct Standing {
    int gems = 0;
    int level = 0;
    int xp = 0;
    int all_games = 0;
    int words = 0;  // Found in all matches.
    QString nickname;
  };

  QString NicknameOf(const Phone& phone) const { return StandingOf(phone).nickname; }

  // As any other test of the game, these fail on a warning of the game or of Qt.
  void TearDown() override {
    for (const auto& phone : phones_) {
      EXPECT_THAT(phone->Warnings(), testing::IsEmpty()) << phone->Name().toStdString();
    }
  }

  void StartStandIn(int house_player_delay_seconds) {
    const QString folder = folder_.filePath("stand-in");
    const QString settings = folder_.filePath("stand-in.json");
    WriteFile(settings,
              QString(R"({"HousePlayerDelay": %1})").arg(house_player_delay_seconds).toUtf8());
    stand_in_ = std::make_unique<Program>("korvel-standin",
                                          QStringList{"--data-dir", folder, "--settings", settings},
                                          folder_.filePath("stand-in.log"));
    origin_ = stand_in_->ReadLine(kPatience);
    ASSERT_TRUE(origin_.startsWith("http://"))
        << ReadFile(folder_.filePath("stand-in.log")).toStdString();
  }

  // A phone whose main levels are past those that open the online mode.
  Phone& NewPhone(const QString& name, bool own_servers = false,
                  int house_player_delay_seconds = 0) {
    UseDevice(name);
    GivenProfile([](Profile& profile) {
      profile.Game.SeasonId = 4;
      profile.Game.LevelId = 5;
    });
    Json settings = Json::object();
    if (!own_servers) {
      for (const char* origin :
           {"AccountOrigin", "GameOrigin", "CatalogueOrigin", "LegacyOrigin", "OfferOrigin"}) {
        settings[origin] = origin_.toStdString();
      }
    }
    settings["HousePlayerDelay"] = house_player_delay_seconds;
    const QString settings_file = folder_.filePath(name + ".json");
    WriteFile(settings_file, QByteArray::fromStdString(settings.dump()));
    phones_.push_back(std::make_unique<Phone>(name, options.runtime.data_dir, settings_file));
    return *phones_.back();
  }

  // The stand-in's figures for the phone's account, from the init reply of the online mode.
  Standing StandingOf(const Phone& phone) const {
    httplib::Client client(origin_.toStdString());
    client.set_default_headers({{"Authorization", phone.Account().token.toStdString()},
                                {"ApplicationId", options.settings.ApplicationId.toStdString()},
                                {"Ver", "6.0"}});
    const httplib::Result reply = client.Get("/game/init");
    if (!reply || reply->status != 200) {
      ADD_FAILURE() << "no init reply for " << phone.Name().toStdString();
      return {};
    }
    const Json profile = Json::parse(reply->body)["online_profile"];
    int words = 0;
    for (const auto& [letters, count] : profile["game_stats"].items()) words += count.get<int>();
    return {profile["gem"], profile["level"],
            profile["xp"],  profile["all_games"],
            words,          QString::fromStdString(profile["nickname"].get<std::string>())};
  }

 private:
  QTemporaryDir folder_;  // The stand-in's, and the settings of all.
  std::unique_ptr<Program> stand_in_;
  QString origin_;
  std::vector<std::unique_ptr<Phone>> phones_;
};

// From the match page: the round's number, then the board with its words.
std::vector<QString> StartRound(Phone& phone) {
  phone.Tap("PlayBtn");
  phone.WaitUntil(
      [](const DriverReport& now) { return now.menu == "MessageMenu" && !now.words.empty(); },
      "the round's number");
  phone.Answer("OnOkClick");
  return phone.Run("wait 0").words;
}

void Find(Phone& phone, const std::vector<QString>& words) {
  for (const QString& word : words) {
    phone.Swipe(word);
    phone.WaitUntil(
        [&](const DriverReport& now) {
          return std::ranges::count(now.found, word) > 0 || now.menu == "VictoryPanelOnline";
        },
        "the word " + word);
  }
}

// From the end-of-round panel back to the match page, which the home opens again.
void LeaveRound(Phone& phone) {
  phone.WaitForMenu("VictoryPanelOnline");
  phone.PressUntil(
      "BackBtn", [](const DriverReport& now) { return now.menu == "MatchResultMenu"; },
      "the match page");
}

// The back key, and yes to the question whether to end the round.
void EndRoundEarly(Phone& phone) {
  phone.Run("back");
  phone.WaitForMenu("MessageMenu");
  phone.Answer("OnOkClick");
}

bool Shows(const DriverReport& now, const QString& text) {
  return std::ranges::count(now.texts, DrawnText(text)) > 0;
}

// The texts that follow the header of finished matches on the home.
std::vector<QString> FinishedGroup(const DriverReport& home) {
  const auto header = std::ranges::find(
      home.texts, DrawnText(LanguageManager::GetText(Texts::Online_FinishedMatches)));
  return {header == home.texts.end() ? header : header + 1, home.texts.end()};
}

TEST_F(OnlineDuelTest, TwoPlayersPlayAWholeMatchOneOfThemClosingTheGameInARound) {
  StartStandIn(/*house_player_delay_seconds=*/0);
  Phone& ana = NewPhone("ana");
  Phone& bahram = NewPhone("bahram");
  std::map<const Phone*, Standing> before;
  std::map<const Phone*, int> words_found;
  const auto play = [&](Phone& phone, const std::vector<QString>& words) {
    Find(phone, words);
    words_found[&phone] += static_cast<int>(words.size());
  };
  for (Phone* phone : {&ana, &bahram}) {
    phone->Open();
    const DriverReport home = phone->EnterOnline();
    before[phone] = StandingOf(*phone);
    EXPECT_EQ(home.gems, before[phone].gems);
  }
  ana.Shot("online_home_empty");

  // Ana finds no room to join, and opens one, whose first round she plays at once.
  ana.Tap("FindMatchBtn");
  ana.WaitForMenu("MatchMakeMenu");
  ana.Shot("online_match_make");
  ana.Tap("RandomMatchBtn");
  DriverReport page = ana.WaitForMenu("MatchResultMenu");
  EXPECT_TRUE(Shows(page, LanguageManager::GetText(Texts::Online_Unknown)));
  ana.Shot("online_match_waiting");
  play(ana, StartRound(ana));
  LeaveRound(ana);
  EXPECT_FALSE(ana.Sees("PlayBtn")) << "the round is played";

  // Bahram's search finds her room.
  bahram.Tap("FindMatchBtn");
  bahram.WaitForMenu("MatchMakeMenu");
  bahram.Tap("RandomMatchBtn");
  bahram.WaitUntil([](const DriverReport& now) { return now.menu == "MatchMakeLoading"; },
                   "the search");
  bahram.Shot("online_search", /*settle=*/0);
  page = bahram.WaitForMenu("MatchResultMenu");
  EXPECT_TRUE(Shows(page, Fa::faConvert(NicknameOf(ana)))) << ToJson(page).toStdString();
  ana.WaitUntil(
      [&](const DriverReport& now) { return Shows(now, Fa::faConvert(NicknameOf(bahram))); },
      "her opponent");

  // He leaves the first round with a word still to find, and so she wins.
  std::vector<QString> words = StartRound(bahram);
  bahram.Shot("online_round");
  play(bahram, {words.begin(), words.end() - 1});
  EndRoundEarly(bahram);
  LeaveRound(bahram);

  for (Phone* phone : {&ana, &bahram}) {
    play(*phone, StartRound(*phone));
    if (phone == &ana) phone->Shot("online_round_end");
    LeaveRound(*phone);
  }

  // He closes the game half way through the last round, and she plays hers meanwhile.
  words = StartRound(bahram);
  play(bahram, {words.begin(), words.begin() + words.size() / 2});
  bahram.Close();
  play(ana, StartRound(ana));
  LeaveRound(ana);
  ana.Shot("online_match_opponent_turn");

  // Back in the game, the round that he left counts with what he had found, and the match ends.
  bahram.Open();
  bahram.EnterOnline();

  const struct {
    Phone& phone;
    Texts result;
    rules::Prize prize;
  } outcomes[] = {{ana, Texts::Online_Win, rules::kWinPrize},
                  {bahram, Texts::Online_Lose, rules::kLossPrize}};
  for (const auto& outcome : outcomes) {
    Phone& phone = outcome.phone;
    SCOPED_TRACE(phone.Name().toStdString());
    const QString result = DrawnText(LanguageManager::GetText(outcome.result));
    const auto shows_result = [&](const DriverReport& now) {
      return now.menu == "OnlineMenu" && std::ranges::count(FinishedGroup(now), result) == 1;
    };
    if (&phone == &ana) {  // Her page was open, and turned into the result.
      ana.WaitUntil(
          [&](const DriverReport& now) {
            return now.menu == "MatchResultMenu" &&
                   Shows(now, LanguageManager::GetText(outcome.result));
          },
          "the result on the match page");
      ana.Shot("online_match_won");
    }
    phone.PressUntil("ExitBtn", shows_result, "the result on the home");
    phone.Shot("online_home_finished_" + phone.Name());

    // The prize is booked once, and the game shows what the server holds, also at the next entry.
    const Standing& was = before[&phone];
    const rules::Award award = rules::Apply({was.level, was.xp, was.gems}, outcome.prize);
    const Standing after = StandingOf(phone);
    EXPECT_EQ(after.gems, award.after.gems);
    EXPECT_EQ(after.xp, award.after.xp);
    EXPECT_EQ(after.level, award.after.level);
    EXPECT_EQ(after.all_games, was.all_games + 1);
    EXPECT_EQ(after.words, was.words + words_found[&phone]);
    EXPECT_EQ(phone.Run("wait 1").gems, award.after.gems);
    phone.Run("back");
    EXPECT_TRUE(shows_result(phone.EnterOnline()));
    EXPECT_EQ(phone.Run("wait 1").gems, award.after.gems);
    EXPECT_EQ(StandingOf(phone).gems, award.after.gems);

    // Its page, fetched from the server this time, says the same.
    phone.Tap("SelectGameBtn#0");
    phone.WaitUntil(
        [&](const DriverReport& now) {
          return now.menu == "MatchResultMenu" && std::ranges::count(now.texts, result) == 1;
        },
        "the finished match's page");
    phone.Shot("online_match_finished_" + phone.Name());
    phone.PressUntil("ExitBtn", shows_result, "the home again");
  }
}

// As a player who starts the game alone gets it: its own servers, whose house player takes the
// place of an opponent who does not come.
TEST_F(OnlineDuelTest, APlayerAloneFinishesAMatchAgainstAHousePlayer) {
  Phone& shirin = NewPhone("shirin", /*own_servers=*/true, /*house_player_delay_seconds=*/3);
  shirin.Open();
  const int gems = shirin.EnterOnline().gems;
  shirin.Tap("FindMatchBtn");
  shirin.Tap("RandomMatchBtn");
  shirin.WaitForMenu("MatchResultMenu");
  const QString unknown = LanguageManager::GetText(Texts::Online_Unknown);
  for (int round = 0; round < std::ssize(rules::kRounds); ++round) {
    SCOPED_TRACE(round);
    Find(shirin, StartRound(shirin));
    LeaveRound(shirin);
    if (round == 0) {
      shirin.WaitUntil([&](const DriverReport& now) { return !Shows(now, unknown); },
                       "the house player");
    }
  }
  const QString win = DrawnText(LanguageManager::GetText(Texts::Online_Win));
  shirin.PressUntil(
      "ExitBtn",
      [&](const DriverReport& now) {
        return now.menu == "OnlineMenu" && std::ranges::count(FinishedGroup(now), win) == 1;
      },
      "the won match on the home");
  EXPECT_EQ(shirin.Run("wait 1").gems, gems + rules::Apply({}, rules::kWinPrize).gem_prize);
}

}  // namespace
}  // namespace korvel
