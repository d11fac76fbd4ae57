import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Wheel as Game
import Korvel.Core.Ui

// The wheel of fortune on its stand, its pointer at the top and the spin button in its middle.
// A sector's coins are written along its middle, to be read under the pointer.
Game.DailyRewardMenu {
    id: menu

    readonly property point centre: Qt.point(360, 540)
    readonly property real discRadius: 290

    rootObject: body
    destroyWhenClosed: true
    rotateManager: rotator

    Shade { panel: body }
    // The wheel needs the whole screen to itself.
    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.5 * Math.min(1, body.scale * 1.5) }
    Item {
        id: body
        anchors.fill: parent

        Game.WheelRotateManager {
            id: rotator
            anchors.fill: parent
            wheel: disc
            masures: drag
            animatorWheel: clips
            pointerAnimator: pointerClips
            rewardText: prizeText
            coinParticle: coinBurst
            // The pointer over the middle of a sector.
            restAngle: 18

            Rays { x: menu.centre.x - width / 2; y: menu.centre.y - height / 2; width: 820; opacity: 0.4 }
            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 70; textId: "DR_Gardoone" }
            IconButton {
                x: 30; y: 66
                handler: "OnExitClick"
                icon: "icons/close"
                color: Theme.pomegranate
                interactable: rotator.idle
                opacity: rotator.idle ? 1 : 0.45
            }

            Picture { source: "wheel/stand"; x: 81; y: 800; width: 558; height: 180 }
            Item {
                id: wheelGroup
                anchors.fill: parent
                transformOrigin: Item.Top
                // In the frame's own place, so that it shrinks and fades away with the wheel.
                Item {
                    id: frame
                    x: menu.centre.x - 330; y: menu.centre.y - 330; width: 660; height: 660

                    Picture { source: "wheel/rim"; anchors.fill: parent }
                    Picture { id: bulbs; source: "wheel/bulbs_lit"; anchors.fill: parent; detail: 0.5 }
                }
                Item {
                    id: disc
                    x: menu.centre.x - menu.discRadius; y: menu.centre.y - menu.discRadius
                    width: 2 * menu.discRadius; height: width

                    Picture { source: "wheel/wheel"; anchors.fill: parent }
                    Repeater {
                        model: rotator.rewardList
                        Item {
                            required property int index
                            required property int modelData
                            // The middle of sector i, counter-clockwise from the right.
                            readonly property real middle: (36 - 36 * index) * Math.PI / 180

                            x: disc.width / 2 + 178 * Math.cos(middle) - width / 2
                            y: disc.height / 2 - 178 * Math.sin(middle) - height / 2
                            width: 116; height: 150
                            rotation: 90 - 36 + 36 * index

                            Label {
                                width: parent.width; height: 64
                                text: modelData
                                heading: true
                                fontSize: 50
                                color: index === 7 ? Theme.lapis : "white"
                                shadowColor: index === 7 ? Theme.ivory : Theme.night
                            }
                            Picture { source: "ui/coin"; x: (parent.width - width) / 2; y: 74; width: 50; height: 50 }
                        }
                    }
                    // Over the sector that paid, which may lie only a little past the pointer.
                    Picture {
                        id: glow
                        visible: rotator.rewardSector >= 0
                        source: "wheel/glow"
                        anchors.fill: parent
                        rotation: 90 - 36 + 36 * rotator.rewardSector
                        opacity: 0
                        detail: 0.5
                    }
                }
                Game.MasureSystem { id: drag; x: disc.x; y: disc.y; width: disc.width; height: disc.height }
                Picture {
                    id: pointer
                    source: "wheel/pointer"
                    x: menu.centre.x - width / 2; y: menu.centre.y - menu.discRadius - 94
                    width: 96; height: 128
                    transformOrigin: Item.Top
                }
                ButtonBase {
                    id: spin
                    x: menu.centre.x - width / 2; y: menu.centre.y - height / 2
                    width: 164; height: 164
                    handler: "OnSpinClick"
                    interactable: rotator.idle
                    scale: pressed ? 0.94 : 1
                    onPressedChanged: if (pressed) Game.Kit.click()

                    Picture { source: "wheel/hub"; anchors.fill: parent }
                    Label {
                        anchors.centerIn: parent
                        width: 110; height: 60
                        caption: "بچرخان"
                        heading: true
                        fontSize: 36
                        color: rotator.idle ? Theme.gold : Theme.stone
                        shadowColor: Theme.night
                    }
                }
            }

            Rectangle {
                visible: rotator.idle
                x: 90; y: 996; width: 540; height: 92
                radius: 30
                color: Theme.night
                border { width: 3; color: Theme.saffron }

                Label { anchors { fill: parent; margins: 12 } textId: "Gardoone"; fontSize: 38; color: Theme.ivory }
            }
            Particles {
                id: coinBurst
                x: 210; y: 980; width: 300; height: 120
                source: "particles/star"
                colors: [Theme.gold, Theme.saffron, "white"]
                count: 36; size: 34; speed: 520; spread: 70; gravity: 700; lifeTime: 1.3
            }

            // Over the stars it throws.
            Item {
                id: prize
                x: 210; y: 980; width: 300; height: 120
                scale: 0

                Rectangle {
                    anchors.fill: parent
                    radius: 30
                    border { width: 4; color: Theme.gold }
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.lapis }
                        GradientStop { position: 1; color: Theme.night }
                    }
                }
                Label { id: prizeText; x: 28; y: 10; width: 160; height: 100; heading: true; fontSize: 64; color: Theme.gold }
                Picture { source: "ui/coin"; x: 196; y: 20; width: 80; height: 80 }
            }
            ClipPlayer {
                id: clips

                // Every other bulb lit, then the others.
                component Chase: SequentialAnimation {
                    required property int step
                    loops: Animation.Infinite
                    PropertyAction { target: bulbs; property: "rotation"; value: 0 }
                    PauseAnimation { duration: step }
                    PropertyAction { target: bulbs; property: "rotation"; value: 18 }
                    PauseAnimation { duration: step }
                }

                Clip {
                    name: "Idle"
                    PropertyAction { targets: [wheelGroup, bulbs, prize]; property: "opacity"; value: 1 }
                    PropertyAction { targets: [wheelGroup]; property: "scale"; value: 1 }
                    PropertyAction { target: glow; property: "opacity"; value: 0 }
                    NumberAnimation { target: prize; property: "scale"; to: 0; duration: 200 }
                    Chase { step: 600 }
                }
                Clip {
                    name: "Spin"
                    PropertyAction { target: glow; property: "opacity"; value: 0 }
                    PropertyAction { target: prize; property: "scale"; value: 0 }
                    Chase { step: 110 }
                }
                Clip {
                    name: "Reward"
                    ParallelAnimation {
                        NumberAnimation { target: prize; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
                        SequentialAnimation {
                            loops: 3
                            NumberAnimation { target: glow; property: "opacity"; to: 1; duration: 200 }
                            NumberAnimation { target: glow; property: "opacity"; to: 0.45; duration: 250 }
                        }
                        SequentialAnimation {
                            loops: 6
                            PropertyAction { target: bulbs; property: "opacity"; value: 0 }
                            PauseAnimation { duration: 120 }
                            PropertyAction { target: bulbs; property: "opacity"; value: 1 }
                            PauseAnimation { duration: 120 }
                        }
                    }
                    Chase { step: 300 }
                }
                Clip {
                    name: "FortuneWheelExit"
                    ParallelAnimation {
                        NumberAnimation { target: wheelGroup; property: "scale"; to: 0.9; duration: 450; easing.type: Easing.InBack }
                        NumberAnimation { targets: [wheelGroup, prize]; property: "opacity"; to: 0; duration: 450 }
                    }
                }
            }
            ClipPlayer {
                id: pointerClips

                // A peg of the wheel kicks the pointer aside as it passes.
                Clip {
                    name: "Tick"
                    NumberAnimation { target: pointer; property: "rotation"; to: rotator.turnsRight ? 14 : -14; duration: 40; easing.type: Easing.OutQuad }
                    NumberAnimation { target: pointer; property: "rotation"; to: 0; duration: 160; easing.type: Easing.OutBack }
                }
            }
        }
    }
}
