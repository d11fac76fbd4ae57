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
        ButtonRow {
            y: 916

            PushButton { width: videoButton.visible ? 230 : 340; handler: "BackFinishBtn"; textId: "ContinueBtn"; fontSize: 40; color: Theme.cypress }
            PushButton {
                id: videoButton
                visible: false
                width: 250
                handler: "OnVideoAdsClick"
                caption: "سکه رایگان"
                fontSize: 30
                icon: "icons/play"
                color: Theme.saffron

                // What the video pays, on its lower corner, below the level's coins in flight.
                Rectangle {
                    anchors { right: parent.right; rightMargin: -18; top: parent.bottom; topMargin: -22 }
                    width: coinRow.width + 30; height: 46
                    radius: height / 2
                    color: Theme.pomegranate
                    border { width: 2; color: Theme.gold }

                    Row {
                        id: coinRow
                        anchors.centerIn: parent
                        layoutDirection: Qt.RightToLeft
                        spacing: 2

                        Label { id: videoCoins; width: implicitWidth; height: 40; heading: true; fontSize: 26; color: "white" }
                        Label { width: implicitWidth; height: 40; heading: true; fontSize: 26; color: "white"; caption: "+" }
                        Picture { source: "ui/coin"; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }
    Confetti { id: confetti; x: 160; y: 380; width: 400; count: 70; lifeTime: 2.2 }
    CoinFlight { id: flight }
    Game.VideoAdsBtnHandler {
        id: video
        adsType: Game.AdsType.EndOfLevel
        videoAdsBt: videoButton
        btnLabel: videoButton.label
        coinLabel: videoCoins
    }

    ClipPlayer {
        id: clips

        Entrance { name: "VictoryPanelNoAd"; card: body; cheerer: mascot; owner: victory }
        Entrance { name: "VictoryPanelWithAd"; card: body; cheerer: mascot; owner: victory }
    }
}
