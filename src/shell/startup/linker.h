/*
 * Gives code anywhere in the game one route to the scene's managers, as in Linker::Link->Sound.
 * QML creates the Linker and sets each pointer through the Q_PROPERTY that names it as MEMBER.
 * REQUIRED makes creation fail if the scene leaves one out, so later code can use the pointers
 * without testing them. To add a manager, declare its class, its property and its field together.
 */
#pragma once

#include "engine/scene/component.h"

namespace korvel {

// Declarations are enough for pointers and spare users of this header the managers' own headers. A
// file that calls a manager through Link has to include that manager's header itself.
class AdBannerManager;
class BackupHandler;
class CampaignLevelManager;
class CampaignManager;
class ChallengeLevelManager;
class CloudHandler;
class CoinsIngamePanel;
class CrossyLevelManager;
class CrossyManager;
class DCManager;
class DailyRewardHelper;
class ExtraWordHandler;
class GameManager;
class IngameAnimationAndUiController;
class InvitionManager;
class LearnManager;
class LevelMenu;
class LevelManager;
class LoadingPanel;
class MapHandler;
class MenuManager;
class MessageManager;
class MessageMenu;
class NetworkManager;
class NewServerAccess;
class NewTimerHandler;
class NotificationHelper;
class OfferwallManager;
class OnlineLevelManagerNew;
class OnlineManager;
class PointManager;
class ServerAccess;
class SoundManager;
class SpecialOfferManager;
class StartLevelAlarmManager;
class TimerHandler;
class TopBarHandler;
class UiBtnHandler;
class UtcTimeHelper;
class VideoAdsManager;

// The registry of the scene's managers, and the scene's root: it is complete before any hook runs.
class Linker : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::GameManager* gameMg MEMBER GameMg REQUIRED)
  Q_PROPERTY(korvel::MenuManager* menuHandler MEMBER MenuHandler REQUIRED)
  Q_PROPERTY(korvel::MessageMenu* dialogBox MEMBER DialogBox REQUIRED)
  Q_PROPERTY(korvel::MessageManager* message MEMBER Message REQUIRED)
  Q_PROPERTY(korvel::InvitionManager* inviteMg MEMBER InviteMg REQUIRED)
  Q_PROPERTY(korvel::LoadingPanel* loadPanel MEMBER LoadPanel REQUIRED)
  Q_PROPERTY(korvel::LoadingPanel* onlineLoadPanel MEMBER OnlineLoadPanel REQUIRED)
  Q_PROPERTY(korvel::UiBtnHandler* uiButton MEMBER UiButton REQUIRED)
  Q_PROPERTY(korvel::TopBarHandler* topMenuUIHandler MEMBER TopMenuUIHandler REQUIRED)
  Q_PROPERTY(korvel::SoundManager* sound MEMBER Sound REQUIRED)
  Q_PROPERTY(korvel::NotificationHelper* notification MEMBER Notification REQUIRED)

  Q_PROPERTY(korvel::MapHandler* mainMapHandel MEMBER MainMapHandel REQUIRED)
  Q_PROPERTY(korvel::LevelMenu* levelMenuPanel MEMBER LevelMenuPanel REQUIRED)
  Q_PROPERTY(korvel::CloudHandler* cloudHandel MEMBER CloudHandel REQUIRED)
  Q_PROPERTY(korvel::LevelManager* levelMg MEMBER LevelMg REQUIRED)
  Q_PROPERTY(korvel::IngameAnimationAndUiController* inGameAnimCtrl MEMBER InGameAnimCtrl REQUIRED)
  Q_PROPERTY(korvel::CoinsIngamePanel* coin MEMBER Coin REQUIRED)
  Q_PROPERTY(korvel::ExtraWordHandler* extraWordMg MEMBER ExtraWordMg REQUIRED)
  Q_PROPERTY(korvel::LearnManager* learn MEMBER Learn REQUIRED)

  Q_PROPERTY(korvel::NewServerAccess* newServer MEMBER NewServer REQUIRED)
  Q_PROPERTY(korvel::ServerAccess* server MEMBER Server REQUIRED)
  Q_PROPERTY(korvel::NetworkManager* network MEMBER Network REQUIRED)
  Q_PROPERTY(korvel::BackupHandler* backupManager MEMBER BackupManager REQUIRED)

  Q_PROPERTY(korvel::DCManager* dcHelper MEMBER DCHelper REQUIRED)
  Q_PROPERTY(korvel::ChallengeLevelManager* challengeLevelMg MEMBER ChallengeLevelMg REQUIRED)
  Q_PROPERTY(korvel::CrossyManager* crossyHandler MEMBER CrossyHandler REQUIRED)
  Q_PROPERTY(korvel::CrossyLevelManager* crossyLevelHandler MEMBER CrossyLevelHandler REQUIRED)
  Q_PROPERTY(korvel::CampaignManager* campManager MEMBER CampManager REQUIRED)
  Q_PROPERTY(korvel::CampaignLevelManager* campaignLvlManager MEMBER CampaignLvlManager REQUIRED)
  Q_PROPERTY(korvel::OnlineManager* onlineManager MEMBER OnlineManager REQUIRED)
  Q_PROPERTY(korvel::OnlineLevelManagerNew* onlineLevelManager MEMBER OnlineLevelManager REQUIRED)

  Q_PROPERTY(korvel::DailyRewardHelper* dailyReward MEMBER DailyReward REQUIRED)
  Q_PROPERTY(korvel::OfferwallManager* offerwallHandler MEMBER OfferwallHandler REQUIRED)
  Q_PROPERTY(korvel::VideoAdsManager* videoAdsHandler MEMBER VideoAdsHandler REQUIRED)
  Q_PROPERTY(korvel::AdBannerManager* adBannerHandler MEMBER AdBannerHandler REQUIRED)
  Q_PROPERTY(korvel::SpecialOfferManager* specialOfferHandler MEMBER SpecialOfferHandler REQUIRED)
  Q_PROPERTY(korvel::StartLevelAlarmManager* rateMg MEMBER RateMg REQUIRED)
  Q_PROPERTY(korvel::PointManager* pointMg MEMBER PointMg REQUIRED)

  Q_PROPERTY(korvel::UtcTimeHelper* onlineUtcTime MEMBER OnlineUtcTime REQUIRED)
  Q_PROPERTY(korvel::TimerHandler* adDisposeTimer MEMBER AdDisposeTimer REQUIRED)
  Q_PROPERTY(korvel::NewTimerHandler* coinDiscountTimer MEMBER CoinDiscountTimer REQUIRED)
  Q_PROPERTY(korvel::NewTimerHandler* gemDiscountTimer MEMBER GemDiscountTimer REQUIRED)

 public:
  // The QPointer becomes null by itself when the Linker is destroyed, so code that can run between
  // scenes has to test it first.
  static inline QPointer<Linker> Link;  // Null between scenes.

  // Sets Link only; the pointers below are filled in afterwards by QML.
  Linker();

  // These are plain pointers that the Linker never deletes. The null defaults last only until QML
  // assigns the properties. The static GameManager::GetDateTime finds the server's time through
  // this one.
  GameManager* GameMg = nullptr;
  // MenuManager also has a static Instance, which GameManager uses when it starts.
  MenuManager* MenuHandler = nullptr;
  MessageMenu* DialogBox = nullptr;
  MessageManager* Message = nullptr;
  InvitionManager* InviteMg = nullptr;
  // The two loading panels share a type, so the compiler cannot notice if the scene swaps them;
  // only the property names tell them apart.
  LoadingPanel* LoadPanel = nullptr;
  LoadingPanel* OnlineLoadPanel = nullptr;
  UiBtnHandler* UiButton = nullptr;
  TopBarHandler* TopMenuUIHandler = nullptr;
  // PlayEffect and PlayMusic go through this pointer, so they need a live scene.
  SoundManager* Sound = nullptr;
  NotificationHelper* Notification = nullptr;

  // The property has the same spelling, mainMapHandel, and QML refers to it by that name: a rename
  // has to cover the field, the property and the scene.
  MapHandler* MainMapHandel = nullptr;
  LevelMenu* LevelMenuPanel = nullptr;
  CloudHandler* CloudHandel = nullptr;
  // GameManager::StartNewLevel stores the selected level before it calls this manager, which takes
  // no level as an argument.
  LevelManager* LevelMg = nullptr;
  IngameAnimationAndUiController* InGameAnimCtrl = nullptr;
  CoinsIngamePanel* Coin = nullptr;
  ExtraWordHandler* ExtraWordMg = nullptr;
  LearnManager* Learn = nullptr;

  NewServerAccess* NewServer = nullptr;
  ServerAccess* Server = nullptr;
  NetworkManager* Network = nullptr;
  BackupHandler* BackupManager = nullptr;

  DCManager* DCHelper = nullptr;
  ChallengeLevelManager* ChallengeLevelMg = nullptr;
  CrossyManager* CrossyHandler = nullptr;
  CrossyLevelManager* CrossyLevelHandler = nullptr;
  CampaignManager* CampManager = nullptr;
  CampaignLevelManager* CampaignLvlManager = nullptr;
  // The field has the name of its own class, so the type needs the korvel:: prefix. Without it,
  // OnlineManager would change its meaning within the class, which compilers may reject.
  korvel::OnlineManager* OnlineManager = nullptr;
  OnlineLevelManagerNew* OnlineLevelManager = nullptr;

  // GameManager sets FirstStart on this object from its OnCreate hook, so the pointer has to be
  // assigned before hooks run.
  DailyRewardHelper* DailyReward = nullptr;
  OfferwallManager* OfferwallHandler = nullptr;
  VideoAdsManager* VideoAdsHandler = nullptr;
  AdBannerManager* AdBannerHandler = nullptr;
  SpecialOfferManager* SpecialOfferHandler = nullptr;
  // The field's name does not follow its type: look for the code in StartLevelAlarmManager.
  StartLevelAlarmManager* RateMg = nullptr;
  PointManager* PointMg = nullptr;

  UtcTimeHelper* OnlineUtcTime = nullptr;
  // A TimerHandler, unlike the two discount timers below, which are NewTimerHandler objects and
  // cannot be exchanged with it.
  TimerHandler* AdDisposeTimer = nullptr;
  // Shares its type with GemDiscountTimer, so a swap of the two in the scene would compile.
  NewTimerHandler* CoinDiscountTimer = nullptr;
  NewTimerHandler* GemDiscountTimer = nullptr;
};

}  // namespace korvel
