import QtQuick
import Korvel.Engine
import Korvel.Core as Game

// A round button with an icon, and a caption under it if one is given.
ButtonBase {
    id: button

    property alias color: slab.color
    property alias icon: picture.source
    property string caption
    property string captionId  // A text of the table, in place of a caption.
    readonly property alias picture: picture

    width: Theme.touchSize
    height: width + slab.depth
    onPressedChanged: if (pressed) Game.Kit.click()

    Slab {
        id: slab
        anchors.fill: parent
        radius: width / 2
        depth: 7
        sunk: button.pressed

        Picture {
            id: picture
            anchors.centerIn: parent
            width: button.width * 0.56
            height: width
        }
    }
    Loader {
        active: button.caption !== "" || button.captionId !== ""
        anchors { top: parent.bottom; topMargin: -10; horizontalCenter: parent.horizontalCenter }
        sourceComponent: Badge { caption: button.caption; label.textId: button.captionId; color: Theme.night }
    }
}
