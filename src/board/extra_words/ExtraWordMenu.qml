import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.ExtraWordMenu {
    id: menu

    counterLabel: counter
    claimBtn: claimButton
    sliderShow: bar
    ghandon: jarClips
    claimParticle: sparks
    extraAnimator: clips
    coinGetParticle: flight
    coinGetBasePos: jar
    extraPos: body

    Shade { panel: popup; color: Qt.rgba(Theme.shade.r, Theme.shade.g, Theme.shade.b, Theme.shade.a * body.opacity) }

    Item {
        id: body
        width: Theme.canvasWidth; height: Theme.canvasHeight
        opacity: 1 - Math.max(0, y) / 500  // Fades as it drops away.

        PopUpPanel {
            id: popup
            width: 600
            title: "کلمه‌های اضافی"
            closable: true
            closeButton.handler: "ExitExtra"

            Item {
                width: parent.width; height: 330

                Picture { id: rays; source: "ui/rays"; anchors.centerIn: parent; width: 440; height: 440; tint: Theme.saffron; detail: 0.5 }
                Picture { id: jar; anchors.centerIn: parent; width: 260; height: 312; transformOrigin: Item.Bottom }
                Particles { id: sparks; anchors.centerIn: jar; source: "ui/coin"; count: 18; speed: 520; gravity: 900; spread: 120; size: 44; lifeTime: 1.1 }
            }
            ProgressBar {
                id: bar
                width: parent.width

                Label { id: counter; anchors.fill: parent; color: "white"; shadowColor: Theme.night }
            }
            Item {
                width: parent.width; height: 104

                Label {
                    visible: !claimButton.visible && !rays.visible
                    anchors.fill: parent
                    fontSize: 28
                    caption: "قندان را با کلمه‌های اضافی پر کن\nو سکه جایزه بگیر!"
                }
                PushButton {
                    id: claimButton
                    anchors.centerIn: parent
                    width: 360
                    handler: "ClaimBtnClick"
                    textId: "ExW_Claim"
                    icon: "ui/coin"
                    color: Theme.cypress
                }
            }
        }
    }

    CoinFlight { id: flight }

    ClipPlayer {
        id: jarClips

        Clip {
            name: "GhandonClaimAble"
            PropertyAction { target: jar; property: "source"; value: "board/jar_full" }
            PropertyAction { target: rays; property: "visible"; value: true }
            NumberAnimation { target: rays; property: "rotation"; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
        }
        Clip {
            name: "GhandonExtraOff"
            PropertyAction { target: jar; property: "source"; value: "board/jar" }
            PropertyAction { target: rays; property: "visible"; value: false }
        }
    }
    ClipPlayer {
        id: clips

        Clip {
            name: "Open"
            NumberAnimation { target: popup; property: "scale"; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }
        }
        Clip {
            name: "Korvel_Claim"
            PropertyAction { target: popup; property: "scale"; value: 1 }
            NumberAnimation { target: jar; property: "scale"; to: 0.8; duration: 150 }
            ScriptAction { script: menu.CoinGetReward() }
            NumberAnimation { target: jar; property: "scale"; to: 1; duration: 700; easing.type: Easing.OutElastic }
        }
    }
}
