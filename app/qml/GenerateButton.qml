import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl

// The big control that renews the current category, on the control templates with
// the Material button's insets and icon beside or above its caption.
T.Button {
    id: button

    // The theme's main colour; the face is a darker shade of it, so that the
    // caption keeps its contrast in every theme.
    property color fill: Theme.startMain
    // Icon beside the caption, for a wide and low control.
    property bool wide: false

    objectName: "generateButton"
    text: qsTr("Generate")
    icon.source: "image://muse/dice"
    icon.width: wide ? 32 : 40
    icon.height: wide ? 32 : 40
    icon.color: Theme.text
    display: wide ? T.AbstractButton.TextBesideIcon : T.AbstractButton.TextUnderIcon
    font.pixelSize: Theme.textSize * 1.15
    font.bold: true
    font.capitalization: Font.MixedCase
    implicitWidth: Math.max(Theme.touchTarget * 3, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    topInset: 6
    bottomInset: 6
    padding: wide ? 12 : 16
    horizontalPadding: padding - 4
    spacing: 10
    Accessible.name: text
    Accessible.description: qsTr("Draws a new result for the open tab")
    Accessible.onPressAction: clicked()

    contentItem: IconLabel {
        spacing: button.spacing
        mirrored: button.mirrored
        display: button.display
        icon: button.icon
        text: button.text
        font: button.font
        color: Theme.text
    }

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
            color: Qt.darker(button.fill, button.down ? 1.8 : 1.4)
            border.color: Qt.lighter(button.fill, 1.5)
            border.width: 1
            scale: button.down ? 0.97 : 1

            Behavior on scale  {
                NumberAnimation {
                    duration: 80
                }
            }
        }
    }
}
