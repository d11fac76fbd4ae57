import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Online as Game
import Korvel.Core.Ui

// The search: a ring turns about the player's avatar, once for each beat of its sound, while an
// unknown opponent waits below.
Game.MatchMakeLoading {
    id: search
    page: true

    matchMakeAnimation: clips
    playerAvatar: avatar

    Picture { anchors.fill: parent; source: "online/round_background"; stretch: true; detail: 0.75 }
    Rectangle { anchors.fill: parent; color: "#990C1B40" }

    Picture { id: glow; x: 110; y: 230; width: 500; height: 500; source: "ui/glow"; opacity: 0.5; detail: 0.5 }
    Picture { id: ring; x: 160; y: 280; width: 400; height: 400; source: "online/search_ring" }
    Picture { id: avatar; x: 250; y: 370; width: 220; height: 220 }
    Label { id: caption; x: 60; y: 730; width: 600; height: 80; textId: "Online_Searching"; heading: true; fontSize: 48; color: Theme.ivory; shadowColor: Theme.night }
    Picture { id: vs; x: 290; y: 840; width: 140; height: 118; source: "online/vs" }
    Picture { id: opponent; x: 270; y: 980; width: 180; height: 180; source: "online/avatar_unknown" }

    ClipPlayer {
        id: clips
        Clip {
            name: "StartMatchMake"
            PropertyAction { target: ring; property: "scale"; value: 0 }
            PropertyAction { target: avatar; property: "scale"; value: 0 }
            PropertyAction { target: caption; property: "opacity"; value: 0 }
            PropertyAction { target: opponent; property: "y"; value: 1300 }
            ParallelAnimation {
                NumberAnimation { target: ring; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBack }
                NumberAnimation { target: avatar; property: "scale"; to: 1; duration: 650; easing.type: Easing.OutBack }
                NumberAnimation { target: caption; property: "opacity"; to: 1; duration: 500 }
                NumberAnimation { target: opponent; property: "y"; to: 980; duration: 600; easing.type: Easing.OutBack }
            }
        }
        // One turn of the ring, as long as one turn of its sound.
        Clip {
            name: "SearchLoop"
            loops: Animation.Infinite
            ScriptAction { script: search.SearchTurn() }
            ParallelAnimation {
                NumberAnimation { target: ring; property: "rotation"; from: 0; to: 360; duration: 2080 }
                SequentialAnimation {
                    NumberAnimation { target: opponent; property: "scale"; to: 1.08; duration: 1040; easing.type: Easing.InOutSine }
                    NumberAnimation { target: opponent; property: "scale"; to: 1; duration: 1040; easing.type: Easing.InOutSine }
                }
                SequentialAnimation {
                    NumberAnimation { target: glow; property: "opacity"; to: 0.8; duration: 1040; easing.type: Easing.InOutSine }
                    NumberAnimation { target: glow; property: "opacity"; to: 0.5; duration: 1040; easing.type: Easing.InOutSine }
                }
            }
        }
    }
}
