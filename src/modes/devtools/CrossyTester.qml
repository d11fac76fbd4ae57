import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Devtools as Game
import Korvel.Core.Ui

// A plain page for the developers: which list, which level, and the buttons that play it.
Game.CrossyTester {
    page: true
    disableMenusUnderneath: true
    levelNumberInput: field
    levelLabel: level
    designLabel: design
    playBtnLabel: play.label

    Rectangle { anchors.fill: parent; color: Theme.ivory }
    Column {
        x: 60; y: 150; width: 600
        spacing: 22

        Label { id: level; width: parent.width; height: 50; fontSize: 30; latinDigits: true }
        Label { id: design; width: parent.width; height: 50; fontSize: 30; latinDigits: true }
        Field { id: field; objectName: "LevelNumber"; width: parent.width; contentType: FieldBase.IntegerNumber }
        ButtonRow {
            PushButton { handler: "OnSetLevelNumberEnd"; caption: "ثبت"; width: 190 }
            PushButton { handler: "OnSetLevelNumberClick"; caption: "بعدی"; width: 190 }
            PushButton { handler: "PickOfflineDesign"; caption: "فهرست"; width: 190; color: Theme.cobalt }
        }
        ButtonRow {
            PushButton { handler: "OnSetDesignNumberClick"; handlerId: 1; caption: "طرح ۱"; width: 290; color: Theme.turquoise }
            PushButton { handler: "OnSetDesignNumberClick"; handlerId: 2; caption: "طرح ۲"; width: 290; color: Theme.turquoise }
        }
        PushButton { id: play; handler: "OnPlayBtnClick"; width: 600; color: Theme.saffron }
        ButtonRow {
            PushButton { handler: "FillHint"; caption: "همه راهنماها"; width: 290; color: Theme.pomegranate }
            PushButton { handler: "ShowShufflePreview"; caption: "چینش حروف"; width: 290; color: Theme.cobalt }
        }
    }
}
