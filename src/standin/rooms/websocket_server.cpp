#include "standin/rooms/websocket_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "standin/text.h"

namespace korvel::standin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr ConnectionId kListening = ~ConnectionId{0};
constexpr ConnectionId kWake = kListening - 1;
constexpr size_t kMaxHandshakeBytes = 8 << 10;
constexpr size_t kReadChunk = 64 << 10;
constexpr size_t kReadsPerTurn = 4;  // So that one busy client cannot starve the others.
constexpr std::chrono::seconds kClosingGrace(2);
constexpr char kAcceptGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

enum Opcode {
  kContinuation = 0x0,
  kText = 0x1,
  kBinary = 0x2,
  kCloseFrame = 0x8,
  kPing = 0x9,
  kPong = 0xA,
};

thread_local const WebSocketServer* serving = nullptr;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::generic_category().message(errno));
}

std::string AcceptKey(std::string_view key) {
  const std::string text = std::string(key) + kAcceptGuid;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
  unsigned char encoded[64] = {};
  const int length = EVP_EncodeBlock(encoded, digest, static_cast<int>(size));
  return {reinterpret_cast<char*>(encoded), static_cast<size_t>(length)};
}

bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int extra = 0;
    std::uint32_t point = 0;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if ((byte & 0xE0) == 0xC0) {
      extra = 1, point = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
      extra = 2, point = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
      extra = 3, point = byte & 0x07;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    constexpr std::uint32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (point < kShortest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string Frame(int opcode, std::string_view payload) {
  std::string frame;
  frame.reserve(payload.size() + 10);
  frame += static_cast<char>(0x80 | opcode);
  if (payload.size() < 126) {
    frame += static_cast<char>(payload.size());
  } else if (payload.size() <= 0xFFFF) {
    frame += static_cast<char>(126);
    for (int shift : {8, 0}) frame += static_cast<char>(payload.size() >> shift);
  } else {
    frame += static_cast<char>(127);
    for (int shift = 56; shift >= 0; shift -= 8)
      frame += static_cast<char>(payload.size() >> shift);
  }
  frame += payload;
  return frame;
}

// The value of a header, names in any case; nullopt when absent.
std::optional<std::string> HeaderValue(std::string_view head, std::string_view name) {
  size_t line_start = head.find("\r\n");
  while (line_start != std::string_view::npos && line_start + 2 < head.size()) {
    line_start += 2;
    const size_t line_end = head.find("\r\n", line_start);
    const std::string_view line = head.substr(line_start, line_end - line_start);
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && Lowered(line.substr(0, colon)) == Lowered(name)) {
      std::string_view value = line.substr(colon + 1);
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
      }
      while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
      return std::string(value);
    }
    line_start = line_end;
  }
  return std::nullopt;
}

bool HasToken(const std::string& list, std::string_view token) {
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

bool IsKey(const std::string& key) {
  constexpr std::string_view kBase64 =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  return key.size() == 24 && key.ends_with("==") &&
         key.find_first_not_of(kBase64) == key.size() - 2;
}

std::string HttpRefusal(std::string_view status, std::string_view extra_header = "") {
  return "HTTP/1.1 " + std::string(status) + "\r\n" + std::string(extra_header) +
         "Connection: close\r\nContent-Length: 0\r\n\r\n";
}

}  // namespace

struct WebSocketServer::Connection {
  ConnectionId id = 0;
  int fd = -1;
  Clock::time_point opened_at = Clock::now();
  Clock::time_point heard_at = opened_at;

  // The server's thread alone touches these.
  bool is_open = false;  // The handshake is done, and the handler knows.
  std::string in;
  int message_opcode = 0;  // Of the fragmented message being put together, or 0.
  std::string message;

  // Under mutex_.
  std::string out;
  size_t sent = 0;
  bool closing = false;  // Nothing more is queued; once out is sent, our side is shut.
  bool shut = false;
  bool drop = false;
  bool watching_out = false;
  Clock::time_point closing_since{};
};

WebSocketServer::WebSocketServer(int port, std::string path, WebSocketLimits limits)
    : path_(std::move(path)), limits_(limits) {
  listening_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listening_ < 0) Fail("cannot make a socket");
  const int yes = 1;
  setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listening_, SOMAXCONN) != 0) {
    const int error = errno;
    close(listening_);
    errno = error;
    Fail("cannot listen on port " + std::to_string(port));
  }
  socklen_t size = sizeof address;
  getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);

  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epoll_ < 0 || wake_ < 0) Fail("cannot watch sockets");
  for (const auto& [fd, id] : {std::pair{listening_, kListening}, std::pair{wake_, kWake}}) {
    epoll_event event{.events = EPOLLIN, .data = {.u64 = id}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
  }
}

