import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Steps as Game
import Korvel.Core.Ui

// What a scored step adds to the board: its points, where points end it, and the legend of how
// words score, which stands in the empty answer frame until the first word.
Game.StepBoardView {
    anchors.fill: parent
    visible: false
    pointBar: bar
    pointBarLabel: points
    dcSection: section
    startingHelp: legend

    // Between the coin counter and the leave button, where a level's title would be.
    Item {
        id: section
        x: 300; y: 28; width: 196; height: 60

        ProgressBar { id: bar; x: 26; width: parent.width - 26; height: 56; anchors.verticalCenter: parent.verticalCenter; color: Theme.saffron }
        Label { id: points; x: 60; width: parent.width - 74; height: parent.height; fontSize: 30; color: "white"; shadowColor: Theme.night; latinDigits: false }
        // The goal, at the end the bar fills towards.
        Picture { source: "ui/rating_star"; x: -4; y: -2; width: 64; height: 64 }
    }

    Game.StepLegend {
        id: legend
        x: 60; y: 168; width: 600; height: 440
        visible: false
        description: help

        Panel { anchors.fill: parent; cornerSize: 64 }
        Label { id: help; x: 56; y: 34; width: parent.width - 112; height: 56; fontSize: 30 }
        Picture { source: "ui/divider"; anchors.horizontalCenter: parent.horizontalCenter; y: 86; width: 440; height: 30 }
        Column {
            id: rows

            // The longest row's tiles shrink to leave room for its points beside them.
            readonly property int longest: legend.rows.length ? legend.rows[legend.rows.length - 1].letters : 1
            readonly property real tile: Math.min(52, (width - 172 - 6 * (longest - 1)) / longest)

            x: 56; width: parent.width - 112
            y: 120 + (parent.height - 150 - height) / 2
            spacing: 16

            Repeater {
                model: legend.rows

                Item {
                    required property var modelData
                    width: rows.width
                    height: 60

                    Row {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        layoutDirection: Qt.RightToLeft
                        spacing: 6

                        Repeater {
                            model: modelData.letters
                            Picture { source: "board/tile_filled"; width: rows.tile; height: rows.tile }
                        }
                    }
                    Badge {
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        height: 50
                        label.text: modelData.points
                        label.fontSize: 28
                    }
                }
            }
        }
    }
}
