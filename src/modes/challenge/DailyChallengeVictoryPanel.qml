import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Challenge as Game
import Korvel.Core.Ui

Game.DailyChallengeVictoryPanel {
    id: panel

    visible: false
    anchors.fill: parent
    coinGetParticle: flight
    coinGetBasePos: coins
    winParticle: confetti
    coinAmount: amount
    todayText: today
    clips: clips

    Shade { panel: body }
    Item {
        id: body
        anchors.fill: parent

        Panel { x: 80; y: 300; width: 560; height: 560 }
        Label { id: today; x: 140; y: 340; width: 440; height: 60; fontSize: 40 }
        Row {
            x: 120; y: 460
            width: 480
            layoutDirection: Qt.RightToLeft
            spacing: 12
            Repeater {
                model: panel.stepCount
                Rectangle {
                    required property int index
                    width: 64; height: 64; radius: 32
                    color: index < panel.marksShown ? Theme.turquoise : Theme.parchment
                    border { width: 3; color: Theme.saffron }
                }
            }
        }
        Row {
            x: 240; y: 560
            spacing: 10
            Repeater {
                model: 3
                Picture {
                    required property int index
                    source: "icons/star"; width: 70; height: 70
                    opacity: index < panel.starsShown ? 1 : 0.25
                }
            }
        }
        Item {
            id: coins
            x: 300; y: 680; width: 120; height: 60
            Picture { source: "ui/coin"; width: 56; height: 56 }
            Label { id: amount; x: 60; width: 80; height: 56; fontSize: 34 }
        }
        PushButton { x: 230; y: 780; width: 260; handler: "BackFinishBtn"; icon: "icons/forward"; textId: "WellDone" }
    }
    CoinFlight { id: flight }
    Confetti { id: confetti }

    ClipPlayer {
        id: clips
        Clip {
            name: "Entrance"
            NumberAnimation { target: body; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
            ScriptAction { script: panel.StartAnimationManager() }
        }
    }
}
