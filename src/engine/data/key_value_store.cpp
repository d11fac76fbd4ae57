/*
 * Gathers changes in memory and hands them to the file as one batch, at once or when the outermost
 * transaction ends. Reads ask the pending changes first and the file only when those say nothing
 * about the key. A refused batch stays pending, and later changes join it.
 */
#include "engine/data/key_value_store.h"

namespace korvel {
namespace {

template <class T>
std::optional<T> As(const PrefsFile::Entry& entry) {
  const T* held = std::get_if<T>(&entry);
  return held ? std::optional(*held) : std::nullopt;
}

}  // namespace

KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store_(store) {
  ++store_.open_transactions_;
}

KeyValueStore::Transaction::~Transaction() {
  --store_.open_transactions_;
  store_.Save();
}

bool KeyValueStore::Has(const QString& key) const {
  const auto unsaved = FindUnsaved(key);
  return unsaved ? !As<PrefsFile::Removed>(*unsaved) : file_.Has(key);
}

std::optional<QString> KeyValueStore::GetText(const QString& key) const {
  const auto unsaved = FindUnsaved(key);
  return unsaved ? As<QString>(*unsaved) : file_.GetText(key);
}

std::optional<int> KeyValueStore::GetInt(const QString& key) const {
  const auto unsaved = FindUnsaved(key);
  // A pending text under this key gives nothing, even if the file still holds a number there.
  return unsaved ? As<int>(*unsaved) : file_.GetInt(key);
}

void KeyValueStore::Clear() {
  // Earlier pending entries are dropped, as the clear would wipe them; those added later apply on
  // top of it.
  unsaved_ = {.clear_first = true};
  Save();
}

std::optional<PrefsFile::Entry> KeyValueStore::FindUnsaved(const QString& key) const {
  const auto found = unsaved_.entries.find(key);
  if (found != unsaved_.entries.end()) return found->second;
  if (unsaved_.clear_first) return PrefsFile::Removed();
  return std::nullopt;
}

void KeyValueStore::Change(const QString& key, PrefsFile::Entry entry) {
  unsaved_.entries[key] = std::move(entry);
  Save();
}

void KeyValueStore::Save() {
  if (open_transactions_ > 0 || unsaved_.IsEmpty()) return;
  behind_ = !file_.Write(unsaved_);
  if (!behind_) unsaved_ = {};
}

}  // namespace korvel
