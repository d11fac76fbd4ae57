import QtQuick
import Korvel.Engine
import Korvel.Core.Ui

// The gateway that the pages of a first start share: the logo, and a panel for the page's question.
Item {
    default property alias content: panel.content
    property alias titleId: panel.titleId
    property alias title: panel.title

    anchors.fill: parent

    Picture { source: "menu/entrance"; anchors.fill: parent }
    Picture { source: "menu/logo"; x: 80; y: 120; width: 560; height: 300 }
    PopUpPanel { id: panel; x: 60; y: 500; width: 600; spacing: 18; closeButton.handler: "OnBackPressed" }
}
