import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.LearnManager {
    anchors.fill: parent
    learnArea: overlay
    message: messageBox
    handDrawer: tracingHand
    handPointer: pointingHand

    Game.LessonOverlay { id: overlay; visible: false; anchors.fill: parent }
    Game.LearnHand {
        id: tracingHand
        visible: false
        opacity: 0

        Picture { source: "board/hand"; x: -48; y: 8; width: 128; height: 160 }
    }
    LearnPointerHand { id: pointingHand }
    LearnMessage { id: messageBox }
}
