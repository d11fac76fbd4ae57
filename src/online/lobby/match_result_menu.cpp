/*
 * Shows one match, running or finished, and lets the player play its next round or give it up. The
 * two Init methods reset the page and fill it from the match's data, and OnUpdateMatch calls them
 * again whenever news of the shown room arrives. Playing goes from PlayBtn through JoinStep,
 * StartCheck and AskRoundStart to the level manager, with the loading panel up until the chain
 * ends. RoomId ties these steps together: the match is looked up by it anew after each answer, and
 * updates of other rooms are dropped.
 */
#include "online/lobby/match_result_menu.h"

#include <QDebug>

#include "core/chrome/loading_panel.h"
#include "core/dialog/dialog.h"
#include "core/menus/menu_manager.h"
#include "core/profile/profile.h"
#include "core/text/fa.h"
#include "core/text/language_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"
#include "online/lobby/match_make_menu.h"
#include "online/lobby/online_menu.h"
#include "online/online_manager.h"
#include "online/rooms/room_event_listener.h"
#include "online/rooms/room_event_sender.h"
#include "online/round/online_level_manager_new.h"

namespace korvel {
namespace {

using match_rules::Caption;
using match_rules::Outcome;
using match_rules::RoundCell;

// The page enters at y 800, rests at 42 and leaves towards -800, so it crosses the screen in one
// direction.
constexpr QPointF kSlideFrom(0, 800);
constexpr QPointF kShownAt(0, 42);
constexpr QPointF kSlideTo(0, -800);
constexpr double kSlideInTime = 1;
constexpr double kSlideOutTime = 0.5;
constexpr double kSlideOvershoot = 2;
constexpr int kRoundStartAsks = 3;  // Of the room, for one press of the play button.

OnlineManager& Online() { return *OnlineManager::Instance; }
RoomServiceController& Rooms() { return *RoomServiceController::Instance; }
const OnlineLogClass& Log() { return CurrentProfile().Part<OnlineLogClass>(); }

QString Text(Texts text) { return LanguageManager::GetText(text); }

QString CaptionText(Caption caption) {
  switch (caption) {
    case Caption::Score:
      return Text(Texts::Online_Score);
    case Caption::YourTurn:
      return Text(Texts::Online_YourTurn);
    case Caption::OpponentTurn:
      return Text(Texts::Online_OpponentTurn);
    case Caption::None:
      break;
  }
  return {};
}

QString ScoreText(const RoundCell& cell) {
  switch (cell.shows) {
    case RoundCell::Shows::Score:
      return QString::number(cell.score);
    case RoundCell::Shows::Hidden:
      return Text(Texts::Online_Hide_Score);
    case RoundCell::Shows::Nothing:
      break;
  }
  return {};
}

struct ResultLook {
  const char* picture;
  Texts text;
};

ResultLook LookOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      return {"online/result_win", Texts::Online_Win};
    case Outcome::Lose:
      return {"online/result_lose", Texts::Online_Lose};
    case Outcome::Draw:
      return {"online/result_draw", Texts::Online_Draw};
    case Outcome::Spoiled:
      break;
  }
  // Spoiled breaks out of the switch to reach this line. With no default case, a compiler can warn
  // when a new outcome is left out.
  return {"online/result_spoiled", Texts::Online_Unfinished};
}

bool IsFriend(const QString& id) {
  const OnlineMenu* home = OnlineMenu::Instance;
  // Without the home page there is no list to look in, so nobody counts as a friend and the add
  // button stays visible.
  return home && std::ranges::count(home->FriendsListTemp, id) > 0;
}

}  // namespace

void RoundDataUI::Clear() {
  for (Label* label : {PlayerScore, OpponentScore, PlayerRoundLabel, OpponentRoundLabel}) {
    label->SetText({});
  }
}

