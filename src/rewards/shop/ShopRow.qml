import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Shop as Game
import Korvel.Core.Ui

// One pack: its picture and amount on the right, the button with its price on the left, and, on
// sale, a corner badge with the percentage and the new price on the button.
Game.ShopItem {
    id: row

    property string pack: "ui/coin_pile"
    property real packSize: 1

    width: 640
    height: 132
    priceLabel: price
    valueLabel: amount
    offerPanel: offer
    newCostItem: newCost
    discontPercentItem: percent

    Rectangle {
        anchors.fill: parent
        radius: 26
        border { width: 3; color: row.discount ? Theme.pomegranate : Theme.saffron }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ivory }
            GradientStop { position: 1; color: Theme.parchment }
        }
    }
    Item {
        x: parent.width - 150; width: 140; height: parent.height

        Picture { source: "ui/glow"; anchors.centerIn: parent; width: 150; height: 150; opacity: 0.55 }
        Picture {
            source: row.pack
            anchors.centerIn: parent
            width: 118 * row.packSize; height: width * 0.75
        }
    }
    Label {
        id: amount
        x: 264; width: 230; height: parent.height
        heading: true
        fontSize: 42
        color: Theme.lapis
    }
    ButtonBase {
        id: buy
        x: 14; y: 12
        width: 240; height: parent.height - 16
        handler: "PurchaseBtn"
        handlerId: row.idItem
        onPressedChanged: if (pressed) Game.Kit.click()

        Slab {
            anchors.fill: parent
            color: row.discount ? Theme.pomegranate : Theme.cypress
            radius: 28
            depth: 8
            sunk: buy.pressed

            Label {
                id: price
                anchors { left: parent.left; right: parent.right; margins: 14 }
                y: row.discount ? 6 : 0
                height: row.discount ? 40 : parent.height
                fontSize: row.discount ? 24 : 32
                color: row.discount ? Qt.rgba(1, 1, 1, 0.75) : "white"

                Rectangle {  // The full price, crossed out while the new one stands under it.
                    visible: row.discount
                    anchors.centerIn: parent
                    width: parent.width * 0.62; height: 3
                    rotation: -8
                    color: Theme.gold
                }
            }
            Row {
                visible: row.discount
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                spacing: 8
                layoutDirection: Qt.RightToLeft

                Label { id: newCost; width: implicitWidth; height: 50; fontSize: 36; color: Theme.gold; shadowColor: Qt.darker(Theme.pomegranate, 2) }
                Label { width: implicitWidth; height: 50; fontSize: 26; color: "white"; caption: "تومان" }
            }
        }
    }
    Item {
        id: offer
        visible: false
        x: parent.width - 64; y: -16

        Rectangle {
            width: 96; height: 48
            radius: 24
            rotation: 8
            color: Theme.pomegranate
            border { width: 3; color: Theme.gold }

            Row {
                anchors.centerIn: parent
                layoutDirection: Qt.RightToLeft
                spacing: -6

                Label { id: percent; width: implicitWidth; height: 40; fontSize: 28; color: "white" }
                Label { width: implicitWidth; height: 40; fontSize: 28; color: "white"; caption: "٪" }
            }
        }
    }
}
