import QtQuick
import Korvel.Engine
import Korvel.Core.Ui
import Korvel.Crossword as Game

// The crossword home's background and its season character, standing on the lower half.
Game.CrossyCharacterStage {
    id: stage

    anchors.fill: parent
    backGroundMenu: background
    posRuvik: spot
    cloudChangeCharacter: cloud
    particleChangeCharacter: stars

    Picture { id: background; anchors.centerIn: parent; width: Math.max(parent.width, parent.height * 9 / 16); height: Math.max(parent.height, parent.width * 16 / 9) }

    Item { id: spot; x: parent.width / 2; y: parent.height * 0.56 }

    Particles {
        id: stars
        x: spot.x - 220; y: spot.y - 320; width: 440; height: 520
        source: "particles/star"
        colors: [Theme.gold, Theme.saffron, "white"]
        count: 30; size: 44; speed: 360; spread: 160; gravity: 260; lifeTime: 1.6
    }

    CloudCharacterChange { id: cloud; anchors.fill: parent }
}
