import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Shop as Game
import Korvel.Core.Ui

Game.OfferMenu {
    rootObject: panel
    motivateText: headline
    coinCountLabel: contents
    priceLabel: buyButton.label
    buyBtn: buyButton
    offlineCurrency: coins
    onlineCurrency: gems
    bundleCurrency: bundle
    timer: countdown

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        title: "پیشنهاد ویژه"
        closable: true
        spacing: 18

        Label { id: headline; width: parent.width; fontSize: 36; color: Theme.pomegranate }
        Rectangle {
            width: parent.width
            height: 320
            radius: 26
            border { width: 3; color: Theme.saffron }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.night }
                GradientStop { position: 1; color: Theme.cobalt }
            }

            Picture { source: "ui/rays"; anchors { fill: parent; margins: 4 } detail: 0.5 }
            Picture { id: coins; source: "ui/coin_pile"; anchors { fill: parent; margins: 44 } }
            Picture { id: gems; source: "ui/gem_pile"; anchors.fill: coins }
            Row {
                id: bundle
                anchors.centerIn: parent
                spacing: -30

                Picture { source: "ui/gem_pile"; width: 260; height: 195 }
                Picture { source: "ui/coin_pile"; width: 260; height: 195 }
            }
            Game.TimerLabelHandler {
                id: countdown
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
                timerLabel: clock.label

                Badge { id: clock; anchors.centerIn: parent; height: 52; label.fontSize: 26 }
            }
        }
        Label { id: contents; width: parent.width; height: implicitHeight + 24; heading: true; fontSize: 44 }
        PushButton { id: buyButton; handler: "OnOkClick"; width: parent.width; height: 108; fontSize: 38; color: Theme.cypress }
    }
}
