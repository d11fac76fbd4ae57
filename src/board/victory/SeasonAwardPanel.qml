import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.SeasonAwardPanel {
    page: true
    id: award

    component Pop: NumberAnimation { property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }

    property bool chestOpen: false

    seasonAwardAnimator: clips
    coinGetParticle: flight
    coinGetBasePos: chest
    coinParticle: coinBurst
    coinAmount: coins.label
    scoreParticle: confetti
    scoreAmount: points
    hatSprite: hat
    confirmBtn: confirmButton
    shareBtn: shareButton

    Item {
        id: show
        anchors.fill: parent

        Shade {}
        Rays { x: -70; y: 160; width: 860 }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 170; width: 400; textId: "MH_EndSeason" }

        Item {
            id: chestStage
            anchors.fill: parent

            Picture { id: chest; source: award.chestOpen ? "award/chest_open" : "award/chest_closed"; x: 135; y: 390; width: 450; height: 400 }
            Badge { id: coins; visible: award.chestOpen; anchors.horizontalCenter: parent.horizontalCenter; y: 830; width: 260; height: 100; label { heading: true; fontSize: 60 } }
        }
        Item {
            id: scoreStage
            anchors.fill: parent

            Picture { source: "mascot/ruvik_head"; x: 180; y: 460; width: 360; height: 360 }
            Picture { id: hat; x: 216; y: 318; width: 288; height: 240 }
            Slab {
                x: 180; y: 850; width: 360; height: 116
                color: Theme.lapis

                Label { x: 190; width: 150; height: parent.height; textId: "DC_Score"; fontSize: 38; color: Theme.ivory }
                Label { id: points; heading: true; x: 24; width: 160; height: parent.height; fontSize: 60; color: Theme.gold }
            }
            Badge { id: newHat; anchors.horizontalCenter: parent.horizontalCenter; y: 782; height: 58; label.fontSize: 30; caption: "کلاه تازه!" }
        }
        ButtonRow {
            y: 1050

            PushButton { id: confirmButton; width: 290; handler: "ContinueHandelBtn"; textId: "ContinueBtn"; fontSize: 40; color: Theme.cypress }
            PushButton { id: shareButton; width: 290; handler: "ShareBtnClick"; caption: "اشتراک‌گذاری"; icon: "icons/share"; color: Theme.cobalt }
        }
    }
    Particles { id: coinBurst; x: 280; y: 560; width: 160; source: "ui/coin"; count: 30; size: 54; speed: 800; spread: 80; gravity: 1300; lifeTime: 1.4 }
    Confetti { id: confetti; x: 360; y: 480 }
    CoinFlight { id: flight }

    ClipPlayer {
        id: clips

        Clip {
            name: "Chest"
            PropertyAction { target: award; property: "chestOpen"; value: false }
            PropertyAction { targets: [scoreStage, newHat]; property: "scale"; value: 0 }
            ParallelAnimation {
                NumberAnimation { target: show; property: "opacity"; from: 0; to: 1; duration: 250 }
                Pop { target: chestStage }
            }
            ScriptAction { script: award.ChestSound() }
            SequentialAnimation {
                loops: 3
                NumberAnimation { target: chest; property: "rotation"; to: -6; duration: 70 }
                NumberAnimation { target: chest; property: "rotation"; to: 6; duration: 90 }
            }
            NumberAnimation { target: chest; property: "rotation"; to: 0; duration: 60 }
            PropertyAction { target: award; property: "chestOpen"; value: true }
            ScriptAction { script: award.CoinGetFromChest() }
        }
        Clip {
            name: "Score"
            NumberAnimation { target: chestStage; property: "scale"; to: 0; duration: 120 }
            Pop { target: scoreStage; duration: 350 }
            ScriptAction { script: award.ParticleScore() }
        }
        Clip {
            name: "Change_Hat"
            ParallelAnimation {
                NumberAnimation { target: hat; property: "y"; to: -260; duration: 600; easing.type: Easing.InBack }
                NumberAnimation { target: hat; property: "rotation"; from: 0; to: 360; duration: 600; easing.type: Easing.InCubic }
            }
            ScriptAction { script: award.HatChangeSprite() }
            NumberAnimation { target: hat; property: "y"; to: 318; duration: 900; easing.type: Easing.OutBounce }
            Pop { target: newHat }
        }
        Clip {
            name: "Exit"
            NumberAnimation { target: show; property: "opacity"; to: 0; duration: 400 }
        }
    }
}
