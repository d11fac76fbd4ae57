#pragma once

#include "core/messages/msg_class.h"
#include "modes/campaign/campaign.h"

namespace korvel {

// What OK does. A message that asks for several of these gets the first.
enum class MessageAction { kLink, kShare, kGiftMenu, kCampaign, kOnline, kGift, kNone };

MessageAction ActionOf(const MsgClass& message);

enum class MessageServiceState { Ready, Waiting, Unavailable };

// How far the services that a message may depend on have come.
struct MessageServices {
  bool startup_messages_ready = false;
  bool registered = false;
  bool billboard_check_pending = false;
  CampaignStatEnum campaign = CampaignStatEnum::None;
};

MessageServiceState GetMessageServiceState(const MsgClass& message,
                                           const MessageServices& services);

}  // namespace korvel
