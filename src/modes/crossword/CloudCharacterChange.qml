import QtQuick
import Korvel.Engine
import Korvel.Core.Ui
import Korvel.Crossword as Game

// Clouds drift in from both sides, cover the stage while the character changes, and drift away.
Game.CloudCharacterChange {
    id: handler

    property real cover: 0

    visible: false
    cloudAnim: clips

    Blocker { anchors.fill: parent }

    Picture { source: "ui/cloud_right"; x: parent.width - width * handler.cover; width: parent.width * 0.86; height: parent.height; detail: 0.75 }
    Picture { source: "ui/cloud_left"; x: width * (handler.cover - 1); width: parent.width * 0.86; height: parent.height; detail: 0.75 }

    ClipPlayer {
        id: clips

        Clip {
            name: "CloudChangeCharacter"
            NumberAnimation { target: handler; property: "cover"; from: 0; to: 1; duration: 700; easing.type: Easing.OutCubic }
            PauseAnimation { duration: 500 }
            NumberAnimation { target: handler; property: "cover"; to: 0; duration: 700; easing.type: Easing.InCubic }
        }
    }
}
