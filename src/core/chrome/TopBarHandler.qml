import QtQuick
import Korvel.Engine
import Korvel.Core as Game

Game.TopBarHandler {
    readonly property alias buttonHandler: buttons
    readonly property alias coinCounter: counter
    readonly property alias soundIcon: soundButton.picture
    readonly property alias musicIcon: musicButton.picture

    anchors.fill: parent
    settingBtn: settingsButton
    shopBtn: counter.button
    onlineShopBtn: gemButton

    Game.UiBtnHandler {
        id: buttons
        anchors.fill: parent
        setting: settingsClips

        CoinsIngamePanel { id: counter; x: 18; y: 14 }

        IconButton {
            id: gemButton
            visible: false
            x: 18; y: 14
            handler: "OnlineShopBtn"
            icon: "ui/gem"
            color: Theme.lapis
        }

        Blocker {
            id: tray
            visible: false
            x: settingsButton.x - 10; y: 50
            width: 108; height: 386
            transformOrigin: Item.Top

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.lapis
                border { width: 3; color: Theme.saffron }
            }
            Column {
                x: 10; y: 70
                spacing: 9

                IconButton { id: musicButton; handler: "MusicSettingBtn"; icon: "icons/music" }
                IconButton { id: soundButton; handler: "SoundSettingBtn"; icon: "icons/sound" }
                IconButton { handler: "BackSettingBtn"; icon: "icons/back"; color: Theme.pomegranate }
            }
        }

        IconButton {
            id: settingsButton
            visible: false
            x: parent.width - width - 22; y: 14
            handler: "SettingBtn"
            icon: "icons/settings"
            color: Theme.cobalt
        }

        ClipPlayer {
            id: settingsClips

            Clip {
                name: "SettingOn"
                PropertyAction { target: tray; property: "visible"; value: true }
                NumberAnimation { target: tray; property: "scale"; from: 0.2; to: 1; duration: 240; easing.type: Easing.OutBack }
            }
            Clip {
                name: "SettingOff"
                NumberAnimation { target: tray; property: "scale"; to: 0.2; duration: 140 }
                PropertyAction { target: tray; property: "visible"; value: false }
            }
        }
    }
}
