import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Wheel as Game
import Korvel.Core.Ui

// After the day's spin: one more for a video.
Game.DailyRewardAdsMenu {
    rootObject: panel
    videoAds: video

    Shade { panel: panel }
    PopUpPanel {
        id: panel
        titleId: "DR_Gardoone"
        closable: true

        Picture { source: "wheel/offer"; x: (parent.width - width) / 2; width: 264; height: 242 }
        Label { textId: "MsgMenu_GardooneAd"; width: parent.width; height: 130; fontSize: 36 }
        ButtonRow {
            PushButton { id: videoButton; width: 380; handler: "OnOkClick"; caption: "تماشای ویدیو"; icon: "icons/play"; color: Theme.cypress }
        }
    }
    Game.VideoAdsBtnHandler {
        id: video
        adsType: Game.AdsType.DailyReward
        isActive: true
        videoAdsBt: videoButton
    }
}
