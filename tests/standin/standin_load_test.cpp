// Many clients at once against one stand-in: large backups, slow readers, late replies, clients
// that stall half way through a request, and bodies over the limit. KORVEL_LOAD_SECONDS=60 runs
// it longer. The crowd stays at least that long, and on until each kind of request has been
// answered once, since a slow build may serve few of them in the first seconds.

#include <signal.h>
#include <sys/socket.h>

#include <QUrl>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "standin/http/listener.h"
#include "standin/standin_fixture.h"

namespace korvel::standin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 32;      // Register, save a large backup, look it up.
constexpr int kSlowReaders = 16;  // Fetch a large file, a little at a time.
constexpr int kCallers = 32;      // Quick requests, some of them answered late.
constexpr int kOversized = 8;     // Backups over the limit.
constexpr int kStalled = 8;       // Connections that send half a request and then nothing.
constexpr int kClientThreads = kPlayers + kSlowReaders + kCallers + kOversized;
constexpr int kMaxRounds = 10'000;
constexpr size_t kKindsOfRequest = 9;
// How much longer than asked the crowd may stay while some kind of request is still unanswered.
constexpr std::chrono::seconds kMostExtraTime(120);
constexpr size_t kLargestBackup = 600'000;  // Percent-encoded, it stays under the limit.
constexpr size_t kDownloadSize = 1 << 20;
constexpr std::chrono::seconds kClientTimeOut(10);
constexpr std::chrono::milliseconds kBackOff(10);
// The threads that the stand-in may add under load: its workers and the keeper of late replies.
constexpr int kServerThreads = Listener::kWorkers + 1;
constexpr long kMaxGrowthKb = 1536 << 10;  // Far above what bounded buffers need.

const std::string kLate = "/load/late";
const std::string kDownload = "/load/download";

double LoadSeconds() {
  const char* seconds = std::getenv("KORVEL_LOAD_SECONDS");
  return seconds && *seconds ? std::stod(seconds) : 2;
}

int ThreadCount() {
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
  return __has_feature(address_sanitizer);
#else
  return false;
#endif
}

