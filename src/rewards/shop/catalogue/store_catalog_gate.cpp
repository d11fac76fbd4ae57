/*
 * Compares the store version the servers ask for with the one in use, and fetches a catalogue when
 * the phone's is older. A version check first applies the catalogue in use with the new time, then
 * either answers at once or queues its callback behind a single request. A valid reply is saved
 * and applied; a failed one changes nothing. Both end by giving the whole queue the same answer.
 */
#include "rewards/shop/catalogue/store_catalog_gate.h"

#include <QDebug>

#include "core/requests/network_config.h"
#include "core/requests/new_server_access.h"
#include "rewards/shop/catalogue/catalog_validation.h"
#include "rewards/shop/discount_manager.h"
#include "rewards/shop/store_catalog_repository.h"

namespace korvel {
namespace {

constexpr int kTimeOut = 15;

int VersionInUse() { return StoreCatalogRepository::catalog().StoreVersion; }

void ApplyStoreCatalog(const StoreCatalogClass& catalog, double now_unix_timestamp) {
  const ServerTime clock(now_unix_timestamp);
  // The repository goes first, because DiscountManager reads the discount's end from the catalogue
  // in use there.
  StoreCatalogRepository::ApplyServer(catalog, clock);
  DiscountManager::ApplyServer(catalog, clock);
}

}  // namespace

void StoreCatalogGate::ApplyCachedCatalog() {
  const auto cached = StoreCatalogRepository::LoadCache();
  if (!cached) return;
  if (!IsValidStoreCatalog(*cached)) {
    qInfo() << "The shop's saved catalogue is damaged: the built-in one stands in for it";
    return;
  }
  // No server time is at hand here, so the countdowns are left to CheckStoreVersion, which brings
  // one.
  StoreCatalogRepository::Apply(*cached);
}

bool StoreCatalogGate::StoreCatalogUpdatePending() const {
  return VersionInUse() < required_store_version_;
}

void StoreCatalogGate::CheckStoreVersion(int store_version, double timestamp, Callback callback) {
  if (!callback) callback = [](bool) {};
  if (store_version < 0 || !IsValidTimestamp(timestamp)) {
    callback(false);
    return;
  }
  // The requirement only grows: after a 7, a check that brings 5 still leaves 7 required.
  required_store_version_ = std::max(required_store_version_, store_version);
  ApplyStoreCatalog(StoreCatalogRepository::catalog(), timestamp);
  if (!StoreCatalogUpdatePending() && !request_running_) {
    callback(true);
    return;
  }
  callbacks_.push_back(std::move(callback));
  EnsureStoreCatalogUpdated();
}

void StoreCatalogGate::EnsureStoreCatalogUpdated() {
  if (std::exchange(request_running_, true)) return;
  const auto on_reply = [this](const ServerReply<StoreCatalogResponseClass>& reply) {
    OnStoreCatalogReceived(reply.Ok() ? &*reply.result : nullptr);
  };
  NewServerAccess::Instance->GetRequest<StoreCatalogResponseClass>(
      NewNetworkConfig::IAPCacheUrl(), kTimeOut, Weak(this, on_reply), /*show_loading=*/false);
}

void StoreCatalogGate::OnStoreCatalogReceived(const StoreCatalogResponseClass* reply) {
  const bool valid = reply && IsValidStoreCatalog(*reply, required_store_version_, VersionInUse());
  if (valid) {
    const StoreCatalogClass catalog(*reply);
    StoreCatalogRepository::SaveCache(catalog);
    ApplyStoreCatalog(catalog, reply->Timestamp);
  }
  FinishStoreCatalogUpdate(valid);
}

void StoreCatalogGate::FinishStoreCatalogUpdate(bool success) {
  // The flag is cleared and the queue emptied before any callback runs, so a callback may call
  // CheckStoreVersion again and start a new request without touching the list being walked.
  request_running_ = false;
  for (const Callback& callback : std::exchange(callbacks_, {})) callback(success);
}

}  // namespace korvel
