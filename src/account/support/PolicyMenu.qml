import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.PolicyMenu {
    rootObject: panel

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        title: "قوانین بازی"

        Picture { source: "mascot/ruvik_teach"; width: parent.width; height: 240 }
        Label { caption: "برای ادامه، شرایط استفاده و سیاست\nحریم خصوصی را بخوانید و بپذیرید."; width: parent.width; fontSize: 30 }
        ButtonRow {
            PushButton { handler: "TermOfServiceBtn"; caption: "شرایط استفاده"; fontSize: 28; color: Theme.cobalt }
            PushButton { handler: "PrivacyPolicytBtn"; caption: "حریم خصوصی"; fontSize: 28; color: Theme.cobalt }
        }
        PushButton { handler: "AcceptBtn"; caption: "می‌پذیرم"; icon: "icons/check"; width: parent.width; color: Theme.cypress }
    }
}
