/*
 * Keeps the per-day score list of a campaign, reads an avatar id, signs a step's score and counts
 * calendar days. Scores are keyed by the server's date text.
 */
#include "modes/campaign/campaign_models.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr int kMostDays = 366;

}  // namespace

void InitCampInfoModel::AddUserStepScore(int step_score, const QString& challenge_date) {
  const auto day = std::ranges::find(SH, challenge_date, &InitScoreHistoryModel::CHD);
  if (day != SH.end()) {
    day->TS += step_score;
  } else {
    SH.push_back({.TS = step_score, .CHD = challenge_date});
  }
}

int InitCampInfoModel::GetTotalUserScore() const {
  int total = 0;
  for (const InitScoreHistoryModel& day : SH) total += day.TS;
  return total;
}

int InitCampModel::PicId() const {
  bool ok = false;
  const int id = PI.toInt(&ok);
  return ok && id >= 0 ? id : 0;
}

// Fields are joined in the order cid, chd, chid, sid, words, salt, with commas only between words;
// another order gives another digest.
QString ScoreProof(const CampSendScoreRequest& request, const QString& salt) {
  const QString text = request.cid + request.chd + QString::number(request.chid) +
                       QString::number(request.sid) +
                       QStringList(request.wl.begin(), request.wl.end()).join(',') + salt;
  return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

int CampaignDayCount(double start, double end, int local_offset) {
  const double first = std::floor((start + local_offset) / kDay);
  const double last = std::floor((end + local_offset) / kDay);
  // Written negated so that NaN also gives 0. From 86000 to 86500 at offset 0 touches days 0 and
  // 1, so 2.
  if (!(last >= first)) return 0;
  return static_cast<int>(std::min<double>(last - first + 1, kMostDays));
}

}  // namespace korvel
