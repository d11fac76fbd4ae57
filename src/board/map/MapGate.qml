import QtQuick
import Korvel.Engine
import Korvel.Core.Ui

// The way to another page. It is shut while it is not interactable.
ButtonBase {
    id: gate

    required property real groundX
    property alias caption: sign.caption

    x: groundX - width / 2; y: 704
    width: 160; height: 208
    transformOrigin: Item.Bottom

    Picture { source: gate.interactable ? "map/gate_open" : "map/gate_locked"; anchors.fill: parent; scale: gate.pressed ? 0.94 : 1 }
    Badge {
        id: sign
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
        color: gate.interactable ? Theme.cypress : Theme.night
    }
}
