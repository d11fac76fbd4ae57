import QtQuick
import Korvel.Engine

// Ivory in a frame of lapis and gold, with an arabesque in each corner.
Item {
    id: panel

    property real cornerSize: 76

    Rectangle {
        anchors { fill: parent; margins: -3; topMargin: 8; bottomMargin: -14 }
        radius: 44
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 40
        border { width: 4; color: Theme.saffron }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.cobalt }
            GradientStop { position: 1; color: Theme.lapis }
        }
    }
    Rectangle {
        anchors { fill: parent; margins: 16 }
        radius: 26
        border { width: 3; color: Theme.turquoise }
        gradient: Gradient {
            GradientStop { position: 0.3; color: Theme.ivory }
            GradientStop { position: 1; color: Theme.parchment }
        }
    }
    Repeater {
        model: 4

        Picture {
            id: corner
            required property int index
            readonly property bool atRight: index % 2 === 1
            readonly property bool atBottom: index >= 2
            source: "ui/corner"
            x: atRight ? panel.width - 8 : 8
            y: atBottom ? panel.height - 8 : 8
            width: panel.cornerSize
            height: panel.cornerSize
            transform: Scale { xScale: corner.atRight ? -1 : 1; yScale: corner.atBottom ? -1 : 1 }
        }
    }
}
