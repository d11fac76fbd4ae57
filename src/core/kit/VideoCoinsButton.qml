import QtQuick
import Korvel.Engine

// The button that offers a rewarded video for coins, with what the video pays on a pill at its
// outer corner: above it, or below it where something above would meet the pill.
PushButton {
    id: button

    property bool priceBelow: false
    readonly property alias coinLabel: coins

    width: 250
    caption: "سکه رایگان"
    fontSize: 30
    icon: "icons/play"
    color: Theme.saffron

    Rectangle {
        anchors { right: parent.right; rightMargin: -18 }
        y: button.priceBelow ? button.height - 22 : 22 - height
        width: coinRow.width + 30
        height: 46
        radius: height / 2
        color: Theme.pomegranate
        border { width: 2; color: Theme.gold }

        Row {
            id: coinRow
            anchors.centerIn: parent
            layoutDirection: Qt.RightToLeft
            spacing: 2

            Label { id: coins; width: implicitWidth; height: 40; heading: true; fontSize: 26; color: "white" }
            Label { width: implicitWidth; height: 40; heading: true; fontSize: 26; color: "white"; caption: "+" }
            Picture { source: "ui/coin"; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
