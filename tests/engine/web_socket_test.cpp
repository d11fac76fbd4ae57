/*
 * Drives a WebSocket against a live local server and checks what its owner gets to hear: which
 * callbacks come, in which order and how often. The fixture's callbacks turn events into lines of
 * `log`, which the tests wait on, compare whole and empty before the next round. What went out is
 * read from the server's side, through `heard` and `close_code` of the last peer. Several tests
 * wait a moment longer after the expected line, since a line too many would show only later.
 */
#include "engine/socket/web_socket.h"

#include "support/event_loop.h"
#include "support/runtime_test.h"
#include "support/web_socket_server.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr qsizetype kLimit = WebSocket::kMaxFrameBytes;

class WebSocketTest : public RuntimeTest {
 protected:
  // A socket whose callbacks note themselves in `log`.
  std::unique_ptr<WebSocket> Make(QObject* by = nullptr) {
    return std::make_unique<WebSocket>(
        by ? by : &owner,
        WebSocket::Callbacks{.opened = [this] { Note("opened"); },
                             .received = [this](const QString& text) { Note("received " + text); },
                             .closed = [this](const QString& why) { Note("closed " + why); }});
  }

  // Opens `socket` to the server and waits until it is open.
  void OpenTo(WebSocket& socket, const QString& path = "/") {
    socket.Open(server.Url(path), 5);
    // Both conditions count: IsOpen alone could be true before the callback has left its line, and
    // TakeFirst needs one.
    ASSERT_TRUE(PlayUntil([&] { return socket.IsOpen() && !log.empty(); }));
    ASSERT_EQ(TakeFirst(), "opened");
  }

  bool LogHas(std::size_t lines, double seconds = 5) {
    return PlayUntil([&] { return log.size() >= lines; }, seconds);
  }

  // A long line is noted by its length, so that a failure stays readable.
  void Note(const QString& line) {
    log.push_back(line.size() <= 100 ? line.toStdString()
                                     : QString("%1 characters").arg(line.size()).toStdString());
  }
  std::string TakeFirst() {
    // at() throws on an empty log, so a test that takes a line too early fails instead of reading
    // nothing.
    const std::string first = log.at(0);
    log.erase(log.begin());
    return first;
  }

  QObject owner;
  // Callbacks write here through `this`. The sockets are locals of the tests and gone before the
  // fixture is, so the log outlives them.
  std::vector<std::string> log;
  WebSocketServer server;
};

TEST_F(WebSocketTest, CallbacksComeLaterInTheOrderOfTheNetwork) {
  const auto socket = Make();
  socket->Open(server.Url("/rooms"), 5);
  EXPECT_THAT(log, IsEmpty()) << "called from inside Open";
  ASSERT_TRUE(LogHas(1));
  EXPECT_EQ(TakeFirst(), "opened");
  EXPECT_TRUE(socket->IsOpen());
  ASSERT_THAT(server.Peers(), SizeIs(1));
  EXPECT_EQ(server.Last().path, "/rooms");

  server.on_text = [](const WebSocketServer::Peer& peer, const QString& text) {
    // The close follows the three answers at once, so `closed` must not overtake frames that are
    // still on their way. Each answer repeats the text, as in "hello one", and the last goes
    // beyond ASCII.
    for (const char* answer : {"one", "two", "سه"}) peer.Send(text + ' ' + answer);
    peer.socket->close(QWebSocketProtocol::CloseCodeGoingAway, "bye");
  };
  socket->Send("hello");
  EXPECT_THAT(log, IsEmpty());
  ASSERT_TRUE(LogHas(4));
  // A fifth line would come only after the fourth, so the wait has to go on before the exact
  // comparison.
  PlayFor(0.1);
  EXPECT_THAT(log, ElementsAre("received hello one", "received hello two", "received hello سه",
                               "closed bye"));
  EXPECT_THAT(server.Last().heard, ElementsAre("hello"));
  EXPECT_FALSE(socket->IsOpen());

  socket->Send("after the end");  // Ignored.
  PlayFor(0.1);
  EXPECT_THAT(server.Last().heard, SizeIs(1));
}

