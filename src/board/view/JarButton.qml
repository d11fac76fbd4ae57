import QtQuick
import Korvel.Engine
import Korvel.Core.Ui

// The extra-word jar on the board.
ButtonBase {
    id: button

    readonly property alias clips: player
    readonly property alias sparkle: burst
    property bool full: false

    width: 120; height: 144

    Picture { visible: button.full; source: "ui/glow"; tint: Theme.gold; anchors.centerIn: parent; width: 210; height: 210; detail: 0.5 }
    Item {
        anchors.fill: parent
        scale: button.pressed ? 0.92 : 1

        Picture { id: jar; anchors.fill: parent; source: button.full ? "board/jar_full" : "board/jar"; transformOrigin: Item.Bottom }
    }
    Particles { id: burst; x: 60; y: 24; source: "particles/star"; colors: [Theme.gold, "white", "#D7A8FF"]; count: 14; speed: 300; spread: 110; gravity: 520 }

    component Rock: NumberAnimation { property: "rotation"; duration: 110; easing.type: Easing.InOutSine }

    ClipPlayer {
        id: player

        Clip {
            name: "GhandonExtraGot"
            PropertyAction { target: jar; property: "rotation"; value: 0 }
            NumberAnimation { target: jar; property: "scale"; to: 1.3; duration: 140; easing.type: Easing.OutQuad }
            NumberAnimation { target: jar; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBounce }
        }
        Clip {
            name: "GhandonClaimAble"
            loops: Animation.Infinite
            PropertyAction { target: button; property: "full"; value: true }
            PropertyAction { target: jar; property: "scale"; value: 1 }
            Rock { target: jar; to: -9 }
            Rock { target: jar; to: 9 }
            Rock { target: jar; to: -5 }
            Rock { target: jar; to: 0 }
            PauseAnimation { duration: 1400 }
        }
        Clip {
            name: "GhandonExtraOff"
            PropertyAction { target: button; property: "full"; value: false }
            PropertyAction { target: jar; property: "scale"; value: 1 }
            PropertyAction { target: jar; property: "rotation"; value: 0 }
        }
    }
}
