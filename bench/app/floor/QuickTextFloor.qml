import QtQuick

// A bare Qt Quick window with one text: the least any screen that shows words costs, fonts
// and their configuration included.
Window {
    width: 800
    height: 360
    visible: true
    title: "Floor"
    color: "#303030"

    Text {
        anchors.centerIn: parent
        text: "Muse"
        color: "white"
    }
}
