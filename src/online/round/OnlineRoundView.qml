import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Online as Game
import Korvel.Core.Ui

// What an online round adds to the board: the words found against those of the round and the
// round's clock, between the gem button and the leave button, and its own hint button, which
// counts the hints left and shows their price in gems.
Game.OnlineRoundView {
    anchors.fill: parent
    visible: false
    background: "online/round_background"
    hintButton: hint
    hintCount: hintsLeft.label
    hintPrice: price.label
    pointBar: bar
    pointBarLabel: found
    clockIcon: clock
    clockAlarm: alarm
    clockLabel: time.label
    timerHandler: timer

    Game.TimerHandler { id: timer }

    Item {
        x: 118; y: 30; width: 184; height: 56

        ProgressBar { id: bar; anchors.fill: parent; color: Theme.turquoise }
        Label { id: found; anchors { fill: parent; leftMargin: 20; rightMargin: 20 } fontSize: 30; color: "white"; shadowColor: Theme.night }
    }

    Item {
        x: 314; y: 22; width: 190; height: 72

        Badge {
            id: time
            x: 0; anchors.verticalCenter: parent.verticalCenter
            width: 150; height: 52
            color: Theme.night
            label { fontSize: 30; anchors.horizontalCenterOffset: -16 }
        }
        Item {
            id: clock
            x: parent.width - width; y: 0
            width: 68; height: 72

            Picture { anchors.fill: parent; source: "online/clock" }
            // The clock's red, over it, fades in as the last seconds pulse.
            Picture { id: alarm; anchors.fill: parent; source: "online/clock"; tint: "red"; opacity: 0 }
        }
    }

    IconButton {
        id: hint
        x: 602; y: 752; width: 100
        handler: "OnHintClick"
        icon: "online/hint_gem"
        color: Theme.saffron

        Badge {
            id: hintsLeft
            x: -10; y: -10
            height: 46
            color: Theme.ivory
            label { fontSize: 28; color: Theme.lapis }
        }
        Badge {
            id: price
            anchors { top: parent.bottom; topMargin: -12; horizontalCenter: parent.horizontalCenter }
            width: 92
            color: Theme.night
            label { anchors.horizontalCenterOffset: 14 }

            Picture { source: "online/gem"; x: 6; y: 6; width: 30; height: 30 }
        }
    }
}
