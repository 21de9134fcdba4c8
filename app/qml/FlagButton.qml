import QtQuick
import Muse

// Shows the flag of the current language; the core picks which flag is visible
// and fires "rotation" on the Rotator when the language changes, which spins it
// unless the system asks for less motion.
Pressable {
    id: button

    objectName: "flagButton"
    implicitWidth: Math.max(Theme.touchTarget, 64 * Theme.zoom)
    implicitHeight: Theme.touchTarget
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Language: English. Switch to French")

    Item {
        id: rotator

        readonly property bool rotating: spin.running

        function fire(trigger: string) {
            if (trigger === "rotation" && !Motion.reduced)
                spin.restart();
        }

        objectName: "Rotator"
        anchors.fill: parent

        transform: Rotation {
            id: turn

            origin.x: rotator.width / 2
            origin.y: rotator.height / 2
            axis {
                x: 0
                y: 1
                z: 0
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 44 * Theme.zoom
            height: 30 * Theme.zoom
            radius: 4 * Theme.zoom
            color: "transparent"
            border.color: Qt.rgba(1, 1, 1, button.pressed ? 0.9 : 0.55)
            border.width: 2
        }

        Image {
            objectName: "english_flag"
            anchors.centerIn: parent
            width: 40 * Theme.zoom
            height: 26 * Theme.zoom
            visible: false
            source: "image://muse/english_flag"
            sourceSize: Qt.size(80 * Theme.zoom, 52 * Theme.zoom)
        }

        Image {
            objectName: "french_flag"
            anchors.centerIn: parent
            width: 40 * Theme.zoom
            height: 26 * Theme.zoom
            visible: false
            source: "image://muse/french_flag"
            sourceSize: Qt.size(80 * Theme.zoom, 52 * Theme.zoom)
        }

        NumberAnimation {
            id: spin

            target: turn
            property: "angle"
            from: 0
            to: 360
            duration: 650
            easing.type: Easing.OutBack
        }
    }
}
