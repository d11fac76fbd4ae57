import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Campaign as Game
import Korvel.Core.Ui

// What a campaign step adds to the board: the words found against the step's under the top bar,
// the clock between the coin counter and the leave button, and its own hint button, which counts the
// hints left and shows their price in coins.
Game.CampaignStepView {
    anchors.fill: parent
    visible: false
    hintCount: hintsLeft.label
    hintPrice: price.label
    pointBar: bar
    pointBarLabel: found
    clockIcon: clock
    clockAlarm: alarm
    clockLabel: time.label
    timerHandler: timer

    Game.TimerHandler { id: timer }

    // Under the top bar, whose coin counter stays in a campaign step.
    Item {
        x: 210; y: 104; width: 300; height: 50

        ProgressBar { id: bar; anchors.fill: parent; color: Theme.saffron }
        Label { id: found; anchors { fill: parent; leftMargin: 20; rightMargin: 20 } fontSize: 30; color: "white"; shadowColor: Theme.night }
    }

    Item {
        x: 314; y: 22; width: 190; height: 72

        Badge {
            id: time
            x: 0; anchors.verticalCenter: parent.verticalCenter
            width: 150; height: 52
            color: Theme.lapis
            label { fontSize: 30; anchors.horizontalCenterOffset: -16 }
        }
        Item {
            id: clock
            x: parent.width - width; y: 0
            width: 68; height: 72

            Picture { anchors.fill: parent; source: "online/clock" }
            Picture { id: alarm; anchors.fill: parent; source: "online/clock"; tint: "red"; opacity: 0 }
        }
    }

    IconButton {
        x: 602; y: 752; width: 100
        handler: "OnHintClick"
        icon: "icons/hint"
        color: Theme.turquoise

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

            Picture { source: "ui/coin"; x: 6; y: 6; width: 30; height: 30 }
        }
    }
}
