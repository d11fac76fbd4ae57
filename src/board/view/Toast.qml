import QtQuick
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

// Its parent fills the canvas.
Game.Toast {
    anchors.fill: parent
    body: slab
    errorMessageLabel: message

    Slab {
        id: slab
        visible: false
        width: 700; height: 112
        color: Theme.lapis

        Label { id: message; anchors { fill: parent; leftMargin: 24; rightMargin: 24 } sizeFactor: 0.5; color: "white" }
    }
}
