#pragma once

#include <optional>
#include <string>

#include "standin/http/router.h"
#include "standin/storage/database.h"

namespace korvel::standin {

// The path of a route under the account server's base.
std::string AccountRoute(const std::string& route);

struct Account {
  std::string id;
  std::string invitation_code;
  std::string email_address;
  std::string backup;
};

// The players' accounts, and which one each device plays on.
class Accounts {
 public:
  explicit Accounts(Database& database) : database_(database) {}

  // With a random invitation code when the wished one is empty or taken.
  Account Create(const std::string& wished_code);

  Account Get(const std::string& id);
  std::optional<Account> OnDevice(const std::string& device_id);
  std::optional<Account> WithInvitationCode(const std::string& code);
  std::optional<Account> WithEmail(const std::string& email_address);

  void PutOnDevice(const std::string& id, const std::string& device_id);
  void SetEmail(const std::string& id, const std::string& email_address);
  void SetBackup(const std::string& id, const std::string& backup);

 private:
  std::optional<Account> Find(const char* id_query, const std::string& key);

  Database& database_;
};

// What every reply about an account says.
Json UserInfo(const Account& account);

// The device that the request names, once its proof shows that the game sent it. Refuses a missing
// or wrong proof with 422.
std::string ProvenDeviceId(const Request& request, const std::string& proof_salt);

}  // namespace korvel::standin