std::string Encoded(const std::string& text) {
  return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

std::string Form(const Pairs& fields) {
  std::string form;
  for (const auto& [name, value] : fields) form += name + "=" + Encoded(value) + "&";
  return form;
}

// What became of one request.
struct Result {
  int status = 0;  // 0 when no whole reply came.
  std::string body;
  httplib::Error error = httplib::Error::Success;
  Clock::duration took{};

  bool IsRefusal() const { return status == 503 || (status == 0 && took < kClientTimeOut - 1s); }
  Json ParsedBody() const { return Json::parse(body, nullptr, /*allow_exceptions=*/false); }
};

std::string Describe(const std::string& what, const Result& result) {
  return what + ": status " + std::to_string(result.status) + ", " +
         httplib::to_string(result.error) + " after " +
         std::to_string(
             std::chrono::duration_cast<std::chrono::milliseconds>(result.took).count()) +
         " ms, " + result.body.substr(0, 80);
}

class StandInLoad : public StandInTest {
 protected:
  void SetUp() override {
    standin_->Serve(kLate, "late");
    standin_->AnswerLate(kLate, 50ms);
    std::mt19937 random(7);
    download_.resize(kDownloadSize);
    for (char& byte : download_) byte = static_cast<char>(random());
    standin_->Serve(kDownload, download_, "application/octet-stream");
  }

  httplib::Client LoadClient(const std::string& token = kNoToken) const {
    httplib::Client client = Client(token);
    client.set_connection_timeout(kClientTimeOut);
    client.set_read_timeout(kClientTimeOut);
    client.set_write_timeout(kClientTimeOut);
    return client;
  }

  static Result Timed(const std::function<httplib::Result()>& send) {
    const Clock::time_point start = Clock::now();
    const httplib::Result result = send();
    Result outcome{.error = result.error(), .took = Clock::now() - start};
    if (result) {
      outcome.status = result->status;
      outcome.body = result->body;
    }
    return outcome;
  }

  Result PostForm(const std::string& route, const Pairs& fields,
                  const std::string& token = kNoToken) const {
    return Timed([&] {
      return LoadClient(token).Post(kBase + route, Form(fields),
                                    "application/x-www-form-urlencoded");
    });
  }

  Result GetPath(const std::string& path) const {
    return Timed([&] { return LoadClient().Get(path); });
  }

  // Sends it again while the stand-in is too busy, for as long as the run lasts.
  Result UntilServed(const std::function<Result()>& send) const {
    Result result = send();
    while (result.IsRefusal() && running_) {
      std::this_thread::sleep_for(kBackOff);
      result = send();
    }
    return result;
  }

  void Unclean(const std::string& what, const Result& result) {
    const std::lock_guard lock(mutex_);
    if (unclean_.size() < 20) unclean_.push_back(Describe(what, result));
    ++unclean_count_;
  }

  // Checks the outcome of a request that may also be refused. Returns whether it was answered.
  bool Answered(const std::string& what, const Result& result, int expected) {
    if (result.status == expected) {
      ++answered_;
      const std::lock_guard lock(mutex_);
      ++answered_by_what_[what];
      return true;
    }
    if (result.IsRefusal()) {
      std::this_thread::sleep_for(kBackOff);
      ++refused_;
      const std::lock_guard lock(mutex_);
      ++refused_by_what_[what];
    } else {
      Unclean(what, result);
    }
    return false;
  }

  void Player(int thread) {
    std::mt19937 random(thread);
    for (int round = 0; round < kMaxRounds && running_; ++round) {
      const std::string device = "player-" + std::to_string(thread) + "-" + std::to_string(round);
      const Result registered =
          UntilServed([&] { return PostForm("app/init?vas=0", Proven(device)); });
      if (!Answered("registration", registered, 200)) continue;
      const std::string token = registered.ParsedBody()["ui"]["token"];

      const std::string backup = Backup(random);
      const std::string proof = Proof(backup + "backup salt");
      const Result saved =
          PostForm("accounts/save-backup",
                   {{"backup", backup}, {"method", "1"}, {"application_id", proof}}, token);
      if (Answered("save", saved, 204)) {
        const std::lock_guard lock(mutex_);
        saved_[device] = proof;
      } else if (saved.status == 0) {
        const std::lock_guard lock(mutex_);
        unknown_[device] = proof;  // Its reply is lost; the backup may or may not be there.
      }
      const Result found = UntilServed([&] { return LookUp(device); });
      if (Answered("look-up", found, 200)) CheckBackup(device, found.body);
    }
  }

  void SlowReader(int thread) {
    for (int round = 0; round < kMaxRounds && running_; ++round) {
      std::string received;
      int chunks = 0;
      Result result = Timed([&] {
        return LoadClient().Get(kDownload, [&](const char* data, size_t size) {
          received.append(data, size);
          if (++chunks % 16 == 0) std::this_thread::sleep_for(1ms);
          return true;
        });
      });
      if (Answered("download", result, 200) && received != download_) {
        result.body = "a download of " + std::to_string(received.size()) + " bytes, not as served";
        Unclean("download " + std::to_string(thread), result);
      }
    }
  }

  void Caller(int thread) {
    const Result registered = UntilServed(
        [&] { return PostForm("app/init?vas=0", Proven("caller-" + std::to_string(thread))); });
    if (!Answered("caller's registration", registered, 200)) return;
    const std::string token = registered.ParsedBody()["ui"]["token"];
    for (int round = 0; round < kMaxRounds && running_; ++round) {
      switch (round % 3) {
        case 0: {
          const Result started = PostForm(
              "app/init?vas=0", {{"hash", "nil"}, {"device_id", "any"}, {"os_type", "0"}}, token);
          if (Answered("start", started, 200) && started.ParsedBody()["ui"]["is_new"] != false) {
            Unclean("start of a known account", started);
          }
          break;
        }
        case 1:
          Answered("catalogue", GetPath("/myket/storeCache/"), 200);
          break;
        default: {
          const Result late = GetPath(kLate);
          if (Answered("late reply", late, 200) && late.body != "late") Unclean("late reply", late);
        }
      }
    }
  }

  void Oversized(int thread) {
    for (int round = 0; round < kMaxRounds && running_; ++round) {
      const std::string device =
          "oversized-" + std::to_string(thread) + "-" + std::to_string(round);
      const Result registered =
          UntilServed([&] { return PostForm("app/init?vas=0", Proven(device)); });
      if (!Answered("registration", registered, 200)) continue;
      const std::string backup(1'200'000, 'x');
      const Result saved = PostForm(
          "accounts/save-backup",
          {{"backup", backup}, {"method", "1"}, {"application_id", Proof(backup + "backup salt")}},
          registered.ParsedBody()["ui"]["token"]);
      Answered("an oversized backup", saved, 413);
      const std::lock_guard lock(mutex_);
      refused_devices_.push_back(device);
    }
  }

  Result LookUp(const std::string& device) const {
    std::string query = "?dm=desktop";
    for (const auto& [name, value] : Proven(device)) query += "&" + name + "=" + Encoded(value);
    return GetPath(kBase + "accounts/backups" + query);
  }

  // The stand-in hands a backup back with the proof of what it holds.
  static bool Holds(const std::string& account, const std::string& proof) {
    return account.find(R"("backup_hash":")" + proof + '"') != std::string::npos;
  }
  static bool HoldsNone(const std::string& account) {
    return account.find(R"("backup_hash")") == std::string::npos;
  }

  void CheckBackup(const std::string& device, const std::string& account) {
    const std::lock_guard lock(mutex_);
    const auto saved = saved_.find(device);
    const auto unknown = unknown_.find(device);
    const bool as_saved =
        saved != saved_.end()
            ? Holds(account, saved->second)
            : HoldsNone(account) || (unknown != unknown_.end() && Holds(account, unknown->second));
    if (as_saved) return;
    if (unclean_.size() < 20) unclean_.push_back(device + ": not the backup saved");
    ++unclean_count_;
  }

  static std::string Backup(std::mt19937& random) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789 {}\":,&=+%";
    std::string backup(std::uniform_int_distribution<size_t>(1, kLargestBackup)(random), ' ');
    for (char& letter : backup) letter = kLetters[random() % kLetters.size()];
    return backup;
  }

  // Opens a connection that sends half a request and then waits.
  int Stall() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(QUrl(QString::fromStdString(standin_->Origin())).port())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string half = "POST " + kBase + "reporter HTTP/1.1\r\nContent-Length: 100\r\n\r\nti";
    send(socket, half.data(), half.size(), MSG_NOSIGNAL);
    return socket;
  }

  void StartClients(std::vector<std::thread>& clients) {
    using Role = void (StandInLoad::*)(int);
    const std::pair<Role, int> roles[] = {{&StandInLoad::Player, kPlayers},
                                          {&StandInLoad::SlowReader, kSlowReaders},
                                          {&StandInLoad::Caller, kCallers},
                                          {&StandInLoad::Oversized, kOversized}};
    for (const auto& [each_role, count] : roles) {
      for (int i = 0; i < count; ++i) {
        const Role role = each_role;
        clients.emplace_back([this, role, i] {
          sigset_t pipe;  // A refusal may close the connection while the client writes.
          sigemptyset(&pipe);
          sigaddset(&pipe, SIGPIPE);
          pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
          (this->*role)(i);
        });
      }
    }
  }

  std::string download_;
  std::mutex mutex_;
  // By device, the proof of the backup that the stand-in took, and of one that it may have taken.
  std::map<std::string, std::string> saved_;
  std::map<std::string, std::string> unknown_;
  std::vector<std::string> refused_devices_;
  std::vector<std::string> unclean_;
  int unclean_count_ = 0;
  std::map<std::string, int> answered_by_what_, refused_by_what_;
  std::atomic<int> answered_ = 0;
  std::atomic<int> refused_ = 0;
  std::atomic<bool> running_ = true;
};

