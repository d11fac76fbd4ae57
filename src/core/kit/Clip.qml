import QtQuick

// An animation that a ClipPlayer plays by name.
SequentialAnimation {
    required property string name

    objectName: name
}
