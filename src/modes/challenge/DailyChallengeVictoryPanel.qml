import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Challenge as Game
import Korvel.Core.Ui

// Today's date on the ribbon, the day's stars, a mark for each step, and this step's coins.
Game.DailyChallengeVictoryPanel {
    id: panel

    // The marks share the panel's inner width, however many steps the day has.
    readonly property real marksWidth: 520
    readonly property real markGap: 14
    readonly property real markSize: Math.min(76, (marksWidth - markGap * (stepCount - 1)) / Math.max(1, stepCount))
    // Where the day's stars stand in their picture, by the order they are won: right, middle, left.
    readonly property var starPlaces: [Qt.point(285.6, 105.6), Qt.point(180, 74.4), Qt.point(74.4, 105.6)]

    visible: false
    anchors.fill: parent
    coinGetParticle: flight
    coinGetBasePos: coins
    winParticle: confetti
    coinAmount: amount.label
    todayText: today
    clips: clips
    stepMark: newMark
    starGlow: glow
    starParticle: starBurst

    Shade { panel: body }
    Item {
        id: body
        anchors.fill: parent

        Rays { x: -20; y: 20; width: 760; opacity: 0.6 }
        Picture { id: mascot; source: "mascot/ruvik_cheer"; x: 225; y: 84; width: 270; height: 351; transformOrigin: Item.Bottom }
        Panel { x: 60; y: 400; width: 600; height: 590 }
        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 362; width: 340 }
        Label { id: today; anchors.fill: ribbon; anchors { leftMargin: 28; rightMargin: 28 } heading: true; fontSize: 42; color: "white"; shadowColor: Qt.darker(Theme.pomegranate, 2) }

        Item {
            id: dayStars
            x: 180; y: 470; width: 360; height: 168

            Picture { anchors.fill: parent; source: "daily/stars_" + panel.starsShown }
            Picture {
                id: glow
                readonly property point place: panel.starPlaces[Math.max(0, panel.starWon)]
                source: "daily/glow"
                opacity: 0
                x: place.x - width / 2; y: place.y - height / 2
                width: 170; height: 170
                detail: 0.5
            }
            Particles {
                id: starBurst
                anchors.fill: parent
                source: "particles/star"
                colors: [Theme.gold, Theme.saffron, "white"]
                count: 22; size: 30; speed: 300; gravity: 200; lifeTime: 1.1
            }
        }

        Row {
            id: marks
            x: (parent.width - width) / 2; y: 664
            layoutDirection: Qt.RightToLeft
            spacing: panel.markGap

            Repeater {
                model: panel.stepCount
                Picture {
                    required property int index
                    width: panel.markSize; height: panel.markSize
                    source: index < panel.curentStep - 1 ? "daily/mark_done" : "daily/mark"

                    Label { visible: index >= panel.curentStep - 1; anchors.fill: parent; anchors.margins: panel.markSize * 0.2; text: index + 1; fontSize: 30; color: Theme.bronze }
                }
            }
        }
        // This step's mark, over its place.
        Picture {
            id: newMark
            source: "daily/mark_done"
            x: marks.x + marks.width - panel.curentStep * (panel.markSize + panel.markGap) + panel.markGap
            y: marks.y
            width: panel.markSize; height: panel.markSize
            scale: 0
        }

        Item {
            id: coins
            x: 290; y: 740; width: 140; height: 100
            scale: 0

            Picture { source: "ui/coin_pile"; anchors.fill: parent }
            Badge { id: amount; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -18 } height: 46; label.fontSize: 30 }
        }
        // Under the button, which it would hide as it falls.
        Confetti { id: confetti; x: 160; y: 300; width: 400; count: 60; lifeTime: 2 }
        PushButton { anchors.horizontalCenter: parent.horizontalCenter; y: 878; width: 300; handler: "BackFinishBtn"; icon: "icons/forward"; textId: "WellDone"; fontSize: 40; color: Theme.cypress }
    }
    CoinFlight { id: flight }

    ClipPlayer {
        id: clips
        Clip {
            name: "Entrance"
            ParallelAnimation {
                NumberAnimation { target: body; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
                NumberAnimation { target: mascot; property: "scale"; from: 0; to: 1; duration: 750; easing.type: Easing.OutBack }
            }
            ScriptAction { script: panel.StartAnimationManager() }
        }
    }
}
