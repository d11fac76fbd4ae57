import QtQuick
import Korvel.Engine
import Korvel.Core as Game

Game.CoinFlight {
    visible: false
    width: 160; height: 120
    coinAmount: amount.label

    Picture { source: "ui/glow"; anchors.centerIn: parent; width: 240; height: 240; tint: Theme.gold; detail: 0.5 }
    Picture { source: "ui/coin_pile"; anchors.fill: parent }
    Badge {
        id: amount
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -14 }
        height: 50
        label.fontSize: 32
    }
}
