import QtQuick
import Korvel.Engine
import Korvel.Core.Ui

// What the desktop shows in place of a phone's video ad: a short film of the game's own art over
// the paused game. Every motion follows the network's `progress`, which runs on real time while
// the game's clock stands still.
Blocker {
    id: root

    required property QtObject network
    required property string title
    readonly property real progress: network.progress
    readonly property bool ended: network.secondsLeft <= 0

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.night }

    // The film: a garden drifting by, the mascot, and coins raining on the plate.
    Item {
        id: film
        x: 0; y: 140
        width: parent.width; height: 760
        clip: true

        // A tall garden, of which the frame shows the middle, drifting to the right.
        Picture {
            source: "seasons/background_" + (1 + 2 * Math.min(3, Math.floor(root.progress * 4)))
            x: -240 + 240 * root.progress
            y: -420
            width: film.width + 240; height: width * 16 / 9
        }
        Picture {
            source: "ui/coin_pile"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 560; width: 300 + 80 * root.progress; height: width * 0.75
        }
        Repeater {
            model: 7
            Picture {
                required property int index
                readonly property real fall: (root.progress * 2.2 + index * 0.37) % 1
                source: "ui/coin"
                x: 110 + index * 75
                y: -80 + fall * 600
                width: 64; height: 64
                rotation: fall * 360 * (index % 2 ? 1 : -1)
                opacity: fall < 0.85 ? 1 : (1 - fall) / 0.15
            }
        }
        Picture {
            source: "mascot/ruvik_cheer"
            x: 220; y: 190 - 40 * Math.abs(Math.sin(root.progress * Math.PI * 5))
            width: 280; height: 364
            transformOrigin: Item.Bottom
            rotation: 6 * Math.sin(root.progress * Math.PI * 3)
        }
        Picture {
            source: "particles/star"
            x: 520 - 20 * Math.sin(root.progress * Math.PI * 4); y: 110
            width: 90; height: 90
            rotation: root.progress * 540
            opacity: 0.9
        }
    }

    // The film's frame: its sponsor above, its time below.
    Rectangle {
        x: 0; y: 60
        width: parent.width; height: 80
        color: "#CC0C1B40"

        Text {
            anchors { fill: parent; leftMargin: 130; rightMargin: 140 }
            text: root.title
            textFormat: Text.PlainText
            font { family: Theme.bodyFont; bold: true; pixelSize: 30 }
            color: "white"
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideLeft
        }
        Badge {
            x: parent.width - width - 26; anchors.verticalCenter: parent.verticalCenter
            caption: "تبلیغ"
            color: Theme.saffron
        }
    }
    Rectangle {
        x: 40; y: 918
        width: parent.width - 80; height: 22
        radius: height / 2
        color: Theme.lapis
        border { width: 3; color: Theme.saffron }

        Rectangle {
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: 5 }
            width: Math.max(height, (parent.width - 10) * root.progress)
            radius: height / 2
            color: Theme.turquoise
        }
    }

    Item {
        id: clock
        visible: !root.ended
        anchors.horizontalCenter: parent.horizontalCenter
        y: 970
        width: 150; height: 150

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.lapis
            border { width: 6; color: Theme.gold }
        }
        Label {
            anchors.centerIn: parent
            width: 110; height: 90
            heading: true
            fontSize: 64
            color: "white"
            caption: String(Math.ceil(root.network.secondsLeft))
        }
    }
    Label {
        visible: !root.ended
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1136
        width: 600; height: 52
        fontSize: 30
        color: Theme.parchment
        caption: "برای گرفتن جایزه، ویدیو را تا پایان ببینید"
    }

    PushButton {
        objectName: "AdWatched"
        visible: root.ended
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1010
        width: 380
        target: root.network
        handler: "AdWatched"
        caption: "گرفتن جایزه"
        icon: "icons/check"
        color: Theme.cypress
    }
    IconButton {
        objectName: "AdClose"
        visible: !root.ended
        x: 20; y: 56
        target: root.network
        handler: "AdClose"
        icon: "icons/close"
        color: Theme.pomegranate
    }
}
