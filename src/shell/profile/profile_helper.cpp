/*
 * Loads and saves the player's profile as separate parts, each under a storage key of its own.
 * ForEachPart is the table that ties a key and a stored form to a field, and both directions walk
 * it: LoadProfile and SaveProfile take every row, the single savers one row through SavePart. The
 * field's type picks the Write or Read overload, and the slot's form picks the encoding. Season,
 * daily challenge and campaign logs lie outside the table, under keys built from an id or given by
 * the caller.
 */
#include "shell/profile/profile_helper.h"

#include <string_view>

#include "engine/core/runtime.h"
#include "modes/campaign/camp_log_model.h"
#include "modes/challenge/dc_log_month_model.h"
#include "server/analytics/analytics_manager.h"
#include "shell/profile/profile.h"
#include "shell/profile/serializable_list.h"
#include "shell/profile/soomla_access.h"
#include "shell/profile/storage_manager.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/linker.h"
#include "shell/startup/settings.h"
#include "shell/text/format.h"

namespace korvel {
namespace {

using Storage = StorageManager;

constexpr int kLostPartReportId = 3;

// How a part's text is stored. The type of the part decides what that text is.
enum class Form { kPlain, kBase64, kEnciphered };

// Describes one row of the table. The key must be unique, since SavePart finds its part by it.
// With a null report_as, a record that cannot be read is passed over without a report.
struct Slot {
  const char* key;
  Form form = Form::kPlain;
  const char* report_as = nullptr;  // For the parts whose loss gets a report of its own.
};

// The one table of what is saved where: calls visit(slot, part) for each part.
template <class Visitor>
void ForEachPart(Profile& profile, Visitor visit) {
  // Each visit may get a part of another type, so a visitor is a generic lambda, and a new part
  // needs a Write and a Read that accept its type. Changing a row's key or form cuts off what
  // players have already saved under it.
  GameProfileClass& game = profile.Game;
  visit({Storage::Online}, profile.Online);
  visit({Storage::NewOnlineProfile, Form::kPlain, "nOnline"}, profile.NewOnline);
  visit({Storage::EnSeasonId, Form::kBase64}, game.SeasonId);
  visit({Storage::EnLevelId, Form::kBase64}, game.LevelId);
  visit({Storage::LastSeenSeasonId}, game.LastSeenSeasonId);
  visit({Storage::EnLevel, Form::kBase64}, game.Level);
  visit({Storage::EnPoint, Form::kBase64}, game.Point);
  visit({Storage::MainWordLog}, game.MainWordLog);
  visit({Storage::FoundGlobalExtraWordId}, game.FoundGlobalExtraWordId);
  visit({Storage::HintLog}, game.HintLog);
  visit({Storage::ExtraWordLevel}, game.ExtraWordLevel);
  visit({Storage::FoundExtraWordCount}, game.FoundExtraWordCount);
  visit({Storage::LearnedId}, game.LearnedId);
  visit({Storage::ExtraWordLearned}, game.ExtraWordLearned);
  visit({Storage::Message}, profile.Message);
  visit({Storage::Gift, Form::kPlain, "gift"}, profile.Gift);
  visit({Storage::RateLog}, profile.RateLog);
  visit({Storage::EnCoin, Form::kBase64}, profile.Wallet.Coin);
  visit({Storage::ProfileVersion}, profile.ProfileVersion);
  visit({Storage::DcCurDay, Form::kBase64}, profile.DailyChallangeLog.CurDay);
  visit({Storage::CrossyProfile, Form::kEnciphered, "crossy"}, profile.Crossy);
  visit({Storage::UnreportedCoinTokens}, profile.Wallet.UnreportedCoinTokens);
  visit({Storage::GiftTokens}, profile.Wallet.GiftTokens);
  visit({Storage::OnlineGame}, profile.OnlineGame);
}

void Write(const Slot& slot, const QString& text) {
  // The same setting must be given to En here and to De in ReadText, or the text cannot be read
  // back.
  if (slot.form == Form::kEnciphered)
    return Storage::En(slot.key, text, Settings::Get().MusicalName);
  if (slot.form == Form::kBase64) return Storage::Encode(slot.key, text);
  Storage::Save(slot.key, text);
}

// A plain number is stored as a number; in the other forms it becomes text first, so level 12 is
// encoded as "12". A bool part lands here too, as 1 or 0, which is what its Read compares with.
void Write(const Slot& slot, int number) {
  if (slot.form == Form::kPlain) return Storage::Save(slot.key, number);
  Write(slot, QString::number(number));
}

void Write(const Slot& slot, const Record auto& record) { Write(slot, ToJson(record)); }

// A bare list is not a record, so it is wrapped in one to become JSON; the Read for lists unwraps
// it again.
template <class T>
void Write(const Slot& slot, const std::vector<T>& list) {
  Write(slot, SerializableListClass<T>{list});
}

// Empty when the stored value is not in the slot's form.
QString ReadText(const Slot& slot) {
  if (slot.form == Form::kEnciphered) return Storage::De(slot.key, {}, Settings::Get().MusicalName);
  if (slot.form == Form::kBase64) return Storage::Decode(slot.key, {});
  return Storage::Load(slot.key, QString());
}

// The outer pattern puts the app's version first, then the error, then the user: for a damaged
// level, the version, "DEV_REP LoadProfile: Error:", the quoted key with "is not a number", and
// the user info.
void ReportLoadError(const Slot& slot, const QString& expected) {
  AnalyticsManager::ErrorEvent(AnalyticsErrorSeverity::Debug,
                               Format("{2} | DEV_REP LoadProfile: Error: {0} | {1}",
                                      Format("\"{0}\" is not {1}", QString(slot.key), expected),
                                      SoomlaAccess::GetUserInfo(), Runtime::Get().AppVersion()));
}

// Each Read leaves its part as it is when the stored value is damaged.
void Read(const Slot& slot, QString& text) { text = Storage::Load(slot.key, text); }

// Ignores the slot's form, so a flag must be in a plain slot. Any number but 1 reads as false.
void Read(const Slot& slot, bool& flag) { flag = Storage::Load(slot.key, 0) == 1; }

void Read(const Slot& slot, int& number) {
  if (slot.form == Form::kPlain) {
    // The present value serves as the fallback. The encoded forms have none to pass, so a failed
    // decoding shows as an empty optional and gets reported.
    number = Storage::Load(slot.key, number);
  } else if (const std::optional<int> saved = Storage::DecodeInt(slot.key)) {
    number = *saved;
  } else {
    ReportLoadError(slot, "a number");
  }
}

template <Record T>
void Read(const Slot& slot, T& record) {
  const QString text = ReadText(slot);
  // The record is replaced only after the whole text has parsed, so a damaged one cannot leave it
  // half filled. The report carries the text as ReadText returned it, which is empty if the
  // decoding already failed.
  if (std::optional<T> saved = Storage::FromJson<T>(text)) {
    record = std::move(*saved);
  } else if (slot.report_as) {
    AnalyticsManager::NewReport("LoadProfile_null", kLostPartReportId, {slot.report_as}, {text});
  }
}

template <class T>
void Read(const Slot& slot, std::vector<T>& list) {
  if (auto saved = Storage::FromJson<SerializableListClass<T>>(ReadText(slot))) {
    list = std::move(saved->SerializableList);
  } else {
    ReportLoadError(slot, "a list");
  }
}

// Walks the whole table but writes just the row with this key. A key that is in no row saves
// nothing and gives no sign of it, so a new saver needs its row in ForEachPart.
void SavePart(std::string_view key) {
  ForEachPart(CurrentProfile(), [key](const Slot& slot, const auto& part) {
    if (slot.key == key) Write(slot, part);
  });
}

QString SeasonLogKey(int season_id) {
  return Storage::SeasonLogPrefix + QString::number(season_id);
}

}  // namespace

// Returns false, with the current profile untouched, when no profile version was ever saved.
bool ProfileHelper::LoadProfile() {
  if (!Storage::HasKey(Storage::ProfileVersion)) return false;
  // Starts from a fresh profile, so a part with no saved value gets its default and not what the
  // previous profile held.
  Profile& profile = CurrentProfile() = Profile();
  ForEachPart(profile, [](const Slot& slot, auto& part) {
    // Parts never saved are skipped here; otherwise a missing list would be reported as damaged.
    if (Storage::HasKey(slot.key)) Read(slot, part);
  });
  return true;
}

void ProfileHelper::SaveProfile() {
  // A named local, so that it lives until the last part is written and covers all the writes.
  const Storage::Transaction together;
  ForEachPart(CurrentProfile(), [](const Slot& slot, const auto& part) { Write(slot, part); });
}

// Each of these savers writes one part of the current profile as it is now, without a transaction;
// a change that touches several parts needs a call for each, or SaveProfile.
void ProfileHelper::SaveOnline() { SavePart(Storage::Online); }
void ProfileHelper::SaveNewOnline() { SavePart(Storage::NewOnlineProfile); }
void ProfileHelper::SaveSeasonId() { SavePart(Storage::EnSeasonId); }
void ProfileHelper::SaveLevelId() { SavePart(Storage::EnLevelId); }
void ProfileHelper::SaveLastSeenSeasonId() { SavePart(Storage::LastSeenSeasonId); }
void ProfileHelper::SaveLevel() { SavePart(Storage::EnLevel); }
void ProfileHelper::SavePoint() { SavePart(Storage::EnPoint); }
void ProfileHelper::SaveMainWordLog() { SavePart(Storage::MainWordLog); }
void ProfileHelper::SaveFoundGlobalExtraWordId() { SavePart(Storage::FoundGlobalExtraWordId); }
void ProfileHelper::SaveHintLog() { SavePart(Storage::HintLog); }
void ProfileHelper::SaveExtraWordLevel() { SavePart(Storage::ExtraWordLevel); }
void ProfileHelper::SaveFoundExtraWordCount() { SavePart(Storage::FoundExtraWordCount); }
void ProfileHelper::SaveLearnedId() { SavePart(Storage::LearnedId); }
void ProfileHelper::SaveExtraWordLearned() { SavePart(Storage::ExtraWordLearned); }
void ProfileHelper::SaveMessage() { SavePart(Storage::Message); }
void ProfileHelper::SaveGift() { SavePart(Storage::Gift); }
// Writes the RateLog part.
void ProfileHelper::SaveLevelAlarmLog() { SavePart(Storage::RateLog); }
// Covers the balance alone; the wallet's two token lists have slots and savers of their own.
void ProfileHelper::SaveCoin() { SavePart(Storage::EnCoin); }
// LoadProfile looks for this key first, so once it is saved a profile counts as existing.
void ProfileHelper::SaveProfileVersion() { SavePart(Storage::ProfileVersion); }
void ProfileHelper::SaveDCcurDay() { SavePart(Storage::DcCurDay); }
void ProfileHelper::SaveCrossyProfile() { SavePart(Storage::CrossyProfile); }
void ProfileHelper::SaveUnreportedCoinToken() { SavePart(Storage::UnreportedCoinTokens); }
void ProfileHelper::SaveGiftToken() { SavePart(Storage::GiftTokens); }
void ProfileHelper::SaveOnlineGame() { SavePart(Storage::OnlineGame); }

// A log that was never saved and one that cannot be parsed both come back as a new, empty log, and
// neither is reported.
SeasonLogClass ProfileHelper::GetSeasonLog(int season_id) {
  const QString key = SeasonLogKey(season_id);
  if (!Storage::HasKey(key)) return {};
  return Storage::FromJson<SeasonLogClass>(Storage::Load(key, QString()))
      .value_or(SeasonLogClass());
}

// Joins the id of the season selected in the game manager with the log in the profile, so both
// must belong to the same season when this is called; otherwise one season's log overwrites
// another's.
void ProfileHelper::SaveSeasonLog() {
  SaveSeasonLog(Linker::Link->GameMg->SelectedSeasonDb.SeasonId,
                CurrentProfile().Game.CurSeasonLog);
}

void ProfileHelper::SaveSeasonLog(int season_id, const SeasonLogClass& season_log) {
  Storage::Save(SeasonLogKey(season_id), ToJson(season_log));
}

// The caller gives the full key, with no prefix added, and the log is stored in the encoded form,
// so it must be read back with a decoding call.
void ProfileHelper::SaveDCLog(const QString& key, const DCLogMonthModel& value) {
  Storage::Encode(key, ToJson(value));
}

void ProfileHelper::SaveCampaignLog(const QString& camp_id, const CampLogModel& camp_log) {
  // Enciphered with MusicName, while the crossy part uses MusicalName; reading this log back takes
  // the same setting as here.
  Storage::En(Storage::CampLogPrefix + camp_id, ToJson(camp_log), Settings::Get().MusicName);
}

}  // namespace korvel
