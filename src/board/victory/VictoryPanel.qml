import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.VictoryPanel {
    id: victory

    component Entrance: Clip {
        required property Item card
        required property Item cheerer
        required property Game.VictoryPanel owner

        ParallelAnimation {
            NumberAnimation { target: card; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
            NumberAnimation { target: cheerer; property: "scale"; from: 0; to: 1; duration: 750; easing.type: Easing.OutBack }
        }
        ScriptAction { script: owner.CoinGetReward() }
    }

    visible: false
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    coinGetParticle: flight
    coinGetBasePos: coins
    coinAmount: amount
    levelText: number
    winParticle: confetti
    rewardAssetForLatestLevelWin: reward
    repeatVictory: replay
    videoAds: video
    victoryAnimator: clips

    Shade { panel: body }
    Item {
        id: body
        anchors.fill: parent

        Rays { x: -20; y: 10; width: 760; opacity: 0.7 }
        Picture { id: mascot; source: "mascot/ruvik_cheer"; x: 200; y: 170; width: 320; height: 416; transformOrigin: Item.Bottom }
        Panel { x: 70; y: 590; width: 580; height: 470 }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 550; width: 380; textId: "EndLevel" }
        Picture {
            source: "award/medal"
            x: 370; y: 666; width: 230; height: 230

            Label { id: number; heading: true; anchors.centerIn: parent; width: 100; fontSize: 60; color: Theme.gold }
        }
        Item {
            id: reward
            x: 130; y: 670; width: 220; height: 220

            Picture { id: coins; source: "ui/coin_pile"; x: 10; y: 56; width: 200; height: 150 }
            Label { id: amount; heading: true; width: parent.width; height: 74; fontSize: 52; color: Theme.bronze }
        }
        Label { id: replay; anchors.fill: reward; caption: "باز هم\nآفرین!"; heading: true; fontSize: 50 }
        // Under the buttons, which it would hide as it falls.
        Confetti { id: confetti; x: 160; y: 380; width: 400; count: 70; lifeTime: 2.2 }
        ButtonRow {
            y: 916

            PushButton { width: videoButton.visible ? 230 : 340; handler: "BackFinishBtn"; textId: "ContinueBtn"; fontSize: 40; color: Theme.cypress }
            VideoCoinsButton {
                id: videoButton
                visible: false
                handler: "OnVideoAdsClick"
                // Below, clear of the level's coins as they rise from the pile.
                priceBelow: true
            }
        }
    }
    CoinFlight { id: flight }
    Game.VideoAdsBtnHandler {
        id: video
        adsType: Game.AdsType.EndOfLevel
        videoAdsBt: videoButton
        btnLabel: videoButton.label
        coinLabel: videoButton.coinLabel
    }

    ClipPlayer {
        id: clips

        Entrance { name: "VictoryPanelNoAd"; card: body; cheerer: mascot; owner: victory }
        Entrance { name: "VictoryPanelWithAd"; card: body; cheerer: mascot; owner: victory }
    }
}
