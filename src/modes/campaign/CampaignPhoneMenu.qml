import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Campaign as Game
import Korvel.Core.Ui

// The phone number that the campaign's prizes reach the player by.
Game.CampaignPhoneMenu {
    rootObject: panel
    value: field

    Shade { panel: panel }

    PopUpPanel {
        id: panel
        closable: true
        lift: 120  // Clear of a phone's keyboard.

        Picture { source: "campaign/cup"; width: parent.width; height: 150 }
        Label { caption: "لطفا شماره همراه خود را\nوارد کنید"; width: parent.width; height: 110; fontSize: 32 }
        Field { id: field; objectName: "Phone" }
        ButtonRow {
            PushButton { handler: "SubmitBtn"; caption: "ثبت"; width: 320 }
        }
    }
}