// The template's lines, wherever they lie under the page.
void MatchResultMenu::OnCreate() {
  RoundSlots.clear();
  // Walks the item tree with a stack of its own instead of recursion, starting at the page itself.
  std::vector<QQuickItem*> below = {this};
  while (!below.empty()) {
    QQuickItem* item = below.back();
    below.pop_back();
    if (auto* round = qobject_cast<RoundDataUI*>(item)) RoundSlots.push_back(round);
    for (QQuickItem* child : item->childItems()) below.push_back(child);
  }
  // The walk meets the last child first, so its order says nothing about the rounds. ShowRounds
  // pairs slots with rounds by index and needs this sort.
  std::ranges::sort(RoundSlots, {}, &RoundDataUI::Round);
}

void MatchResultMenu::OnEnable() {
  SetLocalPosition(ResultRoot, kSlideFrom);
  // Makes Leave do nothing until the slide-in has ended, so that two tweens never pull ResultRoot
  // in opposite directions.
  tweening_ = true;
  Tween::Move(ResultRoot, kShownAt, kSlideInTime)
      .Ease(OutBack(kSlideOvershoot))
      .Essential()
      .OnComplete(this, [this] { tweening_ = false; });
  // Both subscriptions are undone in OnDisable; left in place, they would pile up with each
  // opening.
  Online().OnUpdateMatch.Add(this, &MatchResultMenu::OnUpdateMatch);
  RoomEventListener::Instance->OnFailedSurrender.Add(this, &MatchResultMenu::OnFailedSurrender);
  ChatButton->setVisible(Online().OnlineInfo.config.chat_enabled);
}

void MatchResultMenu::OnDisable() {
  // Either singleton may already be gone when the page is disabled, as at shutdown, hence the
  // checks.
  if (OnlineManager* online = OnlineManager::Instance) online->OnUpdateMatch.RemoveAll(this);
  if (RoomEventListener* listener = RoomEventListener::Instance) {
    listener->OnFailedSurrender.RemoveAll(this);
  }
  ++play_version_;  // What the page asked of the room is no longer awaited,
  HideLoading();    // and nothing will take its panel down.
  ResetMenu();
}

void MatchResultMenu::ShowLoading() {
  // Remembers that this page put the panel up, which lets HideLoading leave alone a panel shown by
  // others.
  loading_ = true;
  LoadingPanel::Instance->Show();
}

void MatchResultMenu::HideLoading() {
  if (std::exchange(loading_, false)) LoadingPanel::Instance->Hide();
}

// Both Init methods run this before they set anything, so no text or id of an earlier match
// survives. With RoomId empty, as after OnDisable, OnUpdateMatch ignores every update.
void MatchResultMenu::ResetMenu() {
  ResultImage->setVisible(false);
  SpoiledMessage->setVisible(false);
  ScoreHolder->setVisible(true);
  WinnerId.clear();
  RoomId.clear();
  OpponentId.clear();
  for (Label* label : {PlayerLevel, PlayerNickname, PlayerScore, OpponentLevel, OpponentNickname,
                       OpponentScore, ResultText}) {
    label->SetText({});
  }
  for (RoundDataUI* round : RoundSlots) round->Clear();
}

void MatchResultMenu::InitMatchResultMenu(const MatchInfo& match) {
  ResetMenu();
  RoomId = match.room_id;
  Online().LastPlayedRoomId = RoomId;
  ShowPlayer();
  const std::optional<MatchInfo::Player> player = match.GetPlayer();
  // A match that does not list the player counts as one that cannot be played.
  MatchState = player ? player->state : PlayerMatchState::CanNotPlay;
  WinnerId = match.match_result.winner_id;

  const match_rules::MatchScore score =
      match_rules::RunningScore(match, static_cast<int>(RoundSlots.size()));
  ShowRounds(score);
  ShowTotals(score, match_rules::RunningColours(score.player_total, score.opponent_total));
  ShowTurn(match);

  const std::optional<MatchInfo::Player> opponent = match.GetOppponent();
  // An opponent who is not there yet counts as waiting even if the match does not say so.
  const bool waiting = match.waiting_mode || !opponent;
  if (waiting) {
    ChatButton->SetInteractable(false);
    ShowUnknownOpponent(OnlineMenu::UnknonwOpponent());
    // Has to follow ShowTotals, which has just written a total for the opponent.
    OpponentScore->SetText({});
  } else {
    ChatButton->SetInteractable(!match.is_match_finish);
    ShowOpponent(opponent->id, opponent->nick_name, opponent->avatar_id, opponent->level);
  }
  GiveupButton->setVisible(true);
  // Giving up needs a match still running, a current round and a known opponent.
  GiveupButton->SetInteractable(!match.is_match_finish && match.current_round_id != 0 && !waiting);
  ReportButton->SetInteractable(!waiting);
}

