import QtQuick
import Korvel.Engine

// The body of a popup: a panel in the middle of the canvas that grows to hold its children, which
// it stacks in a column. Narrower children centre themselves. A title goes on a ribbon.
Item {
    id: popup

    default property alias content: column.data
    property alias titleId: ribbon.textId
    property alias title: ribbon.caption
    property alias spacing: column.spacing
    property alias closable: cross.visible
    property real lift: 19
    readonly property alias titleLabel: ribbon.label
    readonly property alias closeButton: cross

    x: (Theme.canvasWidth - width) / 2
    y: Math.max(70, (Theme.canvasHeight - height) / 2 - lift)
    width: 640
    height: column.y + column.height + 62

    Panel { anchors.fill: parent }
    Picture {
        visible: !ribbon.visible
        source: "ui/crest"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -50; width: 280; height: 90
    }
    Ribbon {
        id: ribbon
        visible: label.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: -34
        width: Math.min(cross.visible ? 400 : 500, Math.max(300, label.implicitWidth + 90))
    }
    Column {
        id: column
        x: 50
        y: ribbon.label.text !== "" ? 86 : 70
        width: popup.width - 2 * x
        spacing: 24
    }
    IconButton {
        id: cross
        visible: false
        x: -22; y: -30
        handler: "OnCancelClick"
        icon: "icons/close"
        color: Theme.pomegranate
    }
}
