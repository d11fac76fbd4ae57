#pragma once

#include <QString>

#include "engine/data/record.h"
#include "shell/dialog/dialog_box_type.h"

namespace korvel {

// One popup message.
struct MsgClass {
  bool ShowKorvel() const { return ShwRuv == 1; }

  int Id = 0;  // -1 is never recorded as seen.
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
};

}  // namespace korvel
