import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.LearnPointerHand {
    id: pointer

    visible: false
    anchors.fill: parent
    hand: pivot

    Rectangle {
        id: ring
        readonly property real margin: pointer.spotlight.width > 0 ? 18 : 0
        x: pointer.spotlight.x - margin; width: pointer.spotlight.width + 2 * margin
        y: pointer.spotlight.y - margin; height: pointer.spotlight.height + 2 * margin
        radius: Math.min(width, height) / 2
        color: "transparent"
        border { width: 4; color: Theme.gold }

        // The darkness is one very wide border around the ring.
        Rectangle {
            anchors { fill: parent; margins: -border.width }
            radius: ring.radius + border.width
            color: "transparent"
            border { width: 1500; color: Theme.shade }
        }
    }

    // Unturned, the finger points to the right along the item's middle.
    Item {
        id: pivot

        Picture { source: "board/hand"; x: -48; y: -80; width: 128; height: 160; transform: Rotation { origin { x: 48; y: 80 } angle: 90 } }
    }
}
