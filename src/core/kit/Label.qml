import QtQuick
import Korvel.Engine
import Korvel.Core as Game

// Never wraps: text that is too large for the label's bounds shrinks to fit.
// Give it shaped `text`, a `textId` of the text table, or a `caption` in plain Persian.
LabelBase {
    id: label

    property string textId
    property string caption
    property bool heading: false
    property color shadowColor: "transparent"
    property real sizeFactor: 1
    property real lineSpacing: 1.55
    readonly property real pixelSize: fontSize * sizeFactor

    text: textId ? Game.Kit.text(textId) : caption ? Game.Kit.shape(caption) : ""
    color: Theme.lapis
    implicitWidth: face.implicitWidth
    implicitHeight: face.lineCount * face.lineHeight

    Item {
        anchors.centerIn: parent
        width: face.implicitWidth
        height: face.lineCount * face.lineHeight
        scale: Math.min(1, label.width / Math.max(1, width), label.height / Math.max(1, height))

        Loader {
            active: label.shadowColor.a > 0
            y: face.y + label.pixelSize / 14
            sourceComponent: Text {
                text: face.text
                textFormat: Text.PlainText
                font: face.font
                color: label.shadowColor
                horizontalAlignment: Text.AlignHCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: face.lineHeight
            }
        }

        Text {
            id: face
            // By the baseline, since the fonts' own boxes are far taller than their letters.
            y: lineHeight / 2 + label.pixelSize * 0.24 - baselineOffset
            text: label.displayText
            textFormat: Text.PlainText
            font.family: label.heading ? Theme.headingFont : Theme.bodyFont
            font.bold: true
            font.pixelSize: Math.max(1, label.pixelSize * (label.heading ? 1 : Theme.bodyFontScale))
            color: label.color
            horizontalAlignment: Text.AlignHCenter
            lineHeightMode: Text.FixedHeight
            lineHeight: label.pixelSize * label.lineSpacing
        }
    }
}
