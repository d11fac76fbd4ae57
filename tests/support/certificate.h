#pragma once

#include <openssl/pem.h>
#include <openssl/x509.h>

#include "standin/standin.h"

namespace korvel {

// Makes a stand-in with these options speak https on loopback, with a certificate nobody trusts.
inline void UseSelfSignedCertificate(standin::Options& options) {
  std::filesystem::create_directories(options.data_dir);
  options.tls_cert_file = options.tls_key_file = options.data_dir / "tls.pem";
  const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                      EVP_PKEY_free);
  const std::shared_ptr<X509> cert(X509_new(), X509_free);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
  // Valid from an hour ago to an hour ahead, so a new one is made for each use.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), key.get());
  // Signing comes after every field is set, since the signature covers them. Ed25519 takes no
  // separate digest, hence the null.
  X509_sign(cert.get(), key.get(), nullptr);
  const std::shared_ptr<BIO> pem(BIO_new_file(options.tls_cert_file.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(pem.get(), cert.get());
  PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

}  // namespace korvel
