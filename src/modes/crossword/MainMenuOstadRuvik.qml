import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Crossword as Game
import Korvel.Core.Ui

// The crossword's tile on the main menu: grey and padlocked until the player has come far enough.
Game.MainMenuOstadRuvik {
    id: panel

    property bool open: true

    width: 180; height: 150

    ButtonBase {
        id: button
        anchors.fill: parent
        handler: "PlayOstadRuvikBtn"

        Game.TweenerBtn { delayForStartAnim: 0.1 }
        Slab {
            id: slab
            anchors.fill: parent
            color: panel.open ? Theme.turquoise : Theme.stone
            sunk: button.pressed

            Picture { source: "icons/crossword"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 68; height: 68 }
            Label {
                x: 12; y: 86; width: parent.width - 24; height: 46
                heading: true
                fontSize: 26
                color: "white"
                shadowColor: Qt.darker(slab.color, 2)
                caption: "جدول"
            }
        }
    }
    Badge { visible: !panel.open; x: -6; y: -10; height: 46; icon: "icons/lock"; color: Theme.lapis }
}
