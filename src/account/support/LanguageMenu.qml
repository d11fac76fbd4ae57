import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.LanguageMenu {
    rootObject: panel

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        title: "انتخاب زبان"

        Picture { source: "mascot/ruvik"; width: parent.width; height: 260 }
        ButtonRow {
            PushButton { handler: "OnSelectLanguage"; handlerId: 0; caption: "فارسی" }
            PushButton { handler: "OnSelectLanguage"; handlerId: 1; caption: "English"; color: Theme.cobalt }
        }
    }
}
