/*
 * Decides from a message's fields what its OK does, and from the services' progress whether it
 * shows now, waits or is dropped. Both functions only read, so the queue can ask again at any
 * time.
 */
#include "hub/messages/message_rules.h"

namespace korvel {

MessageAction ActionOf(const MsgClass& message) {
  using enum MessageAction;
  // The order of the tests is the order of rank: a message with both a link and a gift is a link,
  // and its coins are not offered.
  if (!message.Url.isEmpty()) return kLink;
  if (!message.Share.isEmpty()) return kShare;
  if (message.BtnConfig == "gift") return kGiftMenu;
  if (message.BtnConfig == "campaign") return kCampaign;
  if (message.BtnConfig == "online") return kOnline;
  return message.Gift != 0 ? kGift : kNone;
}

MessageServiceState GetMessageServiceState(const MsgClass& message,
                                           const MessageServices& services) {
  using enum MessageServiceState;
  if (message.Type == DialogBoxTypeEnum::Billboard &&
      !(services.startup_messages_ready && services.registered)) {
    return Waiting;
  }
  if (ActionOf(message) == MessageAction::kCampaign &&
      services.campaign != CampaignStatEnum::Running) {
    // Only None keeps the message waiting; any other state but Running gives it up.
    return services.campaign == CampaignStatEnum::None ? Waiting : Unavailable;
  }
  // Gift is not part of this test, so a bare gift is ready even before the start reply.
  const bool plain =
      message.BtnConfig.isEmpty() && message.Url.isEmpty() && message.Share.isEmpty();
  if (plain) return Ready;
  return services.startup_messages_ready && !services.billboard_check_pending ? Ready : Waiting;
}

}  // namespace korvel
