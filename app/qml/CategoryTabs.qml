import QtQuick
import QtQuick.Controls

// Character, magic item and place: the three categories.
TabBar {
    id: bar

    property bool compact: false

    signal npcChosen
    signal magicalChosen
    signal placeChosen

    component CategoryTab: TabButton {
        icon.width: 22
        icon.height: 22
        display: bar.compact ? AbstractButton.TextUnderIcon : AbstractButton.TextBesideIcon
        font.capitalization: Font.MixedCase
        font.pixelSize: Theme.textSize
        implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
        Accessible.name: text
    }

    background: Item {
    }

    CategoryTab {
        objectName: "npcTab"
        text: qsTr("Character")
        icon.source: "image://muse/character"
        onClicked: bar.npcChosen()
    }

    CategoryTab {
        objectName: "magicalTab"
        text: qsTr("Magic item")
        icon.source: "image://muse/item"
        onClicked: bar.magicalChosen()
    }

    CategoryTab {
        objectName: "placeTab"
        text: qsTr("Place")
        icon.source: "image://muse/place"
        onClicked: bar.placeChosen()
    }
}
