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

    Item {
        id: section
        x: 262; y: 24; width: 236; height: 60

        ProgressBar { id: bar; anchors.fill: parent; color: Theme.saffron }
        Label { id: points; anchors.fill: parent; anchors.margins: 10; fontSize: 28; color: "white"; latinDigits: false }
    }

    Game.StepLegend {
        id: legend
        x: 90; y: 170; width: 540; height: 430
        visible: false
        description: help

        Panel { anchors.fill: parent }
        Label { id: help; x: 40; y: 40; width: parent.width - 80; height: 60; fontSize: 30 }
        Column {
            id: rows
            x: 40; y: 124; width: parent.width - 80
            spacing: 18

            Repeater {
                model: legend.rows

                Item {
                    required property var modelData
                    width: rows.width
                    height: 56

                    Row {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        layoutDirection: Qt.RightToLeft
                        spacing: 6

                        Repeater {
                            model: modelData.letters
                            Picture { source: "board/tile_filled"; width: 48; height: 48 }
                        }
                    }
                    Label {
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: 150; height: 48
                        fontSize: 30
                        color: Theme.pomegranate
                        text: modelData.points
                    }
                }
            }
        }
    }
}
