import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Online as Game
import Korvel.Core.Ui

// A finished match: the opponent at the right, the result at the left, and the cross that
// dismisses it for good.
Game.FinishedMatchSlot {
    id: slot
    width: 680; height: 170

    opponentNickname: nickname
    opponentLevel: level.label
    opponentAvatar: avatar
    eventTitle: event
    eventTitleLabel: eventLabel
    matchResultText: result

    ButtonBase {
        anchors.fill: parent
        handler: "SelectGameBtn"
        handlerId: slot.slotIndex
        onPressedChanged: if (pressed) Game.Kit.click()
        scale: pressed ? 0.98 : 1

        Picture { anchors.fill: parent; source: "online/slot_finished" }
        Picture { id: avatar; x: 496; y: 20; width: 124; height: 124 }
        Badge { id: level; visible: label.text !== ""; x: 480; y: 114; height: 40; color: Theme.bronze; label.fontSize: 24 }
        Label { id: nickname; x: 226; y: 26; width: 262; height: 58; fontSize: 38; color: Theme.night }
        Item {
            id: event
            visible: false
            x: 226; y: 94; width: 262; height: 44

            Label { id: eventLabel; anchors.fill: parent; fontSize: 26; color: Theme.pomegranate }
        }
        Label { id: result; x: 112; y: 40; width: 110; height: 84; heading: true; fontSize: 46; color: Theme.bronze }
        IconButton { x: 16; y: 38; handler: "CloseBtn"; handlerId: slot.slotIndex; icon: "icons/close"; color: Theme.pomegranate }
    }
}
