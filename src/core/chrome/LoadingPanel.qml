import QtQuick
import Korvel.Engine
import Korvel.Core as Game

Game.LoadingPanel {
    id: panel

    anchors.fill: parent
    visible: false
    label: message

    Shade {}
    Picture { source: "ui/glow"; anchors.centerIn: star; width: 340; height: 340; opacity: 0.35; detail: 0.5 }
    Picture {
        id: star
        source: "ui/star"
        anchors { centerIn: parent; verticalCenterOffset: -50 }
        width: 150; height: 150

        NumberAnimation on rotation {
            running: panel.visible
            from: 0; to: 360; duration: 2400
            loops: Animation.Infinite
        }
    }
    Label {
        id: message
        anchors { top: star.bottom; topMargin: 36; horizontalCenter: parent.horizontalCenter }
        width: 600
        fontSize: 36
        color: Theme.ivory
    }
}
