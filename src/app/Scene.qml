import QtQuick
import Korvel.Core as Game
import Korvel.Hub as Game
import Korvel.Board as Game
import Korvel.Account as Game
import Korvel.Steps as Game
import Korvel.Challenge as Game
import Korvel.Crossword as Game
import Korvel.Campaign as Game
import Korvel.Devtools as Game
import Korvel.Online as Game
import Korvel.Ads as Game
import Korvel.Shop as Game
import Korvel.Wheel as Game
import Korvel.Offerwall as Game
import Korvel.Core.Ui
import Korvel.Hub.Ui
import Korvel.Board.Ui
import Korvel.Account.Ui
import Korvel.Steps.Ui
import Korvel.Challenge.Ui
import Korvel.Crossword.Ui
import Korvel.Campaign.Ui
import Korvel.Online.Ui
import Korvel.Ads.Ui
import Korvel.Shop.Ui
import Korvel.Wheel.Ui
import Korvel.Offerwall.Ui

// The whole game. Hooks run from top to bottom, and later objects are drawn over earlier ones.
Game.Linker {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // Managers. The game manager comes first: it loads the profile.
    Game.GameManager {}
    Game.SaveWatch {}
    Game.GameStarter {}
    Game.MenuManager { id: menuManager; rootInsantiate: popups; pageRoot: pages }
    Game.MessageManager { id: messageManager }
    Game.InvitionManager { id: invitionManager; sharePic: "menu/share" }
    Game.SoundManager { id: soundManager; soundBtnMenu: topBar.soundIcon; musicBtnMenu: topBar.musicIcon }
    Game.ExtraWordHandler { id: extraWordHandler }
    NotificationHelper { id: notificationHelper }
    Game.PushServiceManager { messageManager: pushNotificationManager }
    Game.PushNotificationManager { id: pushNotificationManager }

    // What a video pays before the ads configuration says otherwise.
    Game.AdNetworkManager { id: adNetworkManager; endLevelCoinCount: 20; giftCoinCount: 30; crossyEndLevelCoinCount: 25 }
    // Before the backup's handler: a video's pause must not send a backup.
    Game.VideoAdsManager { id: videoAdsManager; adNetworkHandler: adNetworkManager; activeText: "سکه رایگان" }

    Game.NewServerAccess { id: newServerAccess }
    Game.ServerAccess { id: serverAccess }
    Game.NetworkManager { id: networkManager }
    Game.BackupHandler { id: backupHandler }
    Game.ProfileAPI {}

    Game.DCManager {}
    Game.ChallengeLevelManager { background: "seasons/background_4" }
    Game.CrossyManager { id: crossyManager }
    Game.CrossyLevelManager { id: crossyLevelManager }
    Game.CampaignManager { id: campaignManager }
    Game.CampaignLevelManager { id: campaignBoard; visible: false }
    Game.DevToolsManager {}
    Game.RoomEventListener {}
    Game.OnlineManager { id: onlineMode }
    Game.RoomServiceController {}
    Game.OnlineLevelManagerNew { id: onlineBoard }

    Game.DailyRewardHelper { id: dailyRewardHelper }
    Game.OfferwallManager { id: offerwallManager }
    Game.AdBannerManager { id: adBannerManager }
    Game.SpecialOfferManager { id: specialOfferManager }
    Game.StartLevelAlarmManager { id: startLevelAlarmManager }
    Game.DiscountManager {
        id: discountHandler
        coinDiscountTimer: Game.NewTimerHandler { parent: discountHandler }
        gemDiscountTimer: Game.NewTimerHandler { parent: discountHandler }
    }
    Game.PurchaseDelivery {}
    Game.PointManager { id: pointManager; levelUpSeasons: [0, 2, 4, 6] }

    Game.UtcTimeHelper {}

    // Pages, under the top bar. Each is made from its template when it is first opened.
    Item { id: pages; anchors.fill: parent }

    TopBarHandler { id: topBar }
    LearnManager { shopBtn: topBar.coinCounter.button }

    // Popups, made like the pages.
    Item { id: popups; anchors.fill: parent }

    CloudHandler { id: cloudHandler }
    LoadingPanel { id: loadingPanel }
    LoadingPanel { id: onlineLoadingPanel; isOnline: true }
}
