import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Hub as Game
import Korvel.Board as Game
import Korvel.Account as Game
import Korvel.Challenge as Game
import Korvel.Crossword as Game
import Korvel.Campaign as Game
import Korvel.Online as Game
import Korvel.Ads as Game
import Korvel.Shop as Game
import Korvel.Wheel as Game
import Korvel.Offerwall as Game
import Korvel.Core.Ui
import Korvel.Hub.Ui
import Korvel.Board.Ui
import Korvel.Account.Ui
import Korvel.Challenge.Ui
import Korvel.Crossword.Ui
import Korvel.Campaign.Ui
import Korvel.Online.Ui
import Korvel.Ads.Ui
import Korvel.Shop.Ui
import Korvel.Wheel.Ui
import Korvel.Offerwall.Ui

// What the desktop shows in place of a phone's share sheet.
Blocker {
    id: root

    required property QtObject sheet
    required property string text
    required property url picture
    property bool copied: false

    anchors.fill: parent

    Connections {
        target: root.sheet
        function onCopied() { root.copied = true }
    }

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        title: "هم‌رسانی"

        NumberAnimation on scale { from: 0.6; to: 1; duration: 200; easing.type: Easing.OutBack }

        Item {
            visible: preview.status === Image.Ready
            width: parent.width
            height: preview.paintedHeight + 12

            Rectangle {
                anchors.centerIn: parent
                width: preview.paintedWidth + 12
                height: parent.height
                radius: 8
                color: Theme.saffron
            }
            Image {
                id: preview
                anchors.centerIn: parent
                width: parent.width - 12
                height: 400
                source: root.picture
                cache: false  // Every share has the same file name.
                fillMode: Image.PreserveAspectFit
                mipmap: true
            }
        }
        Rectangle {
            visible: root.text !== ""
            width: parent.width
            height: message.height + 32
            radius: 20
            color: "white"
            border { width: 2; color: Theme.turquoise }

            Text {
                id: message
                anchors.centerIn: parent
                width: parent.width - 44
                text: root.text
                textFormat: Text.PlainText
                font { family: Theme.bodyFont; bold: true; pixelSize: 30 }
                color: Theme.lapis
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 0.8
                wrapMode: Text.Wrap
                maximumLineCount: 7
                elide: Text.ElideRight
            }
        }
        ButtonRow {
            PushButton {
                target: root.sheet
                handler: "CopyShareText"
                caption: root.copied ? "کپی شد" : "کپی متن"
                icon: root.copied ? "icons/check" : "icons/copy"
                color: root.copied ? Theme.cypress : Theme.turquoise
                width: 290
            }
            PushButton {
                target: root.sheet
                handler: "CloseShareSheet"
                caption: "بستن"
                color: Theme.cobalt
                width: 210
            }
        }
    }
}
