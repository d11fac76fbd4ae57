import QtQuick
import Korvel.Engine

// A burst of coloured stars.
Particles {
    source: "particles/star"
    colors: [Theme.gold, Theme.saffron, Theme.turquoise, Theme.pomegranate, "white"]
    count: 40; size: 38; speed: 560; gravity: 600; lifeTime: 1.5
}
