import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Hub as Game
import Korvel.Board as Game
import Korvel.Account as Game
import Korvel.Challenge as Game
import Korvel.Crossword as Game
import Korvel.Campaign as Game
import Korvel.Online as Game
import Korvel.Ads as Game
import Korvel.Shop as Game
import Korvel.Wheel as Game
import Korvel.Offerwall as Game
import Korvel.Core.Ui
import Korvel.Hub.Ui
import Korvel.Board.Ui
import Korvel.Account.Ui
import Korvel.Challenge.Ui
import Korvel.Crossword.Ui
import Korvel.Campaign.Ui
import Korvel.Online.Ui
import Korvel.Ads.Ui
import Korvel.Shop.Ui
import Korvel.Wheel.Ui
import Korvel.Offerwall.Ui

// Tilework and a gold edge in whatever part of the window the canvas leaves free, and in a wide
// window an arched niche with cypresses on either side of the canvas.
Loader {
    id: backdrop

    readonly property int tileSize: 160
    readonly property int columns: Math.ceil(width / tileSize)
    readonly property int rows: Math.ceil(height / tileSize)
    readonly property real sideRoom: (width - Theme.canvasWidth) / 2
    // The niche keeps its shape and a margin of tiles around it, or is left out.
    readonly property real nicheWidth: Math.min(600, sideRoom - 140, (height - 120) * 6 / 11)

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
        Repeater {
            model: backdrop.nicheWidth >= 260 ? 2 : 0

            Picture {
                required property int index
                readonly property real middle: index === 0 ? backdrop.sideRoom / 2 : backdrop.width - backdrop.sideRoom / 2
                source: "ui/niche"
                x: middle - width / 2
                y: (backdrop.height - height) / 2
                width: backdrop.nicheWidth
                height: width * 11 / 6
            }
        }
        // A shadow that lifts the canvas off the wall.
        Rectangle {
            anchors.centerIn: parent
            width: Theme.canvasWidth + 64
            height: Theme.canvasHeight + 64
            radius: 32
            color: Theme.shadow
        }
        Rectangle {
            anchors.centerIn: parent
            width: Theme.canvasWidth + 36
            height: Theme.canvasHeight + 36
            color: "transparent"
            border { width: 4; color: Theme.turquoise }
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
