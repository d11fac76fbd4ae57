#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace korvel::standin {

using ConnectionId = std::uint64_t;

// Close codes of the protocol.
enum CloseCode {
  kCloseNormal = 1000,
  kCloseGoingAway = 1001,
  kCloseProtocolError = 1002,
  kCloseUnacceptable = 1003,  // A binary frame: every message is text.
  kCloseBadText = 1007,
  kClosePolicy = 1008,  // Well-formed, but not a message of ours.
  kCloseTooBig = 1009,
  kCloseTryAgainLater = 1013,  // The service holds as much as it can of this kind just now.
};

struct WebSocketLimits {
  int max_connections = 1000;
  size_t max_unsent_bytes = 4 << 20;  // A client that reads none of this much is cut off.
  size_t max_message_bytes = 1 << 20;
  // Of all the messages that are still coming in, what lies beyond the first `small_message_bytes`
  // of each. A client whose message would go over it is closed with kCloseTryAgainLater.
  size_t small_message_bytes = 64 << 10;
  size_t max_unfinished_bytes = 32 << 20;
  std::chrono::milliseconds idle_timeout{std::chrono::seconds(60)};
  // From the connection's start to the end of its upgrade, and to its first message.
  std::chrono::milliseconds handshake_timeout{std::chrono::seconds(5)};
  std::chrono::milliseconds first_message_timeout{std::chrono::seconds(5)};
  std::chrono::milliseconds tick{100};
};

// WebSocket text messages on a loopback port. One thread serves every connection, so a connection
// costs a socket and its buffers, never a thread of its own.
class WebSocketServer {
 public:
  // Called on the server's thread, one at a time.
  class Handler {
   public:
    virtual ~Handler() = default;
    virtual void OnOpen(ConnectionId id) = 0;
    virtual void OnMessage(ConnectionId id, std::string text) = 0;
    // Not called for the connections that are still open when the server stops.
    virtual void OnClose(ConnectionId id) = 0;
    // About every `tick`.
    virtual void OnTick() = 0;
  };

  // Listens on `port` (0: a free one) for upgrades of `path`. Serves nothing before Start().
  // Throws std::runtime_error when it cannot listen.
  WebSocketServer(int port, std::string path, WebSocketLimits limits);
  // Hangs up on every client.
  ~WebSocketServer();

  int Port() const;
  void Start(Handler& handler);

  // These three may be called from any thread, also from within the handler. A connection that is
  // gone or closing is left alone.
  void Send(ConnectionId id, std::string_view text);
  // After what was sent before.
  void Close(ConnectionId id, CloseCode code);
  // At once, with nothing more said.
  void Drop(ConnectionId id);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvel::standin
