import QtQuick

// Shown for as long as a result is taller than its panel, beside the panel rather
// than over its text: how much of the result is in sight, and where. A plain mark
// rather than a scroll bar, since the panel itself scrolls under a finger or a wheel.
Rectangle {
    required property Flickable panel

    objectName: "scrollMark"
    // From the corner of the panel's box, which the fades cover: beside it.
    x: panel.width + 4
    y: panel.height * Math.max(0, panel.visibleArea.yPosition)
    width: 5
    height: panel.height * Math.min(1, panel.visibleArea.heightRatio)
    radius: 2.5
    color: Theme.text
    opacity: 0.6
}
