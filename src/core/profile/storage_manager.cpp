/*
 * Keeps named values in the runtime's key-value store as plain text, integers, base64 or ABC
 * cipher text. The writers that transform a value do so first and then go through Save. Their
 * readers fetch the stored text, undo the transform and fall back to the caller's default. Nothing
 * is cached here, so a read asks the store itself.
 */
#include "core/profile/storage_manager.h"

#include <QDebug>

#include "core/analytics/analytics_manager.h"
#include "core/profile/abc.h"
#include "engine/core/runtime.h"
#include "engine/data/crypto.h"

namespace korvel {
namespace {

constexpr int kBadJsonReportId = 4;

KeyValueStore& Store() { return Runtime::Get().Store(); }

}  // namespace

StorageManager::Transaction::Transaction() : KeyValueStore::Transaction(Store()) {}

bool StorageManager::HasKey(const QString& key) { return Store().Has(key); }

bool StorageManager::IsBehind() { return Store().IsBehind(); }

void StorageManager::Delete(const QString& key) { Store().Remove(key); }

QString StorageManager::Load(const QString& key, const QString& def_value) {
  return Store().GetText(key).value_or(def_value);
}

int StorageManager::Load(const QString& key, int def_value) {
  return Store().GetInt(key).value_or(def_value);
}

void StorageManager::Save(const QString& key, const QString& value) { Store().Set(key, value); }

void StorageManager::Save(const QString& key, int value) { Store().Set(key, value); }

void StorageManager::Encode(const QString& key, const QString& value) {
  Save(key, ToBase64(value));
}

QString StorageManager::Decode(const QString& key, const QString& def_value) {
  const std::optional<QString> stored = Store().GetText(key);
  // The default stands in both for a missing key and for stored text that is not base64.
  return stored ? Decode(*stored).value_or(def_value) : def_value;
}

std::optional<QString> StorageManager::Decode(const QString& value) {
  const std::optional<QByteArray> bytes = FromBase64(value);
  if (!bytes) return std::nullopt;
  // The size is passed so that a zero byte inside the data does not end the text early.
  return QString::fromUtf8(bytes->constData(), bytes->size());
}

std::optional<int> StorageManager::DecodeInt(const QString& key) {
  bool ok = false;
  // Without a default of its own, a missing key or broken base64 becomes empty text, which toInt
  // refuses just as it refuses "12a". All three give nullopt, while a stored "0" gives 0.
  const int number = Decode(key, {}).toInt(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

void StorageManager::En(const QString& key, const QString& value, const QString& password) {
  if (const std::optional<QString> cipher = ABC::En(value, password)) {
    // Reached only with a finished cipher text, so a failure leaves the key's earlier value as it
    // was.
    Save(key, *cipher);
  } else {
    qCritical().noquote() << "Saving failed: cannot encipher" << key;
  }
}

QString StorageManager::De(const QString& key, const QString& def_value, const QString& password) {
  const std::optional<QString> stored = Store().GetText(key);
  return stored ? ABC::De(*stored, password).value_or(def_value) : def_value;
}

void StorageManager::ReportBadJson(const QString& type, const QString& value) {
  AnalyticsManager::NewReport("FromJson_catch", kBadJsonReportId, {"typ", "val"}, {type, value});
}

}  // namespace korvel
