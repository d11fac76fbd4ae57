import QtQuick
import Korvel.Engine
import Korvel.Core as Game

Game.ExitMenu {
    rootObject: panel

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        titleId: "MsgMenu_Exit"

        Picture { source: "mascot/ruvik_sad"; width: parent.width; height: 280 }
        Label { textId: "UiBtn_WantExit"; width: parent.width; fontSize: 34 }
        ButtonRow {
            PushButton { handler: "OnOkClick"; textId: "Yes"; width: 250; color: Theme.pomegranate }
            PushButton { handler: "OnCancelClick"; textId: "No"; width: 250 }
        }
    }
}
