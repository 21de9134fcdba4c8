import QtQuick
import Muse

// The framed area that shows the current category's result; the generator lives on it.
Item {
    id: card

    readonly property color frameTint: frame.tint
    readonly property color captionColor: Theme.captionColor(frame.tint)
    // Results are read from arm's length: 18 px at the least, more with larger
    // system text, and on a larger card as large as its height allows for the
    // longest texts; the captions grow with them, never past the controls' text.
    readonly property real baseValueSize: Math.max(18, Theme.textSize * 1.1)
    readonly property real valueSize: Math.max(baseValueSize, Math.min(height / 21, width / 14, baseValueSize * 2.5))
    readonly property real captionSize: Math.min(Theme.controlTextSize, Math.max(12, Theme.textSize * 0.8) * valueSize / baseValueSize)
    // A headline is one short text: on a large card it takes more of the room.
    readonly property real headlineSize: Math.max(valueSize * 1.75, Math.min(height / 9, width / 16, valueSize * 2.25))

    // The height kept free at the bottom for the card's controls, where they lie on it.
    property real controlsRoom: 0
    // Whether the kept results are shown in place of the card's result.
    property bool keptShown: false

    objectName: "Generator"

    onKeptShownChanged: kept.active = true

    // Under the frame's dark inside, so that it lights the card without washing
    // out the text on it.
    Glow {
        objectName: "resultGlow"
        anchors.centerIn: parent
        width: parent.width * 0.85
        height: parent.height * 0.95
        onFlared: {
            npcPanel.toTop();
            if (headlines.item)
                headlines.item.toTop();
        }
    }

    TintedImage {
        id: frame

        objectName: "resultFrame"
        anchors.fill: parent
        tags: ["themed"]
        source: "images/frame.argb"
        border: 28
        tint: Theme.startMain
    }

    CardSwipe {
        onBack: Bridge.back()
        onForward: Bridge.forward()
    }

    // Made when first shown, and kept from then on: the first frame never shows it, and by its
    // address rather than its type the start does not even read its document.
    Loader {
        id: kept

        anchors.fill: content
        active: false
        visible: card.keptShown
        source: "KeptList.qml"
        onLoaded: {
            item.captionSize = Qt.binding(() => card.captionSize);
            item.valueSize = Qt.binding(() => card.baseValueSize);
            item.captionColor = Qt.binding(() => card.captionColor);
        }
    }

    Item {
        id: content

        anchors.fill: parent
        anchors.margins: 18
        anchors.bottomMargin: 18 + card.controlsRoom
        visible: !card.keptShown

        NpcPanel {
            id: npcPanel

            anchors.fill: parent
            nameSize: card.valueSize * 1.75
            captionSize: card.captionSize
            valueSize: card.valueSize
            captionColor: card.captionColor
        }

        // The first frame shows the character: the other two are made after it, or as soon as
        // one is shown, and by their address rather than their type the start does not even read
        // their documents.
        Loader {
            id: headlines

            readonly property var holds: ["MagicalPanel", "magical", "magicalRow", "PlacePanel", "place", "placeRow"]

            anchors.fill: parent
            active: false
            source: "Headlines.qml"
            onLoaded: {
                item.captionSize = Qt.binding(() => card.captionSize);
                item.valueSize = Qt.binding(() => card.headlineSize);
                item.captionColor = Qt.binding(() => card.captionColor);
            }
        }
    }
}
