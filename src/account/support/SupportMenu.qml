import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.SupportMenu {
    rootObject: panel

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        title: "پشتیبانی"
        closable: true

        Picture { source: "mascot/ruvik_teach"; width: parent.width; height: 240 }
        Label { caption: "سوال یا مشکلی دارید؟ برای ما بنویسید."; width: parent.width; fontSize: 30 }
        ButtonRow {
            PushButton { handler: "SmsClick"; caption: "پیامک"; icon: "icons/sms"; color: Theme.cypress }
            PushButton { handler: "EmailClick"; caption: "ایمیل"; icon: "icons/mail"; color: Theme.cobalt }
        }
        Picture { source: "ui/divider"; width: parent.width; height: 24 }
        Label { caption: "پشتیبانی در پیام‌رسان‌ها"; width: parent.width; fontSize: 28 }
        ButtonRow {
            spacing: 15

            PushButton { handler: "BaClick"; caption: "بله"; width: 170; fontSize: 30 }
            PushButton { handler: "EiClick"; caption: "ایتا"; width: 170; fontSize: 30 }
            PushButton { handler: "RuClick"; caption: "روبیکا"; width: 170; fontSize: 30 }
        }
    }
}
