#pragma once

#include "hub/start/start_req_class.h"

namespace korvel {

struct WalletClass;

// The reply with numbers that are safe to reckon with. Where the server's Tehran time is missing or
// absurd, `phone_tehran_time` stands in; such a UTC time becomes 0, which nobody accepts.
StartReqClass CheckedStartReply(StartReqClass reply, double phone_tehran_time);

// What is still owed of an account's invitation gifts.
struct InviteGift {
  int coins = 0;
  std::vector<QString> tokens;
};

// The server repeats a gift until its token has been delivered, but a token in the wallet has been
// paid. It sends only the sum, so each token counts for an equal share.
InviteGift UnpaidInviteGift(const UserInfoResponseModel& account, const WalletClass& wallet);

}  // namespace korvel
