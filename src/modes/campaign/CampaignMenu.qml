import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Campaign as Game
import Korvel.Core.Ui

// The campaign's home: its banner under a tiled sky, the player's name, avatar and total score,
// today's date with a mark for each step, and the buttons to play, see the leaders and leave.
Game.CampaignMenu {
    id: home
    page: true
    disableMenusUnderneath: true
    titleLabel: title
    scoreLabel: score
    profileNickname: nickname
    todayText: today
    avatar: face
    campBillboard: banner
    playBtn: play

    Picture { anchors.fill: parent; source: "campaign/background"; detail: 0.75 }

    IconButton { x: parent.width - width - 22; y: 18; handler: "ExitBtnOnClick"; icon: "icons/back"; color: Theme.pomegranate }

    Picture { id: banner; x: 20; y: 120; width: 680; height: 300 }
    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 390; width: 520 }
    Label { id: title; anchors.fill: ribbon; anchors { leftMargin: 40; rightMargin: 40 } heading: true; fontSize: 36; color: "white"; shadowColor: Qt.darker(Theme.pomegranate, 2) }

    Item {
        x: 40; y: 500; width: 640; height: 420

        Panel { anchors.fill: parent }
        // The player, at the right.
        Picture { id: face; x: parent.width - width - 36; y: 36; width: 120; height: 120 }
        Label { id: nickname; x: 230; y: 48; width: 250; height: 50; fontSize: 32; color: Theme.lapis }
        // The campaign's total, beside its star.
        Row {
            x: 230; y: 104; height: 56
            spacing: 10
            layoutDirection: Qt.RightToLeft
            Picture { source: "icons/star"; width: 52; height: 52; tint: Theme.saffron }
            Label { id: score; width: 110; height: 56; fontSize: 38; heading: true; color: Theme.pomegranate; latinDigits: false }
            Label { caption: "امتیاز"; width: 80; height: 56; fontSize: 28; color: Theme.bronze }
        }
        Picture { source: "ui/divider"; anchors.horizontalCenter: parent.horizontalCenter; y: 176; width: 460; height: 30 }
        Label { id: today; x: 40; y: 214; width: parent.width - 80; height: 50; fontSize: 32; color: Theme.bronze }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 284
            spacing: 22
            layoutDirection: Qt.RightToLeft

            Repeater {
                model: home.steps

                Item {
                    required property var modelData
                    width: 96; height: 96

                    // A step to play shows its number; a step played, its star.
                    Slab { anchors.fill: parent; visible: !modelData.done; color: Theme.turquoise }
                    Label { anchors.centerIn: parent; width: 60; height: 56; visible: !modelData.done; text: modelData.number; fontSize: 40; color: "white"; shadowColor: Theme.night; latinDigits: false }
                    Picture { anchors.fill: parent; visible: modelData.done; source: "ui/rating_star" }
                }
            }
        }
    }

    PushButton {
        id: play
        x: 170; y: 960; width: 380; height: 124
        handler: "PlayCampBtnOnClick"
        caption: "بازی"
        icon: "icons/play"
        fontSize: 48
        color: Theme.cypress
    }
    ButtonRow {
        y: 1130
        PushButton { handler: "LeaderboardBtn"; caption: "برترین‌ها"; icon: "icons/trophy"; width: 300; height: Theme.touchSize; fontSize: 28; color: Theme.lapis }
    }
}
