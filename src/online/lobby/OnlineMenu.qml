import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Online as Game
import Korvel.Core.Ui

// The player's panel at the top, the matches under it, and the mode's buttons at the bottom, the
// new match among them.
Game.OnlineMenu {
    id: home
    page: true

    disableMenusUnderneath: true
    unwindsStack: true
    matchSlotsPanel: slots
    animationMenuOnline: clips
    gemAnim: gemClips
    characterHolder: character
    picProfilePlayer: avatar
    nicknamePlayer: nickname
    levelPlayer: level.label
    playerProfile: profile
    gemLabel: gems
    notifyInbox: inboxBadge
    randomMatchMake: randomPanel

    component GroupHeader: Item {
        property alias source: ribbon.source
        property alias textId: title.textId

        width: 680; height: 100

        Picture { id: ribbon; x: 60; width: 560; height: 103 }
        Label { id: title; x: 107; y: 11; width: 466; height: 67; heading: true; fontSize: 36; color: "white"; shadowColor: "#80000000" }
    }

    Picture { anchors.fill: parent; source: "online/round_background"; stretch: true; detail: 0.75 }

    Item {
        id: profile
        x: 40; y: 104; width: 640; height: 358

        Picture { anchors.fill: parent; source: "online/home_panel" }
        Picture { id: character; x: 430; y: 46; width: 172; height: 280 }
        ButtonBase {
            x: 44; y: 60; width: 144; height: 144
            handler: "SettingBtn"
            onPressedChanged: if (pressed) Game.Kit.click()

            Picture { id: avatar; anchors.fill: parent; scale: parent.pressed ? 0.95 : 1 }
            Badge { id: level; x: -6; y: 104; height: 46; color: Theme.saffron; label.color: Theme.night; label.fontSize: 28 }
        }
        Label { id: nickname; x: 204; y: 84; width: 218; height: 64; heading: true; fontSize: 42; color: "white"; shadowColor: Theme.night }
        Rectangle {
            x: 210; y: 168; width: 206; height: 60
            radius: 30
            color: Theme.night
            border { width: 3; color: Theme.saffron }

            Label { id: gems; x: 20; width: 120; height: parent.height; fontSize: 34; color: "white" }
            Picture { id: gem; x: 142; y: -6; width: 72; height: 72; source: "online/gem" }
            Picture { id: shine; anchors.centerIn: gem; width: 130; height: 130; source: "ui/glow"; opacity: 0; detail: 0.5 }
        }
    }

    Game.MatchSlotsPanel {
        id: slots
        x: 0; y: 470; width: 720; height: 648

        slotHolder: column
        headerPlayerTrun: playerHeader
        headerOpponentTrun: opponentHeader
        headerEndMatch: finishedHeader
        textNoMatch: noMatch
        matchSlotPrefab: MatchSlot {}
        finishedMatchSlotPrefab: FinishedMatchSlot {}

        Flickable {
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: column.height + 16
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                x: 20; y: 4; width: 680
                spacing: 6

                GroupHeader { id: playerHeader; source: "online/header_player_turn"; textId: "Online_YourTurn" }
                GroupHeader { id: opponentHeader; source: "online/header_opponent_turn"; textId: "Online_OpponentTurn" }
                GroupHeader { id: finishedHeader; source: "online/header_finished"; textId: "Online_FinishedMatches" }
            }
        }
        Item {
            id: noMatch
            visible: false
            anchors.fill: parent

            Picture { x: 260; y: 150; width: 200; height: 200; source: "online/avatar_unknown"; opacity: 0.9 }
            Label { x: 40; y: 380; width: 640; height: 130; textId: "Online_NoMatch"; fontSize: 34; color: Theme.ivory; shadowColor: Theme.night }
        }
    }

    Item {
        id: bottomBar
        y: 1124; width: 720; height: 156

        // The captions are wider than their buttons: the places keep them apart and clear of the
        // frame.
        IconButton { x: 32; handler: "SocialBtn"; icon: "icons/globe"; color: Theme.cobalt; captionId: "Online_Social" }
        IconButton { id: leaderboard; x: 150; handler: "LeaderboardBtn"; icon: "icons/trophy"; color: Theme.saffron; captionId: "Online_Leaderboard" }
        PushButton {
            x: 248; y: 6; width: 226; height: 108
            handler: "FindMatchBtn"
            textId: "Online_FindMatch"
            icon: "icons/duel"
            fontSize: 40
            color: Theme.pomegranate
        }
        IconButton { x: 486; handler: "MessagesBtn"; icon: "icons/mail"; color: Theme.turquoise; captionId: "Online_Messages" }
        IconButton {
            x: 598
            handler: "FriendsBtn"
            icon: "icons/friends"
            color: Theme.cypress
            captionId: "Online_Friends"

            Rectangle { id: inboxBadge; visible: false; x: 62; y: -4; width: 30; height: 30; radius: 15; color: Theme.pomegranate; border { width: 2; color: Theme.gold } }
        }
    }

    Game.RandomMatchMakeMenu {
        id: randomPanel
        visible: false
        x: 40; y: 930; width: 640; height: 320

        modeSelectionPanel: modes
        gameCostPanel: costs
        freeGamePanel: free
        findingMatchRandom: finding
        findMatchFriend: friend
        matchMakeAnimation: randomClips

        Item {
            id: randomBody
            anchors.fill: parent
            transformOrigin: Item.Bottom

            Panel { anchors.fill: parent }
            IconButton { x: -14; y: -30; handler: "ExitMatchMake"; icon: "icons/close"; color: Theme.pomegranate }
            ButtonRow {
                id: modes
                visible: false
                y: 110
                PushButton { handler: "SelectFreeGame"; textId: "Online_FreeGame"; width: 250; color: Theme.cypress }
                PushButton { handler: "SelectPaidGame"; textId: "Online_PaidGame"; width: 250; color: Theme.saffron }
            }
            ButtonRow {
                id: free
                visible: false
                y: 110
                PushButton { handler: "StartFreeGame"; textId: "Online_RandomOpponent"; icon: "icons/duel"; width: 400; color: Theme.pomegranate }
            }
            ButtonRow {
                id: costs
                visible: false
                y: 110
                Repeater {
                    model: [50, 100, 200]
                    PushButton {
                        required property int modelData
                        handler: "SelectCost"
                        handlerId: modelData
                        caption: String(modelData)
                        icon: "ui/coin"
                        width: 170
                        color: Theme.saffron
                    }
                }
            }
            Item {
                id: finding
                visible: false
                anchors.fill: parent

                Picture { id: randomRing; x: 40; y: 40; width: 240; height: 240; source: "online/search_ring"; transformOrigin: Item.Center }
                Picture { anchors.centerIn: randomRing; width: 130; height: 130; source: "online/avatar_unknown" }
                Label { x: 290; y: 70; width: 320; height: 70; textId: "Online_Searching"; fontSize: 34 }
                PushButton { x: 340; y: 170; width: 220; handler: "CancelFindMatch"; textId: "MsgMenu_Cancel"; color: Theme.pomegranate }
            }
            Label {
                id: friend
                visible: false
                anchors { fill: parent; margins: 60 }
                textId: "Online_PlayWithFriends"
                fontSize: 40
            }
        }

        ClipPlayer {
            id: randomClips
            Clip {
                name: "StartMatchMake"
                PropertyAction { target: randomBody; property: "scale"; value: 0.4 }
                NumberAnimation { target: randomBody; property: "scale"; to: 1; duration: 400; easing.type: Easing.OutBack }
            }
            Clip {
                name: "RandomOpponentStart"
                PropertyAction { target: randomBody; property: "scale"; value: 1 }
                PropertyAction { target: randomRing; property: "scale"; value: 0 }
                NumberAnimation { target: randomRing; property: "scale"; to: 1; duration: 450; easing.type: Easing.OutBack }
            }
            Clip {
                name: "RandomOpponentFindingloop"
                loops: Animation.Infinite
                NumberAnimation { target: randomRing; property: "rotation"; from: 0; to: 360; duration: 2080 }
            }
        }
    }

    ClipPlayer {
        id: clips
        Clip {
            name: "MenuOnlineStart"
            PropertyAction { target: slots; property: "opacity"; value: 0 }
            PropertyAction { target: bottomBar; property: "y"; value: 1300 }
            ParallelAnimation {
                NumberAnimation { target: slots; property: "opacity"; to: 1; duration: 450 }
                NumberAnimation { target: bottomBar; property: "y"; to: 1124; duration: 500; easing.type: Easing.OutBack }
            }
        }
        Clip {
            name: "MenuOnlineButtonBotOff"
            NumberAnimation { target: bottomBar; property: "y"; to: 1300; duration: 300; easing.type: Easing.InBack }
        }
        Clip {
            name: "MenuOnlineButtonBotOn"
            NumberAnimation { target: bottomBar; property: "y"; to: 1124; duration: 400; easing.type: Easing.OutBack }
        }
        Clip {
            name: "EventPanelStart"
            NumberAnimation { target: leaderboard; property: "scale"; from: 1; to: 1.18; duration: 220 }
            NumberAnimation { target: leaderboard; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
        }
    }

    ClipPlayer {
        id: gemClips
        Clip {
            name: "GemShine"
            ParallelAnimation {
                SequentialAnimation {
                    NumberAnimation { target: gem; property: "scale"; to: 1.3; duration: 180; easing.type: Easing.OutQuad }
                    NumberAnimation { target: gem; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBack }
                }
                SequentialAnimation {
                    NumberAnimation { target: shine; property: "opacity"; to: 0.9; duration: 180 }
                    NumberAnimation { target: shine; property: "opacity"; to: 0; duration: 520 }
                }
                NumberAnimation { target: shine; property: "rotation"; from: 0; to: 90; duration: 700 }
            }
        }
    }
}
