import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.MultipleAccountLoginMenu {
    rootObject: panel

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        titleId: "EAC_EnterAcount"
        closable: true

        Picture { source: "mascot/ruvik_cheer"; width: parent.width; height: 260 }
        Label { caption: "حساب قبلی این دستگاه پیدا شد.\nبا کدام حساب ادامه می‌دهید؟"; width: parent.width }
        PushButton { handler: "OnLoginWidoutEmailClick"; caption: "حساب همین دستگاه"; icon: "icons/profile"; width: parent.width; color: Theme.cypress }
        PushButton { handler: "OnLoginByEmailClick"; caption: "حساب دیگر، با ایمیل"; icon: "icons/mail"; width: parent.width; color: Theme.cobalt }
    }
}
