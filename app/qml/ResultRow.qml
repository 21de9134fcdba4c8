import QtQuick

// A caption and the generated text beside it, or under it when space is short.
// The text wraps between words; a word too long for the line shrinks the text.
Item {
    id: row

    required property string caption
    // The name of the label the core writes the result into, such as "goal".
    required property string valueName
    property real captionWidth: captionLabel.implicitWidth
    // How wide the caption may be over its value, where something sits at the line's end.
    property real stackedCaptionWidth: width
    property bool stacked: false
    property real captionSize: Theme.textSize
    property real valueSize: Theme.textSize
    property color captionColor: Theme.text
    readonly property real captionImplicitWidth: captionLabel.implicitWidth
    // Where the caption's line ends, for what sits beside it.
    readonly property real captionBottom: captionLabel.y + captionLabel.height
    readonly property real gap: 16

    implicitHeight: stacked ? captionLabel.height + valueLabel.contentHeight : Math.max(captionLabel.y + captionLabel.height, valueLabel.contentHeight)

    // Under the texts, and a little taller than the row so that a finger finds it.
    RedrawTap {
        field: row.valueName
        caption: row.caption
        text: valueLabel.text
        accent: row.captionColor
        anchors.fill: parent
        anchors.topMargin: -3
        anchors.bottomMargin: -3
    }

    Text {
        id: captionLabel

        text: row.caption
        width: row.stacked ? row.stackedCaptionWidth : row.captionWidth
        // Over its value, a caption too long for its line shrinks, once the row has its width.
        fontSizeMode: row.stacked && width > 0 ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 8
        y: row.stacked ? 0 : Math.max(0, valueLabel.baselineOffset - baselineOffset)
        color: row.captionColor
        font.pixelSize: row.captionSize
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
        font.bold: true
        Accessible.ignored: true
    }

    Text {
        id: valueLabel

        objectName: row.valueName
        x: row.stacked ? 0 : row.captionWidth + row.gap
        y: row.stacked ? captionLabel.height : 0
        width: row.width - x
        height: implicitHeight
        color: Theme.text
        font.pixelSize: row.valueSize
        wrapMode: Text.WordWrap
        // Not before the row has its width: the search would try every size down to the smallest.
        fontSizeMode: width > 0 ? Text.Fit : Text.FixedSize
        minimumPixelSize: 8
        Accessible.ignored: true
    }
}