// Two frames arrive together; the first callback ends the socket in one of these ways.
TEST_F(WebSocketTest, NothingComesOnceTheSocketOrItsOwnerHasGone) {
  enum Ending { kClose, kDestroySocket, kDestroyOwner };
  for (const Ending ending : {kClose, kDestroySocket, kDestroyOwner}) {
    SCOPED_TRACE(ending);
    // Declared before the socket, the owner is destroyed after it, unless the case ends it first.
    auto by = std::make_unique<QObject>();
    std::unique_ptr<WebSocket> socket;
    // Captures by reference, since the socket does not exist yet and the callback needs the one
    // assigned below.
    const auto end = [&] {
      if (ending == kClose) socket->Close();
      if (ending == kDestroySocket) socket.reset();
      if (ending == kDestroyOwner) by.reset();
    };
    socket = std::make_unique<WebSocket>(
        by.get(), WebSocket::Callbacks{.opened = [this] { Note("opened"); },
                                       .received =
                                           [&](const QString& text) {
                                             Note(text);
                                             // Last in the callback: with kDestroySocket the
                                             // socket goes while its own callback is still
                                             // running, so nothing may be touched afterwards.
                                             end();
                                           },
                                       .closed = [this](const QString&) { Note("closed"); }});
    socket->Open(server.Url(), 5);
    ASSERT_TRUE(LogHas(1));
    // The answer to this ping is withheld as well: "pong" has to be missing from the log just like
    // "second" and "closed".
    socket->Ping([this](int) { Note("pong"); });
    server.Last().Send("first");
    server.Last().Send("second");
    // The log stays silent about the end, so only the server can tell when it has come.
    ASSERT_TRUE(PlayUntil([&] { return server.Last().close_code.has_value(); }));
    PlayFor(0.1);
    EXPECT_THAT(log, ElementsAre("opened", "first"));
    // Close ends the connection normally; destroying the socket or its owner ends it as going
    // away.
    EXPECT_EQ(server.Last().close_code, ending == kClose ? QWebSocketProtocol::CloseCodeNormal
                                                         : QWebSocketProtocol::CloseCodeGoingAway);
    log.clear();
  }
}

TEST_F(WebSocketTest, FramesAreAtMostAMegabyteBothWays) {
  // The limit counts UTF-8 bytes, not characters. The third text has only about half of kLimit
  // characters, yet at two bytes each, kLimit / 2 + 1 of them come to more than kLimit.
  const struct {
    QString text;
    bool passes;
  } cases[] = {
      {QString(kLimit, 'a'), true},
      {QString(kLimit + 1, 'a'), false},
      {QString(kLimit / 2 + 1, u'س'), false},  // Two bytes each.
  };
  for (const auto& [text, passes] : cases) {
    SCOPED_TRACE(text.size());
    const auto socket = Make();
    OpenTo(*socket);
    socket->Send(text);
    EXPECT_THAT(log, IsEmpty()) << "called from inside Send";
    if (passes) {
      ASSERT_TRUE(PlayUntil([&] { return !server.Last().heard.isEmpty(); }));
      EXPECT_EQ(server.Last().heard.at(0).size(), text.size());
    } else {
      ASSERT_TRUE(LogHas(1));
      EXPECT_THAT(TakeFirst(), HasSubstr("closed"));
      ASSERT_TRUE(PlayUntil([&] { return server.Last().close_code.has_value(); }));
      EXPECT_EQ(server.Last().close_code, QWebSocketProtocol::CloseCodeTooMuchData);
      // The text was refused before it reached the server as a message.
      EXPECT_THAT(server.Last().heard, IsEmpty());
    }

    // The other direction gets a socket of its own, as a text too long has already ended the
    // first.
    const auto receiving = Make();
    OpenTo(*receiving);
    server.Last().Send(text);
    ASSERT_TRUE(LogHas(1));
    PlayFor(0.1);
    if (passes) {
      ASSERT_THAT(log, SizeIs(1));
      // Nine more for "received ", which Note counts along with the text.
      EXPECT_EQ(TakeFirst(), QString("%1 characters").arg(text.size() + 9).toStdString());
      EXPECT_TRUE(receiving->IsOpen());
    } else {
      EXPECT_THAT(log, ElementsAre(HasSubstr("closed")));
      log.clear();
    }
  }
}

// Whatever the peer does to end the connection, `closed` says so, once.
TEST_F(WebSocketTest, TheEndOfAConnectionIsReportedOnce) {
  // A closing handshake, a dropped connection, and a binary frame, which the socket answers by
  // ending the connection itself.
  const std::function<void(WebSocketServer::Peer&)> endings[] = {
      [](auto& peer) { peer.socket->close(); },
      [](auto& peer) { peer.Drop(); },
      [](auto& peer) { peer.socket->sendBinaryMessage("binary"); },
  };
  for (const auto& end : endings) {
    const auto socket = Make();
    OpenTo(*socket);
    // Puts a hold on the clock that nobody releases by hand, so the check below shows that the end
    // of the connection releases it.
    socket->SetAwaiting(true);
    end(server.Last());
    ASSERT_TRUE(LogHas(1));
    PlayFor(0.2);
    EXPECT_THAT(log, ElementsAre(HasSubstr("closed")));
    EXPECT_FALSE(socket->IsOpen());
    EXPECT_FALSE(Clock().IsHeldToRealTime()) << "nothing can answer now";
    log.clear();
  }
}

