#include "standin/http/connection.h"

#include <stdexcept>

namespace korvel::standin {
namespace {

// How long a client may stay silent, or leave a reply unread, within its deadline.
constexpr std::chrono::seconds kSilence(5);

void LimitSilence(int socket) {
  const timeval silence{.tv_sec = kSilence.count(), .tv_usec = 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &silence, sizeof silence);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &silence, sizeof silence);
}

bool IsPast(SteadyTime deadline) { return std::chrono::steady_clock::now() > deadline; }

}  // namespace

TlsContext LoadTlsContext(const std::filesystem::path& cert_file,
                          const std::filesystem::path& key_file) {
  TlsContext tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (!tls || SSL_CTX_use_certificate_chain_file(tls.get(), cert_file.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(tls.get(), key_file.c_str(), SSL_FILETYPE_PEM) != 1) {
    ERR_clear_error();
    throw std::runtime_error("cannot use the certificate " + cert_file.string() + " with the key " +
                             key_file.string());
  }
  return tls;
}

Connection::Connection(int socket, const TlsContext& tls, size_t read_limit)
    : socket_(socket),
      stream_(BIO_new_socket(socket, BIO_NOCLOSE), BIO_free_all),
      read_left_(read_limit) {
  LimitSilence(socket);
  // The handshake happens inside the first read.
  if (tls) stream_.reset(BIO_push(BIO_new_ssl(tls.get(), /*client=*/0), stream_.release()));
}

Connection::~Connection() {
  stream_.reset();
  close(socket_);
}

void Connection::HangUp() const { shutdown(socket_, SHUT_RDWR); }

bool Connection::Flush() {
  holding_ = false;
  for (size_t sent = 0; sent < held_.size();) {
    const ssize_t written = Send(held_.data() + sent, held_.size() - sent);
    if (written <= 0) return false;
    sent += written;
  }
  held_.clear();
  return true;
}

ssize_t Connection::read(char* data, size_t size) {
  if (read_left_ == 0 || IsPast(deadline_)) return -1;
  const int received = BIO_read(stream_.get(), data, static_cast<int>(std::min(size, read_left_)));
  if (received > 0) read_left_ -= received;
  return received;
}

ssize_t Connection::write(const char* data, size_t size) {
  if (!holding_) return Send(data, size);
  held_.append(data, size);
  return static_cast<ssize_t>(size);
}

ssize_t Connection::Send(const char* data, size_t size) {
  if (IsPast(deadline_)) return -1;
  const int written = BIO_write(stream_.get(), data, static_cast<int>(size));
  return written > 0 || size == 0 ? written : -1;
}

}  // namespace korvel::standin
