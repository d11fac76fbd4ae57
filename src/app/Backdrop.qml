import QtQuick
import Korvel.Engine

// Tilework and a gold edge in whatever part of the window the canvas leaves free.
Loader {
    id: backdrop

    readonly property int tileSize: 160
    readonly property int columns: Math.ceil(width / tileSize)
    readonly property int rows: Math.ceil(height / tileSize)

    active: width > Theme.canvasWidth + 4 || height > Theme.canvasHeight + 4
    sourceComponent: Item {
        Repeater {
            model: backdrop.columns * backdrop.rows

            Picture {
                required property int index
                source: "ui/pattern"
                x: (backdrop.width - backdrop.columns * width) / 2 + index % backdrop.columns * width
                y: Math.floor(index / backdrop.columns) * height
                width: backdrop.tileSize
                height: backdrop.tileSize
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: Theme.canvasWidth + 20
            height: Theme.canvasHeight + 20
            color: Theme.night
            border { width: 6; color: Theme.saffron }
        }
    }
}
