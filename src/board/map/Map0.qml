import QtQuick
import Korvel.Core.Ui

MapData {
    landscape: "map/page_0"
    seasonCount: 4

    SeasonButton { seasonId: 0; clearing: Qt.point(480, 760) }
    SeasonButton { seasonId: 1; clearing: Qt.point(960, 660) }
    SeasonButton { seasonId: 2; clearing: Qt.point(1440, 780) }
    SeasonButton { seasonId: 3; clearing: Qt.point(1920, 680) }
}
