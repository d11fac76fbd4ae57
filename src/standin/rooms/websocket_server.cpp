#include "standin/rooms/websocket_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <iostream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "standin/text.h"

namespace korvel::standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

constexpr size_t kMaxHandshakeBytes = 8 << 10;
constexpr size_t kReadChunk = 64 << 10;
constexpr std::chrono::seconds kClosingGrace(2);
// Connections past the cap are told so; only this many at a time, and the rest are hung up on.
constexpr int kMostRefusing = 64;

bool HasToken(std::string_view list, std::string_view token) {
  const std::string lowered = Lowered(list);
  size_t start = 0;
  while (start <= lowered.size()) {
    const size_t end = std::min(lowered.find(',', start), lowered.size());
    std::string_view item = std::string_view(lowered).substr(start, end - start);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item == token) return true;
    start = end + 1;
  }
  return false;
}

bool IsKey(std::string_view key) {
  constexpr std::string_view kBase64 =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  return key.size() == 24 && key.ends_with("==") &&
         key.find_first_not_of(kBase64) == key.size() - 2;
}

std::string HttpRefusal(std::string_view status, std::string_view extra_header = "") {
  return "HTTP/1.1 " + std::string(status) + "\r\n" + std::string(extra_header) +
         "Connection: close\r\nContent-Length: 0\r\n\r\n";
}

using Request = http::request<http::empty_body>;

// The refusal for an upgrade that is not as the standard says, or "" to take it.
std::string CheckUpgrade(const Request& request, std::string_view path) {
  if (request.method() != http::verb::get || request.version() != 11) {
    return HttpRefusal("400 Bad Request");
  }
  std::string_view target(request.target().data(), request.target().size());
  target = target.substr(0, target.find('?'));
  if (target != path) return HttpRefusal("404 Not Found");
  const auto header = [&](http::field field) {
    const auto value = request[field];
    return std::string_view(value.data(), value.size());
  };
  if (!HasToken(header(http::field::upgrade), "websocket") ||
      !HasToken(header(http::field::connection), "upgrade") ||
      !IsKey(header(http::field::sec_websocket_key))) {
    return HttpRefusal("400 Bad Request");
  }
  if (header(http::field::sec_websocket_version) != "13") {
    return HttpRefusal("426 Upgrade Required", "Sec-WebSocket-Version: 13\r\n");
  }
  return "";
}

struct Connection {
  explicit Connection(tcp::socket socket) : ws(std::move(socket)) {}

  ConnectionId id = 0;
  websocket::stream<tcp::socket> ws;
  Clock::time_point opened_at = Clock::now();

  // The server's thread alone touches these.
  bool gone = false;
  Clock::time_point heard_at = opened_at;
  bool heard_message = false;
  beast::flat_buffer head_buffer;
  std::optional<http::request_parser<http::empty_body>> head;
  beast::flat_buffer message;  // The one coming in.
  size_t charged = 0;          // What it holds of the unfinished messages' share.
  std::string writing;         // The frame being sent, or the refusal.
  std::array<char, 512> drain{};

  // Under the mutex.
  bool is_open = false;  // The handshake is done, and the handler knows.
  bool refused = false;  // Answered in HTTP, and hung up on.
  std::deque<std::string> out;
  size_t unsent = 0;
  bool busy_writing = false;
  bool closing = false;  // Nothing more is queued; once out is sent, the close follows.
  bool close_started = false;
  CloseCode close_code = kCloseNormal;
  Clock::time_point closing_since{};
  bool drop = false;
  bool pump_posted = false;
};

using ConnectionPtr = std::shared_ptr<Connection>;

}  // namespace

