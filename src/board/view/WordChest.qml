import QtQuick
import Korvel.Engine
import Korvel.Core.Ui

// Where the crossword's extra words go.
ClipPlayer {
    readonly property alias sparkle: burst

    visible: false
    width: 130; height: 130

    Picture { id: chest; anchors.fill: parent; source: "award/chest_closed" }
    Particles { id: burst; anchors.centerIn: parent; source: "particles/star"; colors: [Theme.gold, "white"]; speed: 300; spread: 110; gravity: 520 }

    Clip {
        name: "WordGhandonStart"
        NumberAnimation { target: chest; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
    }
    Clip {
        name: "WordGhandonFound"
        NumberAnimation { target: chest; property: "scale"; from: 1.3; to: 1; duration: 600; easing.type: Easing.OutBounce }
    }
}
