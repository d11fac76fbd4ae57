import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Online as Game
import Korvel.Core.Ui

// A running match: the opponent at the right, the two totals and the time left at the left. The
// frame's colour and the badge at its edge tell whose turn it is.
Game.MatchSlot {
    id: slot
    width: 680; height: 170

    opponentNickname: nickname
    opponentLevel: level.label
    opponentAvatar: avatar
    eventTitle: event
    eventTitleLabel: eventLabel
    playerScore: mine
    opponentScore: theirs
    frameSlot: frame
    playerTurnColor: "online/slot_player_turn"
    opponentTurnColor: "online/slot_opponent_turn"
    timerHandler: timer

    ButtonBase {
        id: row
        anchors.fill: parent
        handler: "SelectGameBtn"
        handlerId: slot.slotIndex
        onPressedChanged: if (pressed) Game.Kit.click()
        scale: pressed ? 0.98 : 1

        Picture { id: frame; anchors.fill: parent }
        Picture { id: avatar; x: 496; y: 20; width: 124; height: 124 }
        Badge { id: level; visible: label.text !== ""; x: 480; y: 114; height: 40; color: Theme.lapis; label.fontSize: 24 }
        Label { id: nickname; x: 226; y: 26; width: 262; height: 58; fontSize: 38; color: Theme.night }
        Item {
            id: event
            visible: false
            x: 226; y: 94; width: 262; height: 44

            Label { id: eventLabel; anchors.fill: parent; fontSize: 26; color: Theme.pomegranate }
        }

        // The player's total first, at the right.
        Item {
            x: 26; y: 26; width: 190; height: 64

            Label { id: mine; x: 104; width: 86; height: parent.height; heading: true; fontSize: 44; color: Theme.lapis }
            Label { x: 80; width: 30; height: parent.height; heading: true; fontSize: 44; color: Theme.stone; caption: ":" }
            Label { id: theirs; x: 0; width: 86; height: parent.height; heading: true; fontSize: 44; color: Theme.pomegranate; caption: "0" }
        }
        Game.TimerLabelHandler {
            id: countdown
            visible: false
            x: 40; y: 100
            timerLabel: clock
            mode: Game.TimerMode.None

            Picture { y: -2; width: 40; height: 42; source: "online/clock" }
            Label { id: clock; x: 44; width: 130; height: 40; fontSize: 28; color: Theme.night; latinDigits: false }
        }
    }
    Game.TimerHandler { id: timer; baseHandler: countdown }
}
