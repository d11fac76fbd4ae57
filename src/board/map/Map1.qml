import QtQuick
import Korvel.Core.Ui

MapData {
    landscape: "map/page_1"
    seasonCount: 4

    MapGate { groundX: 210; handler: "PreviousMapBtn"; caption: "نقشه قبل" }
    SeasonButton { seasonId: 4; clearing: Qt.point(480, 760) }
    SeasonButton { seasonId: 5; clearing: Qt.point(960, 660) }
    SeasonButton { seasonId: 6; clearing: Qt.point(1440, 780) }
    SeasonButton { seasonId: 7; clearing: Qt.point(1920, 680) }
}
