import QtQuick
import Korvel.Engine

// A text box. Unlike a label it leaves joining and direction to Qt.
FieldBase {
    id: field

    width: parent.width
    height: multiLine ? 230 : Theme.touchSize
    onTextChanged: editor.follow()
    onVisibleChanged: if (!visible) editor.focus = false

    Rectangle {
        anchors.fill: parent
        radius: 22
        border { width: 3; color: editor.activeFocus ? Theme.turquoise : Theme.bronze }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.parchment }
            GradientStop { position: 0.22; color: "white" }
        }
    }
    Label {
        visible: field.text === ""
        anchors { right: parent.right; rightMargin: 24 }
        width: Math.min(implicitWidth, field.width - 48)
        height: Theme.touchSize
        text: field.placeholder
        fontSize: 28
        color: Theme.stone
    }
    TextInput {
        id: editor

        // The field may refuse some of what was typed.
        function follow() {
            if (text !== field.text)
                text = field.text
        }

        anchors { fill: parent; margins: 4 }
        leftPadding: 20
        rightPadding: 20
        clip: true
        font { family: Theme.bodyFont; pixelSize: 30 }
        color: Theme.lapis
        selectionColor: Theme.turquoise
        selectByMouse: true
        maximumLength: 1000
        horizontalAlignment: field.multiLine || text === "" ? TextInput.AlignRight : TextInput.AlignHCenter
        verticalAlignment: field.multiLine ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.multiLine ? TextInput.Wrap : TextInput.NoWrap
        onTextEdited: { field.text = text; follow() }
    }
}
