import QtQuick
import Muse

// Locks a field of the character against Generate, or unlocks it; a redraw of its row still
// draws it.
IconButton {
    // The name of the label the row shows, such as "goal".
    required property string field
    readonly property var names: ({
            "NPCname": qsTr("Lock name"),
            "alignment": qsTr("Lock alignment"),
            "goal": qsTr("Lock goal"),
            "how": qsTr("Lock how"),
            "particularity": qsTr("Lock particularity")
        })

    objectName: field + "Lock"
    text: names[field] ?? ""
    iconName: checked ? "lock" : "unlock"
    checkable: true
    checked: Bridge.locked.includes(field)
    // Beside a row of text a full disc would crowd it: a small icon, brighter once locked.
    iconSize: disc - 4
    iconOpacity: checked ? 1 : 0.6
    onClicked: Bridge.toggleLock(field)
}
