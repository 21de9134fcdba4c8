import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The big control that renews the current category.
Button {
    id: button

    property color fill: Material.accent

    objectName: "generateButton"
    text: qsTr("Generate")
    icon.source: "image://muse/dice"
    icon.width: 40
    icon.height: 40
    icon.color: Theme.text
    display: AbstractButton.TextUnderIcon
    font.pixelSize: Theme.textSize * 1.15
    font.bold: true
    font.capitalization: Font.MixedCase
    implicitWidth: Math.max(Theme.touchTarget * 3, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget * 1.5, implicitContentHeight + topPadding + bottomPadding)
    padding: 16
    Accessible.name: text
    Accessible.description: qsTr("Draws a new result for the open tab")

    background: Item {
        Glow {
            objectName: "generateGlow"
            anchors.centerIn: parent
            width: parent.width + 36
            height: parent.height + 36
        }

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: button.down ? Qt.darker(button.fill, 1.25) : button.fill
            border.color: Qt.lighter(button.fill, 1.5)
            border.width: button.visualFocus ? 3 : 1
            scale: button.down ? 0.97 : 1

            Behavior on scale  {
                NumberAnimation {
                    duration: 80
                }
            }
        }
    }
}
