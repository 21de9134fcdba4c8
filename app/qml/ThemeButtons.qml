import QtQuick
import Muse

// Three colour swatches, one per theme. The one whose colour the screen shows is
// marked chosen; until a theme is applied, none is.
Row {
    id: buttons

    // The main colour the themed pictures show now.
    required property color shown

    signal redChosen
    signal blueChosen
    signal greenChosen

    // A radio button for screen readers, checked while its theme is on screen.
    component Swatch: Pressable {
        id: swatch

        property string text
        property color swatchColor
        readonly property bool chosen: Qt.colorEqual(swatchColor, buttons.shown)
        readonly property bool checked: chosen

        implicitWidth: Theme.touchTarget
        implicitHeight: Theme.touchTarget
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked

        Rectangle {
            anchors.centerIn: parent
            width: (swatch.pressed ? 26 : 30) * Theme.zoom
            height: width
            radius: width / 2
            color: swatch.swatchColor
            border.color: Qt.rgba(1, 1, 1, swatch.hovered || swatch.chosen ? 1 : 0.7)
            border.width: swatch.chosen ? 3 : 2

            // The radio button's mark, dark-rimmed so that it shows on every swatch.
            Rectangle {
                anchors.centerIn: parent
                visible: swatch.chosen
                width: 12 * Theme.zoom
                height: width
                radius: width / 2
                color: "#ffffff"
                border.width: 2
                border.color: Theme.focusOuter
            }
        }
    }

    spacing: 0

    Swatch {
        objectName: "redTheme"
        text: qsTr("Red theme")
        swatchColor: Theme.mainColors[0]
        onClicked: buttons.redChosen()
    }

    Swatch {
        objectName: "blueTheme"
        text: qsTr("Blue theme")
        swatchColor: Theme.mainColors[1]
        onClicked: buttons.blueChosen()
    }

    Swatch {
        objectName: "greenTheme"
        text: qsTr("Green theme")
        swatchColor: Theme.mainColors[2]
        onClicked: buttons.greenChosen()
    }
}