WebSocketServer::~WebSocketServer() {
  running_ = false;
  Wake();
  if (thread_.joinable()) thread_.join();
  for (const auto& [id, connection] : connections_) close(connection->fd);
  for (int fd : {listening_, epoll_, wake_}) {
    if (fd >= 0) close(fd);
  }
}

void WebSocketServer::Start(Handler& handler) {
  handler_ = &handler;
  thread_ = std::thread([this] { Run(); });
}

void WebSocketServer::Send(ConnectionId id, std::string_view text) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = connections_.find(id);
    if (found == connections_.end() || !found->second->is_open) return;
    Queue(*found->second, kText, text);
  }
  Wake();
}

void WebSocketServer::Close(ConnectionId id, CloseCode code) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    QueueClose(*found->second, code);
  }
  Wake();
}

void WebSocketServer::Drop(ConnectionId id) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    found->second->drop = true;
    dirty_.insert(id);
  }
  Wake();
}

void WebSocketServer::Queue(Connection& connection, int opcode, std::string_view payload) {
  if (connection.closing || connection.drop) return;
  const size_t unsent = connection.out.size() - connection.sent;
  if (unsent + payload.size() > limits_.max_unsent_bytes) {
    std::cerr << "stand-in: a room client reads too slowly and is cut off\n";
    connection.drop = true;
  } else {
    connection.out += Frame(opcode, payload);
  }
  dirty_.insert(connection.id);
}

void WebSocketServer::QueueClose(Connection& connection, CloseCode code) {
  if (connection.closing || connection.drop) return;
  if (!connection.is_open) {
    connection.drop = true;
  } else {
    const char payload[] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    Queue(connection, kCloseFrame, std::string_view(payload, sizeof payload));
  }
  connection.closing = true;
  connection.closing_since = Clock::now();
  dirty_.insert(connection.id);
}

void WebSocketServer::Wake() {
  if (serving == this) return;  // It flushes before it waits again.
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
}

void WebSocketServer::Run() {
  serving = this;
  std::array<epoll_event, 64> events{};
  Clock::time_point next_tick = Clock::now() + limits_.tick;
  while (running_) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_tick - Clock::now());
    const int count = epoll_wait(epoll_, events.data(), events.size(),
                                 static_cast<int>(std::max<std::int64_t>(0, wait.count())));
    for (int i = 0; i < count; ++i) {
      const ConnectionId id = events[i].data.u64;
      if (id == kListening) {
        Accept();
      } else if (id == kWake) {
        std::uint64_t drained = 0;
        [[maybe_unused]] const auto read_bytes = read(wake_, &drained, sizeof drained);
      } else {
        Connection* connection = nullptr;
        {
          const std::lock_guard lock(mutex_);
          const auto found = connections_.find(id);
          if (found != connections_.end()) connection = found->second.get();
          if (connection && (events[i].events & EPOLLOUT)) dirty_.insert(id);
        }
        if (connection && (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR | EPOLLRDHUP))) {
          Read(*connection);
        }
      }
    }
    FlushDirty();
    if (Clock::now() >= next_tick) {
      handler_->OnTick();
      CheckTimes();
      FlushDirty();
      next_tick = Clock::now() + limits_.tick;
    }
  }
}

void WebSocketServer::Accept() {
  while (true) {
    const int fd = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        // Out of descriptors: stop asking until the next tick, or the loop would spin.
        epoll_ctl(epoll_, EPOLL_CTL_DEL, listening_, nullptr);
        accepting_ = false;
      }
      return;
    }
    const std::lock_guard lock(mutex_);
    if (std::ssize(connections_) >= limits_.max_connections) {
      close(fd);
      continue;
    }
    const int yes = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto connection = std::make_unique<Connection>();
    connection->id = next_id_++;
    connection->fd = fd;
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.u64 = connection->id}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
    connections_.emplace(connection->id, std::move(connection));
  }
}

