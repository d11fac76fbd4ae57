/*
 * Saves and loads the current profile piece by piece, each piece under its own store key.
 * ForEachPart is the single list of the core's pieces; loading, full saving and the one-piece
 * savers all walk it, and the type of each piece picks the Read or Write overload. Features'
 * pieces come from their own table and carry their own load and save functions. Season logs stand
 * apart: neither LoadProfile nor SaveProfile touches the stored ones.
 */
#include "core/profile/profile_helper.h"

#include <string_view>

#include "core/analytics/analytics_manager.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/serializable_list.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/settings/settings.h"
#include "core/text/format.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

using Storage = StorageManager;

constexpr int kLostPartReportId = 3;

using Form = SlotForm;
using Slot = SavedSlot;

// The table of what the core's own parts are saved as: calls visit(slot, part) for each. The
// features' parts are in ProfilePartTable().
template <class Visitor>
void ForEachPart(Profile& profile, Visitor visit) {
  // A row's form must stay the one its saved values were written in, since Read decodes by it. A
  // part without a row here is neither loaded nor saved by this walk.
  GameProfileClass& game = profile.Game;
  visit({Storage::Online}, profile.Online);
  // The third field is the name a loss is reported under; rows without it are passed over by
  // ReportUnreadableSlot.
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
  visit({Storage::UnreportedCoinTokens}, profile.Wallet.UnreportedCoinTokens);
  visit({Storage::GiftTokens}, profile.Wallet.GiftTokens);
}

void Write(const Slot& slot, const QString& text) { WriteSlotText(slot, text); }

// Plain numbers are stored as numbers, the others as decimal text in the slot's form: a Coin of
// 280 becomes "280" and is then encoded. A bool would also land here, promoted to 0 or 1.
void Write(const Slot& slot, int number) {
  if (slot.form == Form::kPlain) return Storage::Save(slot.key, number);
  Write(slot, QString::number(number));
}

void Write(const Slot& slot, const Record auto& record) { Write(slot, ToJson(record)); }

template <class T>
void Write(const Slot& slot, const std::vector<T>& list) {
  Write(slot, SerializableListClass<T>{list});
}

QString ReadText(const Slot& slot) { return ReadSlotText(slot); }

void ReportLoadError(const Slot& slot, const QString& expected) {
  AnalyticsManager::ErrorEvent(AnalyticsErrorSeverity::Debug,
                               Format("{2} | DEV_REP LoadProfile: Error: {0} | {1}",
                                      Format("\"{0}\" is not {1}", QString(slot.key), expected),
                                      SoomlaAccess::GetUserInfo(), Runtime::Get().AppVersion()));
}

// Each Read leaves its part as it is when the stored value is damaged.
void Read(const Slot& slot, QString& text) { text = Storage::Load(slot.key, text); }

// Matches the 0 or 1 that Write stores for a bool; any other number reads as false.
void Read(const Slot& slot, bool& flag) { flag = Storage::Load(slot.key, 0) == 1; }

