import QtQuick
import QtQuick.Controls

// The least a Qt Quick Controls screen can be: one window, one button, the app's size and style.
ApplicationWindow {
    width: 800
    height: 360
    visible: true
    title: "Floor"

    Button {
        anchors.centerIn: parent
        text: "Button"
    }
}
