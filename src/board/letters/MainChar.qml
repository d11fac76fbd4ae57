import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.MainChar {
    id: letter
    visible: false
    width: 132; height: 132
    scale: 0
    wordSprite: glyph

    Picture { source: "board/letter"; anchors.fill: parent }
    Rectangle {
        visible: letter.held
        anchors.centerIn: glyph
        width: 98; height: 98
        radius: 49
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.pomegranate, 1.25) }
            GradientStop { position: 1; color: Qt.darker(Theme.pomegranate, 1.15) }
        }
    }
    Picture { id: glyph; x: 19; y: 16; width: 94; height: 94; tint: letter.held ? "white" : Theme.lapis }
}
