import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.ButtonOnSeasonPanel {
    id: level

    height: width
    handler: "CallBtn"
    numberLvl: number
    buttonImg: face

    Picture { visible: level.current; source: "ui/glow"; anchors { fill: parent; margins: -34 } tint: Theme.saffron; detail: 0.5 }
    Item {
        id: face
        anchors.fill: parent

        Picture {
            source: level.current ? "map/level_current" : level.interactable ? "map/level_open" : "map/level_locked"
            anchors.fill: parent
            scale: level.pressed ? 0.92 : 1

            Label {
                id: number
                heading: true
                visible: level.interactable
                anchors.centerIn: parent
                width: level.width * 0.56
                fontSize: level.width * 0.36
                color: level.current ? Theme.night : "white"
                shadowColor: level.current ? "transparent" : Theme.lapis
            }
        }
    }
}
