pragma Singleton
import QtQuick

// Colours and type of the screen. The core recolours the tagged images with
// the two lists, indexed red, blue, green.
QtObject {
    readonly property var mainColors: ["#c9503f", "#3f7fd1", "#3c9d68"]
    readonly property var glowColors: ["#ffb867", "#7adfff", "#cdf56e"]

    // What the tagged images show until a theme is chosen.
    readonly property color startMain: "#8c6fcf"
    readonly property color startGlow: "#ffe29a"

    readonly property color window: "#16121c"
    readonly property color text: "#f6f1e7"
    readonly property color bannerBackground: "#121016"

    readonly property string displayFont: "serif"
    // Follows the system font size so that every text grows with it.
    readonly property real textSize: Math.max(14, Qt.application.font.pixelSize > 0 ? Qt.application.font.pixelSize : Qt.application.font.pointSize * 4 / 3)
    readonly property real touchTarget: 48
}
