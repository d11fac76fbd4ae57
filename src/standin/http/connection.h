#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>

namespace korvel::standin {

using TlsContext = std::shared_ptr<SSL_CTX>;

// Throws std::runtime_error when the files are unusable.
TlsContext LoadTlsContext(const std::filesystem::path& cert_file,
                          const std::filesystem::path& key_file);

// An accepted socket, plain or TLS, which stays the caller's to close. The library's own streams
// give no way to hang up on a client, and faults and a prompt stop both need one.
class Connection : public httplib::Stream {
 public:
  Connection(int socket, const TlsContext& tls);

  void HangUp() const;

  ssize_t read(char* data, size_t size) override;
  ssize_t write(const char* data, size_t size) override;
  socket_t socket() const override { return socket_; }

  // Reads and writes block, and no route asks who is calling.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}

 private:
  int socket_;
  std::unique_ptr<BIO, void (*)(BIO*)> stream_;
};

}  // namespace korvel::standin
