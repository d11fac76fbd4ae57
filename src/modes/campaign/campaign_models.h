#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/data/record.h"
#include "engine/widgets/sprite.h"

namespace korvel {

struct CampStepInfoModel {
  int DS = 0;  // A step's time, in seconds.
  int HL = 0;  // Hints allowed in a step.
  int HP = 0;  // Coins a hint costs.
  KORVEL_RECORD(CampStepInfoModel, DS, HL, HP)
};

// The player's score of one campaign day.
struct InitScoreHistoryModel {
  int TS = 0;
  QString CHD;  // The day's date as the server writes it.
  KORVEL_RECORD(InitScoreHistoryModel, TS, CHD)
};

struct InitWordScoreModel {
  int WL = 0;  // Word length.
  int Sc = 0;  // Its points.
  KORVEL_RECORD(InitWordScoreModel, WL, Sc)
};

// What a winner is told once the campaign is over.
struct CampaignWinnerClaimRewardInfo {
  // Any of these but the link's address makes a winner.
  bool IsWinner() const {
    return !CT.isEmpty() || !CBU.isEmpty() || !CD.isEmpty() || !CBL.isEmpty();
  }

  QString CT;    // Title.
  QString CBU;   // Banner picture.
  QString CD;    // Description.
  QString CBL;   // Link button's label.
  QString CBUR;  // Link button's address.
  KORVEL_RECORD(CampaignWinnerClaimRewardInfo, CT, CBU, CD, CBL, CBUR)
};

// The campaign's definition.
struct InitCampInfoModel {
  // Adds to the day's score, or starts that day's entry.
  void AddUserStepScore(int step_score, const QString& challenge_date);
  int GetTotalUserScore() const;
  CampaignWinnerClaimRewardInfo WinnerClaimRewardInfo() const {
    return WCRI.value_or(CampaignWinnerClaimRewardInfo());
  }

  QString Id;
  double STS = 0;  // Start, Unix seconds.
  double ETS = 0;  // End.
  QString Btn;     // The main menu button's label.
  QString Ti;      // Title.
  QString Desc;
  QString CampUrl;
  QString MBU;  // Pictures' addresses: main banner, information banner, button's cup, days banner.
  QString SBU;
  QString CBL;
  QString BIU;
  QString EBT;  // The home's extra button: its label and link.
  QString EBU;
  QString DMBU;
  QString MBL;  // Where the main banner leads.
  QString IBU;  // The board's background, plate and table.
  QString PU;
  QString TU;
  std::optional<CampaignWinnerClaimRewardInfo> WCRI;
  std::vector<InitScoreHistoryModel> SH;
  std::vector<InitWordScoreModel> WS;
  CampStepInfoModel SI;
  KORVEL_RECORD(InitCampInfoModel, Id, STS, ETS, Btn, Ti, Desc, CampUrl, MBU, SBU, CBL, BIU, EBT,
                EBU, DMBU, MBL, IBU, PU, TU, WCRI, SH, WS, SI)
};

// The campaign server's answer to the game's start.
struct InitCampModel {
  bool IsRegister() const { return !PhNm.isEmpty(); }
  // An id that is no number, or none, is avatar 0.
  int PicId() const;
  bool IsExp() const { return Exp == 1; }
  bool CampExist() const { return Camp && !Camp->Id.isEmpty(); }

  QString PhNm;  // The phone number registered for campaigns; empty before.
  QString Nn;    // Nickname.
  QString PI;    // Avatar id, as decimal text.
  double UN = 0;
  int LTO = 0;  // Local time's offset from UTC, in seconds.
  int MCN = 0;  // Nickname changes left.
  int Exp = 0;  // 1 when this version of the game is too old for campaigns.
  std::optional<InitCampInfoModel> Camp;
  KORVEL_RECORD(InitCampModel, PhNm, Nn, PI, UN, LTO, MCN, Exp, Camp)
};

// A step's words, sent for scoring; the keys' order is part of the format.
struct CampSendScoreRequest {
  QString cid;
  int chid = 0;
  QString chd;
  std::vector<QString> wl;
  int sid = 0;
  KORVEL_RECORD(CampSendScoreRequest, cid, chid, chd, wl, sid)
};

struct CampSendScoreResponse {
  int Sts = 0;  // The step's score.
  QString CDt;  // The day it was booked under.
  KORVEL_RECORD(CampSendScoreResponse, Sts, CDt)
};

// The campaign's pictures, downloaded.
struct CampaignPictures {
  Sprite MainBanner, BillboardBanner, BtnIcon, CampaignDaysMenuBillboard;
  Sprite InGameBackground, InGamePlate, InGameTable;
};

// The proof of a step's score: the digest of its fields and of the salt agreed with the server.
QString ScoreProof(const CampSendScoreRequest& request, const QString& salt);

// Today's date and then one more for each day to the campaign's end, at most a year's worth.
int CampaignDayCount(double start, double end, int local_offset);

}  // namespace korvel
