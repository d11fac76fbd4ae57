import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.EnteranceAccountCheckMenu {
    disableMenusUnderneath: true

    EntrancePage {
        titleId: "EAC_Title"

        Label { textId: "EAC_Text2"; width: parent.width; fontSize: 30 }
        ButtonRow {
            PushButton { handler: "NewAccount"; textId: "EAC_NewAccount"; icon: "icons/star"; width: 400; height: 108; color: Theme.cypress }
        }
        Picture { source: "ui/divider"; width: parent.width; height: 40 }
        Label { textId: "EAC_Text1"; width: parent.width; fontSize: 30 }
        ButtonRow {
            PushButton { handler: "UserLoginBtnClick"; textId: "EAC_EnterAcount"; icon: "icons/profile"; width: 400; color: Theme.cobalt }
        }
    }
}
