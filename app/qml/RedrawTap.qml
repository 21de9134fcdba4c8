import QtQuick
import Muse

// Makes a result row a button that redraws its field alone, named as the row reads, such as
// "Goal: To find love": the row's texts lie over it, and a screen reader reads them through it
// alone. The core fires "glow" on it once the field is redrawn.
Pressable {
    id: tap

    // The name of the label the row shows, such as "goal".
    required property string field
    required property string caption
    // The field's text as the row shows it. Not "value": Qt Quick would tell screen readers of
    // a value that changes.
    required property string text
    // The colour of the flare when the field is redrawn: the card's captions'.
    property color accent: Theme.text
    property real flare: 0
    readonly property bool playing: glow.running

    function fire(trigger: string) {
        if (trigger === "glow")
            glow.restart();
    }

    objectName: field + "Row"
    z: -1
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: caption + Bridge.captionSeparator + text
    Accessible.description: qsTr("Redraw")
    // The focus stays on the row: its new text is spoken through the announcer.
    onClicked: {
        Bridge.redraw(field);
        Bridge.announce(Accessible.name);
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, tap.pressed ? 0.16 : tap.hovered ? 0.07 : 0)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: tap.accent
            opacity: tap.flare
        }
    }

    SequentialAnimation {
        id: glow

        NumberAnimation {
            target: tap
            property: "flare"
            to: 0.35
            duration: 120
            easing.type: Easing.OutQuad
        }

        NumberAnimation {
            target: tap
            property: "flare"
            to: 0
            duration: 700
            easing.type: Easing.InOutQuad
        }
    }
}
