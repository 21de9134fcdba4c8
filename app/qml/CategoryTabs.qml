import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl

// Character, magic item and place: the three categories. The open tab is the
// core's category: a tap or an arrow key asks the core, and the bar follows it.
// Built on the control templates with the Material tab bar's underline and ripple,
// without loading the Material style.
T.TabBar {
    id: bar

    // The core's category as a tab index.
    property int category: 0
    property color accent: Theme.text
    // The width the bar is given. Its own width follows its implicit width until the
    // screen sets it, and that width depends on how compact the tabs are.
    property real room: 0

    readonly property real iconSize: 22
    readonly property real tabPadding: 6
    readonly property real tabWidth: room / count
    readonly property real captionRoom: tabWidth - 2 * tabPadding
    readonly property var captions: [npcTab.text, magicalTab.text, placeTab.text]
    // Measured once per language rather than at every change of width.
    readonly property var captionWidths: captions.map(caption => metrics.advanceWidth(caption))
    readonly property var widestWords: captions.map(caption => Math.max(...caption.split(" ").map(word => metrics.advanceWidth(word))))
    // Once the captions no longer fit beside their icons, they go under them.
    readonly property bool compact: room > 0 && Math.max(...captionWidths) + iconSize + 3 * tabPadding > tabWidth
    // Under their icons the captions wrap between words; a word still too wide
    // makes all three smaller, so that they keep one size. Text does not shrink
    // quite in proportion to its size, hence the spare room.
    readonly property real captionSize: compact ? Math.floor(Math.min(Theme.textSize, ...widestWords.map(word => 0.92 * Theme.textSize * captionRoom / Math.max(1, word)))) : Theme.textSize
    readonly property int captionLines: compact && captions.some((caption, i) => caption.indexOf(" ") > 0 && captionWidths[i] * captionSize / Theme.textSize > captionRoom) ? 2 : 1

    signal npcChosen
    signal magicalChosen
    signal placeChosen

    function choose(index: int) {
        [npcChosen, magicalChosen, placeChosen][(index + count) % count]();
        itemAt(currentIndex).forceActiveFocus(Qt.TabFocusReason);
    }

    component CategoryTab: T.TabButton {
        id: tab

        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
        font.weight: Font.Medium
        font.capitalization: Font.MixedCase
        font.pixelSize: bar.captionSize
        padding: bar.tabPadding
        spacing: bar.tabPadding
        implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
        Accessible.name: text
        Accessible.onPressAction: clicked()
        Keys.onLeftPressed: bar.choose(T.TabBar.index - 1)
        Keys.onRightPressed: bar.choose(T.TabBar.index + 1)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Home)
                bar.choose(0);
            else if (event.key === Qt.Key_End)
                bar.choose(bar.count - 1);
            else
                return;
            event.accepted = true;
        }

        contentItem: Item {
            implicitWidth: bar.compact ? bar.iconSize : picture.width + tab.spacing + caption.implicitWidth
            implicitHeight: bar.compact ? picture.height + 2 + caption.height : Math.max(picture.height, caption.height)

            Image {
                id: picture

                x: bar.compact ? (parent.width - width) / 2 : Math.max(0, (parent.width - parent.implicitWidth) / 2)
                y: bar.compact ? 0 : (parent.height - height) / 2
                width: bar.iconSize
                height: bar.iconSize
                source: tab.icon.source
                sourceSize: Qt.size(bar.iconSize * 3, bar.iconSize * 3)
            }

            Text {
                id: caption

                x: bar.compact ? 0 : picture.x + picture.width + tab.spacing
                y: bar.compact ? picture.height + 2 : (parent.height - height) / 2
                width: bar.compact ? parent.width : implicitWidth
                height: Math.ceil(metrics.height * bar.captionSize / Theme.textSize) * bar.captionLines
                text: tab.text
                font: tab.font
                color: tab.checked ? bar.accent : Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }
        }

        background: Ripple {
            implicitHeight: Theme.touchTarget
            clip: true
            pressed: tab.pressed
            anchor: tab
            active: tab.enabled && (tab.down || tab.visualFocus || tab.hovered)
            color: Theme.ripple
        }
    }

    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    spacing: 1

    currentIndex: category

    contentItem: ListView {
        model: bar.contentModel
        currentIndex: bar.currentIndex
        spacing: bar.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
        highlightMoveDuration: 250
        highlightResizeDuration: 0
        highlightFollowsCurrentItem: true
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: 48
        preferredHighlightEnd: width - 48

        highlight: Item {
            z: 2

            Rectangle {
                y: parent.height - height
                width: parent.width
                height: 2
                color: bar.accent
            }
        }
    }

    background: Item {
    }

    // The tabs' own font at full size.
    FontMetrics {
        id: metrics

        font.family: npcTab.font.family
        font.weight: npcTab.font.weight
        font.pixelSize: Theme.textSize
    }

    CategoryTab {
        id: npcTab

        objectName: "npcTab"
        text: qsTr("Character")
        icon.source: "image://muse/character"
        onClicked: bar.npcChosen()
    }

    CategoryTab {
        id: magicalTab

        objectName: "magicalTab"
        text: qsTr("Magic item")
        icon.source: "image://muse/item"
        onClicked: bar.magicalChosen()
    }

    CategoryTab {
        id: placeTab

        objectName: "placeTab"
        text: qsTr("Place")
        icon.source: "image://muse/place"
        onClicked: bar.placeChosen()
    }
}
