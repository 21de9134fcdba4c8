import QtQuick
import QtQuick.Controls

// Three colour swatches, one per theme.
Row {
    id: buttons

    signal redChosen
    signal blueChosen
    signal greenChosen

    component Swatch: AbstractButton {
        id: swatch

        property color swatchColor

        implicitWidth: Theme.touchTarget
        implicitHeight: Theme.touchTarget
        Accessible.role: Accessible.Button
        Accessible.name: text

        contentItem: Item {
            Rectangle {
                anchors.centerIn: parent
                width: swatch.down ? 24 : 28
                height: width
                radius: width / 2
                color: swatch.swatchColor
                border.color: Qt.rgba(1, 1, 1, swatch.hovered || swatch.visualFocus ? 1 : 0.7)
                border.width: swatch.visualFocus ? 3 : 2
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
