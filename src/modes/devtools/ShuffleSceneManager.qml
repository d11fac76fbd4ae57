import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Devtools as Game
import Korvel.Core.Ui

// The letters of a first order around a plate, where the wheel would put them.
Game.ShuffleSceneManager {
    id: preview
    page: true
    disableMenusUnderneath: true

    Rectangle { anchors.fill: parent; color: Theme.night }
    Label { x: 60; y: 140; width: 600; height: 60; fontSize: 36; color: "white"; caption: preview.firstShuffle }
    Picture { id: plate; source: "board/plate"; x: 110; y: 390; width: 500; height: 500 }
    Item {
        x: plate.x + plate.width / 2
        y: plate.y + plate.height / 2

        Repeater {
            model: preview.letters

            Item {
                required property var modelData
                x: modelData.x - 48; y: modelData.y - 48
                width: 96; height: 96

                Picture { anchors.fill: parent; source: "board/letter" }
                Label { anchors.fill: parent; fontSize: 48; caption: parent.modelData.letter }
            }
        }
    }
    PushButton { x: 210; y: 1000; width: 300; handler: "OnBackPressed"; caption: "بازگشت" }
}
