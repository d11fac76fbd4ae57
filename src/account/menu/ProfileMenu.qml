import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Account as Game
import Korvel.Core.Ui

Game.ProfileMenu {
    rootObject: panel
    unSubEmail: emailEntry
    subEmail: emailShown
    email: address.label
    emailInput: emailField
    otherParts: rest
    invitionBtn: codeButton
    invitionCodeLabel: ownCode.label
    giftTokenInput: giftField

    component Part: Column { width: parent.width; spacing: 12 }
    component Heading: Label { width: parent.width; fontSize: 28 }
    component Divider: Picture { source: "ui/divider"; width: parent.width; height: 44 }

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        title: rest.visible ? "حساب من" : "ثبت ایمیل"
        closable: true
        closeButton.handler: "ExitBtn"
        spacing: 12

        Picture { source: rest.visible ? "mascot/ruvik_head" : "ui/envelope"; width: parent.width; height: 150 }
        Part {
            id: emailEntry

            Heading { caption: "ایمیل خود را ثبت کنید تا بازی‌تان\nمحفوظ بماند و سکه هدیه بگیرید." }
            ButtonRow {
                spacing: 12

                Field {
                    id: emailField
                    objectName: "EmailInput"
                    width: 398
                    contentType: FieldBase.EmailAddress
                    placeholder: Game.Kit.text("EAC_EmailAddress")
                }
                PushButton { handler: "SendEmailBtn"; caption: "ثبت"; width: 130; height: Theme.touchSize; color: Theme.cypress }
            }
        }
        Part {
            id: emailShown

            Heading { caption: "ایمیل شما" }
            Plaque { id: address; label.fontSize: 30 }
        }
        Part {
            id: rest

            Divider {}
            Heading { caption: "کد دعوت شما" }
            Plaque { id: ownCode }
            PushButton { id: codeButton; handler: "GetInviteCodeBtnClick"; caption: "دریافت کد دعوت"; width: parent.width; height: Theme.touchSize }

            Divider {}
            Heading { caption: "کد هدیه دارید؟" }
            ButtonRow {
                spacing: 12

                Field { id: giftField; objectName: "GiftTokenInput"; width: 398; placeholder: Game.Kit.shape("کد هدیه") }
                PushButton { handler: "SubmitGiftToken"; caption: "ثبت"; width: 130; height: Theme.touchSize; color: Theme.cypress }
            }
        }
    }
}
