import QtQuick

// The least a Qt Quick screen can be: one window of the app's size, no text, no controls, no
// style.
Window {
    width: 800
    height: 360
    visible: true
    title: "Floor"
    color: "#303030"
}
