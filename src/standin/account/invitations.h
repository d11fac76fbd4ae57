#pragma once

#include <string>

#include "standin/account/tokens.h"

namespace korvel::standin {

// The coins for inviting and for being invited. Each side is offered them until the game confirms
// that it has paid.
class Invitations {
 public:
  Invitations(Router& router, Database& database, Tokens& tokens);

  // Returns the coins due to the invitee. A device counts once, however often it registers.
  int Accept(const std::string& inviter_id, const std::string& invitee_id,
             const std::string& device_id);

  // The members of the start reply's account section that tell an inviter what is due.
  Json DueToInviter(const std::string& account_id);

 private:
  Reply ConfirmInviteePaid(const Request& request);
  Reply ConfirmInviterPaid(const Request& request);

  Database& database_;
  Tokens& tokens_;
};

}  // namespace korvel::standin
