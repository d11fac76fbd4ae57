#pragma once

#include <QString>
#include <vector>

#include "core/profile/old_special_offer_class.h"
#include "engine/data/record.h"

namespace korvel {

// The player's account on the account server.
struct UserInfoResponseModel {
  bool IsRegister() const { return !token.isEmpty(); }

  QString _id;
  QString invitation_code;
  QString email_address;
  int invite_coin_gifts = 0;
  QString token;        // A secret: never log it.
  bool is_new = false;  // False when the server already knew this device.
  int register_gift = 0;
  QString register_gift_message;
  QString backup;
  QString backup_hash;
  int backup_method = 0;
  OldSpecialOfferClass offers;
  std::vector<QString> coin_tokens;  // Gifts that the game has yet to confirm.
  KORVEL_RECORD(UserInfoResponseModel, _id, invitation_code, email_address, invite_coin_gifts,
                token, is_new, register_gift, register_gift_message, backup, backup_hash,
                backup_method, offers, coin_tokens)
};

}  // namespace korvel