void Read(const Slot& slot, int& number) {
  if (slot.form == Form::kPlain) {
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
  // The record is replaced only after its text has parsed. The text itself is kept for the report.
  if (std::optional<T> saved = Storage::FromJson<T>(text)) {
    record = std::move(*saved);
  } else {
    ReportUnreadableSlot(slot, text);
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

void SaveSlot(std::string_view key) {
  ForEachPart(CurrentProfile(), [key](const Slot& slot, const auto& part) {
    // This compares characters, not pointers, because key is a string_view. Rows that do not match
    // are skipped, and a key without a row writes nothing.
    if (slot.key == key) Write(slot, part);
  });
}

void ForEachFeaturePiece(
    Profile& profile, const std::function<void(const ProfilePartEntry::Piece&, AnyPart&)>& visit) {
  profile.Parts.ForEachEntry([&](const ProfilePartEntry& entry, AnyPart& part) {
    // A part saved in two slots is visited twice, with the same part and a different piece.
    for (const ProfilePartEntry::Piece& piece : entry.pieces) visit(piece, part);
  });
}

QString SeasonLogKey(int season_id) {
  return Storage::SeasonLogPrefix + QString::number(season_id);
}

}  // namespace

// ReadSlotText must undo what this does, form by form, and with the same setting for enciphered
// text.
void WriteSlotText(const SavedSlot& slot, const QString& text) {
  if (slot.form == Form::kEnciphered)
    return Storage::En(slot.key, text, Settings::Get().MusicalName);
  if (slot.form == Form::kBase64) return Storage::Encode(slot.key, text);
  Storage::Save(slot.key, text);
}

QString ReadSlotText(const SavedSlot& slot) {
  if (slot.form == Form::kEnciphered) return Storage::De(slot.key, {}, Settings::Get().MusicalName);
  if (slot.form == Form::kBase64) return Storage::Decode(slot.key, {});
  return Storage::Load(slot.key, QString());
}

void ReportUnreadableSlot(const SavedSlot& slot, const QString& text) {
  if (!slot.report_as) return;
  AnalyticsManager::NewReport("LoadProfile_null", kLostPartReportId, {slot.report_as}, {text});
}

bool ProfileHelper::LoadProfile() {
  // ProfileVersion serves as the sign that a profile was saved, since SaveProfile writes it with
  // the rest.
  if (!Storage::HasKey(Storage::ProfileVersion)) return false;
  // Starts from a new profile, so whatever has no key in the store keeps its default and nothing
  // of the former profile stays. The reference is to the run's profile itself, so the reads below
  // fill it in place.
  Profile& profile = CurrentProfile() = Profile();
  ForEachPart(profile, [](const Slot& slot, auto& part) {
    // A missing key is skipped, not treated as damage, as with a part added after the last save.
    if (Storage::HasKey(slot.key)) Read(slot, part);
  });
  ForEachFeaturePiece(profile, [](const ProfilePartEntry::Piece& piece, AnyPart& part) {
    if (Storage::HasKey(piece.slot.key)) piece.load(part);
  });
  return true;
}

void ProfileHelper::SaveProfile() {
  // Needs a name: an unnamed object would be gone before the first write below. It lasts until the
  // function returns, so both loops fall within it.
  const Storage::Transaction together;
  ForEachPart(CurrentProfile(), [](const Slot& slot, const auto& part) { Write(slot, part); });
  ForEachFeaturePiece(CurrentProfile(), [](const ProfilePartEntry::Piece& piece, AnyPart& part) {
    piece.save(part);
  });
}

void ProfileHelper::SavePart(std::type_index type) {
  CurrentProfile().Parts.ForEachEntry([type](const ProfilePartEntry& entry, AnyPart& part) {
    // A type that no row has saves nothing.
    if (entry.kind.type != type) return;
    for (const ProfilePartEntry::Piece& piece : entry.pieces) piece.save(part);
  });
}

// These savers give just the key; the row in ForEachPart supplies the part and its form, so both
// must use the same key.
void ProfileHelper::SaveOnline() { SaveSlot(Storage::Online); }
void ProfileHelper::SaveNewOnline() { SaveSlot(Storage::NewOnlineProfile); }
void ProfileHelper::SaveSeasonId() { SaveSlot(Storage::EnSeasonId); }
void ProfileHelper::SaveLevelId() { SaveSlot(Storage::EnLevelId); }
void ProfileHelper::SaveLastSeenSeasonId() { SaveSlot(Storage::LastSeenSeasonId); }
void ProfileHelper::SaveLevel() { SaveSlot(Storage::EnLevel); }
void ProfileHelper::SavePoint() { SaveSlot(Storage::EnPoint); }
void ProfileHelper::SaveMainWordLog() { SaveSlot(Storage::MainWordLog); }
void ProfileHelper::SaveFoundGlobalExtraWordId() { SaveSlot(Storage::FoundGlobalExtraWordId); }
void ProfileHelper::SaveHintLog() { SaveSlot(Storage::HintLog); }
void ProfileHelper::SaveExtraWordLevel() { SaveSlot(Storage::ExtraWordLevel); }
void ProfileHelper::SaveFoundExtraWordCount() { SaveSlot(Storage::FoundExtraWordCount); }
void ProfileHelper::SaveLearnedId() { SaveSlot(Storage::LearnedId); }
void ProfileHelper::SaveExtraWordLearned() { SaveSlot(Storage::ExtraWordLearned); }
void ProfileHelper::SaveMessage() { SaveSlot(Storage::Message); }
void ProfileHelper::SaveGift() { SaveSlot(Storage::Gift); }
// The part written is profile.RateLog.
void ProfileHelper::SaveLevelAlarmLog() { SaveSlot(Storage::RateLog); }
void ProfileHelper::SaveCoin() { SaveSlot(Storage::EnCoin); }
void ProfileHelper::SaveProfileVersion() { SaveSlot(Storage::ProfileVersion); }
void ProfileHelper::SaveUnreportedCoinToken() { SaveSlot(Storage::UnreportedCoinTokens); }
void ProfileHelper::SaveGiftToken() { SaveSlot(Storage::GiftTokens); }

SeasonLogClass ProfileHelper::GetSeasonLog(int season_id) {
  const QString key = SeasonLogKey(season_id);
  if (!Storage::HasKey(key)) return {};
  return Storage::FromJson<SeasonLogClass>(Storage::Load(key, QString()))
      .value_or(SeasonLogClass());
}

void ProfileHelper::SaveSeasonLog() {
  // CurSeasonLog must belong to the selected season at this point, or it overwrites the log of
  // another. GameManager::Instance must exist by then.
  SaveSeasonLog(GameManager::Instance->SelectedSeasonDb.SeasonId,
                CurrentProfile().Game.CurSeasonLog);
}

void ProfileHelper::SaveSeasonLog(int season_id, const SeasonLogClass& season_log) {
  Storage::Save(SeasonLogKey(season_id), ToJson(season_log));
}

}  // namespace korvel
