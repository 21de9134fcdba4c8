import QtQuick
import Muse

// Back, forward, copy and share for the open card, with the confirmation a copy shows. Back
// and forward are disabled where the card's history ends; share is there only where the build
// makes links.
Item {
    id: controls

    // The confirmation's rim: the card's captions' colour.
    property color accent: Theme.text

    implicitWidth: buttons.implicitWidth
    implicitHeight: buttons.implicitHeight

    Row {
        id: buttons

        spacing: 0

        IconButton {
            objectName: "backButton"
            iconName: "back"
            text: qsTr("Previous result")
            enabled: Bridge.canGoBack
            onClicked: Bridge.back()
        }

        IconButton {
            objectName: "forwardButton"
            iconName: "forward"
            text: qsTr("Next result")
            enabled: Bridge.canGoForward
            onClicked: Bridge.forward()
        }

        IconButton {
            objectName: "copyButton"
            iconName: "copy"
            text: qsTr("Copy the result")
            onClicked: Bridge.copy()
        }

        IconButton {
            objectName: "shareButton"
            iconName: "share"
            text: qsTr("Share")
            visible: Bridge.canShare
            onClicked: Bridge.share()
        }
    }

    // Shown for a moment once the clipboard has answered a copy: whether it took the card's
    // text, as the trigger the core fires says. Over the controls, rather than over the result or
    // another control; made after the first frame, which never shows it.
    Loader {
        readonly property var holds: ["CopyConfirmation"]

        anchors.centerIn: buttons
        active: false

        sourceComponent: Rectangle {
            id: confirmation

            readonly property var notes: ({
                    "copied": qsTr("Copied"),
                    "linkCopied": qsTr("Link copied"),
                    "copyFailed": qsTr("Could not copy")
                })
            property string trigger: "copied"

            function fire(trigger: string) {
                if (!(trigger in notes))
                    return;
                confirmation.trigger = trigger;
                note.restart();
                // A screen reader hears a note that appears only through the announcer.
                Bridge.announce(notes[trigger]);
            }

            objectName: "CopyConfirmation"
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
                text: confirmation.notes[confirmation.trigger]
                color: Theme.text
                font.pixelSize: Theme.controlTextSize * 0.9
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
}
