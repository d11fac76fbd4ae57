import QtQuick
import Korvel.Engine

// Golden light that turns slowly behind a prize.
Picture {
    id: rays

    source: "ui/rays"
    width: 600; height: width
    tint: Theme.gold
    detail: 0.5

    NumberAnimation on rotation { running: rays.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 30000 }
}
