import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Challenge as Game
import Korvel.Core.Ui

// The month's grid, from the top right, with today's panel and the play button below.
Game.DcCalendarMenu {
    id: calendar
    page: true

    disableMenusUnderneath: true
    monthLabel: month
    todayLabel: today
    playBtn: play

    Picture { anchors.fill: parent; source: "menu/background" }

    Item {
        id: sheet
        x: 30; y: 130; width: 660; height: 700

        Panel { anchors.fill: parent }
        Ribbon { x: 130; y: -30; width: 400; height: 90; label.fontSize: 34; label.text: "" }
        Label { id: month; x: 180; y: -18; width: 300; height: 60; fontSize: 34; color: "white" }
        IconButton { x: 560; y: 40; handler: "PastMonthBtn"; icon: "icons/forward"; color: Theme.turquoise }
        IconButton { x: 12; y: 40; handler: "NextMonthBtn"; icon: "icons/back"; color: Theme.turquoise }

        Grid {
            id: grid
            x: 40; y: 150
            columns: 7
            layoutDirection: Qt.RightToLeft
            spacing: 6

            Repeater {
                model: calendar.cells

                Item {
                    required property var modelData
                    width: 78; height: 78

                    Rectangle {
                        visible: modelData.shown
                        anchors.fill: parent
                        radius: 14
                        color: modelData.today ? Theme.saffron : Theme.ivory
                        border { width: 2; color: Theme.turquoise }
                    }
                    Label {
                        visible: modelData.shown && modelData.stars === 0
                        anchors.fill: parent; anchors.margins: 12
                        fontSize: 30
                        text: modelData.day
                    }
                    Row {
                        visible: modelData.shown && modelData.stars > 0
                        anchors.centerIn: parent
                        Repeater {
                            model: modelData.stars
                            Picture { source: "icons/star"; width: 26; height: 26 }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: todayPanel
        x: 60; y: 860; width: 600; height: 200

        Panel { anchors.fill: parent }
        Label { id: today; x: 40; y: 28; width: 520; height: 50; fontSize: 34 }
        Row {
            x: 60; y: 96
            layoutDirection: Qt.RightToLeft
            spacing: 12
            Repeater {
                model: calendar.stepCount
                Rectangle {
                    required property int index
                    width: 56; height: 56; radius: 28
                    color: index < calendar.stepsDone ? Theme.turquoise : Theme.parchment
                    border { width: 3; color: Theme.saffron }
                }
            }
        }
        Row {
            x: 420; y: 98
            spacing: 6
            Repeater {
                model: 3
                Picture {
                    required property int index
                    source: "icons/star"; width: 44; height: 44
                    opacity: index < calendar.todayStars ? 1 : 0.25
                }
            }
        }
    }

    PushButton {
        id: play
        x: 200; y: 1090; width: 320
        handler: "PlayTodayEventBtn"
        icon: "icons/play"
        textId: "DC_Score"
        color: calendar.stepLeft ? Theme.turquoise : "#9a9a9a"
    }
}
