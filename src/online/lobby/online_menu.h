#pragma once

#include <QString>
#include <vector>

#include "core/menus/menu.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "online/lobby/match_slots_panel.h"
#include "online/lobby/random_match_make_menu.h"

namespace korvel {

// The home of the online duel: the player's figure, avatar, name, level and gems, the matches by
// whose turn it is, and the way to a new match. Back from a round, it opens that match's page.
class OnlineMenu : public SimpleMenu<OnlineMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::MatchSlotsPanel* matchSlotsPanel MEMBER MatchSlotsPanel REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* animationMenuOnline MEMBER AnimationMenuOnline REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* gemAnim MEMBER GemAnim REQUIRED)
  Q_PROPERTY(korvel::Picture* characterHolder MEMBER CharacterHolder REQUIRED)
  Q_PROPERTY(korvel::Picture* picProfilePlayer MEMBER PicProfilePlayer REQUIRED)
  Q_PROPERTY(korvel::Label* nicknamePlayer MEMBER NicknamePlayer REQUIRED)
  Q_PROPERTY(korvel::Label* levelPlayer MEMBER LevelPlayer REQUIRED)
  Q_PROPERTY(QQuickItem* playerProfile MEMBER PlayerProfile REQUIRED)
  Q_PROPERTY(korvel::Label* gemLabel MEMBER GemLabel REQUIRED)
  Q_PROPERTY(QQuickItem* notifyInbox MEMBER NotifyInbox REQUIRED)
  Q_PROPERTY(korvel::RandomMatchMakeMenu* randomMatchMake MEMBER RandomMatchMake REQUIRED)

 public:
  // The picture of an opponent who has not come yet, or whom the match does not name.
  static Sprite UnknonwOpponent();
  // The avatar of that number, or the first one for a number that names none.
  static Sprite AvatarOf(int number);
  static Sprite AvatarOf(const QString& avatar_id);
  // The figure of that avatar number, or the first one.
  static Sprite CharacterOf(int id);

  // The one way out of the online mode: to the main menu, with the session ended.
  static void ExitOnline();

  // The gate of a new match: `callback` runs when one may be sought.
  void StartMatchMake(Action callback);
  Q_INVOKABLE void FindMatchBtn();
  // Back from a round, opens that match's page. False when no round was played since.
  bool OpenMatchResult(const QString& room_id);

  void InitPlayerAvatar(int id);
  void UpdateGemLabel(int value);
  void NotificationInboxMenu(bool active);
  // "Start", "ButtonBotOff", "ButtonBotOn" or "Event".
  void AnimationMenuHandler(const QString& anim_name);
  void PlayMenuAnimations(const QString& name);

  Q_INVOKABLE void SettingBtn();  // The player's own profile.
  Q_INVOKABLE void SocialBtn();
  Q_INVOKABLE void FriendsBtn();
  Q_INVOKABLE void MessagesBtn();
  Q_INVOKABLE void LeaderboardBtn();
  void OnBackPressed() override { ExitOnline(); }

  korvel::MatchSlotsPanel* MatchSlotsPanel = nullptr;
  ClipPlayer* AnimationMenuOnline = nullptr;
  ClipPlayer* GemAnim = nullptr;
  Picture* CharacterHolder = nullptr;
  Picture* PicProfilePlayer = nullptr;
  Label* NicknamePlayer = nullptr;
  Label* LevelPlayer = nullptr;
  QQuickItem* PlayerProfile = nullptr;
  Label* GemLabel = nullptr;
  QQuickItem* NotifyInbox = nullptr;
  RandomMatchMakeMenu* RandomMatchMake = nullptr;

  bool BackFromGame = false;  // A round has started since the home was last shown.
  std::vector<QString> FriendsListTemp;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine ReopenAfterRound();
  void ShowLevel();
  void OnMatchReady(const QString& room_id);

  int shown_character_ = -1;
};

}  // namespace korvel
