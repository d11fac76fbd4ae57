import QtQuick
import Korvel.Engine
import Korvel.Core.Ui

// A pane of dark glass that sets the answer tiles off from any background.
Rectangle {
    radius: 30
    color: "#A60C1B40"
    border { width: 3; color: Theme.saffron }

    Rectangle {
        anchors { fill: parent; margins: 7 }
        radius: 23
        color: "transparent"
        border { width: 1.5; color: "#60FFDF7E" }
    }
}
