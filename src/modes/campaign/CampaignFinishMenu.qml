import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Campaign as Game
import Korvel.Core.Ui

// A step's score, under the campaign's cup.
Game.CampaignFinishMenu {
    rootObject: panel
    stepScoreLable: score

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        title: "امتیاز این مرحله"

        Picture { source: "campaign/cup"; width: parent.width; height: 220 }
        Label { id: score; width: parent.width; height: 90; heading: true; fontSize: 64; color: Theme.saffron; shadowColor: Theme.night; latinDigits: false }
        ButtonRow {
            PushButton { handler: "OnContinueBtnClick"; caption: "ادامه"; width: 320; color: Theme.cypress }
        }
    }
}
