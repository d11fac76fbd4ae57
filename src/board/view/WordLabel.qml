import QtQuick
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.WordLabel {
    id: band

    readonly property alias wordText: word

    height: 84
    label: word
    wordLabelSize: [110, 170, 215, 255, 295, 335, 375, 415, 455]
    normalColor: Theme.lapis
    notFoundColor: "#E5484D"
    foundColor: "#2FB866"
    duplicatedColor: "#EE8F1C"
    extraColor: "#A55CDB"

    Rectangle {
        visible: band.width > 0
        anchors.fill: parent
        radius: height / 2
        color: band.color
        border { width: 3; color: Theme.gold }
    }
    Label { id: word; anchors.centerIn: parent; width: 480; height: 90; fontSize: 52; color: "white" }
}