TEST_F(StandInLoad, EveryRequestIsAnsweredOrRefusedAndTheThreadsStayBounded) {
  const int threads_before = ThreadCount();
  const long resident_before = ResidentKb();
  const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(LoadSeconds()));
  const auto each_kind_answered = [&] {
    const std::lock_guard lock(mutex_);
    return answered_by_what_.size() >= kKindsOfRequest;
  };

  std::vector<int> stalled;
  for (int i = 0; i < kStalled; ++i) stalled.push_back(Stall());
  std::vector<std::thread> clients;
  StartClients(clients);

  int most_threads = 0;
  long most_resident = 0;
  while (Clock::now() < until || (!each_kind_answered() && Clock::now() < until + kMostExtraTime)) {
    most_threads = std::max(most_threads, ThreadCount());
    most_resident = std::max(most_resident, ResidentKb());
    std::this_thread::sleep_for(10ms);
  }
  running_ = false;
  for (std::thread& client : clients) client.join();
  for (const int socket : stalled) close(socket);

  EXPECT_THAT(unclean_, testing::IsEmpty()) << unclean_count_ << " in all";
  EXPECT_EQ(answered_by_what_.size(), kKindsOfRequest) << "each kind of request gets through";
  EXPECT_LE(most_threads, threads_before + kClientThreads + kServerThreads);
  if (!UnderAddressSanitizer()) EXPECT_LT(most_resident - resident_before, kMaxGrowthKb);
  RecordProperty("answered", answered_.load());
  RecordProperty("refused", refused_.load());
  RecordProperty("threads", most_threads - threads_before);
  for (auto& [what, count] : answered_by_what_) RecordProperty("ok " + what, count);
  for (auto& [what, count] : refused_by_what_) RecordProperty("no " + what, count);
  RecordProperty("growth_kb", static_cast<int>(most_resident - resident_before));

  // Once the crowd has gone, every backup that was taken is there, and none that was refused.
  for (const auto& [device, proof] : saved_)
    EXPECT_TRUE(Holds(LookUp(device).body, proof)) << device;
  for (const auto& [device, proof] : unknown_) CheckBackup(device, LookUp(device).body);
  EXPECT_THAT(unclean_, testing::IsEmpty());
  for (const std::string& device : refused_devices_) {
    EXPECT_TRUE(HoldsNone(LookUp(device).body)) << device;
  }
  EXPECT_EQ(Get("/myket/storeCache/").status, 200);
}

}  // namespace
}  // namespace korvel::standin
