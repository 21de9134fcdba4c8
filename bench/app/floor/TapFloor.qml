import QtQuick

// The floor of a tap: a bare Qt Quick window whose one text changes at each tap, the least
// any tap that shows something costs from the press to its frame.
Window {
    width: 800
    height: 360
    visible: true
    title: "Floor"
    color: "#303030"

    Text {
        objectName: "floorText"
        anchors.centerIn: parent
        text: "Tap " + area.taps
        color: "white"
    }

    MouseArea {
        id: area

        property int taps: 0

        objectName: "floorTap"
        anchors.fill: parent
        onClicked: taps++
    }
}
