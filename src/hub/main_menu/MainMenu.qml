import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Hub as Game
import Korvel.Core.Ui
import Korvel.Crossword.Ui

Game.MainMenu {
    page: true
    id: menu

    disableMenusUnderneath: true
    unwindsStack: true
    notificationLabel: missionBadge
    notificationTweener: missionPulse
    animationMenu: clips
    discountBadge: saleBadge
    specialOfferBtn: offerButton
    campaignIcon: campaignCup

    Picture { source: "menu/background"; anchors.fill: parent; detail: 0.75 }
    Particles {
        id: petals
        x: 0; y: -20; width: parent.width; height: 500
        source: "particles/petal"
        colors: ["#FFD3DC", "#FF9FB2", Theme.ivory]
        looping: true
        count: 2; size: 26; lifeTime: 8; speed: 70; direction: 250; spread: 50
        Component.onCompleted: Play()
    }
    Picture { id: logo; source: "menu/logo"; x: 80; y: 100; width: 560; height: 300 }
    Picture { id: mascot; source: "mascot/ruvik"; x: 215; y: 410; width: 290; height: 377; transformOrigin: Item.Bottom }

    Game.TimerLabelHandler {
        id: offerButton
        visible: false
        x: 26; y: 430; width: 170; height: 200
        mode: Game.TimerMode.None
        timerLabel: offerClock.label

        Picture { id: offerPicture; source: "menu/special_offer"; anchors.horizontalCenter: parent.horizontalCenter; width: 156; height: 156; scale: offerButton.pressed ? 0.92 : 1 }
        Badge { id: offerClock; anchors { horizontalCenter: parent.horizontalCenter; top: offerPicture.bottom; topMargin: -14 } height: 46; label.fontSize: 26 }
        SequentialAnimation on rotation {
            running: offerButton.visible
            loops: Animation.Infinite
            PauseAnimation { duration: 2600 }
            NumberAnimation { to: -6; duration: 90 }
            NumberAnimation { to: 6; duration: 180 }
            NumberAnimation { to: -4; duration: 160 }
            NumberAnimation { to: 0; duration: 110 }
        }
    }

    // The running campaign, under the logo at the right.
    ButtonBase {
        id: campaignButton
        visible: menu.campaignShown
        x: parent.width - width - 26; y: 430; width: 170; height: 200
        handler: "CampaignBtn"

        Picture { id: campaignCup; anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 150; scale: campaignButton.pressed ? 0.92 : 1 }
        Badge { anchors { horizontalCenter: parent.horizontalCenter; top: campaignCup.bottom; topMargin: -14 } height: 46; caption: menu.campaignLabel; color: Theme.pomegranate; label.fontSize: 26 }
    }

    IconButton { x: parent.width - width - 22; y: 18; handler: "ExitGameBtn"; icon: "icons/exit"; color: Theme.pomegranate }
    IconButton { visible: menu.partnerShown; x: 22; y: 18; handler: "OnDizuzClick"; icon: "icons/globe"; color: Theme.cobalt }

    PushButton {
        x: 170; y: 800; width: 380; height: 124
        handler: "PlayGameBtn"
        caption: "شروع بازی"
        fontSize: 52
        color: Theme.cypress

        Game.TweenerBtn { startAndLoop: true; loopScale: 1.1 }
    }

    ButtonRow {
        y: 964
        spacing: 38

        MainMenuOstadRuvik { open: menu.crosswordOpen }
        ModeButton { handler: "DailyChallangeBtnClick"; open: menu.challengeOpen; caption: "چالش روزانه"; icon: "icons/calendar"; color: Theme.cobalt; delay: 0.17 }
        ModeButton { handler: "OnlinePlayBtn"; open: menu.onlineOpen; caption: "رقابت آنلاین"; icon: "icons/duel"; color: Theme.pomegranate; delay: 0.24 }
    }

    ButtonRow {
        y: 1152
        spacing: 46

        PushButton {
            handler: "ShopBtn"; textId: "Shop"; icon: "icons/shop"; color: Theme.lapis
            width: 280; height: Theme.touchSize; fontSize: 28

            Game.TweenerBtn { delayForStartAnim: 0.3 }
            Badge { id: saleBadge; visible: false; x: -8; y: -18; caption: "تخفیف" }
        }
        PushButton {
            handler: "OnFreeCoinClick"; caption: "سکه رایگان"; icon: "icons/gift"; color: Theme.lapis
            width: 280; height: Theme.touchSize; fontSize: 28

            Game.TweenerBtn { delayForStartAnim: 0.36 }
            Game.NotificationPulseTweener { id: missionPulse; pulseScale: 1.08 }
            Badge { id: missionBadge; x: -8; y: -18; caption: "جدید" }
        }
    }

    ClipPlayer {
        id: clips

        Clip {
            name: "Mainmenu"
            ParallelAnimation {
                NumberAnimation { target: logo; property: "y"; from: 30; to: 100; duration: 700; easing.type: Easing.OutBack }
                NumberAnimation { target: mascot; property: "scale"; from: 0.7; to: 1; duration: 700; easing.type: Easing.OutBack }
            }
        }
    }
}
