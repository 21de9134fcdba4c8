import QtQuick
import Muse

// One line for a moment about the kept results or a link, as the trigger the core fires
// says: kept, the list was full, storage refused, the stored list or a link could not be
// read (the list either set aside or, when even that failed, left where it was).
Rectangle {
    id: notice

    readonly property var lines: ({
            "kept": qsTr("Result kept"),
            "oldestDropped": qsTr("Kept; the oldest was dropped"),
            "storageRefused": qsTr("Storage refused: nothing changed"),
            "keptUnreadable": qsTr("Kept results unreadable: file set aside"),
            "keptStuck": qsTr("Kept results unreadable: none can be kept"),
            "linkUnreadable": qsTr("This link could not be read")
        })
    property string trigger: "kept"
    // How wide the line may be at the most.
    property real room: 300

    function fire(trigger: string) {
        if (!(trigger in lines))
            return;
        notice.trigger = trigger;
        note.restart();
        // A screen reader hears a note that appears only through the announcer.
        Bridge.announce(lines[trigger]);
    }

    objectName: "Notice"
    width: Math.min(line.implicitWidth + 24, room)
    height: line.implicitHeight + 12
    radius: height / 2
    color: Theme.bannerBackground
    border.color: Qt.rgba(1, 1, 1, 0.5)
    opacity: 0
    visible: note.running
    Accessible.role: Accessible.AlertMessage
    Accessible.name: line.text

    Text {
        id: line

        anchors.centerIn: parent
        width: notice.width - 24
        horizontalAlignment: Text.AlignHCenter
        text: notice.lines[notice.trigger]
        color: Theme.text
        font.pixelSize: Theme.controlTextSize * 0.9
        font.bold: true
        // One line: a text wider than the room there is shrinks.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
    }

    SequentialAnimation {
        id: note

        NumberAnimation {
            target: notice
            property: "opacity"
            to: 1
            duration: 120
        }

        PauseAnimation {
            duration: 3500
        }

        NumberAnimation {
            target: notice
            property: "opacity"
            to: 0
            duration: 400
        }
    }
}
