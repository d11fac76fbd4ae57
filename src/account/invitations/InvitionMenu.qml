import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.InvitionMenu {
    disableMenusUnderneath: true
    invitionCode: code

    EntrancePage {
        title: "کد معرف دارید؟"

        Picture { source: "ui/gift_box"; width: parent.width; height: 160 }
        Label { caption: "کد دعوت دوستتان را وارد کنید\nتا هر دو سکه هدیه بگیرید."; width: parent.width; fontSize: 30 }
        Field { id: code; objectName: "InvitionCode"; placeholder: Game.Kit.shape("کد معرف") }
        ButtonRow {
            PushButton { handler: "OnInviteClick"; caption: "ثبت کد"; width: 240; color: Theme.cypress }
            PushButton { handler: "OnRejectClick"; caption: "کد ندارم"; width: 240; color: Theme.cobalt }
        }
    }
    IconButton { x: parent.width - width - 22; y: 18; handler: "OnBackPressed"; icon: "icons/back"; color: Theme.cobalt }
}
