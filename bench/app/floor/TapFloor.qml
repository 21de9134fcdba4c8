import QtQuick

// The bare floor of a tap: a Qt Quick window with one text, the least any tap that shows
// something costs from the press to its frame; the tap benchmark's floor lays its tap area
// over it.
Window {
    width: 800
    height: 360
    visible: true
    title: "Floor"
    color: "#303030"

    Text {
        objectName: "floorText"
        anchors.centerIn: parent
        text: "Tap 0"
        color: "white"
    }
}
