import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Hub as Game
import Korvel.Core.Ui

// A side mode on the main menu: grey and padlocked until the player has come far enough.
ButtonBase {
    id: button

    property color color
    property bool open: true
    property alias icon: picture.source
    property alias caption: label.caption
    property alias delay: tweener.delayForStartAnim

    width: 180; height: 150

    Game.TweenerBtn { id: tweener }
    Slab {
        id: slab
        anchors.fill: parent
        color: button.open ? button.color : Theme.stone
        sunk: button.pressed

        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 68; height: 68 }
        Label {
            id: label
            x: 12; y: 86; width: parent.width - 24; height: 46
            heading: true
            fontSize: 26
            color: "white"
            shadowColor: Qt.darker(slab.color, 2)
        }
    }
    Badge { visible: !button.open; x: -6; y: -10; height: 46; icon: "icons/lock"; color: Theme.lapis }
}
