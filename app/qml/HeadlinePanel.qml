import QtQuick

// One captioned headline result, for the magic item and the place. Scrolls, with
// a visible mark, only when large text does not fit.
Flickable {
    id: panel

    required property string caption
    // The name of the label the core writes the result into, such as "magical".
    required property string valueName
    property real captionSize: Theme.textSize
    property real valueSize: Theme.textSize * 2
    property color captionColor: Theme.text

    function toTop() {
        panel.contentY = -panel.topMargin;
    }

    visible: false
    onVisibleChanged: if (visible)
        result.active = true
    clip: true
    contentWidth: width
    contentHeight: column.height
    topMargin: Math.max(0, (height - contentHeight) / 2)
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.Pane
    Accessible.name: caption

    Column {
        id: column

        width: panel.width
        spacing: panel.valueSize * 0.4

        Text {
            id: captionLabel

            text: panel.caption
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            color: panel.captionColor
            font.pixelSize: panel.captionSize
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
            font.bold: true
            Accessible.ignored: true
        }

        Item {
            id: value

            width: column.width
            height: result.height

            // The core's label: it holds the result, and the text that shows it is made when
            // the panel is first shown, so that a hidden panel lays out no text and loads no font.
            Loader {
                id: result

                objectName: panel.valueName
                property string text

                width: parent.width
                active: false

                sourceComponent: Text {
                    width: result.width
                    height: implicitHeight
                    text: result.text
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                    font.family: Theme.displayFont
                    font.pixelSize: panel.valueSize
                    font.italic: true
                    wrapMode: Text.WordWrap
                    // A word too long for the line shrinks the text, once the panel has its width.
                    fontSizeMode: width > 0 ? Text.Fit : Text.FixedSize
                    minimumPixelSize: 8
                    Accessible.ignored: true
                }
            }

            // Caption and value, under the value's text.
            RedrawTap {
                field: panel.valueName
                caption: panel.caption
                text: result.text
                accent: panel.captionColor
                y: -value.y
                width: column.width
                height: column.height
            }
        }
    }

    ScrollFade {
        panel: panel
    }
}
