import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Crossword as Game
import Korvel.Core.Ui

// Over the solved crossword: a cheer, the level, the words made, and the way back to the home.
Game.CrossyFinishLevelMenu {
    id: finish
    page: true

    headerText: header.label
    textRandomHeader: ["آفرین!", "عالی بود!", "استادانه!", "شاهکار!", "گل کاشتی!"]
    levelText: level
    wordFoundText: total
    detailWordFound: detail
    finishLevelParticle: confetti
    panelAnimation: clips
    videoAds: video

    Shade { panel: body }
    Item {
        id: body
        anchors.fill: parent

        Rays { x: 60; y: 180; width: 600; opacity: 0.7 }
        Picture { id: emblem; source: "crossword/finish/emblem"; x: 240; y: 260; width: 240; height: 240 }
        Panel { x: 70; y: 560; width: 580; height: 500 }
        Ribbon { id: header; anchors.horizontalCenter: parent.horizontalCenter; y: 520; width: 380 }
        Label { id: level; x: 110; y: 650; width: 500; height: 80; heading: true; fontSize: 50; color: Theme.pomegranate }
        Picture { source: "ui/divider"; x: 160; y: 736; width: 400; height: 30 }
        Label { id: total; x: 110; y: 774; width: 500; height: 64; heading: true; fontSize: 40; color: Theme.lapis }
        Label { id: detail; x: 110; y: 846; width: 500; height: 56; fontSize: 34; color: Theme.bronze }
        ButtonRow {
            y: 940

            PushButton { width: videoButton.visible ? 230 : 340; handler: "OnContinueClick"; textId: "ContinueBtn"; fontSize: 40; color: Theme.cypress }
            VideoCoinsButton {
                id: videoButton
                visible: false
                handler: "OnVideoAdClick"
                target: video
            }
        }
    }
    Confetti { id: confetti; x: 160; y: 300; width: 400; count: 70; lifeTime: 2.2 }
    Game.VideoAdsBtnHandler {
        id: video
        adsType: Game.AdsType.EndOfCrossyLevel
        videoAdsBt: videoButton
        btnLabel: videoButton.label
        coinLabel: videoButton.coinLabel
    }

    ClipPlayer {
        id: clips

        Clip {
            name: "VictoryPlusFinishLevel"
            ParallelAnimation {
                NumberAnimation { target: body; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
                NumberAnimation { target: emblem; property: "rotation"; from: -30; to: 0; duration: 750; easing.type: Easing.OutBack }
            }
        }
    }
}
