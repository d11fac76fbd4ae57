import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Devtools as Game
import Korvel.Core.Ui

// A design by its number.
Game.SelectOfflineDesignTester {
    id: picker
    rootObject: panel

    Shade { panel: panel }

    PopUpPanel {
        id: panel

        Label { caption: "انتخاب طرح"; width: parent.width; height: 60; fontSize: 36 }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 5
            spacing: 12

            Repeater {
                model: picker.designCount

                PushButton {
                    required property int index
                    width: 96
                    handler: "OnDesignNumBtnClick"
                    handlerId: index
                    caption: String(index + 1)
                }
            }
        }
    }
}
