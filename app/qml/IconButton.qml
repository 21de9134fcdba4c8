import QtQuick
import Muse

// A round control that shows an icon, its name in a tip once a mouse rests on it; checkable,
// it shows and tells whether it is on.
Pressable {
    id: button

    property string text
    property string iconName
    // For a control that is turned on and off: whether it is on.
    property bool checkable: false
    property bool checked: false
    // The disc and its icon, smaller where the control is given less height than a finger.
    property real disc: Math.min(38 * Theme.zoom, height - 6)
    property real iconSize: Math.min(22 * Theme.zoom, disc - 8)
    property real iconOpacity: 1
    property bool tipMade: false

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    hoverEnabled: true
    opacity: enabled ? 1 : 0.35
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked
    z: hovered ? 1 : 0

    // The button's name over it, once a mouse has rested on it a moment: made when a mouse first
    // comes, never at start-up, and from its document's address, which the start does not read.
    onHoveredChanged: {
        if (hovered && !tipMade) {
            tipMade = true;
            Qt.createComponent("ButtonTip.qml").createObject(button, {
                    "button": button
                });
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: button.disc
        height: button.disc
        radius: button.disc / 2
        color: Qt.rgba(1, 1, 1, (button.pressed ? 0.24 : button.hovered ? 0.14 : 0.07) + (button.checked ? 0.22 : 0))
        border.color: Qt.rgba(1, 1, 1, button.checked ? 0.9 : 0.4)
    }

    Image {
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        opacity: button.iconOpacity
        source: "image://muse/" + button.iconName
        sourceSize: Qt.size(button.iconSize, button.iconSize)
    }
}