void MatchResultMenu::InitFinishedMatchResultMenu(const FinishedMatchInfo& info) {
  ResetMenu();
  RoomId = info.room_id;
  ResultImage->setVisible(true);
  const Outcome outcome = match_rules::FinishedOutcome(info, OnlinePlayerId());
  // A spoiled match shows its message in place of the scores; WinnerId and the round lines stay
  // empty, as ResetMenu left them.
  if (outcome == Outcome::Spoiled) {
    ScoreHolder->setVisible(false);
    SpoiledMessage->setVisible(true);
  } else {
    WinnerId = info.winner_id;
    const match_rules::MatchScore score =
        match_rules::FinishedScore(info, static_cast<int>(RoundSlots.size()));
    ShowRounds(score);
    ShowTotals(score, match_rules::FinishedColours(outcome));
  }
  // A finished match has no turn to take and nothing to give up, but its opponent can still be
  // reported.
  PlayerTurnBtn->setVisible(false);
  OpponentTurnBtn->setVisible(false);
  GiveupButton->setVisible(false);
  ReportButton->SetInteractable(true);
  ChatButton->SetInteractable(false);

  const ResultLook look = LookOf(outcome);
  ResultImage->SetSprite(Sprite(look.picture));
  ResultText->SetText(Text(look.text));

  ShowPlayer();
  if (info.opponent_id.isEmpty()) {
    ShowUnknownOpponent(OnlineMenu::UnknonwOpponent());
  } else {
    ShowOpponent(info.opponent_id, info.opponent_nickname, info.opponent_avatar,
                 info.opponent_level);
  }
}

void MatchResultMenu::ShowPlayer() {
  const OnlineProfile& profile = Online().OnlineInfo.online_profile;
  PlayerNickname->SetText(Fa::faConvert(profile.nickname));
  PlayerLevel->SetText(QString::number(Online().Level()));
  PlayerAvatar->SetSprite(OnlineMenu::AvatarOf(profile.pic_id));
}

void MatchResultMenu::ShowRounds(const match_rules::MatchScore& score) {
  // Stops at the shorter of the two, so surplus rounds are not drawn and surplus rows keep the
  // empty text of ResetMenu.
  for (size_t round = 0; round < std::min(score.rounds.size(), RoundSlots.size()); ++round) {
    const match_rules::RoundLine& line = score.rounds[round];
    RoundDataUI& row = *RoundSlots[round];
    row.PlayerRoundLabel->SetText(CaptionText(line.player.caption));
    row.PlayerScore->SetText(ScoreText(line.player));
    row.OpponentRoundLabel->SetText(CaptionText(line.opponent.caption));
    row.OpponentScore->SetText(ScoreText(line.opponent));
  }
}

void MatchResultMenu::ShowTotals(const match_rules::MatchScore& score,
                                 const match_rules::TotalColours& colours) {
  PlayerScore->SetText(QString::number(score.player_total));
  OpponentScore->SetText(QString::number(score.opponent_total));
  PlayerScore->SetColor(colours.player);
  OpponentScore->SetColor(colours.opponent);
}

