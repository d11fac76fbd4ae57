import QtQuick
import Korvel.Engine
import Korvel.Core as Game

Game.MessageMenu {
    id: menu

    rootObject: textLayout
    defMessageFontSize: 33
    title: textLayout.titleLabel
    message: messageLabel
    confirmOkLabel: okButton.label
    confirmNoLabel: noButton.label
    confirmNoBtn: noButton
    msgMenu: textLayout
    rateUsMenu: rateLayout
    noConnectionMenu: offlineLayout
    fullImg: fullPicture
    img: smallPicture
    korvelCharacter: mascot
    exitBtn: textLayout.closeButton

    Shade { panel: textLayout.visible ? textLayout : rateLayout.visible ? rateLayout : offlineLayout }

    Picture {
        id: mascot
        source: "mascot/ruvik_teach"
        x: 30; y: 790; width: 370; height: 481
        // He shrinks to the room that a tall panel leaves him, or steps out.
        readonly property real fit: Math.min(1, (y + height - textLayout.y - textLayout.height) / height)
        opacity: fit > 0.4 ? 1 : 0
        scale: textLayout.scale * fit
        transformOrigin: Item.Bottom
    }

    PopUpPanel {
        id: textLayout
        lift: mascot.visible ? 176 : 19

        Picture { id: fullPicture; width: parent.width; height: 540 }
        Picture { id: smallPicture; anchors.horizontalCenter: parent.horizontalCenter; width: 272; height: 220 }
        Label { id: messageLabel; width: parent.width; height: Math.max(110, Math.min(implicitHeight, 560)) }
        ButtonRow {
            PushButton { id: okButton; handler: "OnOkClick"; width: noButton.visible ? 250 : 320 }
            PushButton { id: noButton; handler: "OnCancelClick"; width: 250; color: Theme.pomegranate }
        }
    }

    PopUpPanel {
        id: offlineLayout
        visible: false
        title: "اتصال برقرار نیست"

        Picture { source: "ui/no_connection"; width: parent.width; height: 220 }
        Label { textId: "MsgMenu_CheckInternet"; width: parent.width }
        ButtonRow {
            PushButton { handler: "OnOkClick"; textId: "MsgMenu_Retry"; width: 250 }
            PushButton { handler: "OnCancelClick"; textId: "MsgMenu_Cancel"; width: 250; color: Theme.pomegranate }
        }
    }

    PopUpPanel {
        id: rateLayout
        visible: false
        titleId: "VoteUs"

        Picture { source: "mascot/ruvik_cheer"; width: parent.width; height: 260 }
        ButtonRow {
            spacing: 8
            Repeater { model: 5; Picture { source: "ui/rating_star"; width: 84; height: 84 } }
        }
        Label { textId: "MsgMenu_Give5Star"; width: parent.width }
        ButtonRow {
            PushButton { handler: "OnOkClick"; textId: "Yes"; width: 250 }
            PushButton { handler: "OnCancelClick"; textId: "No"; width: 250; color: Theme.pomegranate }
        }
    }
}
