import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Crossword as Game
import Korvel.Core.Ui

// The master in the middle, the two chests under it, the level chest on the right, and the play
// button at the foot. A chest's plate glows and its lid jumps while it can be claimed.
Game.KorvelPlusMainMenu {
    id: home
    page: true

    disableMenusUnderneath: true
    unwindsStack: true

    playLevelBtn: play
    playLevelText: playText
    levelUpParticle: levelUp

    levelReachChest: levelChest
    levelReachChestAnim: levelChest.clips
    levelChestBackImage: levelChest.plate
    levelChestReachText: levelReach
    readyClaimLevelChestObject: levelChest.ready
    notReadClaimLevelChestObject: levelChest.waitingLook

    ghandonChest: wordChest
    ghandonChestAnim: wordChest.clips
    ghandonChestBackImage: wordChest.plate
    ghandonText: wordCount
    wordSliderChest: wordBar
    readyClaimWordChestObject: wordChest.ready
    notReadClaimWordChestObject: wordChest.waitingLook
    getWordParticle: wordSparks
    wordGetText: newWords
    wordGetGhandon: wordIcon

    normalColorBackChests: "crossword/chests/back_idle"
    claimAbleBackChest: "crossword/chests/back_ready"

    claimChest: claim
    claimChestAnim: claimClips
    bodyChestImg: claimBody
    doorChestImg: claimDoor
    goldenBodyChestSprite: "crossword/chests/golden_body"
    goldenDoorChestSprite: "crossword/chests/golden_door"
    silverBodyChestSprite: "crossword/chests/silver_body"
    silverDoorChestSprite: "crossword/chests/silver_door"

    coinGetObject: flight
    coinGetBasePos: claimCoins
    collectEffect: collect

    // A chest: its plate, its body and lid, and under it what it waits for or that it is ready.
    component ChestButton: ButtonBase {
        id: chest

        readonly property alias plate: plateImage
        readonly property alias clips: chestClips
        property string metal
        property string readyClip
        property string idleClip
        default property alias waiting: waitingLook.data
        readonly property alias ready: readyLook
        readonly property alias waitingLook: waitingLook

        width: 290; height: 330

        Picture { id: plateImage; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 250; height: 250; source: "crossword/chests/back_idle" }
        Item {
            id: art
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70; width: 190; height: 160
            transformOrigin: Item.Bottom

            Picture { source: "crossword/chests/" + chest.metal + "_body"; y: 54; width: 190; height: 127 }
            Picture { id: lidImage; source: "crossword/chests/" + chest.metal + "_door"; y: 0; width: 190; height: 82; transformOrigin: Item.BottomRight }
        }
        Item {
            id: waitingLook
            y: 246; width: parent.width; height: 84

            Rectangle { anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: -4 } radius: 22; color: Theme.night; opacity: 0.55 }
        }
        Item {
            id: readyLook
            visible: false
            y: 252; width: parent.width; height: 70

            Badge { anchors.centerIn: parent; height: 62; caption: "باز کن!"; color: Theme.cypress; label.fontSize: 32 }
        }
        ClipPlayer {
            id: chestClips

            Clip {
                name: chest.readyClip
                loops: Animation.Infinite
                PauseAnimation { duration: 1100 }
                SequentialAnimation {
                    NumberAnimation { target: art; property: "rotation"; to: -5; duration: 70 }
                    NumberAnimation { target: art; property: "rotation"; to: 5; duration: 110 }
                    NumberAnimation { target: art; property: "rotation"; to: -3; duration: 100 }
                    NumberAnimation { target: art; property: "rotation"; to: 0; duration: 80 }
                }
                NumberAnimation { target: lidImage; property: "rotation"; to: 8; duration: 90 }
                NumberAnimation { target: lidImage; property: "rotation"; to: 0; duration: 160; easing.type: Easing.OutBounce }
            }
            Clip {
                name: chest.idleClip
                ParallelAnimation {
                    NumberAnimation { target: art; property: "rotation"; to: 0; duration: 150 }
                    NumberAnimation { target: lidImage; property: "rotation"; to: 0; duration: 150 }
                }
            }
        }
    }

    // One of the pool that carries new words into the word chest.
    component CollectedItem: Game.CollectingAnimation {
        visible: false
        width: 56; height: 56
        image: itemPicture

        Picture { id: itemPicture; anchors.fill: parent; source: "crossword/collect/item"; detail: 0.5 }
    }

    Picture { source: "crossword/home/background"; anchors.fill: parent; detail: 0.75 }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 140; width: 400; caption: "استاد رویک" }

    // Where the season's master stands.
    Item {
        id: posRuvik
        x: 200; y: 250; width: 320; height: 420

        Picture { source: "mascot/ruvik"; anchors.fill: parent }
    }

    ChestButton {
        id: levelChest
        x: 380; y: 690
        handler: "ChestLevelReachBtn"
        metal: "golden"
        readyClip: "ReadyLevelReachChest"
        idleClip: "ClaimLevelReachChest"

        Label { id: levelReach; anchors.horizontalCenter: parent.horizontalCenter; width: 250; height: 52; heading: true; fontSize: 34; color: "white"; shadowColor: Theme.night }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 44; width: 250; height: 36; caption: "صندوق فصل"; fontSize: 24; color: Theme.gold }
    }
    ChestButton {
        id: wordChest
        x: 50; y: 690
        handler: "ChestGhandonBtn"
        metal: "silver"
        readyClip: "ReadyGhandonChest"
        idleClip: "ClaimGhandonChest"

        ProgressBar { id: wordBar; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 230; height: 48; color: Theme.saffron }
        Label { id: wordCount; anchors.centerIn: wordBar; width: 200; height: 40; heading: true; fontSize: 28; color: "white"; shadowColor: Theme.night }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 52; width: 250; height: 32; caption: "صندوق کلمات"; fontSize: 24; color: Theme.gold }
    }
    ButtonBase {
        id: play
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1070; width: 400; height: 150
        handler: "PlayBtn"

        Picture { anchors.fill: parent; source: "crossword/home/play"; scale: play.pressed ? 0.95 : 1 }
        Label { id: playText; x: 50; y: 46; width: 300; height: 80; heading: true; fontSize: 50; color: "white"; shadowColor: Qt.darker(Theme.cypress, 2.4) }
    }
    Particles {
        id: levelUp
        x: play.x + 60; y: play.y + 20; width: 280; height: 110
        source: "particles/star"
        colors: [Theme.gold, Theme.saffron, "white"]
        count: 30; size: 30; speed: 420; gravity: 500; lifeTime: 1.1
    }
    Particles {
        id: wordSparks
        x: wordChest.x + 50; y: wordChest.y + 60; width: 190; height: 160
        source: "particles/spark"
        colors: [Theme.gold, Theme.turquoise, "white"]
        count: 24; size: 26; speed: 300; lifeTime: 0.9
    }

    Label { id: newWords; visible: false; width: 220; height: 90; heading: true; fontSize: 64; color: Theme.gold; shadowColor: Theme.night }
    Picture { id: wordIcon; visible: false; width: 90; height: 90; source: "crossword/collect/word" }

    Game.CollectingEffectController {
        id: collect
        anchors.fill: parent
        chestGhandon: wordChest
        popPosition: play

        CollectedItem {}
        CollectedItem {}
        CollectedItem {}
        CollectedItem {}
        CollectedItem {}
        CollectedItem {}
        CollectedItem {}
        CollectedItem {}
        CollectedItem {}
        CollectedItem {}
    }

    // The chest that is being opened, over everything.
    Item {
        id: claim
        visible: false
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.shade }
        Rays { id: claimRays; anchors.centerIn: claimArt; opacity: 0 }
        Item {
            id: claimArt
            anchors.horizontalCenter: parent.horizontalCenter
            y: 520; width: 420; height: 360

            Picture { id: claimBody; y: 120; width: 420; height: 280 }
            Picture { id: claimDoor; y: 0; width: 420; height: 182; transformOrigin: Item.Bottom }
            Item { id: claimCoins; anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 10; height: 10 }
        }
    }
    CoinFlight { id: flight }

    ClipPlayer {
        id: claimClips

        Clip {
            name: "ChestClaim"
            ScriptAction { script: { claimDoor.rotation = 0; claimDoor.y = 0; claimRays.opacity = 0 } }
            NumberAnimation { target: claimArt; property: "scale"; from: 0.3; to: 1; duration: 400; easing.type: Easing.OutBack }
            SequentialAnimation {
                loops: 3
                NumberAnimation { target: claimArt; property: "rotation"; to: -4; duration: 60 }
                NumberAnimation { target: claimArt; property: "rotation"; to: 4; duration: 120 }
                NumberAnimation { target: claimArt; property: "rotation"; to: 0; duration: 60 }
            }
            ParallelAnimation {
                NumberAnimation { target: claimDoor; property: "rotation"; to: -12; duration: 350; easing.type: Easing.OutBack }
                NumberAnimation { target: claimDoor; property: "y"; to: -150; duration: 350; easing.type: Easing.OutQuad }
                NumberAnimation { target: claimRays; property: "opacity"; to: 0.9; duration: 400 }
            }
        }
    }
}
