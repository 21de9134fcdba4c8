import QtQuick
import Muse

// Back, forward and copy for the open card, with the confirmation a copy shows.
// Back and forward are disabled where the card's history ends.
Item {
    id: controls

    // The confirmation's rim: the card's captions' colour.
    property color accent: Theme.text

    component CardButton: Pressable {
        id: button

        property string text
        property string iconName
        property bool tipWanted: false

        implicitWidth: Theme.touchTarget
        implicitHeight: Theme.touchTarget
        hoverEnabled: true
        opacity: enabled ? 1 : 0.35
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: button.clicked()
        z: hovered ? 1 : 0

        onHoveredChanged: {
            if (hovered)
                button.tipWanted = true;
        }

        // The button's name over it, once a mouse has rested on it a moment; made when a
        // mouse first comes, never at start-up.
        Loader {
            active: button.tipWanted

            sourceComponent: Rectangle {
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
                    font.pixelSize: Theme.textSize * 0.9
                }
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 38
            height: 38
            radius: 19
            color: Qt.rgba(1, 1, 1, button.pressed ? 0.24 : button.hovered ? 0.14 : 0.07)
            border.color: Qt.rgba(1, 1, 1, 0.4)
        }

        Image {
            anchors.centerIn: parent
            width: 22
            height: 22
            source: "image://muse/" + button.iconName
            sourceSize: Qt.size(22, 22)
        }
    }

    implicitWidth: buttons.implicitWidth
    implicitHeight: buttons.implicitHeight

    Row {
        id: buttons

        spacing: 0

        CardButton {
            objectName: "backButton"
            iconName: "back"
            text: qsTr("Previous result")
            enabled: Bridge.canGoBack
            onClicked: Bridge.back()
        }

        CardButton {
            objectName: "forwardButton"
            iconName: "forward"
            text: qsTr("Next result")
            enabled: Bridge.canGoForward
            onClicked: Bridge.forward()
        }

        CardButton {
            objectName: "copyButton"
            iconName: "copy"
            text: qsTr("Copy the result")
            onClicked: Bridge.copy()
        }
    }

    // Shown for a moment once the clipboard has answered a copy: whether it took the card's
    // text, as the trigger the core fires says.
    Rectangle {
        id: confirmation

        property bool failed: false

        function fire(trigger: string) {
            if (trigger !== "copied" && trigger !== "copyFailed")
                return;
            failed = trigger === "copyFailed";
            note.restart();
        }

        // Over the controls for a moment, rather than over the result or another control.
        objectName: "CopyConfirmation"
        anchors.centerIn: buttons
        width: copied.implicitWidth + 24
        height: copied.implicitHeight + 10
        radius: height / 2
        color: Theme.bannerBackground
        border.color: controls.accent
        opacity: 0
        visible: note.running
        Accessible.role: Accessible.AlertMessage
        Accessible.name: copied.text

        Text {
            id: copied

            anchors.centerIn: parent
            text: confirmation.failed ? qsTr("Could not copy") : qsTr("Copied")
            color: Theme.text
            font.pixelSize: Theme.textSize * 0.9
            font.bold: true
        }

        SequentialAnimation {
            id: note

            NumberAnimation {
                target: confirmation
                property: "opacity"
                to: 1
                duration: 120
            }

            PauseAnimation {
                duration: 1200
            }

            NumberAnimation {
                target: confirmation
                property: "opacity"
                to: 0
                duration: 300
            }
        }
    }
}
