pragma Singleton
import QtQuick

QtObject {
    readonly property int canvasWidth: 720
    readonly property int canvasHeight: 1280
    readonly property int touchSize: 88

    readonly property color lapis: "#1B3A7A"
    readonly property color turquoise: "#1FB5B0"
    readonly property color saffron: "#F4B324"
    readonly property color pomegranate: "#C8323C"
    readonly property color ivory: "#FBF3DF"

    readonly property color night: "#0C1B40"
    readonly property color cobalt: "#2F62C4"
    readonly property color cypress: "#2E9E5B"
    readonly property color gold: "#FFDF7E"
    readonly property color bronze: "#A8690F"
    readonly property color parchment: "#F0DFB6"
    readonly property color stone: "#8D93A3"
    readonly property color shadow: "#500C1B40"
    readonly property color shade: "#B8081330"

    // Not Noto: as Debian 12 ships them, the Sans has the dots of peh upside down and the Naskh
    // draws Urdu digits. Both faces here have Persian digits, Latin letters and punctuation.
    readonly property string bodyFont: "Nazli"
    readonly property real bodyFontScale: 1.24  // Its letters are small for their size.
    readonly property string headingFont: "Titr"
}
