import QtQuick

// Buttons side by side in the middle of their parent, the first one on the right.
Row {
    anchors.horizontalCenter: parent.horizontalCenter
    layoutDirection: Qt.RightToLeft
    spacing: 20
}
