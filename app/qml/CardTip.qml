import QtQuick
import QtQuick.Controls

// A card button's tool tip: its text, shown once a mouse has rested on it a moment.
// Made on the first hover, in the style the app's Controls configuration names.
Item {
    required property Item control

    ToolTip.text: control.text
    ToolTip.visible: control.hovered
    ToolTip.delay: 600
}
