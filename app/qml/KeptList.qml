import QtQuick
import Muse

// The kept results, newest first, each in the current language with its controls: open it on
// its card, copy it, share its link, remove it. Shown in place of the card's result.
Item {
    id: list

    property real captionSize: Theme.textSize
    property real valueSize: Theme.textSize
    property color captionColor: Theme.text

    // An entry was opened on its card: the list has done its work.
    Accessible.role: Accessible.Pane
    Accessible.name: title.text

    Text {
        id: title

        width: list.width
        text: qsTr("Kept results")
        color: list.captionColor
        font.pixelSize: list.captionSize
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
        font.bold: true
        Accessible.ignored: true
    }

    Text {
        objectName: "keptEmpty"
        anchors.top: title.bottom
        anchors.topMargin: list.valueSize
        width: list.width
        visible: entries.count === 0
        text: qsTr("Nothing kept yet. Keep puts the card's result here.")
        color: Theme.text
        font.pixelSize: list.valueSize
        wrapMode: Text.WordWrap
    }

    ListView {
        id: entries

        objectName: "keptEntries"
        anchors.top: title.bottom
        anchors.topMargin: 6
        width: list.width - 10
        height: list.height - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: 10
        model: Bridge.kept

        // One kept result: its first line, the card's name or headline, then the rest on a line
        // of its own; its controls beside it where the list is wide, else under it.
        delegate: Item {
            id: entry

            required property int index
            required property string modelData
            readonly property var lines: modelData.split("\n")
            readonly property bool beside: entries.width - controls.width >= list.valueSize * 16

            width: entries.width
            height: beside ? Math.max(texts.height, controls.height) : texts.height + controls.height
            Accessible.role: Accessible.ListItem
            Accessible.name: lines.join(", ")

            Column {
                id: texts

                width: entry.beside ? entry.width - controls.width - 8 : entry.width
                anchors.verticalCenter: entry.beside ? entry.verticalCenter : undefined

                Text {
                    width: texts.width
                    text: entry.lines[0]
                    color: Theme.text
                    font.pixelSize: list.valueSize
                    font.bold: true
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }

                Text {
                    width: texts.width
                    visible: entry.lines.length > 1
                    text: entry.lines.slice(1).join(" · ")
                    color: Theme.text
                    opacity: 0.85
                    font.pixelSize: list.captionSize
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
            }

            Row {
                id: controls

                x: entry.width - width
                y: entry.beside ? (entry.height - height) / 2 : texts.height

                IconButton {
                    objectName: "openKept" + entry.index
                    iconName: "open"
                    text: qsTr("Open")
                    onClicked: Bridge.openKept(entry.index)
                }

                IconButton {
                    objectName: "copyKept" + entry.index
                    iconName: "copy"
                    text: qsTr("Copy")
                    onClicked: Bridge.copyKept(entry.index)
                }

                IconButton {
                    objectName: "shareKept" + entry.index
                    iconName: "share"
                    text: qsTr("Share")
                    visible: Bridge.canShare
                    onClicked: Bridge.shareKept(entry.index)
                }

                IconButton {
                    objectName: "removeKept" + entry.index
                    iconName: "remove"
                    text: qsTr("Remove")
                    onClicked: Bridge.removeKept(entry.index)
                }
            }
        }
    }

    ScrollFade {
        panel: entries
    }
}