struct WebSocketServer::Impl {
  Impl(int port, std::string path, WebSocketLimits limits) : path(std::move(path)), limits(limits) {
    ErrorCode error;
    const tcp::endpoint at(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port));
    acceptor.open(at.protocol(), error);
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(at, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
      throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " +
                               error.message());
    }
    this->port = acceptor.local_endpoint().port();
  }

  ~Impl() {
    io.stop();
    if (thread.joinable()) thread.join();
    for (const auto& [id, connection] : connections) {
      ErrorCode ignored;
      beast::get_lowest_layer(connection->ws).close(ignored);
    }
    connections.clear();
  }

  void Start(Handler& to) {
    handler = &to;
    Accept();
    Tick();
    thread = std::thread([this] { io.run(); });
  }

  ConnectionPtr Find(ConnectionId id) {
    const auto found = connections.find(id);
    return found == connections.end() ? nullptr : found->second;
  }

  // Needs the mutex.
  void Pump(const ConnectionPtr& connection) {
    if (connection->pump_posted) return;
    connection->pump_posted = true;
    asio::post(io, [this, connection] {
      {
        const std::lock_guard lock(mutex);
        connection->pump_posted = false;
      }
      Flush(connection);
    });
  }

  // Needs the mutex.
  void QueueClose(Connection& connection, CloseCode code) {
    if (connection.closing || connection.drop) return;
    if (!connection.is_open) connection.drop = true;
    connection.closing = true;
    connection.close_code = code;
    connection.closing_since = Clock::now();
  }

  void Accept() {
    acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (error) {
        // Out of descriptors, most likely: ask again at the next tick, or the loop would spin.
        accept_retry.expires_after(limits.tick);
        accept_retry.async_wait([this](ErrorCode waited) {
          if (!waited) Accept();
        });
        return;
      }
      socket.set_option(tcp::no_delay(true), error);
      auto connection = std::make_shared<Connection>(std::move(socket));
      bool refuse = false;
      {
        const std::lock_guard lock(mutex);
        if (std::ssize(connections) - refusing >= limits.max_connections) {
          refuse = refusing < kMostRefusing;
          if (!refuse) {
            ErrorCode ignored;
            beast::get_lowest_layer(connection->ws).close(ignored);
            return Accept();
          }
          ++refusing;
        }
        connection->id = next_id++;
        connections.emplace(connection->id, connection);
      }
      if (refuse) {
        Refuse(connection, HttpRefusal("503 Service Unavailable", "Retry-After: 5\r\n"));
      } else {
        ReadHead(connection);
      }
      Accept();
    });
  }

  void ReadHead(const ConnectionPtr& connection) {
    connection->head.emplace();
    connection->head->header_limit(kMaxHandshakeBytes);
    http::async_read(connection->ws.next_layer(), connection->head_buffer, *connection->head,
                     [this, connection](ErrorCode error, size_t) {
                       if (connection->gone) return;
                       if (error == http::error::header_limit) {
                         return Refuse(connection,
                                       HttpRefusal("431 Request Header Fields Too Large"));
                       }
                       if (error == http::error::end_of_stream || error == asio::error::eof ||
                           error == asio::error::operation_aborted) {
                         return Remove(connection->id);
                       }
                       if (error) return Refuse(connection, HttpRefusal("400 Bad Request"));
                       TakeUpgrade(connection);
                     });
  }

  void TakeUpgrade(const ConnectionPtr& connection) {
    const Request& request = connection->head->get();
    if (std::string refusal = CheckUpgrade(request, path); !refusal.empty()) {
      return Refuse(connection, std::move(refusal));
    }
    websocket::stream<tcp::socket>& ws = connection->ws;
    ws.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& response) { response.set(http::field::server, "korvel"); }));
    ws.read_message_max(limits.max_message_bytes);
    ws.auto_fragment(false);
    std::weak_ptr<Connection> weak = connection;
    ws.control_callback([weak](websocket::frame_type, beast::string_view) {
      if (const ConnectionPtr heard = weak.lock()) heard->heard_at = Clock::now();
    });
    ws.async_accept(request, [this, connection](ErrorCode error) {
      if (connection->gone) return;
      connection->head.reset();
      if (error) return Remove(connection->id);
      {
        const std::lock_guard lock(mutex);
        if (connection->drop) return Remove(connection->id);
        connection->is_open = true;
      }
      handler->OnOpen(connection->id);
      Read(connection);
    });
  }

  // An answer in HTTP, after which the connection is only read to its end.
  void Refuse(const ConnectionPtr& connection, std::string answer) {
    {
      const std::lock_guard lock(mutex);
      connection->refused = true;
      connection->closing = true;
      connection->closing_since = Clock::now();
    }
    connection->writing = std::move(answer);
    asio::async_write(connection->ws.next_layer(), asio::buffer(connection->writing),
                      [this, connection](ErrorCode error, size_t) {
                        if (connection->gone) return;
                        if (error) return Remove(connection->id);
                        ErrorCode ignored;
                        connection->ws.next_layer().shutdown(tcp::socket::shutdown_send, ignored);
                        Drain(connection);
                      });
  }

  void Drain(const ConnectionPtr& connection) {
    connection->ws.next_layer().async_read_some(asio::buffer(connection->drain),
                                                [this, connection](ErrorCode error, size_t) {
                                                  if (connection->gone) return;
                                                  if (error) return Remove(connection->id);
                                                  Drain(connection);
                                                });
  }

  // After the library's close, what the client still sends is read and dropped for a while: a
  // socket closed with unread bytes resets the connection, and the client would lose the close
  // frame that says why.
  void Linger(const ConnectionPtr& connection) {
    if (!beast::get_lowest_layer(connection->ws).is_open()) return Remove(connection->id);
    {
      const std::lock_guard lock(mutex);
      if (!connection->closing) connection->closing_since = Clock::now();
      connection->closing = true;
    }
    ErrorCode ignored;
    connection->ws.next_layer().shutdown(tcp::socket::shutdown_send, ignored);
    Drain(connection);
  }

  void Read(const ConnectionPtr& connection) {
    connection->ws.async_read_some(
        connection->message, kReadChunk, [this, connection](ErrorCode error, size_t) {
          if (connection->gone) return;
          connection->heard_at = Clock::now();
          // The library has answered a close, or failed the connection with its code.
          if (error) return Linger(connection);
          if (connection->ws.got_binary()) return Fail(*connection, kCloseUnacceptable);
          if (!Charge(*connection)) return Fail(*connection, kCloseTryAgainLater);
          if (!connection->ws.is_message_done()) return Read(connection);

          std::string text = beast::buffers_to_string(connection->message.data());
          connection->message.consume(connection->message.size());
          if (connection->message.capacity() > limits.small_message_bytes) {
            connection->message.shrink_to_fit();
          }
          Release(*connection);
          connection->heard_message = true;
          handler->OnMessage(connection->id, std::move(text));
          if (connection->gone) return;
          {
            const std::lock_guard lock(mutex);
            if (connection->closing || connection->drop) return;  // The close reads the rest.
          }
          Read(connection);
        });
  }

  // Whether the unfinished messages' share holds what this one has grown to.
  bool Charge(Connection& connection) {
    const size_t size = connection.message.size();
    const size_t beyond = size > limits.small_message_bytes ? size - limits.small_message_bytes : 0;
    if (unfinished - connection.charged + beyond > limits.max_unfinished_bytes) return false;
    unfinished = unfinished - connection.charged + beyond;
    connection.charged = beyond;
    return true;
  }

  void Release(Connection& connection) {
    unfinished -= connection.charged;
    connection.charged = 0;
  }

  void Fail(Connection& connection, CloseCode code) {
    Release(connection);
    connection.message.clear();
    connection.message.shrink_to_fit();
    const std::lock_guard lock(mutex);
    QueueClose(connection, code);
    Pump(Find(connection.id));
  }

  // Sends what is queued, one frame at a time, then the close if one is asked.
  void Flush(const ConnectionPtr& connection) {
    if (connection->gone) return;
    std::unique_lock lock(mutex);
    if (connection->drop) {
      lock.unlock();
      return Remove(connection->id);
    }
    if (connection->busy_writing || connection->refused || !connection->is_open) return;
    if (!connection->out.empty()) {
      connection->busy_writing = true;
      connection->writing = std::move(connection->out.front());
      connection->out.pop_front();
      lock.unlock();
      connection->ws.text(true);
      connection->ws.async_write(asio::buffer(connection->writing),
                                 [this, connection](ErrorCode error, size_t) {
                                   if (connection->gone) return;
                                   if (error) return Remove(connection->id);
                                   {
                                     const std::lock_guard lock(mutex);
                                     connection->unsent -= connection->writing.size();
                                     connection->busy_writing = false;
                                   }
                                   Flush(connection);
                                 });
    } else if (connection->closing && !connection->close_started) {
      connection->close_started = true;
      const CloseCode code = connection->close_code;
      lock.unlock();
      connection->ws.async_close(websocket::close_reason(static_cast<std::uint16_t>(code)),
                                 [this, connection](ErrorCode) {
                                   if (!connection->gone) Remove(connection->id);
                                 });
    }
  }

  void Tick() {
    ticker.expires_after(limits.tick);
    ticker.async_wait([this](ErrorCode error) {
      if (error) return;
      handler->OnTick();
      CheckTimes();
      Tick();
    });
  }

  void CheckTimes() {
    const Clock::time_point now = Clock::now();
    std::vector<ConnectionId> gone;
    {
      const std::lock_guard lock(mutex);
      for (const auto& [id, connection] : connections) {
        if (connection->closing) {
          if (now - connection->closing_since > kClosingGrace) gone.push_back(id);
        } else if (!connection->is_open) {
          if (now - connection->opened_at > limits.handshake_timeout) gone.push_back(id);
        } else if (!connection->heard_message &&
                   now - connection->opened_at > limits.first_message_timeout) {
          QueueClose(*connection, kClosePolicy);
          Pump(connection);
        } else if (now - connection->heard_at > limits.idle_timeout) {
          QueueClose(*connection, kCloseGoingAway);
          Pump(connection);
        }
      }
    }
    for (const ConnectionId id : gone) Remove(id);
  }

  void Remove(ConnectionId id) {
    ConnectionPtr connection;
    {
      const std::lock_guard lock(mutex);
      const auto found = connections.find(id);
      if (found == connections.end()) return;
      connection = found->second;
      connections.erase(found);
      if (connection->refused) --refusing;
    }
    connection->gone = true;
    Release(*connection);
    ErrorCode ignored;
    beast::get_lowest_layer(connection->ws).close(ignored);
    if (connection->is_open) handler->OnClose(id);
  }

  // Declared first, so that it goes last: the sockets and timers belong to it.
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer ticker{io};
  asio::steady_timer accept_retry{io};
  std::string path;
  WebSocketLimits limits;
  int port = 0;
  Handler* handler = nullptr;
  std::thread thread;
  size_t unfinished = 0;  // The server's thread alone touches it.

  std::mutex mutex;  // Guards the map and every connection's outgoing side.
  std::unordered_map<ConnectionId, ConnectionPtr> connections;
  int refusing = 0;
  ConnectionId next_id = 0;
};

