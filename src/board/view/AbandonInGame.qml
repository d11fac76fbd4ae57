import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.AbandonInGame {
    visible: false
    anchors.fill: parent
    root: panel

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        titleId: "MsgMenu_Exit"
        closeButton.handler: "ExitPopUp"

        Picture { source: "mascot/ruvik_sad"; width: parent.width; height: 240 }
        Label { textId: "ExitLevel"; width: parent.width; fontSize: 34 }
        ButtonRow {
            PushButton { handler: "AbandonBtn"; textId: "Yes"; width: 250; color: Theme.pomegranate }
            PushButton { handler: "ExitPopUp"; textId: "No"; width: 250 }
        }
    }
}
