import QtQuick

// The one keyboard focus mark of the screen. It lives inside the focused control,
// so it follows the control wherever the layout moves it, and shows only when focus
// came from the keyboard. A light ring inside a dark one, 2 px each: whatever
// surrounds the control, one of the two stands out from it.
Rectangle {
    // The focused item, or null; the mark waits in `home` while there is none.
    required property Item target
    required property Item home

    objectName: "focusMark"
    parent: target ? target : home
    visible: target !== null && target.visualFocus === true
    anchors.fill: parent
    anchors.margins: -5
    z: 100
    radius: 12
    color: "transparent"
    border.width: 2
    border.color: Theme.focusOuter

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: parent.radius - 2
        color: "transparent"
        border.width: 2
        border.color: Theme.focusInner
    }
}