void WebSocketServer::Read(Connection& connection) {
  char buffer[kReadChunk];
  for (size_t turn = 0; turn < kReadsPerTurn; ++turn) {
    const ssize_t count = recv(connection.fd, buffer, sizeof buffer, 0);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      return Remove(connection.id);
    }
    if (count < 0) return;
    connection.heard_at = Clock::now();
    bool closing = false;
    {
      const std::lock_guard lock(mutex_);
      closing = connection.closing || connection.drop;
    }
    if (closing) continue;  // What comes after our close is read only to find the end.
    connection.in.append(buffer, count);
    if (!connection.is_open) {
      TakeHandshake(connection);
    } else {
      TakeFrames(connection);
    }
  }
}

void WebSocketServer::TakeHandshake(Connection& connection) {
  const size_t end = connection.in.find("\r\n\r\n");
  const auto refuse = [&](std::string_view status, std::string_view extra_header = "") {
    const std::lock_guard lock(mutex_);
    connection.out = HttpRefusal(status, extra_header);
    connection.closing = true;
    connection.closing_since = Clock::now();
    dirty_.insert(connection.id);
  };
  if (end == std::string::npos ? connection.in.size() > kMaxHandshakeBytes
                               : end > kMaxHandshakeBytes) {
    return refuse("431 Request Header Fields Too Large");
  }
  if (end == std::string::npos) return;
  const std::string head = connection.in.substr(0, end + 2);
  connection.in.erase(0, end + 4);

  const std::string request_line = head.substr(0, head.find("\r\n"));
  const size_t first_space = request_line.find(' ');
  const size_t second_space = request_line.find(' ', first_space + 1);
  if (first_space == std::string::npos || second_space == std::string::npos ||
      request_line.substr(0, first_space) != "GET" ||
      request_line.substr(second_space + 1) != "HTTP/1.1") {
    return refuse("400 Bad Request");
  }
  std::string target = request_line.substr(first_space + 1, second_space - first_space - 1);
  target = target.substr(0, target.find('?'));
  if (target != path_) return refuse("404 Not Found");

  const auto upgrade = HeaderValue(head, "Upgrade");
  const auto connection_header = HeaderValue(head, "Connection");
  const auto key = HeaderValue(head, "Sec-WebSocket-Key");
  if (!upgrade || !HasToken(*upgrade, "websocket") || !connection_header ||
      !HasToken(*connection_header, "upgrade") || !key || !IsKey(*key)) {
    return refuse("400 Bad Request");
  }
  if (HeaderValue(head, "Sec-WebSocket-Version") != "13") {
    return refuse("426 Upgrade Required", "Sec-WebSocket-Version: 13\r\n");
  }

  {
    const std::lock_guard lock(mutex_);
    connection.out +=
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: " +
        AcceptKey(*key) + "\r\n\r\n";
    connection.is_open = true;
    dirty_.insert(connection.id);
  }
  handler_->OnOpen(connection.id);
  TakeFrames(connection);
}

void WebSocketServer::TakeFrames(Connection& connection) {
  const auto fail = [&](CloseCode code) {
    connection.in.clear();
    const std::lock_guard lock(mutex_);
    QueueClose(connection, code);
  };
  size_t at = 0;
  const std::string& in = connection.in;
  while (in.size() - at >= 2) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(in[at + i]); };
    const bool fin = byte(0) & 0x80;
    const int opcode = byte(0) & 0x0F;
    const bool masked = byte(1) & 0x80;
    std::uint64_t length = byte(1) & 0x7F;
    size_t header = 2;
    if (length == 126) {
      if (in.size() - at < 4) break;
      length = byte(2) << 8 | byte(3);
      header = 4;
    } else if (length == 127) {
      if (in.size() - at < 10) break;
      length = 0;
      for (size_t i = 2; i < 10; ++i) length = length << 8 | byte(i);
      header = 10;
    }
    if ((byte(0) & 0x70) != 0 || !masked) return fail(kCloseProtocolError);
    if ((opcode & 0x8) != 0 && (length > 125 || !fin)) return fail(kCloseProtocolError);
    if (length > limits_.max_message_bytes) return fail(kCloseTooBig);
    if (in.size() - at < header + 4 + length) break;

    const size_t mask_at = at + header;
    std::string payload = in.substr(mask_at + 4, length);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= in[mask_at + i % 4];
    at = mask_at + 4 + length;

    TakeFrame(connection, opcode, fin, std::move(payload));
    const std::lock_guard lock(mutex_);
    if (connection.closing || connection.drop || connection.in.empty()) {
      connection.in.clear();
      return;
    }
  }
  connection.in.erase(0, at);
}

