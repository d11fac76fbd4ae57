/*
 * Stores accounts in one table and the account of each device in another. Lookups by device, code
 * or e-mail address first find an account id, then read the whole account through Get, so they
 * return the same fields. The free functions build the common reply and check a device's proof.
 */
#include "standin/account/accounts.h"

#include "standin/text.h"

namespace korvel::standin {
namespace {

constexpr int kIdLength = 24;
// Six characters from an alphabet of 31 give about 887 million codes, so Create seldom has to draw
// twice.
constexpr int kCodeLength = 6;
// Players copy a code by eye, so nothing that looks alike; and the game sends it in lower case.
constexpr std::string_view kCodeAlphabet = "abcdefghjkmnpqrstuvwxyz23456789";

}  // namespace

std::string AccountRoute(const std::string& route) { return "/users/app/v2/" + route; }

Account Accounts::Create(const std::string& wished_code) {
  // Codes are stored in lower case: a wish for ABC becomes abc. WithInvitationCode does not lower
  // its argument, so callers have to pass it in that form.
  std::string code = Lowered(wished_code);
  while (code.empty() || WithInvitationCode(code)) code = RandomText(kCodeLength, kCodeAlphabet);
  const std::string id = RandomHex(kIdLength);
  database_.Run("INSERT INTO accounts(id, invitation_code) VALUES(?, ?)", {id, code});
  return Get(id);
}

Account Accounts::Get(const std::string& id) {
  // The id has to exist: value() throws on a missing row. Callers with an uncertain key use the
  // lookups that return an optional.
  const Row row =
      database_
          .First("SELECT invitation_code, email_address, backup FROM accounts WHERE id = ?", {id})
          .value();
  return {id, row.Text(0), row.Text(1), row.Text(2)};
}

std::optional<Account> Accounts::OnDevice(const std::string& device_id) {
  return Find("SELECT account FROM devices WHERE id = ?", device_id);
}

std::optional<Account> Accounts::WithInvitationCode(const std::string& code) {
  return Find("SELECT id FROM accounts WHERE invitation_code = ?", code);
}

std::optional<Account> Accounts::WithEmail(const std::string& email_address) {
  return Find("SELECT id FROM accounts WHERE email_address = ?", email_address);
}

void Accounts::PutOnDevice(const std::string& id, const std::string& device_id) {
  // REPLACE moves a known device to the new account instead of adding a second row. One account
  // can be on several devices.
  database_.Run("REPLACE INTO devices(id, account) VALUES(?, ?)", {device_id, id});
}

void Accounts::SetEmail(const std::string& id, const std::string& email_address) {
  // An unknown id matches no row, so nothing changes and no error is raised; the same holds for
  // SetBackup.
  database_.Run("UPDATE accounts SET email_address = ? WHERE id = ?", {email_address, id});
}

void Accounts::SetBackup(const std::string& id, const std::string& backup) {
  database_.Run("UPDATE accounts SET backup = ? WHERE id = ?", {backup, id});
}

// The query has to take one parameter and select an account id as its first column.
std::optional<Account> Accounts::Find(const char* id_query, const std::string& key) {
  const std::optional<Row> row = database_.First(id_query, {key});
  if (!row) return std::nullopt;
  return Get(row->Text(0));
}

Json UserInfo(const Account& account) {
  // The backup is left out; Backups::HandOver adds it, with a token, to this common part.
  return {{"_id", account.id},
          {"invitation_code", account.invitation_code},
          {"email_address", account.email_address},
          {"invite_coin_gifts", 0},
          {"is_new", false},
          {"register_gift", 0},
          {"coin_tokens", Json::array()}};
}

std::string ProvenDeviceId(const Request& request, const std::string& proof_salt) {
  std::string device_id = RequiredField(request, "device_id");
  // The parts are joined without separators and in this order: device d1 on android hashes
  // d1android followed by the salt. The sender has to build the same string.
  if (request.Field("hash") != Md5(device_id + RequiredField(request, "os_type") + proof_salt)) {
    throw Refusal{kUnprocessable, "wrong proof"};
  }
  return device_id;
}

}  // namespace korvel::standin