void MatchResultMenu::ShowOpponent(const QString& id, const QString& nickname,
                                   const QString& avatar_id, int level) {
  // The one place that sets OpponentId. For an unknown opponent it stays empty, and the friend,
  // profile and report buttons then do nothing.
  OpponentId = id;
  OpponentNickname->SetText(Fa::faConvert(nickname));
  OpponentLevel->SetText(QString::number(level));
  OpponentAvatar->SetSprite(OnlineMenu::AvatarOf(avatar_id));
  AddFriendButton->setVisible(!IsFriend(id));
}

void MatchResultMenu::ShowUnknownOpponent(const Sprite& picture) {
  OpponentNickname->SetText(Text(Texts::Online_Unknown));
  OpponentLevel->SetText({});
  OpponentAvatar->SetSprite(picture);
  AddFriendButton->setVisible(false);
}

void MatchResultMenu::ShowTurn(const MatchInfo& match) {
  // Once the match is over or cancelled neither turn button shows; before that, exactly one does.
  const bool over = match.is_match_finish || match.match_result.match_canceled;
  const bool players_turn = match_rules::IsPlayersTurn(match, Log());
  PlayerTurnBtn->setVisible(!over && players_turn);
  OpponentTurnBtn->setVisible(!over && !players_turn);
}

void MatchResultMenu::OnUpdateMatch(const std::optional<MatchInfo>& match,
                                    const std::optional<FinishedMatchInfo>& /*finished*/,
                                    const QString& room_id) {
  // The second test matters after a reset: an update with an empty room id would otherwise match
  // the empty RoomId.
  if (room_id != RoomId || RoomId.isEmpty()) return;
  // A cancelled match closes the page if it is also spoiled or has at most one player. Cancelled
  // with two players and not spoiled, it goes on to the branches below and is drawn.
  const bool voided = match && match->match_result.match_canceled &&
                      (match->match_result.match_spoiled || match->players.size() <= 1);
  if (!match || voided) {
    MenuManager::Instance->Withdraw(this);
  } else if (!match->is_match_finish) {
    InitMatchResultMenu(*match);
  } else if (const FinishedMatchInfo* entry = Online().FindFinishedMatch(room_id)) {
    InitFinishedMatchResultMenu(*entry);
  } else {
    // The server lists this match itself, at its next start: the page shows it meanwhile.
    qWarning() << "OnUpdateMatch: finishMatchInfo not found!" << room_id;
    InitFinishedMatchResultMenu(OnlineManager::ConvertCurrentMatchInfoToFinishedMatchInfo(*match));
  }
}

void MatchResultMenu::OnBackPressed() { Leave(); }

void MatchResultMenu::Leave() {
  // Sets the flag and tests its old value in one step: a second press during the slide-out, or one
  // during the slide-in, returns here. The flag stays set until the slide-in of the next opening
  // completes.
  if (std::exchange(tweening_, true)) return;
  // The page for choosing an opponent may lie beneath this one and would otherwise appear once
  // this page has gone.
  MatchMakeMenu::Withdraw();
  Tween::Move(ResultRoot, kSlideTo, kSlideOutTime)
      .Ease(InBack(kSlideOvershoot))
      .Essential()
      .OnComplete(this, [this] { MenuManager::Instance->Withdraw(this); });
}

// Playing a round.

void MatchResultMenu::PlayBtn() {
  // The version at the press travels with the callback. If the press saw 4 and closing the page
  // raised it to 5, the late answer still carries 4 and is dropped, even if the page is open again
  // on another match.
  JoinStep(/*skip_check_log=*/false,
           Weak(this, [this, version = play_version_](Result result, const QString& err_code) {
             if (version == play_version_) OnPlayJoined(result, err_code);
           }));
}

