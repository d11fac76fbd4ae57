#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <optional>

#include "standin/standin.h"

namespace korvel::standin {

using Json = nlohmann::ordered_json;

inline const std::string kBase = "/users/app/v2/";
inline const std::string kNoToken = "null";

struct Response {
  int status = 0;  // 0 when no whole reply came.
  Json json;
};

// A stand-in in a folder of its own, and the game's side of the protocol.
class StandInTest : public testing::Test {
 protected:
  static std::string Proof(const std::string& text) {
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
  }

  httplib::Client Client(const std::string& token = kNoToken) const {
    httplib::Client client(standin_->Origin());
    client.set_url_encode(false);
    client.set_default_headers(
        {{"Authorization", token}, {"ApplicationId", "app"}, {"Ver", "6.0"}});
    return client;
  }

  Response Get(const std::string& path, const std::string& token = kNoToken) const {
    return Read(Client(token).Get(path));
  }

  Response Post(const std::string& route, const Pairs& fields,
                const std::string& token = kNoToken) const {
    std::string form;
    for (const auto& [name, value] : fields) {
      form += name + "=" + QByteArray::fromStdString(value).toPercentEncoding().toStdString() + "&";
    }
    const std::string path = route.starts_with('/') ? route : kBase + route;
    return Read(Client(token).Post(path, form, "application/x-www-form-urlencoded"));
  }

  // What the game sends to show that it runs on the device.
  static Pairs Proven(const std::string& device) {
    return {{"device_id", device}, {"os_type", "0"}, {"hash", Proof(device + "0" + "proof salt")}};
  }

  Response Register(const std::string& route, const std::string& device, Pairs fields = {}) const {
    const Pairs proof = Proven(device);
    fields.insert(fields.end(), proof.begin(), proof.end());
    return Post(route + "?vas=0", fields);
  }

  Response LookUpBackup(const std::string& device) const {
    std::string query;
    for (const auto& [name, value] : Proven(device)) query += "&" + name + "=" + value;
    return Get(kBase + "accounts/backups?dm=desktop" + query);
  }

  Json NewPlayer(const std::string& device) const {
    return Register("app/init", device).json["ui"];
  }

  Response Start(const std::string& token) const {
    return Post("app/init?vas=0", {{"hash", "nil"}, {"device_id", "any"}, {"os_type", "0"}}, token);
  }

  Response SaveBackup(const std::string& token, const std::string& backup) const {
    return Post(
        "accounts/save-backup",
        {{"backup", backup}, {"method", "1"}, {"application_id", Proof(backup + "backup salt")}},
        token);
  }

  void Restart() { standin_.emplace(options_); }

  // The store's signature of a paid order, made here as the game's store makes it.
  static std::string StoreSignature(const std::string& order_id, const std::string& sku,
                                    const std::string& key = kStoreSigningKey) {
    return QMessageAuthenticationCode::hash(QByteArray::fromStdString(order_id + "\n" + sku),
                                            QByteArray::fromStdString(key),
                                            QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
  }

  static constexpr char kStoreSigningKey[] = "the store's signing key";

  QTemporaryDir folder_;
  Options options_ = [this] {
    Options options{folder_.filePath("data").toStdString(), "app", "nil", "proof salt",
                    "backup salt"};
    options.store_signing_key = kStoreSigningKey;
    return options;
  }();
  std::optional<StandIn> standin_{options_};

 private:
  static Response Read(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, Json::parse(result->body, nullptr, /*allow_exceptions=*/false)};
  }
};

}  // namespace korvel::standin
