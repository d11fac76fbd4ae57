#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "core/dialog/dialog_box_type.h"
#include "engine/data/record.h"

namespace korvel {

// One popup message.
struct MsgClass {
  static constexpr int kNoId = -1;

  bool ShowKorvel() const { return ShwRuv == 1; }

  int Id = 0;  // kNoId is never recorded as seen.
  QString Title;
  QString Message;  // ">" marks a line break.
  QString ImgUrl;
  int IsRepeat = 0;
  QString Url;  // Opened on OK.
  QString Btn;  // The OK and No labels, joined by "-".
  DialogBoxTypeEnum Type = DialogBoxTypeEnum::Message;
  int Gift = 0;  // Coins given on OK.
  bool DontCloseOnOk = false;
  QString Share;  // Shared on OK.
  int ShwRuv = 0;
  int FontSz = 0;  // 0 for the dialog's own size.
  int MessageType = 0;
  QString BtnConfig;  // Where OK leads: "gift", "campaign" or "online".
  KORVEL_RECORD(MsgClass, Id, Title, Message, ImgUrl, IsRepeat, Url, Btn, Type, Gift, DontCloseOnOk,
                Share, ShwRuv, FontSz, MessageType, BtnConfig)

  // What it gains on its way through the queue.
  std::function<void(bool ok)> Callback;
  QImage Img;
  int ImgId = kNoId;  // Of the picture's download.
  bool Prepared = false;
};

}  // namespace korvel
