import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// One captioned headline result, for the magic item and the place. Scrolls when
// large text does not fit.
Flickable {
    id: panel

    property alias caption: captionLabel.text
    property alias valueName: valueLabel.objectName

    visible: false
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight
    topMargin: Math.max(0, (height - contentHeight) / 2)
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.Pane
    Accessible.name: caption

    Column {
        id: column

        width: panel.width
        spacing: 10

        Text {
            id: captionLabel

            width: column.width
            horizontalAlignment: Text.AlignHCenter
            color: Material.accent
            font.pixelSize: Theme.textSize * 0.85
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
            font.bold: true
        }

        Text {
            id: valueLabel

            width: column.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.family: Theme.displayFont
            font.pixelSize: Theme.textSize * 2.1
            font.italic: true
            wrapMode: Text.Wrap
            Accessible.name: panel.caption + ": " + text
        }
    }

    ScrollIndicator.vertical: ScrollIndicator {
    }
}
