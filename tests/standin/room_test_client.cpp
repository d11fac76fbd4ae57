/*
 * Speaks the client half of WebSocket by hand over a TCP socket, so that a test decides what bytes
 * go out. Received bytes gather in in_, from which Handshake() takes the response head and
 * TakeFrames() cuts whole frames. Text frames become parsed JSON in messages_, and the waiting
 * calls hand them out in order of arrival. Each wait polls against a deadline fixed at its start,
 * so unrelated traffic does not prolong it. Once ended_ is set nothing more is read, but messages
 * already queued can still be popped.
 */
#include "standin/room_test_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace korvel::standin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kMask[] = {0x12, 0x34, 0x56, 0x78};

// Clamped at zero because poll() takes a negative timeout to mean waiting without end; with zero
// it only looks at what is ready now.
int Remaining(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

}  // namespace

// The host must be a numeric IPv4 address, as inet_pton() resolves no names. After a failed
// connect the object is still usable: sends do nothing, and waits return at once without a
// message.
RoomTestClient::RoomTestClient(const std::string& address, int receive_buffer) {
  const size_t colon = address.rfind(':');
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.substr(colon + 1))));
  inet_pton(AF_INET, address.substr(0, colon).c_str(), &target.sin_addr);
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Set before connect(), because the size has to be known when TCP settles its window. Zero
  // leaves the system's default.
  if (receive_buffer > 0) {
    setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
  }
  if (connect(fd_, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
    close(fd_);
    fd_ = -1;
    ended_ = true;
    return;
  }
  const int yes = 1;
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

RoomTestClient::~RoomTestClient() {
  if (fd_ >= 0) close(fd_);
}

// The source's fd_ becomes -1, so its destructor does not close the socket that the new object now
// owns.
RoomTestClient::RoomTestClient(RoomTestClient&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      ended_(other.ended_),
      close_code_(other.close_code_),
      in_(std::move(other.in_)),
      messages_(std::move(other.messages_)) {}

std::string RoomTestClient::Upgrade(std::string_view path) {
  return Handshake(
      "GET " + std::string(path) +
      " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
}

// Gives an empty string when no whole head came in time or the connection ended first.
std::string RoomTestClient::Handshake(std::string_view request) {
  SendRaw(request);
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (in_.find("\r\n\r\n") == std::string::npos && !ended_) {
    pollfd wait{fd_, POLLIN, 0};
    if (poll(&wait, 1, Remaining(deadline)) <= 0) break;
    char buffer[4096];
    const ssize_t count = recv(fd_, buffer, sizeof buffer, 0);
    if (count <= 0) ended_ = true;
    if (count > 0) in_.append(buffer, count);
  }
  const size_t end = in_.find("\r\n\r\n");
  if (end == std::string::npos) return "";
  const std::string head = in_.substr(0, end);
  // What follows the blank line stays in in_: the server's first frame can arrive in the same read
  // as the head, and TakeFrames() needs in_ to begin at a frame.
  in_.erase(0, end + 4);
  // The key of RFC 6455's own example, and the answer it gives for it.
  if (head.starts_with("HTTP/1.1 101") &&
      head.find("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=") == std::string::npos) {
    // Returned in place of the status line, so that a caller's comparison with the 101 line fails
    // and shows the head.
    return "wrong accept key: " + head;
  }
  return head.substr(0, head.find("\r\n"));
}

void RoomTestClient::SendFrame(int opcode, std::string_view payload, bool fin, bool masked) {
  std::string frame;
  frame += static_cast<char>((fin ? 0x80 : 0) | opcode);
  const char mask_bit = masked ? static_cast<char>(0x80) : 0;
  // Up to 125 the length fits the second byte; there 126 announces two length bytes and 127 eight,
  // the highest first. A payload of 1000 bytes goes out as 126 with the mask bit, then 0x03 0xE8.
  if (payload.size() < 126) {
    frame += static_cast<char>(mask_bit | payload.size());
  } else if (payload.size() <= 0xFFFF) {
    frame += static_cast<char>(mask_bit | 126);
    for (int shift : {8, 0}) frame += static_cast<char>(payload.size() >> shift);
  } else {
    frame += static_cast<char>(mask_bit | 127);
    for (int shift = 56; shift >= 0; shift -= 8)
      frame += static_cast<char>(payload.size() >> shift);
  }
  if (masked) frame.append(kMask, sizeof kMask);
  for (size_t i = 0; i < payload.size(); ++i) {
    frame += masked ? static_cast<char>(payload[i] ^ kMask[i % 4]) : payload[i];
  }
  SendRaw(frame);
}

// send() may take only a part, so the loop drops what was taken and goes on. MSG_NOSIGNAL makes a
// broken connection an error here instead of a SIGPIPE that would end the test process.
void RoomTestClient::SendRaw(std::string_view bytes) {
  while (!bytes.empty() && fd_ >= 0) {
    const ssize_t count = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // The server has hung up; what it said before, a close frame among it, is still to be read.
    if (count <= 0) {
      hung_up_ = true;
      return;
    }
    bytes.remove_prefix(count);
  }
}

// Does not block: it reads until the socket is empty. Frames are cut even after the end was found,
// so that messages and a close code sent just before the hang-up are kept.
bool RoomTestClient::ReadAvailable() {
  while (!ended_) {
    char buffer[64 << 10];
    const ssize_t count = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (count <= 0) {
      ended_ = true;
      break;
    }
    in_.append(buffer, count);
  }
  return TakeFrames();
}

// Nothing is erased until a frame's header and payload are both there, so a partial frame waits in
// in_ for the next read. Frames are taken as unmasked, as a server must send them, and each text
// frame as one message.
bool RoomTestClient::TakeFrames() {
  while (in_.size() >= 2) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(in_[i]); };
    const int opcode = byte(0) & 0x0F;
    std::uint64_t length = byte(1) & 0x7F;
    size_t header = 2;
    if (length == 126) {
      if (in_.size() < 4) break;
      length = byte(2) << 8 | byte(3);
      header = 4;
    } else if (length == 127) {
      if (in_.size() < 10) break;
      length = 0;
      for (size_t i = 2; i < 10; ++i) length = length << 8 | byte(i);
      header = 10;
    }
    if (in_.size() < header + length) break;
    const std::string payload = in_.substr(header, length);
    in_.erase(0, header + length);
    if (opcode == 0x1) {
      // Without exceptions, text that is not JSON becomes a discarded value, which is still queued
      // for the test to see.
      messages_.push_back(Json::parse(payload, nullptr, false));
    } else if (opcode == 0x8) {
      // The code is the first two payload bytes, the higher first: 0x03 0xF0 is 1008. A close
      // frame without a code gives 0, while -1 stays for no close frame at all.
      close_code_ = payload.size() >= 2 ? static_cast<unsigned char>(payload[0]) << 8 |
                                              static_cast<unsigned char>(payload[1])
                                        : 0;
    } else if (opcode == 0x9) {
      // The answer repeats the ping's payload. It is sent while reading, so a client that nobody
      // reads answers no pings.
      SendFrame(0xA, payload);
    }
  }
  return !ended_;
}

std::optional<RoomTestClient::Json> RoomTestClient::Pop() {
  if (messages_.empty()) return std::nullopt;
  Json message = std::move(messages_.front());
  messages_.pop_front();
  return message;
}

std::optional<RoomTestClient::Json> RoomTestClient::Next(std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  // A loop, since one wake-up may bring only a ping or a part of a frame.
  while (messages_.empty() && !ended_) {
    pollfd wait{fd_, POLLIN, 0};
    if (poll(&wait, 1, Remaining(deadline)) <= 0) break;
    ReadAvailable();
  }
  return Pop();
}

// Messages skipped on the way are dropped and cannot be awaited later. A code of 0 accepts any
// code, and the deadline covers all the skipping together.
std::optional<RoomTestClient::Json> RoomTestClient::Await(std::string_view op, int code,
                                                          std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  while (Clock::now() < deadline) {
    std::optional<Json> message =
        Next(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
    if (!message) return std::nullopt;
    if ((*message)["op"] == op && (code == 0 || (*message)["code"] == code)) return message;
  }
  return std::nullopt;
}

std::optional<RoomTestClient::Json> RoomTestClient::AwaitEvent(int code,
                                                               std::chrono::milliseconds patience) {
  const std::optional<Json> event = Await("event", code, patience);
  if (!event) return std::nullopt;
  return Json::parse((*event)["content"].get<std::string>(), nullptr, false);
}

int RoomTestClient::AwaitClose(std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  // Waits for the socket to end, not just for the close frame; messages that come meanwhile are
  // queued.
  while (!ended_) {
    pollfd wait{fd_, POLLIN, 0};
    if (poll(&wait, 1, Remaining(deadline)) <= 0) return -1;
    ReadAvailable();
  }
  return close_code_ < 0 ? 0 : close_code_;
}

RoomTestClient::Json RoomTestClient::Raise(int code, const Json& content) {
  Json message = {{"op", "raise"}, {"code", code}};
  // Content travels as a string: an object {"a":1} is sent as the text of that object, a string
  // goes as it is, and null leaves the field out.
  if (!content.is_null()) message["content"] = content.is_string() ? content : Json(content.dump());
  return message;
}

RoomTestClient::Json RoomTestClient::Envelope(const std::string& room_id, int code,
                                              const Json& data) {
  return {
      {"EventCode", code}, {"EventId", ""}, {"RoomId", room_id}, {"Data", data}, {"EventState", 0}};
}

}  // namespace korvel::standin
