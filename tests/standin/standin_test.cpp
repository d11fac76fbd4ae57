#include <QTcpSocket>
#include <QUrl>
#include <fstream>
#include <future>

#include "standin/http/listener.h"
#include "standin/standin_fixture.h"
#include "support/certificate.h"

namespace korvel::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;
using namespace std::chrono_literals;

const std::string kCatalogue = "/myket/storeCache/";

// A client that connects and then says nothing.
class SilentClient {
 public:
  // Only the port comes from `origin`; the address is always loopback. A constructor can't use
  // ASSERT, so a failed connect is recorded and the test goes on.
  explicit SilentClient(const std::string& origin) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(QUrl(QString::fromStdString(origin)).port())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  // The vector moves its elements when it grows. Leaving -1 behind keeps the moved-from destructor
  // from closing a descriptor that the new object still holds.
  SilentClient(SilentClient&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  ~SilentClient() {
    if (socket_ >= 0) close(socket_);
  }

 private:
  int socket_;
};

TEST_F(StandInTest, FaultsStrikeInTheOrderGivenAndThenRunOut) {
  standin_->Answer("/myket", {302, "moved", {{"Location", "/there"}, {"Content-Type", "a/b"}}}, 1);
  standin_->DropConnection("/myket", 2);
  standin_->CutBodyShort("/myket", 1);
  standin_->AnswerLate("/myket", std::chrono::milliseconds(1), 1);
  // With no count, this one lasts until ClearFaults, so it has to be queued last.
  standin_->Answer("/myket", {500});
  // This path lies outside "/myket", so the request uses up none of the queued faults.
  EXPECT_EQ(Register("app/init", "phone").status, 200);

  const auto moved = Client().Get(kCatalogue);
  EXPECT_EQ(moved->status, 302);
  EXPECT_EQ(moved->body, "moved");
  EXPECT_EQ(moved->get_header_value("Location"), "/there");
  EXPECT_EQ(moved->get_header_value("Content-Type"), "a/b");
  // The 302 is already spent. Two drops and one cut body give 0, the late reply still gives 200,
  // and the lasting 500 answers the remaining two.
  std::vector<int> statuses(6);
  for (int& status : statuses) status = Get(kCatalogue).status;
  EXPECT_THAT(statuses, ElementsAre(0, 0, 0, 200, 500, 500));

  standin_->ClearFaults();
  EXPECT_EQ(Get(kCatalogue).status, 200);
}

TEST_F(StandInTest, ACutBodyIsAnnouncedWholeAndEndsHalfWay) {
  standin_->Serve("/text", "12345678");
  standin_->CutBodyShort("/text");
  std::string received;
  // The receiver keeps the bytes as they come, because the failed result carries no response to
  // read them from. Eight bytes are announced and four arrive, so the request fails.
  EXPECT_FALSE(Client().Get("/text", [&](const char* data, size_t size) {
    received.append(data, size);
    return true;
  }));
  EXPECT_EQ(received, "1234");
}

TEST_F(StandInTest, TheSameSeedFailsTheSameRequests) {
  const auto run = [&](unsigned seed) {
    standin_->FailAtRandom(seed, 0.5);
    std::vector<int> statuses(30);
    for (int& status : statuses) status = Get(kCatalogue).status;
    return statuses;
  };
  const std::vector<int> statuses = run(1);
  // Both outcomes must occur among the 30, or equal runs would prove nothing. Calling FailAtRandom
  // again with the same seed starts its sequence over.
  EXPECT_THAT(statuses, testing::IsSupersetOf({0, 200}));
  EXPECT_EQ(run(1), statuses);
  EXPECT_NE(run(2), statuses);
}

TEST_F(StandInTest, ALateReplyHoldsUpNeitherOtherRequestsNorTheStop) {
  standin_->RecordRequests();
  standin_->AnswerLate(kCatalogue, std::chrono::hours(1));
  auto late =
      std::async(std::launch::async, [client = Client()]() mutable { client.Get(kCatalogue); });
  while (standin_->Requests().empty()) std::this_thread::yield();

  // This connection never sends a request, so the stop has to cope with an idle peer as well as a
  // pending reply.
  QTcpSocket idle;
  idle.connectToHost("127.0.0.1", QUrl(QString::fromStdString(standin_->Origin())).port());
  ASSERT_TRUE(idle.waitForConnected());
  EXPECT_EQ(Register("app/init", "phone").status, 200);
  EXPECT_EQ(late.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

  // Must come before `late.get()`, which would otherwise block for the whole hour.
  standin_.reset();
  late.get();
  EXPECT_TRUE(idle.waitForDisconnected());
}

TEST_F(StandInTest, LateRepliesWaitWithoutWorkersUntilCleared) {
  standin_->Serve("/late", "reply");
  standin_->AnswerLate("/late", 1h);
  standin_->RecordRequests();
  std::vector<std::future<Response>> late;
  // Twice as many requests as workers: if a waiting reply held its worker, half of these would
  // never be recorded and the loop below would run out of tries.
  for (int i = 0; i < 2 * Listener::kWorkers; ++i) {
    late.push_back(std::async(std::launch::async, [this] { return Get("/late"); }));
  }
  for (int tries = 0; tries < 1000 && standin_->Requests().size() < late.size(); ++tries) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(standin_->Requests().size(), late.size());

  EXPECT_EQ(Register("app/init", "phone").status, 200);
  for (auto& reply : late) EXPECT_EQ(reply.wait_for(0s), std::future_status::timeout);
  // Clearing releases the replies already waiting, so each `get` returns now instead of after an
  // hour.
  standin_->ClearFaults();
  for (auto& reply : late) EXPECT_EQ(reply.get().status, 200);
}

TEST_F(StandInTest, AConnectionBeyondTheWorkersAndTheQueueIsRefusedAtOnce) {
  std::vector<SilentClient> silent;
  // Fills every worker and every place in the queue, so the next connection is the first one too
  // many.
  for (int i = 0; i < Listener::kWorkers + Listener::kQueued; ++i) {
    silent.emplace_back(standin_->Origin());
  }
  const Response refused = Get(kCatalogue);
  EXPECT_EQ(refused.status, 503);
  EXPECT_EQ(refused.json["error"], "busy");

  silent.clear();
  int status = 0;
  // The server needs a moment to notice the closed sockets, so refusals are tolerated for up to
  // 100 tries, 10 ms apart.
  for (int tries = 0; tries < 100 && status != 200; ++tries) {
    status = Get(kCatalogue).status;
    if (status != 200) std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(status, 200) << "the refusals outlived the crowd";
}

TEST_F(StandInTest, ABodyOverItsLimitIsRefusedWithoutTheRouteSeeingIt) {
  const std::string token = NewPlayer("phone")["token"];
  // The form's other fields around a backup of n bytes, and around a report's text.
  const size_t backup_room =
      (1 << 20) - std::string("backup=&method=1&application_id=&").size() - 32;
  // The fixed part takes 16 bytes, counting the "&" after the last field. The filler letters need
  // no escaping, so one letter is one byte of body and `room + 1` exceeds the limit by exactly
  // one.
  const size_t report_room = Listener::kMaxBody - std::string("title=big&text=&").size();
  const auto report = [&](size_t size) {
    return Post("reporter", {{"title", "big"}, {"text", std::string(size, 'a')}}).status;
  };
  standin_->RecordRequests();
  EXPECT_EQ(SaveBackup(token, std::string(backup_room, 'a')).status, 204);
  EXPECT_EQ(SaveBackup(token, std::string(backup_room + 1, 'b')).status, 413);
  EXPECT_EQ(report(report_room), 200);
  EXPECT_EQ(report(report_room + 1), 413);
  EXPECT_EQ(LookUpBackup("phone").json["backup"], std::string(backup_room, 'a'));
  // The three are the accepted backup, the accepted report and the lookup; the player was made
  // before recording began.
  EXPECT_EQ(standin_->Requests().size(), 3u) << "the refused never reach the routes";
}

TEST_F(StandInTest, RequestsAreRecordedAsSentOnceAskedFor) {
  Get("/before");
  EXPECT_TRUE(standin_->Requests().empty());

  standin_->RecordRequests();
  // The repeated "z" and the unsorted names show that order and duplicates survive.
  const Pairs fields = {{"z", "1"}, {"a", "سلام &=+"}, {"z", "1"}, {"empty", ""}};
  Post("/form?vas=0", fields, "secret");
  // The path keeps its escapes, while the query is decoded: "+" becomes a space, the malformed
  // "%zz%4" stays as it is, and a bare "flag" gets an empty value.
  Get("/query/a%2Fb?b=x+y&a=%zz%4&flag");

  const std::vector<Request> requests = standin_->Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].Header("authorization"), "secret");
  EXPECT_EQ(requests[0].fields, fields);
  EXPECT_THAT(requests[0].query, ElementsAre(Pair("vas", "0")));
  EXPECT_EQ(requests[1].path, "/query/a%2Fb");
  EXPECT_EQ(requests[1].fields, (Pairs{{"b", "x y"}, {"a", "%zz%4"}, {"flag", ""}}));
  EXPECT_EQ(standin_->Requests("/query").size(), 1u);
}

TEST_F(StandInTest, TheStartReplyFollowsThePatchAndTheCatalogue) {
  // A null removes its key, and nested objects are merged, so `is_new` survives beside the patched
  // `register_gift`.
  standin_->PatchStartReply(R"({"ads": null, "ui": {"register_gift": 5}})");
  standin_->SetCatalogue(R"({"StoreVersion": 3, "CoinShop": [{"sku": "pack"}]})");
  Json start = Register("app/init", "phone").json;
  EXPECT_FALSE(start.contains("ads"));
  EXPECT_EQ(start["ui"]["register_gift"], 5);
  EXPECT_EQ(start["ui"]["is_new"], true);
  EXPECT_EQ(start["sv"], 3);

  Json catalogue = Get(kCatalogue).json;
  EXPECT_EQ(catalogue["CoinShop"][0]["sku"], "pack");
  EXPECT_GE(catalogue["Timestamp"], start["un"]);
}

TEST_F(StandInTest, APictureIsServedWithoutTheAppHeadersOverTls) {
  UseSelfSignedCertificate(options_);
  Restart();
  // The length is given because the picture contains a zero byte, where a plain literal would end
  // after four.
  const std::string picture("\x89PNG\0\xff", 6);
  EXPECT_THAT(standin_->Serve("/news.png", picture), testing::StartsWith("https://127.0.0.1:"));
  EXPECT_EQ(Client().Get("/news.png").error(), httplib::Error::SSLServerVerification);

  httplib::Client trusting(standin_->Origin());
  // The certificate is self-signed, so it serves as its own authority.
  trusting.set_ca_cert_path(options_.tls_cert_file);
  const auto result = trusting.Get("/news.png");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, picture);
}

TEST_F(StandInTest, AFailedStartSaysWhy) {
  const auto expect_failure = [](const Options& options, const std::string& reason) {
    EXPECT_THAT([&] { StandIn{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  };
  const int taken = QUrl(QString::fromStdString(standin_->Origin())).port();
  // A separate directory makes the port or the certificate the reason for failure, not the
  // directory in use.
  const auto elsewhere = options_.data_dir / "elsewhere";
  expect_failure({.data_dir = elsewhere, .port = taken}, std::to_string(taken));
  expect_failure({.data_dir = elsewhere, .tls_cert_file = "absent.pem"}, "absent.pem");
  // Two stand-ins on one file would each overwrite what the other's players did.
  expect_failure({.data_dir = options_.data_dir}, "another stand-in is using");

  standin_.reset();
  std::ofstream(options_.data_dir / "standin.db") << std::string(1000, 'x');
  expect_failure(options_, "standin.db");
}

}  // namespace
}  // namespace korvel::standin
