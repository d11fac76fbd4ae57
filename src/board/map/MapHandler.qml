import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.MapHandler {
    page: true
    disableMenusUnderneath: true
    unwindsStack: true
    rootMap: pages
    backdrop: scenery

    Picture { id: scenery; anchors.fill: parent; detail: 0.75 }
    Item { id: pages; anchors.fill: parent }
}
