import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Challenge as Game
import Korvel.Core.Ui

// The month's grid, from the top right, the month's medals under it, today's panel with its steps
// and stars, and the button that plays on.
Game.DcCalendarMenu {
    id: calendar
    page: true

    readonly property real gap: 6
    // The weeks the month spans, five or six; a month of five sits in the middle of the sheet, and
    // one of six has smaller cells, which keep its last week clear of the frame's corners.
    readonly property int weeks: {
        let last = 0
        for (let i = 0; i < cells.length; ++i)
            if (cells[i].shown) last = i
        return Math.ceil((last + 1) / 7)
    }
    readonly property real cell: weeks > 5 ? 70 : 80
    readonly property real spare: (6 - weeks) * (cell + gap) / 2

    disableMenusUnderneath: true
    monthLabel: month
    todayLabel: today
    playBtn: play
    achivementHelper: medals

    Picture { anchors.fill: parent; source: "menu/background"; detail: 0.75 }

    Item {
        id: sheet
        x: 24; y: 150; width: 672; height: 648

        Panel { anchors.fill: parent }
        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: -42; width: 360 }
        Label { id: month; anchors.fill: ribbon; anchors { leftMargin: 28; rightMargin: 28 } heading: true; fontSize: 40; color: "white"; shadowColor: Qt.darker(Theme.pomegranate, 2) }
        // Earlier months lie to the right.
        IconButton { x: sheet.width - width - 14; y: -46; handler: "PastMonthBtn"; icon: "icons/back"; color: Theme.turquoise }
        IconButton { x: 14; y: -46; handler: "NextMonthBtn"; icon: "icons/forward"; color: Theme.turquoise }

        Row {
            x: (sheet.width - width) / 2; y: 60 + calendar.spare
            layoutDirection: Qt.RightToLeft
            spacing: calendar.gap

            Repeater {
                model: ["ش", "ی", "د", "س", "چ", "پ", "ج"]
                Label { required property string modelData; width: calendar.cell; height: 40; caption: modelData; fontSize: 26; color: index === 6 ? Theme.pomegranate : Theme.bronze; required property int index }
            }
        }
        Grid {
            id: grid
            x: (sheet.width - width) / 2; y: 106 + calendar.spare
            columns: 7
            layoutDirection: Qt.RightToLeft
            spacing: calendar.gap

            Repeater {
                model: calendar.cells

                Item {
                    required property var modelData
                    width: calendar.cell; height: calendar.cell
                    z: modelData.today ? 1 : 0

                    Picture {
                        visible: modelData.shown
                        anchors.fill: parent
                        source: modelData.stars > 0 ? "daily/day_" + modelData.stars : "daily/cell"
                    }
                    Label {
                        visible: modelData.shown && modelData.stars === 0
                        anchors { fill: parent; margins: 12; topMargin: 8 }
                        fontSize: 32
                        color: modelData.today ? Theme.pomegranate : Theme.lapis
                        text: modelData.day
                    }
                    Picture {
                        visible: modelData.today
                        anchors { fill: parent; margins: -9 }
                        source: "daily/today"
                    }
                }
            }
        }
    }

    Item {
        id: todayPanel
        x: 24; y: 958; width: 672; height: 176

        Panel { anchors.fill: parent; cornerSize: 60 }
        // The day's stars: one from the first step, two from the third, three at the fifth.
        Picture { x: 40; y: 36; width: 210; height: 98; source: "daily/stars_" + calendar.todayStars }
        Label { id: today; x: 280; y: 22; width: 352; height: 54; heading: true; fontSize: 36 }
        Row {
            id: marks
            // However many steps the day has, their marks share the width under the date.
            readonly property real size: Math.min(64, (352 - spacing * (calendar.stepCount - 1)) / Math.max(1, calendar.stepCount))
            x: 280 + (352 - width) / 2; y: 80 + (64 - size) / 2
            layoutDirection: Qt.RightToLeft
            spacing: 8

            Repeater {
                model: calendar.stepCount
                Picture {
                    required property int index
                    width: marks.size; height: marks.size
                    source: index < calendar.stepsDone ? "daily/mark_done" : "daily/mark"

                    Label { visible: index >= calendar.stepsDone; anchors.fill: parent; anchors.margins: marks.size * 0.22; text: index + 1; fontSize: 28; color: Theme.bronze }
                }
            }
        }
    }

    IconButton { x: 34; y: 1160; handler: "HomeBtn"; icon: "icons/exit"; color: Theme.pomegranate }
    PushButton {
        id: play
        x: 190; y: 1150; width: 340; height: 108
        handler: "PlayTodayEventBtn"
        textId: "DC_Start"
        icon: "icons/play"
        fontSize: 46
        color: Theme.cypress

        // No step is left today: the button stays, unglazed, and tells so.
        Picture {
            visible: !calendar.stepLeft
            anchors.fill: parent
            source: "daily/play_grey"

            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -5
                spacing: 12
                Picture { anchors.verticalCenter: parent.verticalCenter; width: 46; height: 46; source: "icons/check"; tint: "#F4F5F8" }
                Label { width: implicitWidth; height: 90; heading: true; textId: "DC_Start"; fontSize: 46; color: "#F4F5F8"; shadowColor: "#5E6472" }
            }
        }
    }

    Game.DCAchivement {
        id: medals

        component Medal: ButtonBase {
            id: medal
            property alias icon: picture
            required property int goal
            readonly property real middle: x + width / 2

            width: 104; height: 136
            handler: "AchivementBtn"

            Picture { id: picture; width: parent.width; height: 130; transformOrigin: Item.Center }
            Badge {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -4 }
                height: 40
                color: Theme.lapis
                caption: String(medal.goal)
                label.fontSize: 24
            }
        }

        anchors.fill: parent
        bronzeIcon: bronzeMedal.icon
        silverIcon: silverMedal.icon
        goldIcon: goldMedal.icon
        achivementParticle: burst
        awardStage: stage
        awardMedal: held
        infoLabel: info
        clips: clips

        // The shelf the medals stand on.
        Rectangle {
            x: 64; y: 852; width: 592; height: 84
            radius: 42
            border { width: 3; color: Theme.saffron }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.ivory }
                GradientStop { position: 1; color: Theme.parchment }
            }
            Rectangle {
                anchors { fill: parent; margins: 7 }
                radius: height / 2
                color: "transparent"
                border { width: 2; color: Theme.turquoise }
            }
        }
        Row {
            id: shelf
            x: (parent.width - width) / 2; y: 808
            layoutDirection: Qt.RightToLeft
            spacing: 70

            Medal { id: bronzeMedal; handlerId: 0; goal: 25; icon.source: "daily/medal_bronze" }
            Medal { id: silverMedal; handlerId: 1; goal: 50; icon.source: "daily/medal_silver" }
            Medal { id: goldMedal; handlerId: 2; goal: 80; icon.source: "daily/medal_gold" }
        }

        // "stars/goal" over the medal tapped.
        Item {
            id: bubble
            readonly property Item over: [bronzeMedal, silverMedal, goldMedal][Math.max(0, medals.infoBoxAchivementId)]
            visible: medals.infoBoxAchivementId >= 0
            x: shelf.x + over.middle - width / 2; y: shelf.y - height - 4
            width: 170; height: 74

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 24; width: 28; height: 28; rotation: 45
                color: Theme.parchment
                border { width: 3; color: Theme.saffron }
            }
            Rectangle {
                width: parent.width; height: parent.height - 10
                radius: 22
                border { width: 3; color: Theme.saffron }
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.ivory }
                    GradientStop { position: 1; color: Theme.parchment }
                }
                Picture { x: 104; y: 8; width: 48; height: 48; source: "daily/star" }
                Label { id: info; x: 14; width: 92; height: parent.height; fontSize: 32; color: Theme.lapis }
            }
        }

        // The medal being awarded, held up by the mascot.
        Blocker {
            id: stage
            visible: false
            anchors.fill: parent

            Rectangle { anchors.fill: parent; color: Theme.shade }
            Item {
                id: holder
                anchors.fill: parent

                Rays { x: 40; y: 240; width: 640 }
                // The medal hangs from the mascot's fist, behind its sleeve.
                Picture { id: mascot; source: "mascot/ruvik_medal"; x: 170; y: 330; width: 380; height: 494 }
                Picture {
                    id: held
                    x: 117; y: 480; width: 200; height: 250
                    rotation: 18
                    transformOrigin: Item.Top
                }
                Picture { source: "mascot/ruvik_medal_arm"; anchors.fill: mascot }
                Ribbon {
                    anchors.horizontalCenter: parent.horizontalCenter; y: 850; width: 340
                    caption: ["مدال برنز", "مدال نقره", "مدال طلا"][Math.max(0, medals.awardedId)]
                }
            }
        }
        Particles {
            id: burst
            anchors.fill: parent
            source: "particles/star"
            colors: [Theme.gold, Theme.saffron, "white"]
            count: 26; size: 34; speed: 320; gravity: 300; lifeTime: 1.2
        }

        ClipPlayer {
            id: clips
            Clip {
                name: "Award"
                PropertyAction { target: stage; property: "opacity"; value: 0 }
                PropertyAction { target: holder; property: "scale"; value: 0.3 }
                ParallelAnimation {
                    NumberAnimation { target: stage; property: "opacity"; to: 1; duration: 250 }
                    NumberAnimation { target: holder; property: "scale"; to: 1; duration: 600; easing.type: Easing.OutBack }
                }
                SequentialAnimation {
                    loops: 3
                    NumberAnimation { target: held; property: "rotation"; to: 11; duration: 450; easing.type: Easing.InOutSine }
                    NumberAnimation { target: held; property: "rotation"; to: 24; duration: 450; easing.type: Easing.InOutSine }
                }
                NumberAnimation { target: held; property: "rotation"; to: 18; duration: 250 }
            }
            Clip {
                name: "AwardEnd"
                NumberAnimation { target: stage; property: "opacity"; to: 0; duration: 300 }
            }
        }
    }
}
