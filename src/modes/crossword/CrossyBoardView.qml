import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Crossword as Game
import Korvel.Core.Ui

// What a crossword adds to the board: the button that tells how many extra words the level has
// found, across from the word chest that they fly into.
Game.CrossyBoardView {
    anchors.fill: parent
    visible: false
    extraWordBox: button
    extrawordInfoBox: info
    extraWordTextBox: count

    ButtonBase {
        id: button
        x: 588; y: 1112; width: 120; height: 144
        handler: "ExtraWordBtn"

        Picture { anchors.fill: parent; source: "board/jar"; scale: button.pressed ? 0.92 : 1; transformOrigin: Item.Bottom }
    }
    Badge {
        id: info
        visible: false
        anchors { horizontalCenter: button.horizontalCenter; bottom: button.top; bottomMargin: 6 }
        height: 60
        color: Theme.night
        label.fontSize: 32

        Label { id: count; anchors.centerIn: parent; fontSize: 32; color: "white"; latinDigits: false }
    }
}
