import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.SeasonButton {
    id: season

    required property point clearing

    x: clearing.x - 200; y: clearing.y - 320
    width: 400; height: 480
    handler: "SeasonClickBtn"
    handlerId: seasonId
    ruvik: "mascot/season_" + seasonId
    currentParticleSeason: sparkles
    unlockParticle: burst

    Rays { visible: season.current; x: -100; y: -110 }
    Item {
        anchors.fill: parent
        scale: season.pressed ? 0.95 : 1

        Picture { source: "seasons/island_" + season.seasonId; width: 400; height: 400; tint: season.interactable ? "white" : "#7884A8" }
        Picture { source: "seasons/title_" + season.seasonId; x: 20; y: 360; width: 360; height: 120; tint: season.interactable ? "white" : "#A9B1C8" }
        Badge { visible: !season.interactable; x: 148; y: 170; height: 104; icon: "icons/lock"; color: Theme.night; border.width: 4 }
    }
    // The pin that says "you are here".
    Item {
        id: marker
        visible: season.current
        x: 136; y: -130; width: 128; height: 128

        Rectangle { x: 40; y: 92; width: 48; height: 48; radius: 6; rotation: 45; color: Theme.saffron; antialiasing: true }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.turquoise; border { width: 7; color: Theme.saffron } }
        Picture { source: "mascot/ruvik_head"; x: 15; y: 4; width: 98; height: 98 }

        SequentialAnimation on y {
            running: marker.visible
            loops: Animation.Infinite
            NumberAnimation { to: -154; duration: 600; easing.type: Easing.OutSine }
            NumberAnimation { to: -130; duration: 600; easing.type: Easing.InSine }
        }
    }
    Particles {
        id: sparkles
        x: 30; y: 60; width: 340; height: 280
        looping: true
        colors: ["white", Theme.gold]
        count: 7; speed: 40; spread: 60; lifeTime: 1.5
    }
    Confetti { id: burst; anchors.centerIn: parent }
}
