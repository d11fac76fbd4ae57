import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

Game.AnouncmentGame {
    visible: false
    width: 520; height: 520
    textAnouncment: ribbon.label
    particleAnouncment: confetti
    anouncmentString: ["آفرین", "عالی", "احسنت", "مرحبا", "گل کاشتی", "دست مریزاد", "محشر", "باریکلا"]
    anounceSound: [0, 1, 2, 3, 4, 5, 6, 7].map(index => "Praise_" + index)

    Picture { source: "ui/rays"; anchors.fill: parent; tint: Theme.gold; detail: 0.5 }
    Particles {
        id: confetti
        anchors.centerIn: parent
        source: "particles/star"
        colors: [Theme.gold, Theme.saffron, Theme.turquoise, "white"]
        count: 28; size: 46; speed: 420; gravity: 200; lifeTime: 1.5
    }
    Ribbon { id: ribbon; anchors.centerIn: parent; scale: 1.4 }
}
