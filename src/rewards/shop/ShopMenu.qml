import QtQuick
import Korvel.Engine
import Korvel.Core as Game
import Korvel.Shop as Game
import Korvel.Core.Ui

// The coin packs, or the gem packs of the online mode, on a framed sheet that drops in from above.
Game.ShopMenu {
    id: shop
    page: true
    coversMenusUnderneath: true

    header: ribbon
    shopPos: body
    coinShop: coinPage
    gemShop: gemPage
    coinShopItems: [coin1, coin2, coin3, coin4, coin5, coin6]
    gemShopItems: [gem1, gem2, gem3, gem4, gem5, gem6]
    coinDiscountLabel: coinSale
    gemDiscountLabel: gemSale

    Picture { anchors.fill: parent; source: "menu/background"; detail: 0.75 }

    Item {
        id: body
        x: 24; y: 150; width: 672; height: 1090

        Panel { anchors.fill: parent }
        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: -42
            width: 400
            caption: shop.isGemShop ? "فروشگاه پول" : "فروشگاه سکه"
        }

        component SaleClock: Game.NewTimerLabelHandler {
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 62
            width: 420; height: 60
            mode: Game.TimerMode.None
            timerLabel: clock

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.night
                border { width: 3; color: Theme.gold }

                Row {
                    anchors.centerIn: parent
                    layoutDirection: Qt.RightToLeft
                    spacing: 10

                    Label { id: clock; width: 150; height: 52; fontSize: 30; color: "white" }
                    Label { width: implicitWidth; height: 52; fontSize: 28; color: Theme.gold; caption: "تا پایان تخفیف" }
                }
            }
        }

        component Page: Column {
            visible: false
            x: (body.width - width) / 2
            y: 150
            spacing: 16
        }

        Page {
            id: coinPage

            ShopRow { id: coin1; mainShop: shop; idItem: 1; pack: "ui/coin"; packSize: 0.8 }
            ShopRow { id: coin2; mainShop: shop; idItem: 2; packSize: 0.8 }
            ShopRow { id: coin3; mainShop: shop; idItem: 3; packSize: 0.9 }
            ShopRow { id: coin4; mainShop: shop; idItem: 4 }
            ShopRow { id: coin5; mainShop: shop; idItem: 5; pack: "ui/treasure"; packSize: 1 }
            ShopRow { id: coin6; mainShop: shop; idItem: 6; pack: "ui/treasure"; packSize: 1.1 }
        }
        Page {
            id: gemPage

            ShopRow { id: gem1; mainShop: shop; idItem: 1; pack: "ui/gem"; packSize: 0.7 }
            ShopRow { id: gem2; mainShop: shop; idItem: 2; pack: "ui/gem_pile"; packSize: 0.8 }
            ShopRow { id: gem3; mainShop: shop; idItem: 3; pack: "ui/gem_pile"; packSize: 0.9 }
            ShopRow { id: gem4; mainShop: shop; idItem: 4; pack: "ui/gem_pile" }
            ShopRow { id: gem5; mainShop: shop; idItem: 5; pack: "ui/gem_chest"; packSize: 1 }
            ShopRow { id: gem6; mainShop: shop; idItem: 6; pack: "ui/gem_chest"; packSize: 1.1 }
        }
        Item { anchors.fill: parent; visible: coinPage.visible; SaleClock { id: coinSale } }
        Item { anchors.fill: parent; visible: gemPage.visible; SaleClock { id: gemSale } }
    }
    IconButton { x: parent.width - width - 22; y: 14; handler: "OnBackPressed"; icon: "icons/back"; color: Theme.cobalt }
}
