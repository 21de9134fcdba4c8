import QtQuick

// An icon button's name over it, once a mouse has rested on it a moment.
Rectangle {
    required property Item button

    objectName: "cardTip"
    x: (button.width - width) / 2
    y: -height - 6
    width: name.implicitWidth + 16
    height: name.implicitHeight + 8
    radius: 4
    color: Theme.bannerBackground
    border.color: Qt.rgba(1, 1, 1, 0.4)
    visible: button.hovered && !wait.running
    Accessible.ignored: true

    Timer {
        id: wait

        interval: 600
        running: button.hovered
    }

    Text {
        id: name

        anchors.centerIn: parent
        text: button.text
        color: Theme.text
        font.pixelSize: Theme.controlTextSize * 0.9
    }
}
