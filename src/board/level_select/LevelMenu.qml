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

    // Three, four or five to a row, as the levels of a page need; a season of more pages has full
    // pages but for the last, and a panel of the same size for each.
    readonly property int pageLevels: Math.min(levelCount, pageSize)
    readonly property int columns: pageLevels <= 6 ? 3 : pageLevels <= 12 ? 4 : 5
    readonly property real cell: columns === 3 ? 170 : columns === 4 ? 140 : 118
    readonly property int rows: Math.ceil(pageLevels / columns)
    readonly property bool paged: pageCount > 1

    pageSwipe: sheet
    buttonGrid: grid
    pageTemplate: Component {
        Game.LevelPage { width: grid.width; height: grid.height }
    }
    buttonTemplate: Component {
        // From right to left, with a short last row in the middle.
        ButtonOnSeasonPanel {
            required property Game.LevelPage page
            required property int slot
            readonly property int row: slot / menu.columns
            readonly property int inRow: Math.min(menu.columns, page.count - row * menu.columns)

            x: page.width / 2 + (inRow / 2 - slot % menu.columns - 1) * menu.cell
            y: grid.margin + row * menu.cell
            width: menu.cell
        }
    }
    seasonTitle: title
    characterRuvik: mascot
    levelMenuAnimator: clips

    Game.PageSwipe {
        id: sheet
        x: 30
        y: Math.min(1250 - height, 900 - height / 2) + (1 - menu.risen) * 1200
        width: 660
        height: menu.rows * menu.cell + 150 + (menu.paged ? 100 : 0)

        Picture { id: mascot; x: 170; y: -452; width: 320; height: 416 }
        Panel { anchors.fill: parent }
        Picture { id: title; x: 90; y: -80; width: 480; height: 160 }
        Item {
            id: grid

            // Room for the glow of the current level, which the pages are clipped to while they move.
            readonly property real margin: 40

            x: 16; y: 96 - margin
            width: sheet.width - 2 * x
            height: menu.rows * menu.cell + 2 * margin
            clip: menu.turning
        }
        Item {
            visible: menu.paged
            enabled: grid.enabled
            y: grid.y + grid.height - grid.margin + 20
            width: sheet.width

            IconButton { x: 90; handler: "NextLevelPage"; visible: menu.shownPage < menu.pageCount - 1; icon: "icons/forward"; color: Theme.cobalt }
            Label {
                x: 190; width: sheet.width - 2 * x; height: Theme.touchSize
                heading: true
                fontSize: 34
                text: menu.pageNumbers
            }
            IconButton { x: sheet.width - 90 - width; handler: "PreviousLevelPage"; visible: menu.shownPage > 0; icon: "icons/back"; color: Theme.cobalt }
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
