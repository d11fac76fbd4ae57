#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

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
};

struct WebSocketLimits {
  int max_connections = 1000;
  size_t max_unsent_bytes = 4 << 20;  // A client that reads none of this much is cut off.
  size_t max_message_bytes = 1 << 20;
  std::chrono::milliseconds idle_timeout{std::chrono::seconds(60)};
  std::chrono::milliseconds handshake_timeout{std::chrono::seconds(10)};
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

  int Port() const { return port_; }
  void Start(Handler& handler);

  // These three may be called from any thread, also from within the handler. A connection that is
  // gone or closing is left alone.
  void Send(ConnectionId id, std::string_view text);
  // After what was sent before.
  void Close(ConnectionId id, CloseCode code);
  // At once, with nothing more said.
  void Drop(ConnectionId id);

 private:
  struct Connection;

  void Run();
  void Accept();
  void Read(Connection& connection);
  void TakeHandshake(Connection& connection);
  void TakeFrames(Connection& connection);
  void TakeFrame(Connection& connection, int opcode, bool fin, std::string payload);
  // Needs mutex_.
  void Queue(Connection& connection, int opcode, std::string_view payload);
  void QueueClose(Connection& connection, CloseCode code);
  void FlushDirty();
  void Flush(Connection& connection);
  void CheckTimes();
  void Remove(ConnectionId id);
  void Watch(Connection& connection, bool writable);
  void Wake();

  std::string path_;
  WebSocketLimits limits_;
  int port_ = 0;
  int listening_ = -1;
  int epoll_ = -1;
  int wake_ = -1;
  Handler* handler_ = nullptr;
  std::thread thread_;
  std::atomic<bool> running_{true};

  std::mutex mutex_;  // Guards the map and every connection's outgoing side.
  std::unordered_map<ConnectionId, std::unique_ptr<Connection>> connections_;
  std::unordered_set<ConnectionId> dirty_;
  ConnectionId next_id_ = 0;
  bool accepting_ = true;
};

}  // namespace korvel::standin