TEST_F(WebSocketTest, OpensOnlyWhatItCanTrust) {
  // Its certificate is not one the socket accepts, so the secure address has to fail in the TLS
  // handshake.
  WebSocketServer secure(UntrustedTls());
  const struct {
    QString url;
    const char* reason;
  } cases[] = {
      {"ws://10.1.2.3:" + QString::number(server.Port()) + "/", "only for loopback"},
      {"ws://example.com/", "only for loopback"},
      {"http://127.0.0.1:" + QString::number(server.Port()) + "/", "not a WebSocket address"},
      {"ws:///rooms", "not a WebSocket address"},
      {"", "not a WebSocket address"},
      {secure.Url(), "certificate"},
  };
  for (const auto& [url, reason] : cases) {
    const auto socket = Make();
    socket->Open(url, 5);
    EXPECT_THAT(log, IsEmpty()) << "called from inside Open";
    ASSERT_TRUE(LogHas(1)) << url.toStdString();
    PlayFor(0.1);
    EXPECT_THAT(log, ElementsAre(HasSubstr(reason))) << url.toStdString();
    EXPECT_FALSE(Clock().IsHeldToRealTime());
    log.clear();
  }
  // The refused addresses never led to a connection. The secure server may have seen one, since a
  // certificate comes only after connecting, but it must not have got a peer out of it.
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_THAT(secure.Peers(), IsEmpty());
}

TEST_F(WebSocketTest, AnOpenThatHangsEndsAtTheDeadline) {
  QTcpServer mute;  // Takes the connection and never answers the handshake.
  // Without a port given, the system picks a free one, which the address below asks for.
  ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
  const auto socket = Make();
  socket->Open(QString("ws://127.0.0.1:%1/").arg(mute.serverPort()), 1);
  EXPECT_TRUE(Clock().IsHeldToRealTime()) << "an open awaits its answer";
  // With a deadline of 1 second, nothing may come in the first 0.7, and the end has to come within
  // the 2 after that.
  EXPECT_FALSE(LogHas(1, 0.7));
  ASSERT_TRUE(LogHas(1, 2));
  EXPECT_THAT(log, ElementsAre("closed no connection by the deadline"));
  EXPECT_FALSE(Clock().IsHeldToRealTime());
}

TEST_F(WebSocketTest, HoldsTheClockOnlyWhileAnAnswerIsAwaited) {
  const auto socket = Make();
  // Asked for while closed, this is dropped rather than kept for later: the clock is still free
  // after the socket has opened.
  socket->SetAwaiting(true);
  EXPECT_FALSE(Clock().IsHeldToRealTime()) << "nothing to await while closed";
  OpenTo(*socket);
  EXPECT_FALSE(Clock().IsHeldToRealTime()) << "open, and awaiting nothing";
  socket->SetAwaiting(true);
  EXPECT_TRUE(Clock().IsHeldToRealTime());
  socket->SetAwaiting(false);
  EXPECT_FALSE(Clock().IsHeldToRealTime());
  socket->SetAwaiting(true);
  // Closing has to release the hold although SetAwaiting(true) was the last word.
  socket->Close();
  EXPECT_FALSE(Clock().IsHeldToRealTime());
}

TEST_F(WebSocketTest, APingComesBackWithItsRoundTrip) {
  const auto socket = Make();
  std::vector<int> round_trips;
  socket->Ping([&](int milliseconds) { round_trips.push_back(milliseconds); });  // Not open yet.
  OpenTo(*socket);
  for (int i = 0; i < 3; ++i) socket->Ping([&](int ms) { round_trips.push_back(ms); });
  EXPECT_THAT(round_trips, IsEmpty());
  // Four pings were asked for, but the one before opening is dropped with its callback, so three
  // answers are all that may come.
  ASSERT_TRUE(PlayUntil([&] { return round_trips.size() == 3; }));
  PlayFor(0.1);
  EXPECT_THAT(round_trips, SizeIs(3));
  // The bounds catch a negative time, or a clock reading passed on in place of a difference.
  EXPECT_THAT(round_trips, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(5000))));
}

}  // namespace
}  // namespace korvel
