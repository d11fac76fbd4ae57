#pragma once

#include <chrono>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace korvel::standin {

// The game's side of the room service, over a plain socket: what a test sends goes out as given,
// malformed or not.
class RoomTestClient {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr std::chrono::milliseconds kPatience{5000};

  // Connects to "127.0.0.1:PORT"; Upgrade() must follow. A receive buffer of that many bytes keeps
  // the server from sending much ahead of what the test reads.
  explicit RoomTestClient(const std::string& address, int receive_buffer = 0);
  ~RoomTestClient();
  RoomTestClient(RoomTestClient&& other) noexcept;
  RoomTestClient& operator=(RoomTestClient&&) = delete;

  // The status line of the server's answer, such as "HTTP/1.1 101 Switching Protocols".
  std::string Upgrade(std::string_view path = "/rooms");
  std::string Handshake(std::string_view request);

  void Send(const Json& message) { SendFrame(0x1, message.dump()); }
  void SendFrame(int opcode, std::string_view payload, bool fin = true, bool masked = true);
  void SendRaw(std::string_view bytes);

  // The next message of the server, answering its pings; nullopt when none comes in time or the
  // connection ended.
  std::optional<Json> Next(std::chrono::milliseconds patience = kPatience);
  // The next message with that op (and, for an event, that code), skipping the others.
  std::optional<Json> Await(std::string_view op, int code = 0,
                            std::chrono::milliseconds patience = kPatience);
  // The content of the next event of that code, parsed.
  std::optional<Json> AwaitEvent(int code, std::chrono::milliseconds patience = kPatience);
  // Until the server closes. Its close code, or 0 when it hung up without one, or -1 if it did not.
  int AwaitClose(std::chrono::milliseconds patience = kPatience);

  // For a loop that waits on many clients: reads what is there; false once the connection ended.
  bool ReadAvailable();
  std::optional<Json> Pop();
  int Socket() const { return fd_; }
  // Until the server hangs up, as far as reading or sending has found.
  bool IsOpen() const { return fd_ >= 0 && !ended_ && !hung_up_; }

  // A room-service message for the game's event: {"op":"raise",...}.
  static Json Raise(int code, const Json& content = nullptr);
  static Json Envelope(const std::string& room_id, int code, const Json& data);

 private:
  bool TakeFrames();

  int fd_ = -1;
  bool ended_ = false;
  bool hung_up_ = false;  // A send found the connection gone.
  int close_code_ = -1;
  std::string in_;
  std::deque<Json> messages_;
};

}  // namespace korvel::standin