// Returns true only when the room service has taken the join. The loading panel is then up, and
// the callback has to hide it or carry it on to the next step. It returns false for an unknown
// match, for a join that did not start and, unless skip_check_log is set, for a current round that
// already has a log.
bool MatchResultMenu::JoinStep(bool skip_check_log, RoomServiceController::JoinCallback callback) {
  const std::optional<MatchInfo> match = Online().GetMatchInfo(RoomId);
  if (!match) return false;
  if (!skip_check_log && Log().HasRoundLog(RoomId, match->current_round_id)) return false;
  ShowLoading();
  if (Rooms().JoinMatch(match->event_info, RoomId, std::move(callback))) return true;
  HideLoading();  // Another process of the room runs, and tells its own outcome.
  return false;
}

void MatchResultMenu::OnPlayJoined(Result result, const QString& err_code) {
  if (result != Result::Success) {
    HideLoading();
    return ShowPlayError(result, err_code);
  }
  // The match is read anew, as joining may have changed its state; one that is no longer known
  // closes the page. The panel stays up on success, for StartCheck to deal with.
  if (const std::optional<MatchInfo> match = Online().GetMatchInfo(RoomId))
    return StartCheck(*match);
  HideLoading();
  Leave();
}

void MatchResultMenu::ShowPlayError(Result result, const QString& err_code) {
  Rooms().CheckShowErrorMessage(result,
                                Weak(this,
                                     [this](bool retry, bool /*exit_to_menu*/) {
                                       // A retry begins again at PlayBtn, so the log check and the
                                       // join both run anew.
                                       if (retry) {
                                         PlayBtn();
                                       } else {
                                         OnlineMenu::ExitOnline();
                                       }
                                     }),
                                Weak(this, &MatchResultMenu::OnPlayInit), err_code);
}

void MatchResultMenu::OnPlayInit(Result result, const QString& err_code) {
  // Once the room service has been initialised again, the press is carried out from the start.
  if (result == Result::Success) return PlayBtn();
  // Unlike in ShowPlayError, an answer that is neither a retry nor an exit leaves the player on
  // this page.
  Rooms().CheckShowErrorMessage(result,
                                Weak(this,
                                     [this](bool retry, bool exit_to_menu) {
                                       if (retry) {
                                         Rooms().Init(Weak(this, &MatchResultMenu::OnPlayInit),
                                                      /*show_loading=*/true);
                                       } else if (exit_to_menu) {
                                         OnlineMenu::ExitOnline();
                                       }
                                     }),
                                {}, err_code);
}

void MatchResultMenu::StartCheck(const MatchInfo& match) {
  const std::optional<MatchInfo::Player> player = match.GetPlayer();
  const bool asked = player && (player->state == PlayerMatchState::CanPlay ||
                                player->state == PlayerMatchState::WaitForResult);
  // The first test also covers a missing player, so the second may dereference it. In
  // WaitForResult a log of the current round means that the player's part is done; without one,
  // the round can still be entered.
  if (!asked || (player->state == PlayerMatchState::WaitForResult &&
                 Log().HasRoundLog(match.room_id, match.current_round_id))) {
    return HideLoading();
  }
  if (player->round_started) {  // Started before, as when the game closed during the round.
    HideLoading();
    OnlineLevelManagerNew::Instance->PrepareRound(match);
    return;
  }
  // Counted from here and not in AskRoundStart, which calls itself again through OnRoundStarted
  // and must keep its count.
  round_start_asks_ = 0;
  AskRoundStart();
}

void MatchResultMenu::AskRoundStart() {
  ++round_start_asks_;
  Rooms().StartRound(
      RoomId, Weak(this, [this, version = play_version_](Result result, const QString& err_code) {
        if (version == play_version_) OnRoundStarted(result, err_code);
      }));
}

