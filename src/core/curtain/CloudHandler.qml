import QtQuick
import Korvel.Engine
import Korvel.Core as Game

Game.CloudHandler {
    id: handler

    anchors.fill: parent
    cloudAnim: clips

    Blocker {
        id: curtain

        property real cover: 0

        anchors.fill: parent
        visible: false

        Picture { source: "ui/cloud_right"; x: parent.width - width * curtain.cover; width: 620; height: parent.height; detail: 0.75 }
        Picture { source: "ui/cloud_left"; x: width * (curtain.cover - 1); width: 620; height: parent.height; detail: 0.75 }
    }

    ClipPlayer {
        id: clips

        Clip {
            name: "Close"
            PropertyAction { target: curtain; property: "visible"; value: true }
            NumberAnimation { target: curtain; property: "cover"; to: 1; duration: 450; easing.type: Easing.OutCubic }
            ScriptAction { script: handler.ExitSetThroughAnimation() }
        }
        Clip {
            name: "Open"
            PauseAnimation { duration: 80 }
            NumberAnimation { target: curtain; property: "cover"; to: 0; duration: 450; easing.type: Easing.InCubic }
            PropertyAction { target: curtain; property: "visible"; value: false }
            ScriptAction { script: handler.OnCloudOpenBackHandle() }
        }
    }
}
