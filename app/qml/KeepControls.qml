import QtQuick
import Muse

// Keeps the open card's result on the device, and shows or hides the kept results in place of
// the card's result.
Row {
    id: keeping

    // Whether the kept results are shown.
    property bool keptShown: false

    signal keptToggled

    IconButton {
        objectName: "keepButton"
        iconName: "keep"
        text: qsTr("Keep")
        onClicked: Bridge.keep()
    }

    IconButton {
        objectName: "keptButton"
        iconName: "kept"
        text: qsTr("Kept")
        checkable: true
        checked: keeping.keptShown
        onClicked: keeping.keptToggled()
    }
}
