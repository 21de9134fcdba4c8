import QtQuick
import Muse

// Makes a result row a button that redraws its field alone. It lies under the row's
// texts, and the core fires "glow" on it once the field is redrawn.
Pressable {
    id: tap

    // The name of the label the row shows, such as "goal".
    required property string field
    // The colour of the flare when the field is redrawn: the card's captions'.
    property color accent: Theme.text
    property real flare: 0
    readonly property var actions: ({
            "NPCname": qsTr("Redraw the name"),
            "alignment": qsTr("Redraw the alignment"),
            "goal": qsTr("Redraw the goal"),
            "how": qsTr("Redraw the means"),
            "particularity": qsTr("Redraw the particularity"),
            "magical": qsTr("Redraw the magic item"),
            "place": qsTr("Redraw the place")
        })
    readonly property bool playing: glow.running

    function fire(trigger: string) {
        if (trigger === "glow")
            glow.restart();
    }

    objectName: field + "Row"
    z: -1
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: actions[field] ?? ""
    Accessible.onPressAction: tap.clicked()
    onClicked: Bridge.redraw(field)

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
