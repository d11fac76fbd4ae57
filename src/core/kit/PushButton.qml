import QtQuick
import Korvel.Engine
import Korvel.Core as Game

// A button with a text, an icon to its right, or both.
ButtonBase {
    id: button

    property alias color: slab.color
    property alias textId: label.textId
    property alias caption: label.caption
    property alias fontSize: label.fontSize
    property alias icon: picture.source
    readonly property alias label: label

    width: 260
    height: 96
    onPressedChanged: if (pressed) Game.Kit.click()

    Slab {
        id: slab
        anchors.fill: parent
        sunk: button.pressed

        Picture {
            id: picture
            readonly property real room: source ? width + 12 : 0
            x: label.x + label.width + 12
            anchors.verticalCenter: parent.verticalCenter
            width: button.height * 0.5
            height: width
        }
        Label {
            id: label
            x: (parent.width - width - picture.room) / 2
            width: Math.min(implicitWidth, parent.width - picture.room - 36)
            height: parent.height
            heading: true
            fontSize: 34
            color: "white"
            shadowColor: Qt.darker(slab.color, 2)
        }
    }
}
