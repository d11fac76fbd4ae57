import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Online as Game
import Korvel.Core.Ui

// The match on a tall panel that slides down over the home: the player at the right and the
// opponent at the left, their totals, a line for each round, whose turn it is, and the buttons.
Game.MatchResultMenu {
    id: page
    page: true

    unwindsStack: true
    resultRoot: root
    playerAvatar: playerPicture
    opponentAvatar: opponentPicture
    playerLevel: playerBadge.label
    playerNickname: playerName
    playerScore: playerPlaque.label
    opponentLevel: opponentBadge.label
    opponentNickname: opponentName
    opponentScore: opponentPlaque.label
    playerTurnBtn: play
    opponentTurnBtn: waiting
    giveupButton: giveUp
    reportButton: report
    addFriendButton: addFriend
    chatButton: chat
    scoreHolder: scores
    spoiledMessage: spoiled
    resultImage: resultPicture
    resultText: resultLabel

    // A total, in the colour of who leads, on a dark plaque where the bright colours read.
    component Total: Rectangle {
        property alias label: total

        visible: total.text !== ""
        width: 160; height: 56
        radius: 28
        border { width: 3; color: Theme.saffron }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 1; color: Theme.lapis }
        }

        Label { id: total; anchors { fill: parent; margins: 6 } heading: true; fontSize: 38; shadowColor: "#C0000000" }
    }

    Rectangle { anchors.fill: parent; color: Theme.shade; opacity: Math.max(0, 1 - Math.abs(root.y + 42) / 800) }

    Item {
        id: root
        width: Theme.canvasWidth; height: Theme.canvasHeight

        Picture { x: 40; y: 170; width: 640; height: 941; source: "online/match_panel" }
        IconButton { x: 36; y: 200; handler: "ExitBtn"; icon: "icons/close"; color: Theme.pomegranate }

        // The player.
        Picture { id: playerPicture; x: 474; y: 280; width: 132; height: 132 }
        Badge { id: playerBadge; visible: label.text !== ""; x: 460; y: 376; height: 42; color: Theme.saffron; label.color: Theme.night; label.fontSize: 26 }
        Label { id: playerName; x: 430; y: 416; width: 200; height: 44; fontSize: 32; color: Theme.night }

        // The opponent, whose picture opens their profile.
        ButtonBase {
            x: 114; y: 280; width: 132; height: 132
            handler: "OpponentInfoBtn"
            onPressedChanged: if (pressed) Game.Kit.click()

            Picture { id: opponentPicture; anchors.fill: parent; scale: parent.pressed ? 0.95 : 1 }
            Badge { id: opponentBadge; visible: label.text !== ""; x: -14; y: 96; height: 42; color: Theme.saffron; label.color: Theme.night; label.fontSize: 26 }
        }
        Label { id: opponentName; x: 90; y: 416; width: 200; height: 44; fontSize: 32; color: Theme.night }

        Picture { visible: !resultPicture.visible; x: 290; y: 292; width: 140; height: 118; source: "online/vs" }
        Picture { id: resultPicture; visible: false; x: 278; y: 268; width: 164; height: 159 }

        Item {
            id: scores
            anchors.fill: parent

            Total { id: playerPlaque; x: 450; y: 464 }
            Total { id: opponentPlaque; x: 110; y: 464 }

            Repeater {
                model: 3

                Game.RoundDataUI {
                    id: line
                    required property int index
                    round: index
                    x: 96; y: 540 + index * 84; width: 528; height: 76
                    playerScore: mineScore
                    opponentScore: theirScore
                    playerRoundLabel: mineCaption
                    opponentRoundLabel: theirCaption

                    Rectangle {
                        anchors.fill: parent
                        radius: 22
                        color: "#141B3A7A"
                        border { width: 2; color: "#40A8690F" }
                    }
                    Rectangle {
                        x: (parent.width - width) / 2; y: 12; width: 52; height: 52
                        radius: 26
                        color: Theme.lapis
                        border { width: 3; color: Theme.saffron }

                        Label { anchors.fill: parent; anchors.margins: 8; heading: true; fontSize: 30; color: "white"; text: line.index + 1 }
                    }
                    Label { id: mineCaption; x: 330; y: 2; width: 190; height: 28; fontSize: 22; color: Theme.bronze }
                    Label { id: mineScore; x: 330; y: 28; width: 190; height: 44; heading: true; fontSize: 34; color: Theme.lapis }
                    Label { id: theirCaption; x: 8; y: 2; width: 190; height: 28; fontSize: 22; color: Theme.bronze }
                    Label { id: theirScore; x: 8; y: 28; width: 190; height: 44; heading: true; fontSize: 34; color: Theme.pomegranate }
                }
            }
        }
        Label {
            id: spoiled
            visible: false
            x: 110; y: 520; width: 500; height: 200
            textId: "Online_SpoiledMatch"
            fontSize: 36
            color: Theme.stone
        }

        PushButton {
            id: play
            visible: false
            x: 210; y: 800; width: 300; height: 104
            handler: "PlayBtn"
            textId: "Online_PlayRound"
            icon: "icons/play"
            fontSize: 42
            color: Theme.cypress
        }
        Slab {
            id: waiting
            visible: false
            x: 210; y: 800; width: 300; height: 104
            color: Theme.stone

            Picture { x: 222; anchors.verticalCenter: parent.verticalCenter; width: 50; height: 52; source: "online/clock" }
            Label { x: 24; width: 190; height: parent.height; heading: true; textId: "Online_OpponentTurn"; fontSize: 36; color: "white"; shadowColor: Qt.darker(Theme.stone, 2) }
        }
        Label { id: resultLabel; visible: resultPicture.visible; x: 160; y: 806; width: 400; height: 92; heading: true; fontSize: 60; color: Theme.lapis; shadowColor: Theme.gold }

        ButtonRow {
            y: 922
            spacing: 36

            IconButton { id: giveUp; opacity: interactable ? 1 : 0.45; handler: "GiveUpBtn"; icon: "icons/flag"; color: Theme.pomegranate; captionId: "Online_GiveUpBtn" }
            IconButton { id: chat; opacity: interactable ? 1 : 0.45; handler: "ChatBtn"; icon: "icons/chat"; color: Theme.turquoise; captionId: "Online_ChatBtn" }
            IconButton { id: addFriend; opacity: interactable ? 1 : 0.45; handler: "AddFriendBtn"; icon: "icons/add_friend"; color: Theme.cypress; captionId: "Online_AddFriendBtn" }
            IconButton { id: report; opacity: interactable ? 1 : 0.45; handler: "OnReportBtnClick"; icon: "icons/report"; color: Theme.bronze; captionId: "Online_ReportBtn" }
        }
    }
}