void MatchResultMenu::OnRoundStarted(Result result, const QString& err_code) {
  if (result != Result::Success) {
    HideLoading();
    return ShowPlayError(result, err_code);
  }
  const std::optional<MatchInfo> match = Online().GetMatchInfo(RoomId);
  const std::optional<MatchInfo::Player> player = match ? match->GetPlayer() : std::nullopt;
  // Another update of the room may come before the one that opens the round: while the round
  // still waits for the player, the page asks again rather than closing under the player's finger.
  if (player && !player->round_started && player->state == PlayerMatchState::CanPlay &&
      round_start_asks_ < kRoundStartAsks) {
    // With a limit of 3, the answers to asks 1 and 2 may lead to another ask. The third finds 3 <
    // 3 false and falls through to the checks below. The loading panel stays up between asks.
    return AskRoundStart();
  }
  HideLoading();
  // A player can only have come from a match, so once this test has passed the match dereferenced
  // below is there.
  if (!player || !player->round_started) return Leave();
  OnlineLevelManagerNew::Instance->PrepareRound(*match);
}

// Giving up.

void MatchResultMenu::GiveUpBtn() {
  ShowDialog({.message = Text(Texts::Online_GiveUp),
              .type = DialogBoxTypeEnum::Confirm,
              .callback = Weak(this, [this](bool ok) {
                if (ok) Surrender();
              })});
}

// The give-up goes to the room of the match, which the player may have left since.
void MatchResultMenu::Surrender() {
  // Being in the room already, the give-up goes out at once, with no join and no loading panel.
  if (Rooms().InRoom(RoomId)) return SendSurrender();
  // The log check is skipped because a player who has already played the current round may still
  // give up.
  JoinStep(/*skip_check_log=*/true, Weak(this, &MatchResultMenu::OnSurrenderJoined));
}

void MatchResultMenu::OnSurrenderJoined(Result result, const QString& err_code) {
  // Takes down the panel that JoinStep put up, before either the give-up or a dialog follows.
  HideLoading();
  if (result == Result::Success) return SendSurrender();
  // Serves both dialogs below, after a failed join and after a failed initialisation. The inner
  // callback keeps its own copy, since it runs after this method has returned. An answer that is
  // neither retry nor exit leaves the match as it is.
  const auto answer = Weak(this, [this](bool retry, bool exit_to_menu) {
    if (retry) {
      Surrender();
    } else if (exit_to_menu) {
      OnlineMenu::ExitOnline();
    }
  });
  Rooms().CheckShowErrorMessage(result, answer,
                                Weak(this,
                                     [this, answer](Result init, const QString& init_code) {
                                       // Goes back to Surrender rather than straight to sending,
                                       // so that the room is joined first if need be.
                                       if (init == Result::Success) return Surrender();
                                       Rooms().CheckShowErrorMessage(init, answer, {}, init_code);
                                     }),
                                err_code);
}

// Nothing is awaited here: a refusal arrives through OnFailedSurrender, and changes to the match
// through OnUpdateMatch.
void MatchResultMenu::SendSurrender() {
  EventData<QString> surrender;
  surrender.RoomId = RoomId;
  surrender.EventCode = room_event::kSurrender;
  RoomEventSender::SendSurrender(surrender);
}

void MatchResultMenu::OnFailedSurrender() { ShowNotice(Texts::Online_SurrenderRefused); }

// The screens behind these come later.

void MatchResultMenu::ChatBtn() { ShowNotice(Texts::Online_ComingSoon); }

void MatchResultMenu::AddFriendBtn() {
  if (!OpponentId.isEmpty()) ShowNotice(Texts::Online_ComingSoon);
}

void MatchResultMenu::OpponentInfoBtn() {
  // Rooms of the tutorial kind, as IsLearnRoom tells them, give no answer even when the opponent
  // has an id.
  if (!OpponentId.isEmpty() && !Online().IsLearnRoom(RoomId)) ShowNotice(Texts::Online_ComingSoon);
}

void MatchResultMenu::OnReportBtnClick() {
  if (!OpponentId.isEmpty()) ShowNotice(Texts::Online_ComingSoon);
}

}  // namespace korvel

#include "moc_match_result_menu.cpp"
