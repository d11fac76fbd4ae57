#pragma once

#include <deque>
#include <vector>

#include "core/messages/msg_class.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "hub/messages/message_rules.h"

namespace korvel {

// The queue of popups, which shows them one at a time and only over the main menu. An entry that
// needs a service which is not ready yet waits outside the queue, so it holds up no other.
class MessageManager : public Unique<MessageManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The game's own page in the app store.
  static void OpenStore();

  // Messages as a server sends them.
  void OnMessageRecive(std::vector<MsgClass> messages);
  // The start reply has been dealt with: messages that lead somewhere may show now.
  void CompleteStartupMessages();
  // A service has reported: takes in, or drops, the entries that waited for it.
  void CheckPendingServiceMessages();

  void CheckAndShow();
  void ScheduleCheckAndShow();  // At the end of the frame.
  // Shows a waiting entry, and sends the start request unless it was answered or is on its way.
  void CheckStartRequestState();

  // Only appends; `message` is already shaped.
  void AddNewMessage(MsgClass message);
  // Credits the coins and queues a notice. A negative count takes coins, without one.
  void AddGiftMessage(int gift_count);
  void AddGiftMessage(int gift_count, const QString& shaped_message);
  // `message` is the server's text, unshaped.
  void AddExpireMessage(const QString& message);
  // Shown at once and over anything. Either answer ends the app.
  void AddForceExpireMessage(const QString& message);
  void AddDailyRewardMessage();
  void AddBillboardMessage(int id);

  bool StartupMessagesReady = false;

 private:
  void OnCreate() override;
  void OnEnable() override;

  MessageServiceState StateOf(const MsgClass& message) const;
  void Receive(MsgClass message);
  void Enqueue(MsgClass message);
  void ClaimGift(int gift_count);

  bool CanShowMessage() const;
  Routine CheckAtEndOfFrame();
  void DropUnshowableHeads();
  void Show(MsgClass message);
  void OnCloseMessage();
  Routine EndEntry();
  Routine InsistOn(MsgClass notice);

  void GetASyncImg(int img_id, const QString& url);
  void OnImgDownload(int img_id, const QImage& picture);

  std::deque<MsgClass> messages_;  // The head is the one shown, or shown next.
  std::deque<MsgClass> pending_service_messages_;
  bool showing_ = false;
  bool check_scheduled_ = false;
  bool upgrade_forced_ = false;
  int next_img_id_ = 0;
};

}  // namespace korvel
