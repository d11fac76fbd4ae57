import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.LevelMenu {
    page: true
    id: menu

    // How far the panel has risen into view.
    property real risen: 0

    buttonGrid: grid
    buttonTemplate: Component {
        // From right to left, with a short last row in the middle.
        ButtonOnSeasonPanel {
            required property int index
            readonly property int row: index / grid.columns
            readonly property int inRow: Math.min(grid.columns, menu.levelCount - row * grid.columns)

            handlerId: index
            x: (inRow / 2 - index % grid.columns - 1) * grid.cell
            y: row * grid.cell
            width: grid.cell
        }
    }
    seasonTitle: title
    characterRuvik: mascot
    levelMenuAnimator: clips

    Item {
        id: sheet
        x: 30
        y: Math.min(1250 - height, 900 - height / 2) + (1 - menu.risen) * 1200
        width: 660
        height: Math.ceil(menu.levelCount / grid.columns) * grid.cell + 150

        Picture { id: mascot; x: 170; y: -452; width: 320; height: 416 }
        Panel { anchors.fill: parent }
        Picture { id: title; x: 90; y: -80; width: 480; height: 160 }
        Item {
            id: grid

            readonly property int columns: menu.levelCount <= 6 ? 3 : menu.levelCount <= 12 ? 4 : 5
            readonly property real cell: columns === 3 ? 170 : columns === 4 ? 140 : 118

            x: sheet.width / 2; y: 96
        }
        IconButton { x: -14; y: -34; handler: "ExitLevelMenuBtn"; interactable: !menu.animateRun; icon: "icons/close"; color: Theme.pomegranate }
    }

    ClipPlayer {
        id: clips

        Clip {
            name: "Open"
            NumberAnimation { target: menu; property: "risen"; from: 0; to: 1; duration: 900; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "Close"
            NumberAnimation { target: menu; property: "risen"; to: 0; duration: 500; easing.type: Easing.InCubic }
        }
    }
}
