import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Online as Game
import Korvel.Core.Ui

// The player's figure beside the three ways to an opponent, on a panel over the home.
Game.MatchMakeMenu {
    id: page
    page: true

    modeSelectionPanel: choices
    characterPosition: figure
    animationMatchMakePanel: clips

    Shade { panel: body }

    Item {
        id: body
        width: Theme.canvasWidth; height: Theme.canvasHeight

        PopUpPanel {
            id: panel
            titleId: "Online_FindMatch"
            closable: true
            closeButton.handler: "CloseBtn"

            Item {
                width: parent.width; height: 420

                Picture { id: figure; x: 0; y: 10; width: 236; height: 384 }
                Column {
                    id: choices
                    x: 240; y: 30; width: 300
                    spacing: 28

                    PushButton { handler: "RandomMatchBtn"; textId: "Online_RandomOpponent"; icon: "icons/duel"; width: parent.width; height: 100; fontSize: 32; color: Theme.pomegranate }
                    PushButton { handler: "FriendsMatchBtn"; textId: "Online_PlayWithFriends"; icon: "icons/friends"; width: parent.width; height: 100; fontSize: 32; color: Theme.turquoise }
                    PushButton { handler: "SearchUserBtn"; textId: "Online_SearchOpponent"; icon: "icons/search"; width: parent.width; height: 100; fontSize: 32; color: Theme.cobalt }
                }
            }
        }
    }

    ClipPlayer {
        id: clips
        Clip {
            name: "MatchMakePopup"
            PropertyAction { target: body; property: "scale"; value: 0.3 }
            PropertyAction { target: figure; property: "x"; value: -120 }
            ParallelAnimation {
                NumberAnimation { target: body; property: "scale"; to: 1; duration: 450; easing.type: Easing.OutBack }
                NumberAnimation { target: figure; property: "x"; to: 0; duration: 600; easing.type: Easing.OutBack }
            }
        }
        Clip {
            name: "MatchMakeExit"
            NumberAnimation { target: body; property: "scale"; to: 0; duration: 300; easing.type: Easing.InBack }
        }
    }
}
