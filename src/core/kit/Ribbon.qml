import QtQuick
import Korvel.Engine

// A heading on a red band with folded tails.
Item {
    id: ribbon

    property alias textId: label.textId
    property alias caption: label.caption
    readonly property alias label: label

    width: Math.min(500, Math.max(300, label.implicitWidth + 90))
    height: 84

    Picture { source: "ui/ribbon_tail"; x: -46; y: 26; width: 80; height: 80 }
    Picture {
        source: "ui/ribbon_tail"
        x: ribbon.width + 46; y: 26; width: 80; height: 80
        transform: Scale { xScale: -1 }
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        border { width: 3; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.pomegranate, 1.2) }
            GradientStop { position: 1; color: Qt.darker(Theme.pomegranate, 1.2) }
        }
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        heading: true
        fontSize: 40
        color: "white"
        shadowColor: Qt.darker(Theme.pomegranate, 2)
    }
}
