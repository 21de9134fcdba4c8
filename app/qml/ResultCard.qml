import QtQuick
import Muse

// The framed area that shows the current category's result; the generator lives on it.
Item {
    id: card

    readonly property color frameTint: frame.tint

    objectName: "Generator"

    TintedImage {
        id: frame

        objectName: "resultFrame"
        anchors.fill: parent
        tags: ["themed"]
        source: "images/frame.argb"
        border: 28
        tint: Theme.startMain
    }

    Glow {
        objectName: "resultGlow"
        anchors.centerIn: parent
        width: parent.width * 0.85
        height: parent.height * 0.95
    }

    Item {
        anchors.fill: parent
        anchors.margins: 26

        NpcPanel {
            anchors.fill: parent
        }

        HeadlinePanel {
            objectName: "MagicalPanel"
            anchors.fill: parent
            caption: qsTr("Magic item")
            valueName: "magical"
        }

        HeadlinePanel {
            objectName: "PlacePanel"
            anchors.fill: parent
            caption: qsTr("Place to visit")
            valueName: "place"
        }
    }
}
