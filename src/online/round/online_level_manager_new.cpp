/*
 * Plays one round of an online match on the shared word board. StartRound copies the match into
 * round_ and hands the manager to the board; Start then subscribes to the judge's events, lays out
 * the words, restores the kept record and starts the clock. A found word or a hint changes
 * round_log_ first, and both the online log and the view are brought up to date from it. Finding
 * all words, running out of time and leaving meet in EndRound, which freezes the round once and
 * passes the record to OnEndRound, at once or after a rejoin. ClearRound undoes what Start set up.
 */
#include "online/round/online_level_manager_new.h"

#include <cmath>

#include "core/analytics/analytics_manager.h"
#include "core/chrome/top_bar_handler.h"
#include "core/dialog/dialog.h"
#include "core/dialog/message_menu.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "core/time/utc_time_helper.h"
#include "online/lobby/online_menu.h"
#include "online/online_manager.h"
#include "online/rooms/room_event_sender.h"
#include "online/rooms/room_service_controller.h"
#include "online/round/online_round_view.h"
#include "online/round/victory_panel_online.h"

namespace korvel {
namespace {

constexpr char kViewTemplate[] = "OnlineRoundView";
constexpr char kDefaultBackground[] = "online/round_background";
constexpr int kPulseSeconds = 10;  // Left on the clock when it starts to pulse.
constexpr int kToastFontSize = 80;
constexpr int kMakeWordFontSize = 55;
constexpr int kSureToEndFontSize = 35;

ChallengeLevelManager& Steps() { return *ChallengeLevelManager::Instance; }
OnlineLogClass& Log() { return CurrentProfile().Part<OnlineLogClass>(); }

// The outcome is appended to "Hint", so {"failed", "limit"} is reported as Hint, failed, limit.
void HintEvent(const QStringList& outcome) {
  AnalyticsManager::NewDesignEvent(AnalyticsSegments::Online, QStringList{"Hint"} + outcome);
}

}  // namespace

OnlineRoundView* OnlineLevelManagerNew::View() const { return view_; }

WordBoard RoundWords(const RoundSetup& round) {
  const MatchInfo::CurrentRoundGameplay& gameplay = round.gameplay;
  // Answers, wheel letters and earlier words all pass through WordCharReplacer, since the board
  // compares them in that one spelling.
  DesignClass design{.MainWord = WordCharReplacer(gameplay.main_word),
                     .FirstShuffle = WordCharReplacer(gameplay.first_shuffle),
                     .PlayVoice = gameplay.play_voice};
  // The order of gameplay.words is kept: OnWordFound and the record use the board's word id as an
  // index into that list.
  for (const QString& word : gameplay.words) design.Words.push_back(WordCharReplacer(word));
  WordRules rules{.shortest = round.min_word_length};
  for (const QString& word : round.previous_words) {
    rules.found_earlier.push_back(WordCharReplacer(word));
  }
  // Copied before design is moved from below; in this mode the labels are the answers themselves.
  std::vector<QString> labels = design.Words;
  return WordBoard(std::move(design), std::move(labels), std::move(rules));
}

bool OnlineLevelManagerNew::PrepareRound(const MatchInfo& match) { return StartRound(match); }

bool OnlineLevelManagerNew::StartRound(const MatchInfo& match) {
  std::optional<RoundSetup> round = MakeRoundSetup(match, OnlinePlayerId());
  if (!round) {
    qWarning().noquote() << "The match of room" << match.room_id << "lacks what its round"
                         << match.current_round_id << "is played with";
    ShowNotice(Texts::AnErrorOccurred);
    return false;
  }
  // Assigned only once the setup is complete, so a refused match leaves the former one untouched.
  // It must precede PlayOnBoard, because Start reads everything from round_.
  round_ = std::move(*round);
  PlayOnBoard(*this);
  return true;
}

void OnlineLevelManagerNew::Start(LevelManager& board) {
  // ClearRound raises the number too, so a rejoin asked for by an earlier round finds a different
  // serial and is ignored.
  ++round_serial_;
  RoomId = round_.room_id;
  HintLimit = round_.hint_limit;
  PlayerPrevRoundsFoundWords = round_.previous_words;
  // Has to be cleared before StartClock, which does nothing while a round counts as ended.
  RoundEnded = false;
  IsOnlineGame = true;
  if (OnlineMenu* home = OnlineMenu::Instance) home->BackFromGame = true;  // Its page reopens.
  PlayMusic(SoundEnum::GameMusic);
  TopBarHandler::Instance->SetTopBar(/*setting=*/true, /*shop=*/false, /*online_shop=*/true);

  // The view is kept between rounds and only hidden by ClearRound. Should it have been destroyed,
  // the QPointer is null and a new one is made.
  if (!view_) view_ = board.ModeView<OnlineRoundView>(kViewTemplate);
  view_->SetActive(true);
  Steps().ClearStep();
  Steps().ShowLegend(round_.max_word_length, round_.min_word_length, round_.points);

  Subscribe(board);
  // Comes before LoadRoundLog, which reads the answers back from the board to restore the kept
  // words.
  board.SetLevel(RoundWords(round_));
  LoadRoundLog();
  // The hint and point figures are counted from round_log_, so they wait until the record is
  // loaded.
  UpdateHintUI();
  UpdatePointUI();
  StartClock(round_.round_time);
  // Comes after StartClock: the timer is started without waiting for the player to close this
  // dialog.
  ShowRoundNumberMessage(round_.round_id);
  board.DisableLine();
  CheckFinishRound();  // A record kept of this round may hold every word already.
}

BoardLook OnlineLevelManagerNew::Look() const {
  // Falls back to the default picture while no view exists yet, or when the view names none.
  const QString background =
      view_ && !view_->Background.isEmpty() ? view_->Background : kDefaultBackground;
  return {.background = background,
          .plate = BoardLook::OtherPlate(),
          .table = BoardLook::OtherTable(),
          .hint_button = false,
          .native_banner = true};
}

// Only the pattern is refreshed here; the word enters the record in OnWordFound.
void OnlineLevelManagerNew::OnAnswerFound(LevelManager&, int) { Steps().UpdatePattern(); }

// The order matters: the view answers the judge's events before the round does.
void OnlineLevelManagerNew::Subscribe(LevelManager& board) {
  // Each handler added here is removed in ClearRound with the same arguments; a new one needs
  // both, or it would outlive the round.
  board.OnWordFound.Add(this, &OnlineLevelManagerNew::OnWordFound);
  board.OnWordNotFound.Add(this, &OnlineLevelManagerNew::OnWordNotFound);
  // OnWordNotFound sets the toast's text and then raises this event, which makes the board show
  // it.
  Steps().OnDcMinLength.Add(&board, &LevelManager::ShowToast);
}

void OnlineLevelManagerNew::Unsubscribe(LevelManager& board) { ClearRound(board); }

// The record of this round, kept or new, and on the board what a kept one holds.
void OnlineLevelManagerNew::LoadRoundLog() {
  const OnlineClientRoomLog* room = OnlineManager::BuildClientRoomLog(round_.room_id);
  const RoundResultLog* kept = room ? room->GetRoundLog(round_.round_id) : nullptr;
  // A kept record carries its words, hints and hint count into the reopened round; otherwise a new
  // one starts with nothing but the round's id.
  round_log_ = kept ? *kept : RoundResultLog{.round_id = round_.round_id};
  // Stored at once, so the room has a record of this round even if no word is ever found.
  SaveRoundLog();
  // The kept ids and hints go through RestorableStepLog together with the board's present answers,
  // and only its result is drawn. round_log_ itself stays as it was kept.
  const DCCurDayLogClass shown =
      RestorableStepLog({.HintLog = {.Log = round_log_.hint_log}, .Log = round_log_.word_ids},
                        Board().Words().Design().Words);
  Steps().RestoreWords(shown.Log, shown.HintLog.Log);
}

// Into the online log, whose lists may have moved since the round began.
void OnlineLevelManagerNew::SaveRoundLog() {
  // Lives until the function returns, so creating the round's record and saving the log belong to
  // one transaction. OnHintClick already holds another around its call.
  const StorageManager::Transaction together;
  OnlineClientRoomLog* room = OnlineManager::BuildClientRoomLog(round_.room_id);
  // Without a log for the room nothing is stored, and the round goes on with round_log_ in memory.
  if (!room) return;
  RoundResultLog* kept = room->GetRoundLog(round_.round_id);
  if (!kept) kept = room->BuildRoundLog(round_.round_id);
  *kept = round_log_;
  ProfileHelper::SavePart<OnlineLogClass>();
}

void OnlineLevelManagerNew::StartTimer(const MatchInfo& match) {
  const std::optional<RoundConfigModel> config = match.GetCurrentRoundConfig();
  // A missing configuration or a time of 0 falls back to the time copied at the start: 0 here with
  // 120 in round_ runs the clock from 120.
  StartClock(config && config->round_time > 0 ? config->round_time : round_.round_time);
}

void OnlineLevelManagerNew::StartClock(int seconds) {
  if (!view_ || RoundEnded) return;
  // A restarted clock may still be pulsing from its last seconds; the pulse must not run on over a
  // full time.
  StopTweenUIClockTimer();
  TimerHandler& clock = *view_->RoundTimer;
  clock.StartTimer(seconds, Weak(this, &OnlineLevelManagerNew::OnRoundTimerFinish),
                   /*check_on_pause=*/true, kPulseSeconds,
                   Weak(this, &OnlineLevelManagerNew::TweenUIClockTimer));
  clock.OnUpdateTime.Add(view_, &OnlineRoundView::ShowTime);
  view_->ShowTime();
  Running = true;
  // A round of 8 seconds is already inside the last 10, so it pulses from the start.
  if (seconds <= kPulseSeconds) TweenUIClockTimer();
}

void OnlineLevelManagerNew::ShowRoundNumberMessage(int round_id) {
  OnShowStartMessage.Raise(round_.room_id);
  ShowDialog({.message = Fa::faConvert(RoundNumberText(round_id)),
              .on_close = Weak(this, [this] { OnCloseStartMessage.Raise(); })});
}

// The board has filled the word's tiles.
void OnlineLevelManagerNew::OnWordFound(int word_id, const TileRow&, bool is_duplicate) {
  LevelManager& board = Board();
  // Returns before the record is touched, so a repeated word neither adds an entry nor counts
  // towards the end.
  if (is_duplicate) {
    board.SetToast(LanguageManager::GetText(Texts::WordAlreadyFound), kToastFontSize);
    board.ShowWordFoundBefore();
    return;
  }
  // Guards the index below: with 12 words, only ids 0 to 11 pass.
  if (word_id < 0 || word_id >= std::ssize(round_.gameplay.words)) return;
  if (board.Words().FoundCount() == 1) Steps().HideLegend();
  SaveFoundWordLog(word_id, round_.gameplay.words[word_id]);
  // Must follow the save, because it counts the entries in round_log_ that SaveFoundWordLog has
  // just added.
  CheckFinishRound();
  UpdatePointUI();
}

void OnlineLevelManagerNew::SaveFoundWordLog(int word_id, const QString& word) {
  // The two lists grow together: the ids restore the board, while the words with their times are
  // what GetScores counts.
  round_log_.word_ids.push_back(word_id);
  // The fraction is dropped, so 1000.9 is recorded as 1000.
  const auto now = static_cast<std::int64_t>(std::floor(UtcTimeHelper::UtcTimestamp()));
  round_log_.words.push_back({.word = word, .time = now});
  SaveRoundLog();
}

void OnlineLevelManagerNew::CheckFinishRound() {
  // The round's words hold no repeats and none from earlier rounds, so one entry per word reaches
  // the total: of 12 words, the twelfth ends the round.
  if (round_log_.words.size() >= round_.gameplay.words.size()) EndRound(EndRoundMode::FoundWords);
}

void OnlineLevelManagerNew::OnWordNotFound() {
  // Only a word that is too short gets the advice on length; other failures pass without a toast
  // from here.
  if (Board().LastResult().outcome != WordOutcome::TooShort) return;
  Board().SetToast(Format(LanguageManager::GetText(Texts::DC_MakeWord), round_.min_word_length,
                          round_.max_word_length),
                   kMakeWordFontSize);
  Steps().OnDcMinLength.Raise();
}

int OnlineLevelManagerNew::HintPrice() const {
  // A negative price counts as 0, so that paying for a hint can never ask for a negative amount.
  return std::max(0, OnlineManager::Instance->OnlineInfo.hint_price);
}

// Gems are checked first, then the limit, then whether a letter is left to give. Nothing is
// counted or charged until all three have passed.
void OnlineLevelManagerNew::OnHintClick() {
  if (!IsOnlineGame || RoundEnded) return;
  SoomlaAccess::RefreshUserProfile();
  OnlineManager& online = *OnlineManager::Instance;
  // Read once, so the amount checked against the balance is the amount taken at the end.
  const int price = HintPrice();
  if (online.Gem() < price) {
    LevelManager::OnCoinNotEnough(/*is_online=*/true);
    return HintEvent({"failed", "noGem"});
  }
  // The count is part of the kept record, so reopening the round does not renew the hints: with a
  // limit of 3 and 3 recorded, the next is refused.
  if (round_log_.hints_count >= HintLimit) {
    ShowNotice(Texts::Online_AllHintsUsed);
    return HintEvent({"failed", "limit"});
  }

  ChallengeLevelManager& steps = Steps();
  steps.HideLegend();
  // Leaves its choice in CacheHintWordId and CacheHintWordDepth, read below. When it finds none,
  // the click ends without a charge.
  if (!steps.FindAnHintWord(round_log_.word_ids, round_log_.hint_log,
                            &PlayerPrevRoundsFoundWords)) {
    return;
  }
  LevelManager& board = Board();
  const int word_id = steps.CacheHintWordId;
  const int depth = steps.CacheHintWordDepth;
  const QString& word = board.Words().Answer(word_id);
  // A word that has no row on the board yet is given one first, as the letter needs a tile to go
  // into.
  if (!board.RowOfAnswer(word)) steps.AddHintWordToPattern(word, word_id, /*update_ui=*/true);
  // The row is looked up again because it may just have been added. Depth is the letter's index:
  // depth 2 fills the third tile with the label's third letter.
  if (const TileRow* row = board.RowOfAnswer(word); row && depth < std::ssize(*row)) {
    board.SolveHintTile((*row)[depth], board.Words().Label(word_id).mid(depth, 1));
  }

  // The hint, the room's count of hints and the phone's are saved together.
  const StorageManager::Transaction together;
  round_log_.hints_count += 1;
  UpdateHintUI();
  Log().AddHintCache(round_.room_id);
  Log().LocalOnlineHintId += 1;
  // The callback writes the whole record, so the count raised above has to be in round_log_ by now
  // to be saved with the hint.
  steps.SaveHintLog(
      round_log_.hint_log, [this] { SaveRoundLog(); }, /*save_word=*/true);
  OnlineManager::SetGem(price, /*update_label=*/true, UpdateCurrencyEnum::Take);
  RoomEventSender::SendHint();
  // While another hint is being sent, the queue is left alone.
  if (!online.SendingHint) online.CheckQueueHints();
  HintEvent({"success"});
}

bool OnlineLevelManagerNew::OnBackPressed() {
  // Ended, but its result could not be sent: the online state sends it once the room asks.
  if (RoundEnded) {
    OnlineMenu::Show();
    return true;
  }
  ShowDialog({.message = LanguageManager::GetText(Texts::Online_SureToEndRound),
              .type = DialogBoxTypeEnum::Confirm,
              .callback = Weak(this,
                               [this](bool ok) {
                                 if (ok) EndRound(EndRoundMode::EndByUser);
                               }),
              .font_size = kSureToEndFontSize});
  return true;
}

// The leave-level popup asked already.
void OnlineLevelManagerNew::Leave() {
  // EndRound sends nothing a second time, so a round that has ended just gives way to the online
  // menu.
  if (RoundEnded) return OnlineMenu::Show();
  EndRound(EndRoundMode::EndByUser);
}

void OnlineLevelManagerNew::EndRound(EndRoundMode mode) {
  // Start sets this flag and ClearRound clears it, so a call outside a round does nothing.
  if (!IsOnlineGame) return;
  TimerHandler& clock = *view_->RoundTimer;
  // Taken before the clock is stopped, and only on the first call, so a later one cannot replace
  // it with 0. A clock at 42.7 gives 42; one that no longer runs gives 0.
  if (!RoundEnded) seconds_left_ = clock.Running ? static_cast<int>(clock.SecondsLeft) : 0;
  clock.StopTimer();
  Running = false;
  StopTweenUIClockTimer();
  Board().BaseOnFinishLevel();
  LockUI(true);
  // A repeated call only stops the clock and locks the controls again; the sound, the sending and
  // the panel belong to the first.
  if (RoundEnded) return;

  // Set before the sending, which may wait for a rejoin: from here on hints are refused and the
  // clock cannot be restarted.
  RoundEnded = true;
  PlayEffect(SoundEnum::FinishLevel);
  if (mode == EndRoundMode::Timeout) {
    // The question from OnBackPressed may still be open when time runs out. It is closed so that
    // the player does not answer it for a round that is over.
    if (MessageMenu* dialog = MessageMenu::Instance;
        dialog && MenuManager::Instance->IsTopMenu(dialog)) {
      dialog->CloseMenu({}, /*force_close=*/true);
    }
  }
  RoomServiceController& rooms = *RoomServiceController::Instance;
  // The result goes to the room, which a kick may have taken the player out of; a rejoin takes
  // the player back in. Unless it succeeds, the record stays in the online log, which the online
  // state sends once the room waits for it. The tutorial's room is the phone's own.
  const bool in_room =
      rooms.InRoom(round_.room_id) || OnlineManager::Instance->IsLearnRoom(round_.room_id);
  if (rooms.IsConnected() && in_room) return OnEndRound(mode);
  // The answer may come after the board has moved on. A round with serial 3 captures 3; ClearRound
  // makes it 4, and the late answer is dropped.
  rooms.Rejoin(Weak(this,
                    [this, mode, serial = round_serial_](bool ok) {
                      if (ok && serial == round_serial_) OnEndRound(mode);
                    }),
               /*in_foreground=*/true);
}

void OnlineLevelManagerNew::OnEndRound(EndRoundMode mode) {
  // Written before the save, so the stored record and the one sent carry the same time left.
  round_log_.state = RoundEndState(seconds_left_);
  SaveRoundLog();
  OnlineManager::SendMatchRoundResult(round_.room_id, round_log_);
  VictoryPanelOnline::InitAndShowMenu({}, {}, /*close_on_ok=*/true);
  VictoryPanelOnline::Get().Fill(mode, GetScores());
}

RoundStats OnlineLevelManagerNew::GetScores() const {
  // Counted afresh from the record, so words restored from an earlier visit score as well.
  return RoundScores(round_log_.words, round_.gameplay.rule);
}

void OnlineLevelManagerNew::UpdatePointUI() {
  view_->ShowPoints(static_cast<int>(round_log_.words.size()),
                    static_cast<int>(round_.gameplay.words.size()));
}

void OnlineLevelManagerNew::UpdateHintUI() {
  // A limit of 3 with 3 hints used shows 0 left and marks the limit as reached; the count never
  // falls below 0.
  view_->ShowHints(std::max(0, HintLimit - round_log_.hints_count), HintPrice(),
                   round_log_.hints_count >= HintLimit);
}

void OnlineLevelManagerNew::LockUI(bool is_lock) {
  // The button and the shuffle take the reverse of the flag, the top bar the flag itself.
  if (view_) view_->HintButton->SetInteractable(!is_lock);
  Board().SetShuffleInteractable(!is_lock);
  TopBarHandler::Instance->DisableTopBar(is_lock);
}

void OnlineLevelManagerNew::TweenUIClockTimer() {
  // A call that comes after the end stops the pulse instead of starting it over the finished
  // round.
  if (RoundEnded) return StopTweenUIClockTimer();
  if (view_) view_->StartPulse();
}

void OnlineLevelManagerNew::StopTweenUIClockTimer() {
  if (view_) view_->StopPulse();
}

void OnlineLevelManagerNew::ClearRound(LevelManager& board) {
  ++round_serial_;  // An answer that comes later is not about a round on the board.
  IsOnlineGame = false;
  RoomId.clear();
  RoundEnded = false;
  Running = false;
  board.OnWordFound.Remove(this, &OnlineLevelManagerNew::OnWordFound);
  board.OnWordNotFound.Remove(this, &OnlineLevelManagerNew::OnWordNotFound);
  Steps().OnDcMinLength.Remove(&board, &LevelManager::ShowToast);
  Steps().ClearStep();
  // EndRound leaves the controls locked. The shuffle and the top bar are not the view's own, so
  // they are released even when the view is gone.
  LockUI(false);
  if (view_) {
    view_->RoundTimer->StopTimer();
    // The view is used again by the next round, and ShowHints may have left the count red.
    view_->HintCount->SetColor(view_->HintCountDefaultColor);
    StopTweenUIClockTimer();
    view_->SetActive(false);
  }
}

}  // namespace korvel

#include "moc_online_level_manager_new.cpp"
