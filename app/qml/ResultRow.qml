import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

// A caption and the generated text beside it, or under it when space is short.
GridLayout {
    id: row

    property alias caption: captionLabel.text
    property alias valueName: valueLabel.objectName
    property real captionWidth: captionLabel.implicitWidth
    property bool stacked: false
    readonly property real captionImplicitWidth: captionLabel.implicitWidth

    columns: stacked ? 1 : 2
    columnSpacing: 16
    rowSpacing: 0

    Text {
        id: captionLabel

        Layout.preferredWidth: row.stacked ? implicitWidth : row.captionWidth
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        topPadding: row.stacked ? 0 : 2
        color: Material.accent
        font.pixelSize: Theme.textSize * 0.85
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
        font.bold: true
    }

    Text {
        id: valueLabel

        Layout.fillWidth: true
        color: Theme.text
        font.pixelSize: Theme.textSize * 1.1
        wrapMode: Text.Wrap
        Accessible.name: row.caption + ": " + text
    }
}
