import QtQuick
import Korvel.Engine
import Korvel.Game as Game

Game.MapHandler {
    disableMenusUnderneath: true
    unwindsStack: true
    rootMap: pages
    backdrop: scenery

    Picture { id: scenery; anchors.fill: parent; detail: 0.75 }
    Item { id: pages; anchors.fill: parent }
}
