#include "core/chrome/loading_panel.h"
#include "core/requests/new_server_access.h"
#include "core/requests/server_access.h"
#include "engine/http/http.h"
#include "support/certificate.h"
#include "support/error_log.h"
#include "support/server_test.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

const std::string kProbe = "/probe";
const std::string kSecondRefresh = "/game/accounts/token/refresh";
const standin::Reply kSeven{200, R"({"n":7})"};

struct Probe {
  // A reply without this member is read as 0, which is how "{}" becomes "n=0" in the tests.
  int n = 0;
  KORVEL_RECORD(Probe, n)
};

// Everything that a reply holds, for example "404 body={} error=0".
std::string Describe(const ServerReply<Probe>& reply) {
  // Parts that are absent leave no trace in the text. A bare "200" thus means neither a result nor
  // any error, and a leading 0 means that no HTTP status is given.
  QString text = QString::number(reply.status.ResponseCode);
  if (reply.status.HttpError) text += " http";
  if (reply.status.InternalError) text += " internal";
  if (reply.status.ErrorBody) text += " body=" + *reply.status.ErrorBody;
  if (reply.error) text += " error=" + QString::number(reply.error->error_message_code);
  if (reply.result) text += " n=" + QString::number(reply.result->n);
  // This holds for each reply described here: Ok() is true exactly when there is a result.
  EXPECT_EQ(reply.Ok(), reply.result.has_value());
  return text.toStdString();
}

class RequestTest : public ServerTest {
 protected:
  static NewServerAccess& Json() { return *NewServerAccess::Instance; }
  static QString UrlAt(const standin::StandIn& at, const std::string& path = kProbe) {
    return QString::fromStdString(at.Origin() + path);
  }

  // Waits for the one answer to what has just been sent.
  std::string Outcome() {
    // The callback must not run inside the call that sends the request, so nothing may have
    // arrived yet.
    EXPECT_THAT(outcomes, IsEmpty()) << "answered before the call returned";
    WaitForRequests();
    EXPECT_FALSE(LoadingPanel::Instance->Running());
    EXPECT_THAT(outcomes, SizeIs(1));
    // Taking the answers out leaves the list empty, which the check at the top needs when a test
    // sends again.
    return std::exchange(outcomes, {}).at(0);
  }

  std::string Post(const QString& url, int time_out = 30) {
    // The single form field reaches the server as the body "a=b", which other tests look for after
    // a resend.
    Json().Request(url, time_out, note, /*show_loading=*/true, {{"a", "b"}});
    EXPECT_TRUE(LoadingPanel::Instance->Running());
    return Outcome();
  }

  std::string Php(const QString& url, const std::optional<HttpFields>& form, bool envelope = true) {
    const auto on_done = [this](const std::optional<Probe>& result, bool status, bool http_error) {
      // The result is only dereferenced when status is true; otherwise http_error tells a broken
      // connection from an answer that was not accepted.
      outcomes.push_back(status ? std::to_string(result->n) : http_error ? "http" : "failed");
    };
    ServerAccess::Instance->PhpRequest<Probe>(url, 30, on_done, /*show_loading=*/true, form,
                                              envelope);
    return Outcome();
  }

  std::string Download(const QString& url, double time_out = 30) {
    ServerAccess::Instance->Download(
        4, time_out, url, [this](auto result, bool status, bool error) {
          EXPECT_EQ(result.Id, 4);
          // Exactly one of the two flags is set, on success as on failure.
          EXPECT_NE(status, error);
          outcomes.push_back(result.Res.value_or("failed").toStdString());
        });
    return Outcome();
  }

  // A server whose certificate is self-signed, so a client has to refuse it.
  standin::StandIn Untrusted(const QString& name) {
    standin::Options tls = StandInOptions(name);
    UseSelfSignedCertificate(tls);
    return standin::StandIn(tls);
  }

  // The server belongs to the base class and is therefore already constructed when this
  // initializer asks for its origin.
  const QString probe = UrlAt(server);
  std::vector<std::string> outcomes;
  const ReplyCallback<Probe> note = [this](auto reply) { outcomes.push_back(Describe(reply)); };
};

