import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Core.Ui

// What the game shows instead of itself when the saved game does not open: the main menu's garden
// and the question what to do.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Game.MenuManager { rootInsantiate: popups; pageRoot: popups }

    Picture { source: "menu/background"; anchors.fill: parent; detail: 0.75 }
    Picture { source: "menu/logo"; x: 80; y: 100; width: 560; height: 300 }

    Item {
        id: popups
        anchors.fill: parent

        DamagedSaveMenu { gameScene: "Scene" }
    }
}
