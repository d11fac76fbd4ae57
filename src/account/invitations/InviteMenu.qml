import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.InviteMenu {
    rootObject: panel
    emailSubject: "دعوت به بازی کورول"
    invitionCode: code.label

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        titleId: "Gift_InviteFriends"
        closable: true
        closeButton.handler: "ExitMenu"

        Picture { source: "ui/gift_box"; width: parent.width; height: 200 }
        Label { caption: "این کد را برای دوستانتان بفرستید\nتا هر دو سکه هدیه بگیرید."; width: parent.width; fontSize: 30 }
        Plaque { id: code }
        ButtonRow {
            spacing: 36
            bottomPadding: 30

            IconButton { handler: "ShareToTelegram"; icon: "icons/send"; caption: "تلگرام"; width: 100; color: Theme.cobalt }
            IconButton { handler: "Sms"; icon: "icons/sms"; caption: "پیامک"; width: 100; color: Theme.cypress }
            IconButton { handler: "Email"; icon: "icons/mail"; caption: "ایمیل"; width: 100; color: Theme.pomegranate }
            IconButton { handler: "ShareToOther"; icon: "icons/share"; caption: "سایر"; width: 100 }
        }
    }
}
