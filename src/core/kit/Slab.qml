import QtQuick

// A raised piece of glazed tile: the body of every button. Its children lie on its face.
Item {
    id: slab

    default property alias content: face.data
    property color color: Theme.turquoise
    property real radius: Math.min(30, height / 2)
    property real depth: 9
    property bool sunk: false

    Rectangle {
        anchors { fill: parent; topMargin: slab.depth; bottomMargin: -5; leftMargin: -1; rightMargin: -1 }
        radius: slab.radius
        color: Theme.shadow
    }
    Rectangle {
        anchors { fill: parent; topMargin: slab.depth }
        radius: slab.radius
        color: Qt.darker(slab.color, 1.75)
    }
    Rectangle {
        id: face
        y: slab.sunk ? slab.depth - 2 : 0
        width: slab.width
        height: slab.height - slab.depth
        radius: slab.radius
        border { width: 3; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(slab.color, slab.sunk ? 1.05 : 1.22) }
            GradientStop { position: 1; color: Qt.darker(slab.color, slab.sunk ? 1.3 : 1.14) }
        }

        Rectangle {
            anchors { fill: parent; margins: 7; bottomMargin: parent.height * 0.3 }
            radius: slab.radius - 7
            gradient: Gradient {
                GradientStop { position: 0; color: "#48FFFFFF" }
                GradientStop { position: 0.7; color: "#00FFFFFF" }
            }
        }
    }
}
