import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Online as Game
import Korvel.Core.Ui

// The round's end: why it ended on the ribbon, then for each length from 3 to 7 letters the words
// found and their points, and the round's total.
Game.VictoryPanelOnline {
    id: panel

    visible: false
    rootObject: body
    winParticle: confetti
    title: body.titleLabel
    totalScore: total.label

    Shade { panel: body }

    PopUpPanel {
        id: body
        spacing: 14

        Picture { visible: panel.allFound; source: "online/round_great"; width: parent.width; height: 190 }

        // Headings of the columns, over the count and the points.
        Item {
            width: parent.width; height: 40

            Label { x: 170; width: 120; height: parent.height; caption: "کلمه"; fontSize: 26; color: Theme.bronze }
            Label { x: 0; width: 140; height: parent.height; caption: "امتیاز"; fontSize: 26; color: Theme.bronze }
        }

        Repeater {
            model: panel.rows

            Item {
                required property var modelData
                width: body.width - 100
                height: 56

                Rectangle { anchors.fill: parent; radius: 14; color: Theme.parchment; opacity: 0.7 }
                Row {
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    layoutDirection: Qt.RightToLeft
                    spacing: 4

                    Repeater {
                        model: modelData.letters
                        Picture { source: "board/tile_filled"; width: 32; height: 32 }
                    }
                }
                Badge {
                    x: 190; anchors.verticalCenter: parent.verticalCenter
                    height: 44; color: Theme.lapis
                    label { text: modelData.count; fontSize: 26 }
                }
                Badge {
                    x: 14; anchors.verticalCenter: parent.verticalCenter
                    width: 120; height: 44; color: Theme.cypress
                    label { text: modelData.score; fontSize: 26 }
                }
            }
        }

        Item {
            width: parent.width; height: 76

            Label { x: parent.width - width - 14; width: 200; height: parent.height; caption: "مجموع امتیاز"; heading: true; fontSize: 34 }
            Badge { id: total; x: 0; anchors.verticalCenter: parent.verticalCenter; width: 160; height: 64; color: Theme.night; label.fontSize: 36 }
        }

        PushButton { anchors.horizontalCenter: parent.horizontalCenter; width: 300; handler: "BackBtn"; textId: "ContinueBtn"; icon: "icons/forward"; color: Theme.cypress }
    }
    Confetti { id: confetti; x: 160; y: 240; width: 400; count: 60; lifeTime: 2 }
}
