#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace korvel {

struct StoreCatalogResponseClass;

// Keeps the shop's catalogue at least as new as the servers require. DiscountManager owns one.
class StoreCatalogGate : public QObject {
 public:
  using Callback = std::function<void(bool up_to_date)>;

  // Puts the catalogue of an earlier run to use, so that the shop need not wait for the server.
  static void ApplyCachedCatalog();

  // Sets the catalogue's clock to the server's `timestamp`, and fetches a newer catalogue if need
  // be. Whoever comes while a fetch runs waits for that one.
  void CheckStoreVersion(int store_version, double timestamp, Callback callback = {});
  bool StoreCatalogUpdatePending() const;

 private:
  void EnsureStoreCatalogUpdated();
  void OnStoreCatalogReceived(const StoreCatalogResponseClass* reply);
  void FinishStoreCatalogUpdate(bool success);

  int required_store_version_ = 0;
  bool request_running_ = false;
  std::vector<Callback> callbacks_;
};

}  // namespace korvel
