import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.InviteMessageMenu {
    rootObject: panel
    message: plea

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        titleId: "Gift_InviteFriends"
        closable: true

        Picture { source: "mascot/ruvik_cheer"; width: parent.width; height: 300 }
        Label { id: plea; width: parent.width; fontSize: 30 }
        ButtonRow {
            PushButton { handler: "OnOkClick"; caption: "دعوت می‌کنم"; icon: "icons/share"; width: 380; color: Theme.cypress }
        }
    }
}
