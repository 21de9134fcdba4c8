import QtQuick
import Muse

// Locks a field of the character against Generate, or unlocks it; a redraw of its row still
// draws it.
IconButton {
    // The name of the label the row shows, such as "goal".
    required property string field

    objectName: field + "Lock"
    // Only the field's own name is translated, rather than every field's for each toggle.
    text: {
        switch (field) {
        case "NPCname":
            return qsTr("Lock name");
        case "alignment":
            return qsTr("Lock alignment");
        case "goal":
            return qsTr("Lock goal");
        case "how":
            return qsTr("Lock how");
        case "particularity":
            return qsTr("Lock particularity");
        }
        return "";
    }
    iconName: checked ? "lock" : "unlock"
    checkable: true
    checked: Bridge.locked.includes(field)
    // Beside a row of text a full disc would crowd it: a small icon, brighter once locked.
    iconSize: disc - 4
    iconOpacity: checked ? 1 : 0.6
    onClicked: Bridge.toggleLock(field)
}
