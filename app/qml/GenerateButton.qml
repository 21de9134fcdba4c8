import QtQuick
import Muse

// The big control that renews the current category: its icon beside or above its
// caption, centred between the paddings, on a face inset 6 px at the top and bottom.
Pressable {
    id: button

    // The theme's main colour; the face is a darker shade of it, so that the
    // caption keeps its contrast in every theme.
    property color fill: Theme.startMain
    // Icon beside the caption, for a wide and low control.
    property bool wide: false
    readonly property string captionSource: QT_TR_NOOP("Generate")
    readonly property string text: qsTr(captionSource)
    // The caption's width in the widest language the app has: the control is as wide in
    // every language, so that switching language moves nothing. Reading the metrics' font makes
    // the measure follow a new size.
    readonly property real widestCaption: captionMetrics.font.pixelSize > 0 ? Math.max(...Translations.everyLanguage("GenerateButton", captionSource).map(caption => captionMetrics.advanceWidth(caption))) : 0
    readonly property real iconSize: (wide ? 32 : 40) * Theme.zoom
    readonly property real verticalPadding: (wide ? 12 : 16) * Theme.zoom
    readonly property real horizontalPadding: verticalPadding - 4 * Theme.zoom
    readonly property real spacing: 10 * Theme.zoom
    readonly property real availableWidth: width - 2 * horizontalPadding
    readonly property real availableHeight: height - 2 * verticalPadding
    // The icon and the caption as one block, centred in the room between the paddings.
    readonly property real iconWidth: Math.min(iconSize, availableWidth)
    readonly property real iconHeight: Math.min(iconSize, availableHeight)
    readonly property real captionWidth: Math.min(caption.implicitWidth, wide ? availableWidth - iconWidth - spacing : availableWidth)
    readonly property real captionHeight: Math.min(caption.implicitHeight, wide ? availableHeight : availableHeight - iconHeight - spacing)
    readonly property real blockWidth: wide ? iconWidth + spacing + captionWidth : Math.max(iconWidth, captionWidth)
    readonly property real blockHeight: wide ? Math.max(iconHeight, captionHeight) : iconHeight + spacing + captionHeight
    readonly property real blockX: horizontalPadding + availableWidth / 2 - blockWidth / 2
    readonly property real blockY: verticalPadding + availableHeight / 2 - blockHeight / 2

    objectName: "generateButton"
    implicitWidth: Math.max(Theme.touchTarget * 3, (wide ? iconSize + spacing + widestCaption : Math.max(iconSize, widestCaption)) + 2 * horizontalPadding)
    implicitHeight: Math.max(Theme.touchTarget, (wide ? Math.max(iconSize, caption.implicitHeight) : iconSize + spacing + caption.implicitHeight) + 2 * verticalPadding)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: qsTr("Draws a new result for the open tab")

    Item {
        y: 6
        width: parent.width
        height: parent.height - 12

        Glow {
            objectName: "generateGlow"
            anchors.centerIn: parent
            width: parent.width + 36
            height: parent.height + 36
        }

        Rectangle {
            anchors.fill: parent
            radius: 18 * Theme.zoom
            color: Qt.darker(button.fill, button.pressed ? 1.8 : 1.4)
            border.color: Qt.lighter(button.fill, 1.5)
            border.width: 1
            scale: button.pressed ? 0.97 : 1

            Behavior on scale  {
                NumberAnimation {
                    duration: 80
                }
            }
        }
    }

    // The icon in the caption's colour.
    Image {
        x: button.wide ? button.blockX : button.blockX + button.blockWidth / 2 - width / 2
        y: button.wide ? button.blockY + button.blockHeight / 2 - height / 2 : button.blockY
        width: button.iconWidth
        height: button.iconHeight
        source: "image://muse/dice?fill=" + Theme.text.toString().slice(1)
        sourceSize: Qt.size(button.iconSize, button.iconSize)
        fillMode: Image.PreserveAspectFit
    }

    FontMetrics {
        id: captionMetrics

        font: caption.font
    }

    Text {
        id: caption

        x: button.wide ? button.blockX + button.blockWidth - width : button.blockX + button.blockWidth / 2 - width / 2
        y: button.wide ? button.blockY + button.blockHeight / 2 - height / 2 : button.blockY + button.blockHeight - height
        width: button.captionWidth
        height: button.captionHeight
        text: button.text
        color: Theme.text
        font.pixelSize: Theme.controlTextSize * 1.15
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
