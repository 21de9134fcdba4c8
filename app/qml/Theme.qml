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
    // The focus mark is a light ring inside a dark one, so that one of the two
    // stands out from whatever lies around the control.
    readonly property color focusInner: "#ffffff"
    readonly property color focusOuter: "#0b090e"
    // The touch feedback of the tabs, as the Material style's dark theme has it.
    readonly property color ripple: "#20ffffff"

    readonly property string displayFont: "serif"
    // Follows the system's text size: 12 px is text at 100 % on the desktop
    // platforms (9 pt at 96 dpi), so 14 px here is the smallest size.
    readonly property real textSize: 14 * Math.max(1, (Qt.application.font.pixelSize > 0 ? Qt.application.font.pixelSize : Qt.application.font.pointSize * 4 / 3) / 12)
    readonly property real touchTarget: 48

    // Captions in the theme's hue, light enough to read over the glow at its brightest.
    function captionColor(tint: color): color {
        return Qt.tint(tint, Qt.rgba(1, 1, 1, 0.55));
    }
}
