import QtQuick

// The magic item's and the place's panels, over one another; the core shows one at a time.
Item {
    id: headlines

    property real captionSize: Theme.textSize
    property real valueSize: Theme.textSize * 2
    property color captionColor: Theme.text

    function toTop() {
        magicalPanel.toTop();
        placePanel.toTop();
    }

    HeadlinePanel {
        id: magicalPanel

        objectName: "MagicalPanel"
        anchors.fill: parent
        caption: qsTr("Magic item")
        valueName: "magical"
        captionSize: headlines.captionSize
        valueSize: headlines.valueSize
        captionColor: headlines.captionColor
    }

    HeadlinePanel {
        id: placePanel

        objectName: "PlacePanel"
        anchors.fill: parent
        caption: qsTr("Place to visit")
        valueName: "place"
        captionSize: headlines.captionSize
        valueSize: headlines.valueSize
        captionColor: headlines.captionColor
    }
}
