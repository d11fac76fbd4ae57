#include "standin/http/connection.h"

#include <stdexcept>

namespace korvel::standin {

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

Connection::Connection(int socket, const TlsContext& tls)
    : socket_(socket), stream_(BIO_new_socket(socket, BIO_NOCLOSE), BIO_free_all) {
  // The handshake happens inside the first read.
  if (tls) stream_.reset(BIO_push(BIO_new_ssl(tls.get(), /*client=*/0), stream_.release()));
}

void Connection::HangUp() const { shutdown(socket_, SHUT_RDWR); }

ssize_t Connection::read(char* data, size_t size) {
  return BIO_read(stream_.get(), data, static_cast<int>(size));
}

ssize_t Connection::write(const char* data, size_t size) {
  const int written = BIO_write(stream_.get(), data, static_cast<int>(size));
  return written > 0 || size == 0 ? written : -1;
}

}  // namespace korvel::standin
