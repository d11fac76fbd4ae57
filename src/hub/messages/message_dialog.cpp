/*
 * Turns a message into a dialog with the answer its action calls for. Preparing comes first: it
 * shapes the texts, picks the dialog type and, for a link, a share or online play, sets the
 * callback. Showing then copies these into a Dialog, but for an action that opens a menu it puts
 * in callbacks of its own, so that the menu opens after the close. ActionOf is asked at both
 * stages, so the fields it reads must not change in between.
 */
#include "hub/messages/message_dialog.h"

#include "account/account.h"
#include "core/dialog/dialog.h"
#include "core/intents/intent_manager.h"
#include "core/text/fa.h"
#include "hub/main_menu/main_menu.h"
#include "hub/messages/message_events.h"
#include "hub/messages/message_rules.h"
#include "modes/campaign/campaign.h"
#include "online/online.h"

namespace korvel {
namespace {

using enum MessageAction;

// Prepare sets no callback for these two; ShowMessage carries them out.
bool OpensMenu(MessageAction action) { return action == kGiftMenu || action == kCampaign; }

void AskBefore(MsgClass& message, Action on_ok) {
  message.Type = DialogBoxTypeEnum::Confirm;
  message.Callback = [on_ok = std::move(on_ok)](bool ok) {
    if (ok) on_ok();
  };
}

void OpenLink(const QString& url) {
  TrackMessage("openUrl:", url);
  IntentManager::OpenUrl(url);
}

void Share(int id, const QString& text) {
  TrackMessage("share:", id);
  IntentManager::SharePicture(SharedPicture(), SocialNetworkType::None, text);
}

void EnterOnline(int id) {
  TrackMessage("online:", id);
  // Goes through the menu's own button, so the lock and the need for an account hold for messages
  // too.
  MainMenu::Get().OnlinePlayBtn();
}

// The campaign's state is asked again at this point, since it may have changed while the dialog
// was open. If it no longer runs, OK opens nothing.
void OpenMessageMenu(MessageAction action) {
  if (action == kGiftMenu) {
    MainMenu::Get().OnFreeCoinClick();
  } else if (CampaignState() == CampaignStatEnum::Running) {
    OpenRunningCampaign();
  }
}

void Prepare(MsgClass& message, MessageAction action) {
  message.Title = Fa::faConvert(message.Title);
  message.Message = Fa::FaConvertWithLine(message.Message);
  message.Prepared = true;
  switch (action) {
    case kLink:
      // bind_front keeps a copy of the link, so the callback does not depend on `message`, which
      // moves on into the queue.
      AskBefore(message, std::bind_front(OpenLink, message.Url));
      break;
    case kShare:
      AskBefore(message, std::bind_front(Share, message.Id, message.Share));
      break;
    case kGiftMenu:
    case kCampaign:
      message.Type = DialogBoxTypeEnum::Confirm;
      message.DontCloseOnOk = false;  // The menu opens after the close.
      break;
    case kOnline:
      AskBefore(message, std::bind_front(EnterOnline, message.Id));
      // Comes after AskBefore, so that the inbox is handed a message with its type and callback
      // already set.
      AddToOnlineInbox(message);
      break;
    case kGift:
      message.Type = DialogBoxTypeEnum::ExGift;
      message.DontCloseOnOk = false;  // Left open, it could be claimed again and again.
      break;
    case kNone:
      if (!message.Btn.isEmpty()) message.Type = DialogBoxTypeEnum::Confirm;
      break;
  }
}

}  // namespace

void PrepareQueuedMessage(MsgClass& message) { Prepare(message, ActionOf(message)); }

void PreprareMessage(MsgClass& message) {
  const MessageAction action = ActionOf(message);
  // A message with the button "online", for example, is prepared as kNone: it gets no callback,
  // though a label in Btn still makes it a Confirm. A gift gets no claim button here either.
  Prepare(message, action == kLink || OpensMenu(action) ? action : kNone);
}

void ShowMessage(const MsgClass& message, Action on_close) {
  Dialog dialog{.message = message.Message,
                .type = message.Type,
                .callback = message.Callback,
                .on_close = on_close,
                .title = message.Title,
                .confirm_btn_label = message.Btn,
                .img = message.Img,
                .close_on_ok = !message.DontCloseOnOk,
                .show_korvel = message.ShowKorvel(),
                .font_size = message.FontSz};
  if (const MessageAction action = ActionOf(message); OpensMenu(action)) {
    // Shared by both callbacks, which outlive this call. The answer is only noted in the first and
    // acted on in the second; a cancel leaves it false.
    const auto accepted = std::make_shared<bool>(false);
    dialog.callback = [accepted](bool ok) { *accepted = ok; };
    dialog.on_close = [accepted, action, on_close] {
      // The menu opens before on_close runs, so that the queue finds it on top and holds the next
      // popup back.
      if (*accepted) OpenMessageMenu(action);
      on_close();
    };
  }
  ShowDialog(std::move(dialog));
}

}  // namespace korvel
