/*
 * Queues popups and shows them one at a time over the main menu. Server messages and billboards
 * enter through OnMessageRecive, which queues the ready ones, sets aside those that wait for a
 * service and drops the rest; gift, upgrade and daily reward notices are queued directly.
 * CheckAndShow is the gate to the screen: it shows the head, and closing that popup leads through
 * EndEntry to the next. The head stays in messages_ while it shows, so other code must leave it in
 * place. A forced upgrade goes round the queue and shuts it for the rest of the run.
 */
#include "hub/messages/message_manager.h"

#include "core/dialog/message_menu.h"
#include "core/game/game_manager.h"
#include "core/intents/intent_manager.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/requests/server_access.h"
#include "core/text/fa.h"
#include "engine/core/runtime.h"
#include "engine/widgets/image_decoding.h"
#include "hub/main_menu/main_menu.h"
#include "hub/messages/message_dialog.h"
#include "hub/messages/message_events.h"
#include "hub/start/network_manager.h"
#include "modes/campaign/campaign.h"
#include "rewards/ads/ads.h"
#include "rewards/shop/shop.h"
#include "rewards/wheel/wheel.h"

namespace korvel {
namespace {

using enum MessageServiceState;

constexpr int kNoId = MsgClass::kNoId;
constexpr double kPictureTimeOut = 60;

bool WasSeen(int id) {
  // An entry without an id never counts as seen, so notices and repeating messages can show any
  // number of times.
  return id != kNoId && std::ranges::count(CurrentProfile().Message.SeenMessageIds, id) > 0;
}

void SaveId(int id) {
  CurrentProfile().Message.SeenMessageIds.push_back(id);
  ProfileHelper::SaveMessage();
  TrackMessage("seen:id_", id);
}

void ChangeCoins(int change) {
  // The lowest int has no positive counterpart, so it is first raised by one: -2147483648 becomes
  // -2147483647, then 2147483647.
  const int amount = std::abs(std::max(change, -std::numeric_limits<int>::max()));
  // The sign travels apart from the amount: a change of -30 is passed as 30 with `add` false.
  SoomlaAccess::SetCoin(amount, /*update_label=*/true, /*add=*/change >= 0);
}

MsgClass BuildGiftMessage(const QString& message) {
  return {
      .Id = kNoId, .Title = LanguageManager::GetText(Texts::MsgMenu_GiftCoin), .Message = message};
}

MsgClass BuildGiftMessage(int gift_count) {
  return BuildGiftMessage(LanguageManager::GetText(Texts::MsgMenu_GiftAdded) + ' ' +
                          QString::number(gift_count));
}

MsgClass BuildUpgradeMessage(const QString& message, DialogBoxTypeEnum type) {
  return {.Id = kNoId,
          .Title = Fa::faConvert("نسخه جدید!"),
          .Message = Fa::FaConvertWithLine(message),
          .Type = type,
          .Callback = [type](bool ok) {
            // The store is asked for before Quit, which in the forced type follows either answer.
            if (ok) MessageManager::OpenStore();
            if (type == DialogBoxTypeEnum::ForceUpgradeConfirm) Runtime::Get().Quit();
          }};
}

}  // namespace

void MessageManager::OpenStore() { IntentManager::DisplayGamePage(GameManager::kGamePackageName); }

void MessageManager::OnCreate() {
  // A change of menus may have put the main menu back on top, which gives entries held back until
  // then another chance.
  MenuManager::Instance->OnSettled.Add(this, &MessageManager::ScheduleCheckAndShow);
}

void MessageManager::OnEnable() {
  // A routine stopped while it waits for the end of the frame never clears this mark itself. Left
  // set, it would keep ScheduleCheckAndShow from ever starting another.
  check_scheduled_ = false;
  ScheduleCheckAndShow();
}

void MessageManager::CheckStartRequestState() {
  CheckAndShow();
  NetworkManager& network = *NetworkManager::Instance;
  // StartRequestRecived is set only by a good reply, so after a failed request the next call here
  // tries again.
  if (!network.StartRequestRecived && !network.StartRequestIsRunning) {
    network.StartRequest(/*show_loading=*/false);
  }
}

void MessageManager::AddNewMessage(MsgClass message) {
  // The entry may later be set aside and come back through OnMessageRecive, which would otherwise
  // shape it as a new one.
  message.Prepared = true;
  messages_.push_back(std::move(message));
}

void MessageManager::Enqueue(MsgClass message) {
  AddNewMessage(std::move(message));
  CheckAndShow();
}

void MessageManager::AddGiftMessage(int gift_count) {
  // The coins change hands at once, not when the notice is closed, so they do not depend on its
  // being shown. A count of 0 still queues a notice.
  ChangeCoins(gift_count);
  if (gift_count >= 0) Enqueue(BuildGiftMessage(gift_count));
}

void MessageManager::AddGiftMessage(int gift_count, const QString& shaped_message) {
  ChangeCoins(gift_count);
  Enqueue(BuildGiftMessage(shaped_message));
}

void MessageManager::AddExpireMessage(const QString& message) {
  Enqueue(BuildUpgradeMessage(message, DialogBoxTypeEnum::UpgradeConfirm));
}

void MessageManager::AddForceExpireMessage(const QString& message) {
  // Only the first call has an effect. The flag is never cleared, and CanShowMessage refuses the
  // queue from here on.
  if (std::exchange(upgrade_forced_, true)) return;
  MenuManager::Instance->DisableBackKey();
  Start(InsistOn(BuildUpgradeMessage(message, DialogBoxTypeEnum::ForceUpgradeConfirm)));
}

// A screen or a dialog that was already on its way may still take the notice's place.
Routine MessageManager::InsistOn(MsgClass notice) {
  while (!Runtime::Get().HasQuit()) {
    // Each round has a flag of its own, so a late close of an earlier dialog cannot end the wait
    // for the present one.
    const auto closed = std::make_shared<bool>(false);
    ShowMessage(notice, [closed] { *closed = true; });
    co_await Until(
        [&closed] { return *closed || !MenuManager::Instance->IsTopMenu(MessageMenu::Instance); });
  }
}

void MessageManager::AddDailyRewardMessage() {
  Enqueue({.Id = kNoId, .Title = "DailyReward", .Type = DialogBoxTypeEnum::DailyReward});
}

void MessageManager::AddBillboardMessage(int id) {
  // Goes in as a server message would, since a billboard has to wait for the start reply and a
  // registered player.
  OnMessageRecive({{.Id = id, .Title = "Billboard", .Type = DialogBoxTypeEnum::Billboard}});
}

// Asked again at each stage, because services change while entries are queued: one that was ready
// on arrival may have to wait by the time it reaches the head.
MessageServiceState MessageManager::StateOf(const MsgClass& message) const {
  return GetMessageServiceState(message, {.startup_messages_ready = StartupMessagesReady,
                                          .registered = CurrentProfile().NewOnline.IsRegister(),
                                          .billboard_check_pending = IsBillboardCheckPending(),
                                          .campaign = CampaignState()});
}

void MessageManager::OnMessageRecive(std::vector<MsgClass> messages) {
  for (MsgClass& message : messages) {
    const MessageServiceState state = StateOf(message);
    if (state == Waiting) {
      pending_service_messages_.push_back(std::move(message));
    } else if (state == Ready && message.Prepared) {
      // Already shaped, so it skips Receive, which would shape the texts again and start a second
      // download of its picture.
      messages_.push_back(std::move(message));
    } else if (state == Ready) {
      Receive(std::move(message));
    }
  }
  CheckAndShow();
}

void MessageManager::Receive(MsgClass message) {
  if (ActionOf(message) == MessageAction::kGift) {
    // A new player is sent it again on a later start. One without an id would pay on every start.
    if (GameManager::Instance->NewProfile || message.Id == kNoId) return;
    // Set before PrepareQueuedMessage, which leaves a gift's callback as it is. Coins are paid on
    // OK only.
    message.Callback = Weak(this, [this, gift = message.Gift](bool ok) {
      if (ok) ClaimGift(gift);
    });
  }
  // Without its id a repeating message stays out of the seen list and shows each time it is sent.
  // A gift keeps its id, or it could be claimed each time.
  if (message.IsRepeat != 0 && message.Gift == 0) message.Id = kNoId;
  PrepareQueuedMessage(message);
  // Downloads need a number of their own, since several entries may share kNoId and a picture must
  // find its one entry.
  if (!message.ImgUrl.isEmpty()) message.ImgId = next_img_id_++;
  // Queued before the download starts, so that the entry is there whenever the answer comes. It is
  // copied, not moved, because the next line still reads `message`.
  messages_.push_back(message);
  if (!message.ImgUrl.isEmpty()) GetASyncImg(message.ImgId, message.ImgUrl);
}

void MessageManager::ClaimGift(int gift_count) {
  ChangeCoins(gift_count);
  // The claimed gift is still the head until EndEntry pops it, so second place makes its notice
  // the next popup. This needs a queue that is not empty.
  if (gift_count > 0) messages_.insert(std::next(messages_.begin()), BuildGiftMessage(gift_count));
}

void MessageManager::CompleteStartupMessages() {
  // Must be set first: StateOf reads it when the waiting entries are judged again below.
  StartupMessagesReady = true;
  CheckPendingServiceMessages();
  ScheduleCheckAndShow();
}

void MessageManager::CheckPendingServiceMessages() {
  std::vector<MsgClass> batch;
  // The member is emptied before the loop, so that entries which must go on waiting can be pushed
  // back into it.
  for (MsgClass& message : std::exchange(pending_service_messages_, {})) {
    if (StateOf(message) == Waiting) {
      pending_service_messages_.push_back(std::move(message));
    } else {
      // Billboards lead the batch, not the queue: a link and a billboard come out as billboard,
      // link, behind whatever is queued already.
      const bool goes_first = message.Type == DialogBoxTypeEnum::Billboard;
      batch.insert(goes_first ? batch.begin() : batch.end(), std::move(message));
    }
  }
  if (!batch.empty()) OnMessageRecive(std::move(batch));
}

bool MessageManager::CanShowMessage() const {
  const MenuManager& menus = *MenuManager::Instance;
  return !upgrade_forced_ && !menus.LockBack() && menus.IsTopMenu(MainMenu::Instance);
}

void MessageManager::ScheduleCheckAndShow() {
  if (!messages_.empty() && !check_scheduled_) Start(CheckAtEndOfFrame());
}

Routine MessageManager::CheckAtEndOfFrame() {
  check_scheduled_ = true;
  co_await EndOfFrame();
  check_scheduled_ = false;
  CheckAndShow();
}

void MessageManager::CheckAndShow() {
  if (showing_ || !CanShowMessage()) return;
  DropUnshowableHeads();
  if (messages_.empty()) return;
  const MsgClass& head = messages_.front();
  // A head without its picture holds up the queue until OnImgDownload calls CheckAndShow again. If
  // the download fails, the entry is erased and the next one moves up.
  const bool awaits_picture = !head.ImgUrl.isEmpty() && head.Img.isNull();
  if (!awaits_picture) Show(head);
}

void MessageManager::DropUnshowableHeads() {
  // Stops at the first head that is ready and unseen. A waiting one is moved to the other list and
  // its emptied place popped; a seen or unavailable one is simply popped.
  for (; !messages_.empty(); messages_.pop_front()) {
    MsgClass& head = messages_.front();
    const MessageServiceState state = StateOf(head);
    if (state == Ready && !WasSeen(head.Id)) return;
    if (state == Waiting) pending_service_messages_.push_back(std::move(head));
  }
}

void MessageManager::Show(MsgClass message) {
  // Set before the popup opens, so that a check made meanwhile does not show the same head twice.
  showing_ = true;
  const Action on_close = Weak(this, &MessageManager::OnCloseMessage);
  switch (message.Type) {
    case DialogBoxTypeEnum::DailyReward:
      ShowDailyWheel(message.Callback, on_close, !message.DontCloseOnOk);
      break;
    case DialogBoxTypeEnum::Billboard:
      ShowBillboard(on_close);
      break;
    case DialogBoxTypeEnum::SpecialOffer:
      ShowSpecialOffer(on_close);
      break;
    default:
      ShowMessage(message, on_close);
      if (!message.Url.isEmpty()) TrackMessage("viewUrlMsg:", message.Url);
  }
  // Saved on showing, whatever the answer: a gift that is declined counts as seen as well.
  if (message.Id != kNoId) SaveId(message.Id);
}

void MessageManager::OnCloseMessage() { Start(EndEntry()); }

// Waits, so that a menu which the answer opens is on top before the next entry is looked at.
Routine MessageManager::EndEntry() {
  co_await EndOfFrame();
  // Cleared before CheckAndShow, which does nothing while it is set. An end that finds it already
  // cleared leaves the queue alone.
  if (!std::exchange(showing_, false)) co_return;
  messages_.pop_front();
  CheckAndShow();
}

void MessageManager::GetASyncImg(int img_id, const QString& url) {
  const auto on_done = [this](const DownloadResponseClass& result, bool status, bool) {
    // A failed download is passed on as a null image, the sign for OnImgDownload to drop the
    // entry.
    OnImgDownload(result.Id, status ? DecodeImage(*result.Res) : QImage());
  };
  ServerAccess::Instance->Download(img_id, kPictureTimeOut, url, Weak(this, on_done));
}

void MessageManager::OnImgDownload(int img_id, const QImage& picture) {
  // Its entry may have gone back to waiting meanwhile.
  for (std::deque<MsgClass>* entries : {&messages_, &pending_service_messages_}) {
    const auto entry = std::ranges::find(*entries, img_id, &MsgClass::ImgId);
    if (entry == entries->end()) continue;
    if (picture.isNull()) {
      // The message is dropped, not shown without its picture. Its id was never saved, so it may
      // still show if it is sent again.
      entries->erase(entry);
      TrackMessage("imgdl:fail:id_", img_id);
    } else {
      entry->Img = picture;
      TrackMessage("imgdl:id_", entry->Id);
    }
    CheckAndShow();
    return;
  }
  TrackMessage("imgdl:notFound:id_", img_id);
}

}  // namespace korvel

#include "moc_message_manager.cpp"