void WebSocketServer::TakeFrame(Connection& connection, int opcode, bool fin, std::string payload) {
  const auto fail = [&](CloseCode code) {
    connection.in.clear();
    const std::lock_guard lock(mutex_);
    QueueClose(connection, code);
  };
  switch (opcode) {
    case kCloseFrame: {
      const std::lock_guard lock(mutex_);
      QueueClose(connection, kCloseNormal);
      return;
    }
    case kPing: {
      const std::lock_guard lock(mutex_);
      Queue(connection, kPong, payload);
      return;
    }
    case kPong:
      return;
    case kBinary:
      return fail(kCloseUnacceptable);
    case kText:
      if (connection.message_opcode != 0) return fail(kCloseProtocolError);
      if (!fin) {
        connection.message_opcode = kText;
        connection.message = std::move(payload);
        return;
      }
      break;
    case kContinuation:
      if (connection.message_opcode == 0) return fail(kCloseProtocolError);
      if (connection.message.size() + payload.size() > limits_.max_message_bytes) {
        return fail(kCloseTooBig);
      }
      connection.message += payload;
      if (!fin) return;
      payload = std::move(connection.message);
      connection.message.clear();
      connection.message_opcode = 0;
      break;
    default:
      return fail(kCloseProtocolError);
  }
  if (!IsUtf8(payload)) return fail(kCloseBadText);
  handler_->OnMessage(connection.id, std::move(payload));
}

void WebSocketServer::FlushDirty() {
  std::vector<ConnectionId> gone;
  {
    const std::lock_guard lock(mutex_);
    for (const ConnectionId id : dirty_) {
      const auto found = connections_.find(id);
      if (found == connections_.end()) continue;
      Connection& connection = *found->second;
      if (!connection.drop) Flush(connection);
      if (connection.drop) gone.push_back(id);
    }
    dirty_.clear();
  }
  for (const ConnectionId id : gone) Remove(id);
}

void WebSocketServer::Flush(Connection& connection) {
  while (connection.sent < connection.out.size()) {
    const ssize_t count = send(connection.fd, connection.out.data() + connection.sent,
                               connection.out.size() - connection.sent, MSG_NOSIGNAL);
    if (count > 0) {
      connection.sent += count;
    } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      connection.drop = true;
      return;
    }
  }
  if (connection.sent == connection.out.size()) {
    connection.out.clear();
    connection.sent = 0;
    if (connection.closing && !connection.shut) {
      shutdown(connection.fd, SHUT_WR);
      connection.shut = true;
    }
  } else if (connection.sent > kReadChunk && connection.sent * 2 > connection.out.size()) {
    connection.out.erase(0, connection.sent);
    connection.sent = 0;
  }
  Watch(connection, !connection.out.empty());
}

void WebSocketServer::Watch(Connection& connection, bool writable) {
  if (connection.watching_out == writable) return;
  connection.watching_out = writable;
  epoll_event event{.events = EPOLLIN | EPOLLRDHUP | (writable ? EPOLLOUT : 0u),
                    .data = {.u64 = connection.id}};
  epoll_ctl(epoll_, EPOLL_CTL_MOD, connection.fd, &event);
}

void WebSocketServer::CheckTimes() {
  if (!accepting_) {
    epoll_event event{.events = EPOLLIN, .data = {.u64 = kListening}};
    accepting_ = epoll_ctl(epoll_, EPOLL_CTL_ADD, listening_, &event) == 0;
  }
  const Clock::time_point now = Clock::now();
  std::vector<ConnectionId> gone;
  {
    const std::lock_guard lock(mutex_);
    for (const auto& [id, connection] : connections_) {
      if (connection->closing) {
        if (now - connection->closing_since > kClosingGrace) gone.push_back(id);
      } else if (!connection->is_open) {
        if (now - connection->opened_at > limits_.handshake_timeout) gone.push_back(id);
      } else if (now - connection->heard_at > limits_.idle_timeout) {
        QueueClose(*connection, kCloseGoingAway);
      }
    }
  }
  for (const ConnectionId id : gone) Remove(id);
}

void WebSocketServer::Remove(ConnectionId id) {
  std::unique_ptr<Connection> connection;
  {
    const std::lock_guard lock(mutex_);
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    connection = std::move(found->second);
    connections_.erase(found);
    dirty_.erase(id);
  }
  epoll_ctl(epoll_, EPOLL_CTL_DEL, connection->fd, nullptr);
  close(connection->fd);
  if (connection->is_open) handler_->OnClose(id);
}

}  // namespace korvel::standin