WebSocketServer::WebSocketServer(int port, std::string path, WebSocketLimits limits)
    : impl_(std::make_unique<Impl>(port, std::move(path), limits)) {}

WebSocketServer::~WebSocketServer() = default;

int WebSocketServer::Port() const { return impl_->port; }

void WebSocketServer::Start(Handler& handler) { impl_->Start(handler); }

void WebSocketServer::Send(ConnectionId id, std::string_view text) {
  const std::lock_guard lock(impl_->mutex);
  const ConnectionPtr connection = impl_->Find(id);
  if (!connection || !connection->is_open || connection->closing || connection->drop) return;
  if (connection->unsent + text.size() > impl_->limits.max_unsent_bytes) {
    std::cerr << "stand-in: a room client reads too slowly and is cut off\n";
    connection->drop = true;
  } else {
    connection->out.emplace_back(text);
    connection->unsent += text.size();
  }
  impl_->Pump(connection);
}

void WebSocketServer::Close(ConnectionId id, CloseCode code) {
  const std::lock_guard lock(impl_->mutex);
  const ConnectionPtr connection = impl_->Find(id);
  if (!connection) return;
  impl_->QueueClose(*connection, code);
  impl_->Pump(connection);
}

void WebSocketServer::Drop(ConnectionId id) {
  const std::lock_guard lock(impl_->mutex);
  const ConnectionPtr connection = impl_->Find(id);
  if (!connection) return;
  connection->drop = true;
  impl_->Pump(connection);
}

}  // namespace korvel::standin
