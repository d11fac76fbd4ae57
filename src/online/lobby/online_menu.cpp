/*
 * Runs the online home: it fills in the player's figure, name, level and gems, and leads to
 * matches and to the search for new ones. OnlineManager holds the session data, and its events
 * keep the labels current. BackFromGame ties a played round to the next showing of the home, where
 * it is used up to open that match's page. Leaving goes through ExitOnline, which clears the
 * session last.
 */
#include "online/lobby/online_menu.h"

#include "core/chrome/top_bar_handler.h"
#include "core/dialog/dialog.h"
#include "core/game/hub_services.h"
#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "engine/animation/tween.h"
#include "online/lobby/match_make_loading.h"
#include "online/lobby/match_make_menu.h"
#include "online/lobby/match_slot.h"
#include "online/lobby/match_slots_panel.h"
#include "online/online_manager.h"

namespace korvel {
namespace {

constexpr double kProfileGrowTime = 0.65;
// Back from a round, the level is shown again once the match's page is open.
constexpr double kLevelCheckDelay = 0.5;

OnlineManager& Online() { return *OnlineManager::Instance; }

}  // namespace

Sprite OnlineMenu::UnknonwOpponent() { return Sprite("online/avatar_unknown"); }

// Falls back in two steps: an unknown number takes picture 0, and without that, or without a
// manager, the sprite is empty.
Sprite OnlineMenu::AvatarOf(int number) {
  const OnlineManager* online = OnlineManager::Instance;
  if (!online) return {};
  if (std::optional<Sprite> avatar = online->ProfilePic(number)) return *avatar;
  return online->ProfilePic(0).value_or(Sprite());
}

// "7" gives avatar 7, while text that is no number, or a negative one, gives avatar 0.
Sprite OnlineMenu::AvatarOf(const QString& avatar_id) {
  return AvatarOf(AvatarNumber(avatar_id).value_or(0));
}

Sprite OnlineMenu::CharacterOf(int id) {
  const Sprite character("online/character_" + QString::number(id));
  return character.Exists() ? character : Sprite("online/character_0");
}

void OnlineMenu::ExitOnline() {
  // Dropped here so that a round from this visit does not open its page on the next one.
  if (OnlineMenu* home = Instance) home->BackFromGame = false;
  // The main menu is asked for only when the hub does not report it as shown already.
  if (!AskHub(Hub().main_menu_shown)) AskHub(Hub().show_main_menu);
  if (OnlineManager* online = OnlineManager::Instance) online->Clear();
}

// These two subscriptions are not removed in OnDisable, unlike those of OnEnable, so gems and a
// ready match are also handled while the home is hidden.
void OnlineMenu::OnCreate() {
  Online().OnGemChanged.Add(this, &OnlineMenu::UpdateGemLabel);
  Online().OnMatchReady.Add(this, &OnlineMenu::OnMatchReady);
}

void OnlineMenu::OnEnable() {
  PlayMusic(SoundEnum::MenuMusic);
  TopBarHandler::Instance->SetTopBar(/*setting=*/true, /*shop=*/false, /*online_shop=*/true);
  const OnlineInitModel& info = Online().OnlineInfo;
  InitPlayerAvatar(info.online_profile.pic_id);

  PlayerProfile->setScale(0);
  Tween::Scale(PlayerProfile, 1, kProfileGrowTime).Ease(OutBack());
  NicknamePlayer->SetText(Fa::faConvert(info.online_profile.nickname));
  GemLabel->SetText(QString::number(Online().Gem()));
  ShowLevel();
  AnimationMenuHandler("Start");
  MatchSlotsPanel->InitSlots();

  // Added at each showing and removed in OnDisable. Without that pairing, a second showing would
  // run each handler twice.
  Online().OnUpdateMatch.Add(this,
                             [this](const auto&, const auto&, const QString&) { ShowLevel(); });
  Online().OnUpdatePlayerAvatar.Add(this, &OnlineMenu::InitPlayerAvatar);
  Online().OnUpdatePlayerNickName.Add(
      this, [this](const QString& nickname) { NicknamePlayer->SetText(Fa::faConvert(nickname)); });
  Start(ReopenAfterRound());
}

void OnlineMenu::OnDisable() {
  // The manager may be gone by the time the home is hidden, so it is not reached through Online(),
  // which dereferences it unchecked.
  if (OnlineManager* online = OnlineManager::Instance) {
    online->OnUpdateMatch.RemoveAll(this);
    online->OnUpdatePlayerAvatar.RemoveAll(this);
    online->OnUpdatePlayerNickName.RemoveAll(this);
  }
}

Routine OnlineMenu::ReopenAfterRound() {
  // By the end of the frame OnEnable is through, so InitSlots has run before a row is looked for.
  co_await EndOfFrame();
  if (OpenMatchResult(Online().LastPlayedRoomId)) co_await Seconds(kLevelCheckDelay);
  ShowLevel();
}

void OnlineMenu::ShowLevel() { LevelPlayer->SetText(QString::number(Online().Level())); }

// Checks in a fixed order and stops at the first refusal: the room limit, the server's reason,
// then a free slot. Only when all pass does the callback run.
void OnlineMenu::StartMatchMake(Action callback) {
  OnlineInitModel& info = Online().OnlineInfo;
  const int running = static_cast<int>(Online().CurrentMatches.size());
  // A limit of 0 means no limit. With a limit of 3, two running matches pass and three are
  // refused.
  if (info.max_allowd_room != 0 && running >= info.max_allowd_room) {
    ShowNotice(Texts::Online_MaxAllowedRoomLimit);
  } else if (!info.i.isEmpty()) {
    // The server's reason, in its own words.
    ShowDialog({.message = Fa::faConvert(info.i)});
  } else if (Online().CheckFreeSlotExist()) {
    if (callback) callback();
  } else {
    // The screen that sells an extra slot comes later.
    info.extra_slot.reset();
    ShowNotice(Texts::Online_ComingSoon);
  }
}

void OnlineMenu::FindMatchBtn() {
  StartMatchMake([] { MatchMakeMenu::Show(); });
}

bool OnlineMenu::OpenMatchResult(const QString& room_id) {
  // Reads and clears the flag in one step, so one return from a round opens one page, however
  // often the home is shown afterwards.
  if (!std::exchange(BackFromGame, false)) return false;
  if (const std::optional<MatchInfo> match = Online().GetMatchInfo(room_id)) {
    MatchSlotsPanel->OpenMatchResult(*match);
  } else if (Online().FindFinishedMatch(room_id)) {
    // A finished match may have no row on show, and then nothing opens.
    if (FinishedMatchSlot* row = MatchSlotsPanel->FindFinishedSlot(room_id)) row->SelectGameBtn();
  }
  // True even when no page could be opened: it tells that a round was played, and ReopenAfterRound
  // then waits before showing the level.
  return true;
}

void OnlineMenu::InitPlayerAvatar(int id) {
  // The same id again costs no reload. The initial -1 lets the first real number, 0 included,
  // through.
  if (shown_character_ == id) return;
  shown_character_ = id;
  CharacterHolder->SetSprite(CharacterOf(id));
  PicProfilePlayer->SetSprite(AvatarOf(id));
}

// The old value is read back from the label, so it must be taken before the new text is set. From
// 20 to 25 shines on a visible home; from 20 to 15, or while hidden, only the number changes.
void OnlineMenu::UpdateGemLabel(int value) {
  const int shown = GemLabel->Text().toInt();
  GemLabel->SetText(QString::number(value));
  if (value <= shown || !IsActive()) return;
  GemAnim->Play("GemShine");
  PlayEffect(SoundEnum::GemShine);
}

void OnlineMenu::NotificationInboxMenu(bool active) { NotifyInbox->setVisible(active); }

// A name outside the table plays nothing and gives no message.
void OnlineMenu::AnimationMenuHandler(const QString& anim_name) {
  static const std::pair<const char*, const char*> kClips[] = {
      {"Start", "MenuOnlineStart"},
      {"ButtonBotOff", "MenuOnlineButtonBotOff"},
      {"ButtonBotOn", "MenuOnlineButtonBotOn"},
      {"Event", "EventPanelStart"},
  };
  for (const auto& [name, clip] : kClips) {
    if (anim_name == name) return PlayMenuAnimations(clip);
  }
}

void OnlineMenu::PlayMenuAnimations(const QString& name) { AnimationMenuOnline->Play(name); }

// The screens behind these buttons come later.
void OnlineMenu::SettingBtn() { ShowNotice(Texts::Online_ComingSoon); }
void OnlineMenu::SocialBtn() { ShowNotice(Texts::Online_ComingSoon); }
void OnlineMenu::FriendsBtn() { ShowNotice(Texts::Online_ComingSoon); }
void OnlineMenu::MessagesBtn() { ShowNotice(Texts::Online_ComingSoon); }

void OnlineMenu::LeaderboardBtn() {
  if (Online().OnlineInfo.active_events.empty()) return ShowNotice(Texts::Online_NoLeaderboard);
  ShowNotice(Texts::Online_ComingSoon);
}

void OnlineMenu::OnMatchReady(const QString& room_id) {
  // The search screens go first, and do so even when the room is not found and no page follows.
  MatchMakeLoading::Withdraw();
  MatchMakeMenu::Withdraw();
  if (const std::optional<MatchInfo> match = Online().GetMatchInfo(room_id)) {
    MatchSlotsPanel->OpenMatchResult(*match);
  }
}

}  // namespace korvel

#include "moc_online_menu.cpp"
