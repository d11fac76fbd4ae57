import QtQuick

// Dims what lies under a popup, in step with the popup's panel.
Rectangle {
    property Item panel

    anchors.fill: parent
    color: Theme.shade
    opacity: panel ? Math.min(1, panel.scale * 1.5) : 1
}
