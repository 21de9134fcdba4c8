import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// One headline result. Scrolls when large text does not fit.
Flickable {
    id: panel

    objectName: "MagicalPanel"
    visible: false
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight
    topMargin: Math.max(0, (height - contentHeight) / 2)
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.Pane
    Accessible.name: caption.text

    Column {
        id: column

        width: panel.width
        spacing: 10

        Text {
            id: caption

            width: column.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Magic item")
            color: Material.accent
            font.pixelSize: Theme.textSize * 0.85
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
            font.bold: true
        }

        Text {
            objectName: "magical"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.family: Theme.displayFont
            font.pixelSize: Theme.textSize * 2.1
            font.italic: true
            wrapMode: Text.Wrap
            Accessible.name: caption.text + ": " + text
        }
    }

    ScrollIndicator.vertical: ScrollIndicator {
    }
}
