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

// What the desktop shows in place of a phone's store when the player pays.
Blocker {
    id: root

    required property QtObject sheet
    required property string title
    required property string price
    required property string sku

    anchors.fill: parent

    // Word by word, so that an amount keeps its place and its blank beside its unit.
    function shaped(plain) { return plain.split(" ").reverse().map(word => Game.Kit.shape(word)).join(" ") }

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        title: "پرداخت"
        spacing: 20

        Rectangle {
            width: parent.width
            height: 250
            radius: 26
            border { width: 3; color: Theme.saffron }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.night }
                GradientStop { position: 1; color: Theme.cobalt }
            }

            Picture { source: "ui/rays"; anchors { fill: parent; margins: 4 } detail: 0.5 }
            Picture {
                source: root.sku.indexOf("_gem_") >= 0 ? "ui/gem_pile" : "ui/coin_pile"
                anchors.centerIn: parent
                width: 280; height: 210
            }
        }
        Label { width: parent.width; height: 64; heading: true; fontSize: 44; text: root.shaped(root.title) }
        Plaque {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: 76
            label.text: root.shaped(root.price)
            label.latinDigits: false
            label.fontSize: 34
        }
        PushButton {
            objectName: "PayOk"
            target: root.sheet
            handler: "PayOk"
            caption: "پرداخت"
            icon: "icons/check"
            color: Theme.cypress
            width: parent.width
            height: 100
            fontSize: 36
        }
        ButtonRow {
            PushButton {
                objectName: "PayFail"
                target: root.sheet
                handler: "PayFail"
                caption: "پرداخت ناموفق"
                color: Theme.pomegranate
                width: 300
            }
            PushButton {
                objectName: "PayCancel"
                target: root.sheet
                handler: "PayCancel"
                caption: "انصراف"
                color: Theme.cobalt
                width: 220
            }
        }
    }
}
