import QtQuick
import Korvel.Game as Game

// The whole game. Hooks run from top to bottom, and later objects are drawn over earlier ones.
Game.Linker {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    gameMg: gameManager
    menuHandler: menuManager
    dialogBox: messageMenu
    message: messageManager
    inviteMg: invitionManager
    loadPanel: loadingPanel
    onlineLoadPanel: onlineLoadingPanel
    uiButton: topBar.buttonHandler
    topMenuUIHandler: topBar
    sound: soundManager
    notification: notificationHelper

    mainMapHandel: seasonMap
    levelMenuPanel: levelMenu
    cloudHandel: cloudHandler
    levelMg: board
    inGameAnimCtrl: board.view
    coin: topBar.coinCounter
    extraWordMg: extraWordHandler
    learn: learnManager

    newServer: newServerAccess
    server: serverAccess
    network: networkManager
    backupManager: backupHandler

    dcHelper: dcManager
    challengeLevelMg: challengeLevelManager
    crossyHandler: crossyManager
    crossyLevelHandler: crossyLevelManager
    campManager: campaignManager
    campaignLvlManager: campaignBoard
    onlineManager: onlineMode
    onlineLevelManager: onlineBoard

    dailyReward: dailyRewardHelper
    offerwallHandler: offerwallManager
    videoAdsHandler: videoAdsManager
    adBannerHandler: adBannerManager
    specialOfferHandler: specialOfferManager
    rateMg: startLevelAlarmManager
    pointMg: pointManager

    onlineUtcTime: utcClock
    adDisposeTimer: adTimeout
    coinDiscountTimer: coinDiscount
    gemDiscountTimer: gemDiscount

    // Managers. The game manager comes first: it loads the profile.
    Game.GameManager { id: gameManager }
    Game.MenuManager { id: menuManager; rootInsantiate: popups }
    Game.MessageManager { id: messageManager }
    Game.InvitionManager { id: invitionManager; sharePic: "menu/share" }
    Game.SoundManager { id: soundManager; soundBtnMenu: topBar.soundIcon; musicBtnMenu: topBar.musicIcon }
    Game.ExtraWordHandler { id: extraWordHandler }
    NotificationHelper { id: notificationHelper }
    Game.PushServiceManager { messageManager: pushNotificationManager }
    Game.PushNotificationManager { id: pushNotificationManager }

    Game.NewServerAccess { id: newServerAccess }
    Game.ServerAccess { id: serverAccess }
    Game.NetworkManager { id: networkManager }
    Game.BackupHandler { id: backupHandler }
    Game.ProfileAPI {}

    Game.DCManager { id: dcManager }
    Game.ChallengeLevelManager { id: challengeLevelManager }
    Game.CrossyManager { id: crossyManager }
    Game.CrossyLevelManager { id: crossyLevelManager }
    Game.CampaignManager { id: campaignManager }
    Game.CampaignLevelManager { id: campaignBoard; visible: false }
    Game.OnlineManager { id: onlineMode }
    Game.OnlineLevelManagerNew { id: onlineBoard }

    Game.DailyRewardHelper { id: dailyRewardHelper }
    Game.OfferwallManager { id: offerwallManager }
    Game.VideoAdsManager { id: videoAdsManager }
    Game.AdBannerManager { id: adBannerManager }
    Game.SpecialOfferManager { id: specialOfferManager }
    Game.StartLevelAlarmManager { id: startLevelAlarmManager }
    Game.PointManager { id: pointManager; levelUpSeasons: [0, 2, 4, 6] }

    Game.UtcTimeHelper { id: utcClock }
    Game.TimerHandler { id: adTimeout }
    Game.NewTimerHandler { id: coinDiscount }
    Game.NewTimerHandler { id: gemDiscount }

    // Pages, under the top bar.
    Item {
        anchors.fill: parent

        LevelManager { id: board; visible: false; buttonHandler: topBar.buttonHandler; overTopBar: popups }
        MainMenu { visible: false }
        MapHandler { id: seasonMap; visible: false }
        LevelMenu { id: levelMenu; visible: false }
        SeasonAwardPanel { visible: false }
    }

    TopBarHandler { id: topBar }
    LearnManager {
        id: learnManager
        hintBtn: board.hintButton
        shuffleBtn: board.shuffleButton
        extraWordBtn: board.jarButton
        shopBtn: topBar.coinCounter.button
    }

    // Popups, and the menus that are made from their templates when first opened.
    Item {
        id: popups
        anchors.fill: parent

        MessageMenu { id: messageMenu; visible: false }
    }

    CloudHandler { id: cloudHandler }
    LoadingPanel { id: loadingPanel }
    LoadingPanel { id: onlineLoadingPanel; isOnline: true }
}
