import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Board as Game
import Korvel.Core.Ui

// What every page has. Its children stand on the strip.
Game.MapData {
    id: page

    default property alias stops: strip.data
    required property string landscape
    required property int seasonCount

    width: Theme.canvasWidth
    height: Theme.canvasHeight
    contentPanel: strip
    swapMechanic: swipe
    nextMapButton: nextGate
    partilceUnlockNextMap: gateBurst
    particleGlowNextMap: gateGlow

    Game.SwapSystem {
        id: swipe
        anchors.fill: parent
        scroll: strip

        Item {
            id: strip
            width: 2400; height: parent.height

            // Mirrored at both ends, for a finger that pulls past them.
            Repeater {
                model: 3

                Picture {
                    id: land
                    required property int index
                    source: page.landscape
                    detail: 0.75
                    slices: 6
                    x: (index - 1) * width
                    width: strip.width; height: strip.height
                    transform: Scale { origin.x: land.width / 2; xScale: land.index === 1 ? 1 : -1 }
                }
            }
            MapGate { id: nextGate; groundX: 2190; handler: "NextMapBtn"; caption: "نقشه بعد" }
            Particles {
                id: gateGlow
                anchors.fill: nextGate
                looping: true
                colors: ["white", Theme.gold]
                count: 6; speed: 40; spread: 60; lifeTime: 1.4
            }
            Confetti { id: gateBurst; anchors.centerIn: nextGate }
        }
    }

    // The page's rim, seen while it slides.
    Rectangle { y: -height; width: parent.width; height: 14; color: Theme.saffron; border { width: 2; color: Theme.gold } }

    // Where on the strip the player is, and a hand that shows how to move along it.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1130; width: 460; height: 116
        radius: 40
        color: Theme.shade
        border { width: 2; color: Theme.gold }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: 14

            Repeater {
                model: page.seasonCount

                Picture {
                    required property int index
                    readonly property bool centred: index === page.currentSasonIndex
                    source: "particles/star"
                    width: 40; height: 40
                    tint: centred ? Theme.gold : Theme.stone
                    scale: centred ? 1 : 0.65
                    Behavior on scale { NumberAnimation { duration: 200 } }
                }
            }
        }
        Label { x: 24; y: 54; width: 412; height: 52; caption: "نقشه را به چپ و راست بکشید"; fontSize: 28; color: Theme.ivory }
        Picture {
            id: hand
            source: "board/hand"
            x: 370; y: -44; width: 90; height: 100

            // Waits while the map is covered, so that the player sees all of it.
            SequentialAnimation on x {
                loops: 3
                paused: running && !hand.visible
                NumberAnimation { from: 370; to: 0; duration: 1100; easing.type: Easing.InOutSine }
                NumberAnimation { to: 370; duration: 1100; easing.type: Easing.InOutSine }
            }
        }
    }
}
