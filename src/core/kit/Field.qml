import QtQuick
import Korvel.Engine

// A text box. Unlike a label it leaves joining and direction to Qt.
FieldBase {
    id: field

    readonly property Item editor: multiLine ? pageEditor : lineEditor

    // Shows the field's text, which may lack some of what was typed, and keeps the cursor's place.
    function follow() {
        if (editor.text === text)
            return
        const behindCursor = editor.length - editor.cursorPosition
        editor.text = text
        editor.cursorPosition = Math.max(0, editor.length - behindCursor)
    }

    width: parent.width
    height: multiLine ? 230 : Theme.touchSize
    onTextChanged: follow()
    onEditorChanged: follow()
    onActiveFocusChanged: if (activeFocus) editor.forceActiveFocus()
    onVisibleChanged: if (!visible) editor.focus = false

    Rectangle {
        anchors.fill: parent
        radius: 22
        border { width: 3; color: field.editor.activeFocus ? Theme.turquoise : Theme.bronze }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.parchment }
            GradientStop { position: 20 / field.height; color: "white" }
        }
    }
    Label {
        visible: field.text === ""
        anchors { right: parent.right; rightMargin: 30 }
        width: Math.min(implicitWidth, field.width - 60)
        height: Theme.touchSize
        text: field.placeholder
        fontSize: 28
        color: Theme.stone
    }
    TextInput {
        id: lineEditor
        visible: !field.multiLine
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        clip: true
        font { family: Theme.bodyFont; pixelSize: Math.round(32 * Theme.bodyFontScale) }
        color: Theme.lapis
        selectionColor: Theme.turquoise
        selectByMouse: true
        horizontalAlignment: text === "" ? TextInput.AlignRight : TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: { field.text = text; field.follow() }
    }
    Item {
        visible: field.multiLine
        anchors { fill: parent; margins: 20; topMargin: 12; bottomMargin: 12 }
        clip: true

        TextEdit {
            id: pageEditor
            y: Math.min(0, parent.height - cursorRectangle.bottom)
            width: parent.width
            height: Math.max(parent.height, contentHeight)
            font: lineEditor.font
            color: lineEditor.color
            selectionColor: lineEditor.selectionColor
            selectByMouse: true
            textFormat: TextEdit.PlainText
            horizontalAlignment: TextEdit.AlignRight
            wrapMode: TextEdit.Wrap
            onTextChanged: if (field.multiLine) { field.text = text; field.follow() }
        }
    }
}
