import QtQuick
import Korvel.Engine
import Korvel.Core as Game

Game.DamagedSaveMenu {
    rootObject: panel
    message: messageLabel
    newGameBtn: newGameButton

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        titleId: "SaveDamaged_Title"
        closeButton.handler: "ExitBtn"

        Picture { source: "mascot/ruvik_sad"; width: parent.width; height: 240 }
        Label { id: messageLabel; width: parent.width; height: implicitHeight; fontSize: 31 }
        ButtonRow {
            PushButton { id: newGameButton; handler: "NewGameBtn"; textId: "MsgMenu_NewGame"; width: 250 }
            PushButton { handler: "ExitBtn"; textId: "MsgMenu_Exit"; width: 250; color: Theme.pomegranate }
        }
    }
}
