import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

// Low on the screen, since the texts speak of the answer tiles above.
Game.LearnMessage {
    visible: false
    anchors.fill: parent
    message: words
    onVisibleChanged: if (visible) clips.Play("Open")

    Shade { panel: box; color: Theme.shadow }
    Picture {
        source: "mascot/ruvik_teach"
        x: 0; y: box.y - 300; width: 290; height: 377
        scale: box.scale
        transformOrigin: Item.Bottom
    }
    Panel {
        id: box
        x: 24; y: 770; width: 672; height: 410
        cornerSize: 60

        Label { id: words; anchors { fill: parent; margins: 48; bottomMargin: 76 } sizeFactor: 0.235 }
        PushButton {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            handler: "OnContinueClick"
            textId: "ContinueBtn"
            color: Theme.cypress
        }
    }
    ClipPlayer {
        id: clips

        Clip {
            name: "Open"
            NumberAnimation { target: box; property: "scale"; from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
    }
}
