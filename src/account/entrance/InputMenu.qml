import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.InputMenu {
    rootObject: panel
    value: field
    title: question
    supportBtn: supportButton
    submitBtnLabel: okButton.label

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        closable: true
        lift: 120  // Clear of a phone's keyboard.

        Picture { source: "ui/envelope"; width: parent.width; height: 140 }
        Label { id: question; width: parent.width }
        Field { id: field; objectName: "Value" }
        ButtonRow {
            PushButton { id: okButton; handler: "OnOkClick"; width: supportButton.visible ? 250 : 320 }
            PushButton {
                id: supportButton
                handler: "SupportBtnClick"; caption: "پشتیبانی"; icon: "icons/support"; color: Theme.cobalt
                width: 250; fontSize: 28
            }
        }
    }
}
