import QtQuick

// Shows a code or an address letter for letter, in gold on lapis.
Rectangle {
    readonly property alias label: label

    width: parent.width
    height: Theme.touchSize
    radius: 22
    border { width: 3; color: Theme.saffron }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 1; color: Theme.lapis }
    }

    Label {
        id: label
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        latinDigits: true
        fontSize: 40
        color: Theme.gold
    }
}