TEST_F(RequestTest, EachAnswerHasItsOutcome) {
  // JSON null gives neither a result nor an error, while an empty 204 is an internal error for a
  // record. The reply of 17 MiB is valid JSON padded with spaces, so only its size can fail it,
  // and its status is lost too. For 4xx the trimmed body is passed on, even when empty, with the
  // error code if it parses; for 503 it is not.
  const std::pair<standin::Reply, std::string> cases[] = {
      {{200, " {\"n\":7}\n"}, "200 n=7"},
      {{201, "{}"}, "201 n=0"},
      {{204}, "204 internal"},
      {{200, "null"}, "200"},
      {{200, "<html>"}, "200 internal"},
      {{200, R"({"n":"seven"})"}, "200 internal"},
      {{200, std::string(100'000, '[')}, "200 internal"},
      {{200, "{}" + std::string(17 << 20, ' ')}, "0 internal"},
      {{503, "{}"}, "503 internal"},
      {{404, R"( {"error_message_code":3} )"}, R"(404 body={"error_message_code":3} error=3)"},
      {{400, "<html>"}, "400 body=<html>"},
      {{495}, "495 body="},
  };
  Start();
  for (const auto& [answer, outcome] : cases) {
    server.Answer(kProbe, answer, 1);
    EXPECT_EQ(Post(probe), outcome) << answer.body.substr(0, 40);
  }
  // Of all the cases above only two are reported to analytics.
  ASSERT_THAT(analytics->errors, SizeIs(2));
  EXPECT_EQ(analytics->errors[0].message,
            "6.0 | DEV_REP ServerAccess: Desc: result is Null: Url: " + probe + " | Response:nULL");

  server.Answer(kProbe, {204}, 1);
  // For a caller that asks for plain text, the same empty 204 is a success and adds no report.
  Json().Request<QString>(
      probe, 30, [&](auto reply) { outcomes.push_back(reply.Ok() ? "ok" : "failed"); }, false);
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_THAT(analytics->errors, SizeIs(2));
}

TEST_F(RequestTest, ABrokenConnectionIsAnHttpErrorAndThePostIsNotRepeated) {
  Start();
  server.DropConnection(kProbe, 1);
  EXPECT_EQ(Post(probe), "0 http");
  // The server may already have acted on a POST before the connection broke, so sending it again
  // could apply it twice.
  EXPECT_THAT(server.Requests(kProbe), SizeIs(1));

  server.CutBodyShort(kProbe, 1);
  EXPECT_EQ(Post(probe), "0 http");
  // Longer than it is once inflated, and still whole.
  const std::string gzipped(
      "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xab\x56\xca\x53\xb2\x32"
      "\xaf\x05\x00\xf8\x9c\x11\x82\x07\x00\x00\x00",
      27);
  // The check that catches the short body above must not compare the inflated size with the number
  // of bytes sent.
  server.Answer(kProbe, {200, gzipped, {{"Content-Encoding", "gzip"}}}, 1);
  EXPECT_EQ(Post(probe), "200 n=7");
  EXPECT_EQ(Post("http://127.0.0.1:1/"), "0 http");
  // Text that is no address fails as an internal error, unlike the unreachable port above, which
  // counts as a connection error.
  EXPECT_EQ(Post("not an address"), "0 internal");
}

TEST_F(RequestTest, FramesGoOnUntilTheTimeOut) {
  Start();
  server.AnswerLate(kProbe, 1h);
  bool game_ran_meanwhile = false;
  // This fires long before the one second time-out. Finding outcomes still empty proves that the
  // game kept running while the request was pending.
  Json().Invoke(0.02, [&] { game_ran_meanwhile = outcomes.empty(); });
  EXPECT_EQ(Post(probe, /*time_out=*/1), "0 http");
  EXPECT_TRUE(game_ran_meanwhile);
}

TEST_F(RequestTest, OnlyTheGamesOwnServersGetTheAppHeaders) {
  Start();
  server.Answer(kProbe, kSeven);
  // The values contain characters with a meaning in a query. They must arrive literally: "%41"
  // does not turn into "A", nor "+" into a space. The repeated name and the empty value are kept,
  // in order.
  Json().GetRequest(probe, 30, note, false, HttpFields{{"q", "a&b=c +سگ%41"}, {"q", ""}});
  EXPECT_EQ(Outcome(), "200 n=7");
  Json().RequestJson(probe, 30, R"({"a":"سگ"})", note, true, {{"X-Key", "k"}});
  EXPECT_EQ(Outcome(), "200 n=7");

  const auto sent = server.Requests(kProbe);
  EXPECT_THAT(sent.at(0).query, ElementsAre(Pair("q", "a&b=c +سگ%41"), Pair("q", "")));
  EXPECT_THAT(sent[0].headers,
              testing::IsSupersetOf(standin::Pairs{
                  {"Authorization", Token()}, {"Ver", "6.0"}, {"OSType", "0"}, {"StoreId", "7"}}));
  EXPECT_EQ(sent.at(1).body, R"({"a":"سگ"})");
  EXPECT_EQ(sent[1].Header("Content-Type"), "application/json");
  EXPECT_EQ(sent[1].Header("X-Key"), "k");
  // Joining both headers checks in one step that each is missing. RequestJson() sends just the
  // caller's own headers, even though the server is the same one that got the token from
  // GetRequest().
  EXPECT_EQ(sent[1].Header("Authorization") + sent[1].Header("DeviceId"), "");

  server.Answer("/refused", {401, "{}"});
  Json().GetRequestJson(UrlAt(server, "/refused"), 30, note, true);
  EXPECT_EQ(Outcome(), "401 body={}");
  // A 401 on a call that carried no token does not trigger a renewal.
  EXPECT_EQ(Count("accounts/token/refresh"), 0);
}

TEST_F(RequestTest, AnExpiredTokenIsRenewedOnceAndSaved) {
  Start();
  const std::string old_token = Token();
  // The first attempt to renew is answered with 500, and the token must be renewed all the same.
  // The last argument of Answer() limits how often a reply is given, so the probe answers 401 once
  // and then 7.
  server.Answer(Route("accounts/token/refresh"), {500}, 1);
  server.Answer(kProbe, {401}, 1);
  server.Answer(kProbe, kSeven, 1);
  EXPECT_EQ(Post(probe), "200 n=7");
  const std::string renewed = Token();
  EXPECT_NE(renewed, old_token);
  EXPECT_EQ(server.Requests(kProbe).at(1).Header("Authorization"), renewed);
  // Starting again reads the saved state, so the equal token shows that the renewed one was
  // stored.
  Start();
  EXPECT_EQ(Token(), renewed);

  // The record begins anew here, so the counts below cover only the second request.
  server.RecordRequests();
  server.Answer(kProbe, {401});
  EXPECT_EQ(Post(probe), "401");
  EXPECT_EQ(Count("accounts/token/refresh"), 1);
  // The request is repeated once with the new token. Refused again, it ends as a 401 without
  // another renewal, which prevents an endless loop.
  EXPECT_THAT(server.Requests(kProbe), SizeIs(2));
}

TEST_F(RequestTest, AFailedRefreshIsTheOutcomeAndKeepsTheToken) {
  const std::pair<standin::Reply, std::string> cases[] = {{{401}, "401"},
                                                          {{404, "{}"}, "404"},
                                                          {{500}, "500 internal"},
                                                          {{200, "{}"}, "200 internal"},
                                                          {{200, "null"}, "200 internal"}};
  Start();
  const std::string token = Token();
  server.Answer(kProbe, {401});
  for (const auto& [answer, outcome] : cases) {
    server.RecordRequests();
    // Both renewal addresses give the same answer, so the expected outcome does not depend on
    // which of them was asked last.
    server.Answer(Route("accounts/token/refresh"), answer, 1);
    server.Answer(kSecondRefresh, answer, 1);
    EXPECT_EQ(Post(probe), outcome);
    // One probe and one call to each renewal address. Without a new token the probe is not sent
    // again, and the caller gets the status of the renewal instead of the probe's 401.
    EXPECT_THAT(server.Requests(), SizeIs(3));
    EXPECT_EQ(Token(), token);
  }
}

TEST_F(RequestTest, ABadCertificateSendsARequestToTheAlternateOriginOnce) {
  standin::StandIn first = Untrusted("first"), second = Untrusted("second");
  standin::StandIn lone = Untrusted("lone");
  AllowWarning("Refused the certificate of");
  // The map leads from first to second and from second to server; lone has no entry. A request to
  // second therefore succeeds at server, but one to first stops at second, whose certificate is
  // refused as well, and does not follow the map a further step.
  options.settings.AlternateOrigins = {{UrlAt(first, ""), UrlAt(second, "")},
                                       {UrlAt(second, ""), UrlAt(server, "")}};
  second.RecordRequests();
  Start();
  // One body serves both clients: Post() reads the outer n, 7, and Php() the n inside Result, 8.
  server.Answer(kProbe, {200, R"({"n":7,"Status":true,"Result":{"n":8}})"});

  EXPECT_EQ(Post(UrlAt(second)), "200 n=7");
  EXPECT_EQ(server.Requests(kProbe).at(0).body, "a=b");
  EXPECT_EQ(Php(UrlAt(second), HttpFields{}), "8");
  EXPECT_EQ(Post(UrlAt(first)), "0");
  EXPECT_EQ(Php(UrlAt(first), HttpFields{}), "failed");
  EXPECT_EQ(Post(UrlAt(lone)), "0");
  // Downloads do not use the alternate origins, although second has one.
  EXPECT_EQ(Download(UrlAt(second)), "failed");
  // Nothing was received behind a refused certificate, not even the first attempt whose request
  // was then sent elsewhere.
  EXPECT_THAT(second.Requests(), IsEmpty());
}

TEST_F(RequestTest, ARefusedCertificateIsLoggedWithItsOriginAndWhyAndNothingSecret) {
  standin::StandIn lone = Untrusted("lone");
  const QString origin = UrlAt(lone, "");
  Start();
  const ErrorLog log;
  std::optional<HttpResponse> response;
  QObject owner;
  // The path, the query and the header all contain the word "secret", so the one search at the end
  // covers all three.
  SendHttp(&owner,
           {.url = origin + "/secret/path?code=secret-code",
            .headers = {{kAuthorizationHeader, "secret-token"}}},
           [&](HttpResponse answer) { response = std::move(answer); });
  WaitUntil([&] { return response.has_value(); }, "the answer");
  EXPECT_EQ(response->failure, HttpFailure::kCertificate);
  ASSERT_THAT(log.Lines(), SizeIs(1));
  const std::string line = log.Lines()[0].toStdString();
  EXPECT_THAT(line, testing::StartsWith("Refused the certificate of " + origin.toStdString() +
                                        " because: "));
  EXPECT_THAT(line, testing::HasSubstr("self-signed"));
  EXPECT_THAT(line, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(RequestTest, TheTokenFollowsARedirectOnlyWithinItsOrigin) {
  standin::StandIn other(StandInOptions("other"));
  other.RecordRequests();
  other.Answer(kProbe, {200, "picture"});
  Start();
  server.Answer(kProbe, kSeven);
  // A 307 keeps the method and the body, which is why "a=b" must arrive at the probe.
  server.Answer("/near", {307, "", {{"Location", kProbe}}});
  server.Answer("/far", {302, "", {{"Location", other.Origin() + kProbe}}});
  server.Answer("/loop", {302, "", {{"Location", "/loop"}}});

  EXPECT_EQ(Post(UrlAt(server, "/near")), "200 n=7");
  EXPECT_EQ(server.Requests(kProbe).at(0).body, "a=b");
  // A loop ends with the redirect itself as the outcome. The same happens for another origin,
  // where following it would hand over the token.
  EXPECT_EQ(Post(UrlAt(server, "/loop")), "302 body=");
  EXPECT_EQ(Post(UrlAt(server, "/far")), "302 body=");
  // This has to stand before the download, which does follow the redirect to the other origin and
  // so leaves a request there.
  EXPECT_THAT(other.Requests(), IsEmpty());
  EXPECT_EQ(Download(UrlAt(server, "/far")), "picture");
}

TEST_F(RequestTest, TheLegacyScriptsGetTheIdentityAsFieldsAndAnswerInAnEnvelope) {
  // Success needs a good HTTP status, a true Status and a Result together. The 500 fails despite
  // its complete envelope, and it counts as "failed", not as a connection error.
  const std::pair<standin::Reply, std::string> cases[] = {
      {{200, R"({"Status":true,"Result":{"n":7}})"}, "7"},
      {{200, R"({"Status":false,"Result":{"n":7}})"}, "failed"},
      {{200, R"({"Status":true})"}, "failed"},
      {{200}, "failed"},
      {{500, R"({"Status":true,"Result":{}})"}, "failed"}};
  Start();
  for (const auto& [answer, outcome] : cases) {
    server.Answer(kProbe, answer, 1);
    EXPECT_EQ(Php(probe, HttpFields{{"order", "get"}}), outcome) << answer.body;
  }
  EXPECT_EQ(Php("http://127.0.0.1:1/", {}), "http");
  const standin::Request first = server.Requests(kProbe).at(0);
  // The identity fields follow the caller's own. There is no "id" among them yet; it is sent once
  // the profile has a UserId, as the next request shows.
  EXPECT_THAT(NamesOf(first.fields), ElementsAre("order", "ver", "di", "mark", "storeId"));
  EXPECT_EQ(first.Header("Authorization"), "");

  CurrentProfile().Online.UserId = "42";
  Php(probe, HttpFields{});
  EXPECT_EQ(server.Requests(kProbe).back().Field("id"), "42");
  // No form at all means a GET without identity fields, whereas an empty form above is still a
  // POST that carries them.
  Php(probe, std::nullopt);
  EXPECT_EQ(server.Requests(kProbe).back().method, "GET");
  EXPECT_THAT(server.Requests(kProbe).back().fields, IsEmpty());
}

TEST_F(RequestTest, AScriptMayAnswerWithTheBareRecord) {
  // Without the envelope the whole body is the record. Status and Result are then just unknown
  // members, and n, missing at the top level, reads as 0. Only a 200 is accepted here: even a 201
  // with a good body fails.
  const std::pair<standin::Reply, std::string> cases[] = {
      {{200, R"({"n":7})"}, "7"},      {{200, R"({"Status":false,"Result":{"n":7}})"}, "0"},
      {{200, "null"}, "failed"},       {{200, "<html>"}, "failed"},
      {{201, R"({"n":7})"}, "failed"}, {{500, R"({"n":7})"}, "failed"}};
  Start();
  for (const auto& [answer, outcome] : cases) {
    server.Answer(kProbe, answer, 1);
    EXPECT_EQ(Php(probe, HttpFields{}, /*envelope=*/false), outcome) << answer.body;
  }
}

TEST_F(RequestTest, ADownloadNeedsAWholeFileFromTheWebInTime) {
  Start();
  // The length is given because the bytes include a zero, at which a plain C string would end.
  const std::string bytes("\x89PNG\0 \n", 7);
  const QString picture = QString::fromStdString(server.Serve("/a.png", bytes));
  EXPECT_EQ(Download(picture), bytes);
  EXPECT_EQ(Download(UrlAt(server, "/missing.png")), "failed");
  // An address of a local file is refused, even one in the game's own data folder.
  EXPECT_EQ(Download("file://localhost" + options.runtime.data_dir + "/prefs.db"), "failed");
  server.AnswerLate("/a.png", 1h);
  EXPECT_EQ(Download(picture, /*time_out=*/0.2), "failed");
}

}  // namespace
}  // namespace korvel
