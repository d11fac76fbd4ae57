import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.LevelManager {
    page: true
    id: board

    readonly property alias view: view

    disableMenusUnderneath: true
    answerSection: answers
    createdWordLabel: band.wordText
    mainCharBoard: letters
    mainCharPrefab: Component { MainChar {} }
    letterFont: Theme.bodyFont
    lineDrawerObj: line
    extraWordBtn: jarButton
    nativeBannerHolder: banner
    animationAnduiHandler: view
    patternDraw: patternDrawer
    modeLayer: modeLayer

    Game.PatternDrawer {
        id: patternDrawer
        emptySprite: "board/tile_empty"
        fillSprite: "board/tile_filled"
        hintColor: Theme.cobalt
        foundColor: "white"
        foundParticle: tileSparks
    }

    Game.IngameAnimationAndUiController {
        id: view
        animationBoard: entry
        wheel: wheelAnimator
        tiles: tileAnimator
        wordLabel: band
        toast: toast
        anouncment: praise
        abandon: leavePopup
        victory: victoryPanel
        hint: hintButton
        shuffleBtn: shuffleButton
        ghandon: jarButton.clips
        extraGot: jarButton.sparkle
        wordChestKorvelPlus: wordChest
        particleWordKorvelPlus: wordChest.sparkle
        backGroundImg: background
        plateImg: plate
        tableImg: table
        hintIcon: hintButton.picture
        levelTitle: title.label

        Game.WheelAnimator { id: wheelAnimator; fontSizeNorm: 1; fontSizeHold: 1.14; sevenFontSizeNorm: 0.9; sevenfontSizeHold: 1 }
        Game.TileAnimator { id: tileAnimator; tileStartLevelTimer: 0.015; tileTimerFill: 0.08 }
    }

    ClipPlayer {
        id: entry

        Clip {
            name: "GameBoardStart"
            ParallelAnimation {
                NumberAnimation { target: frame; property: "opacity"; from: 0; to: 1; duration: 250 }
                NumberAnimation { target: plate; property: "scale"; from: 0.6; to: 1; duration: 250; easing.type: Easing.OutBack }
                NumberAnimation { target: plate; property: "rotation"; from: -45; to: 0; duration: 250; easing.type: Easing.OutQuad }
            }
            ScriptAction { script: view.StartAnimation() }
        }
    }

    Picture { id: background; anchors.fill: parent; stretch: true; detail: 0.75 }
    Picture { id: table; y: 720; width: 720; height: 560 }

    AnswerFrame {
        id: frame
        x: 14; y: 122; width: 692; height: 532

        Item { id: answers; width: 660; height: 500 }
        Particles { id: tileSparks; anchors.fill: parent; colors: [Theme.gold, "white"]; count: 7; size: 30; speed: 150; lifeTime: 0.7 }
    }

    Picture { id: plate; x: 110; y: 745; width: 500; height: 500 }

    // The wheel turns about (5, -260) of this space, which is the middle of the plate.
    Item {
        x: plate.x + plate.width / 2 - 5
        y: plate.y + plate.height / 2 - 260

        Game.PointerHelper { id: finger }
        Game.LineDrawer {
            id: line
            lineSegmentSize: 8
            lineManager: stroke
            pointerHelper: finger
            anim: lineClips

            Polyline { id: stroke; thickness: 18 }
            ClipPlayer {
                id: lineClips

                Clip {
                    name: "Fade"
                    NumberAnimation { target: stroke; property: "opacity"; to: 0; duration: 450; easing.type: Easing.InCubic }
                }
            }
        }
        Item { id: letters }
    }

    WordLabel { id: band; anchors.horizontalCenter: parent.horizontalCenter; y: 662 }
    WordChest { id: wordChest; x: 10; y: 1120 }
    Item { id: banner; visible: false; anchors.bottom: parent.bottom; width: parent.width; height: 60 }

    Badge { id: title; visible: label.text !== ""; x: 392 - width / 2; y: 30; height: 58; color: Theme.lapis; label.fontSize: 30 }
    IconButton {
        x: 510; y: 14
        handler: "MakeSureExitDuringGame"
        icon: "icons/exit"
        color: Theme.pomegranate
    }

    IconButton { id: shuffleButton; x: 18; y: 752; width: 100; handler: "ShuffleChars"; icon: "icons/shuffle" }
    IconButton {
        id: hintButton
        x: 602; y: 752
        width: icon ? 100 : 0
        opacity: icon ? 1 : 0
        handler: "Hint"
        color: Theme.saffron

        Game.HintWiggle {}
        Badge {
            anchors { top: parent.bottom; topMargin: -12; horizontalCenter: parent.horizontalCenter }
            width: 92
            color: Theme.night
            label { text: board.hintPrice; anchors.horizontalCenterOffset: 14 }

            Picture { source: "ui/coin"; x: 6; y: 6; width: 30; height: 30 }
        }
    }
    JarButton { id: jarButton; x: 12; y: 1112; handler: "ExtraWordBtnClick" }

    // Over the top bar, where the board puts it when it is made.
    Toast { id: toast; visible: board.visible }

    // Over the lessons' overlay and the buttons that they bring to the front.
    Item {
        z: 1
        anchors.fill: parent

        // What a mode shows on the board: made when the mode first starts, hidden with the board.
        Item { id: modeLayer; anchors.fill: parent }
        AnouncmentGame { id: praise }
        AbandonInGame { id: leavePopup }
        VictoryPanel { id: victoryPanel }
    }
}
