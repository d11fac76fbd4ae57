import QtQuick
import Korvel.Engine

// A small gold-rimmed pill with a few words or an icon.
Rectangle {
    property alias caption: label.caption
    property alias icon: picture.source
    readonly property alias label: label

    width: Math.max(height, label.implicitWidth + 28)
    height: 44
    radius: height / 2
    color: Theme.pomegranate
    border { width: 2; color: Theme.gold }

    Label { id: label; anchors.centerIn: parent; fontSize: 24; color: "white" }
    Picture { id: picture; anchors { fill: parent; margins: 8 } }
}
