import QtQuick
import Korvel.Engine

// A gold-rimmed groove that fills from the right.
ProgressBarBase {
    id: bar

    property color color: Theme.turquoise

    height: 56

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.lapis
        border { width: 3; color: Theme.saffron }

        Rectangle {
            visible: bar.share > 0
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: 7 }
            width: Math.max(height, (bar.width - 2 * anchors.margins) * bar.share)
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(bar.color, 1.2) }
                GradientStop { position: 1; color: Qt.darker(bar.color, 1.3) }
            }
        }
    }
}
