#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace korvel::standin {

using TlsContext = std::shared_ptr<SSL_CTX>;
using SteadyTime = std::chrono::steady_clock::time_point;

// Throws std::runtime_error when the files are unusable.
TlsContext LoadTlsContext(const std::filesystem::path& cert_file,
                          const std::filesystem::path& key_file);

// An accepted socket, plain or TLS, which it closes when it goes. The library's own streams give no
// way to hang up on a client, to bound what a client may send, or to hold a reply back without
// holding a thread.
class Connection : public httplib::Stream {
 public:
  // Reads fail once the client has sent more than `read_limit` bytes.
  Connection(int socket, const TlsContext& tls, size_t read_limit);
  ~Connection() override;

  // Every read and write fails after it, however slowly the client trickles.
  void SetDeadline(SteadyTime deadline) { deadline_ = deadline; }
  void HangUp() const;

  // From here on, what is written waits in memory until Flush().
  void HoldBack() { holding_ = true; }
  bool IsHolding() const { return holding_; }
  // Sends what was held back. False when the client is gone.
  bool Flush();

  ssize_t read(char* data, size_t size) override;
  ssize_t write(const char* data, size_t size) override;
  socket_t socket() const override { return socket_; }

  // Reads and writes block, and no route asks who is calling.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}

 private:
  ssize_t Send(const char* data, size_t size);

  int socket_;
  std::unique_ptr<BIO, void (*)(BIO*)> stream_;
  size_t read_left_;
  SteadyTime deadline_ = SteadyTime::max();
  bool holding_ = false;
  std::string held_;
};

}  // namespace korvel::standin
