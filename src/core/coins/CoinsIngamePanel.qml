import QtQuick
import Korvel.Engine
import Korvel.Core as Game

// Always active, so that it follows the wallet on screens that hide its button.
Game.CoinsIngamePanel {
    readonly property alias button: shopButton

    coinCount: amount
    coinParticle: burst
    sparkParticlle: spark
    coinImg: coin
    coinFlipSprie: [0, 1, 2, 3, 4, 5].map(frame => "ui/coin_flip_" + frame)

    ButtonBase {
        id: shopButton
        visible: false
        width: 256; height: Theme.touchSize
        handler: "ShopBtn"

        Slab {
            x: 22; y: 10; width: 234; height: 72
            color: Theme.lapis
            radius: 34
            depth: 6
            sunk: shopButton.pressed

            Label { id: amount; x: 60; width: 112; height: parent.height; fontSize: 34; color: "white" }
            Badge { x: 178; anchors.verticalCenter: parent.verticalCenter; height: 46; icon: "icons/plus"; color: Theme.cypress }
        }
        Picture { id: coin; source: "ui/coin_flip_5"; y: 2; width: 84; height: 84 }
        Particles { id: spark; anchors { fill: coin; margins: 14 } ambient: true; count: 3; speed: 30; size: 30; colors: ["white", Theme.gold] }
        Particles { id: burst; anchors.centerIn: coin; source: "ui/coin"; count: 9; speed: 240; gravity: 500; size: 30 }
    }
}
