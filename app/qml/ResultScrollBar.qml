import QtQuick
import QtQuick.Controls

// Shown for as long as a result is taller than its panel, beside the panel rather
// than over its text.
ScrollBar {
    id: bar

    property Flickable panel

    parent: panel.parent
    x: panel.x + panel.width + 4
    y: panel.y
    height: panel.height
    visible: panel.visible && panel.contentHeight > panel.height + 1
    policy: ScrollBar.AlwaysOn
    Accessible.ignored: true

    contentItem: Rectangle {
        implicitWidth: 5
        radius: 2.5
        color: Theme.text
        opacity: bar.pressed ? 0.9 : 0.6
    }
}
