import QtQuick
import Muse

// Character, magic item and place: the three categories. The open tab is the
// core's category: a tap or an arrow key asks the core, and the bar follows it.
// Each tab has the touch feedback of a tab bar: a faint fill while pressed, hovered
// or focused from the keyboard, and a wave from the finger; an underline slides to
// the open tab.
Item {
    id: bar

    // The core's category as a tab index.
    property int category: 0
    property color accent: Theme.text
    // The width the bar is given. Its own width follows its implicit width until the
    // screen sets it, and that width depends on how compact the tabs are.
    property real room: 0
    // The most height the bar may take, so that a short window keeps room for the card.
    property real heightRoom: Infinity

    readonly property int count: 3
    readonly property int currentIndex: category
    readonly property var tabs: [npcTab, magicalTab, placeTab]
    // The open tab; none until the core has said which.
    readonly property Item current: tabs[currentIndex] ?? null
    readonly property real spacing: 1
    readonly property real iconSize: 22 * Theme.zoom
    readonly property real tabPadding: 6 * Theme.zoom
    readonly property real tabWidth: room / count
    // The captions as written; each tab shows its own in the language of the moment. The bar
    // is laid out for each tab's caption in every language the app has, so that switching
    // language moves nothing.
    readonly property var captionSources: [QT_TR_NOOP("Character"), QT_TR_NOOP("Magic item"), QT_TR_NOOP("Place")]
    readonly property var captionsByTab: captionSources.map(source => Translations.everyLanguage("CategoryTabs", source))
    // Whether the bar and its metrics have their fonts and room: the measures and the tabs' widths
    // wait for it rather than load and measure each provisional font, and share out each
    // provisional room, on the way.
    property bool complete: false
    // Measured once per text size rather than at every change of width: reading the metrics'
    // font makes each measure follow a new size.
    readonly property real widestCaption: complete ? Math.max(...[].concat(...captionsByTab).map(caption => metrics.advanceWidth(caption))) : 0
    readonly property var widestWords: complete ? captionsByTab.map(captions => Math.max(iconSize, ...[].concat(...captions.map(caption => caption.split(" "))).map(word => metrics.advanceWidth(word)))) : captionsByTab.map(() => iconSize)
    // Once the captions no longer fit beside their icons, they go under them and wrap
    // between words, at the system's text size. The tabs share the bar evenly where each
    // holds its widest word so; else each gets that word's width and an even share of what
    // is left. Only where the words do not fit side by side at all do the captions get
    // smaller, all by as much, so that no word breaks; text does not shrink quite in
    // proportion to its size, hence the spare room. A window too short for their lines
    // under the icons makes them smaller as well.
    readonly property bool compact: complete && room > 0 && widestCaption + iconSize + 3 * tabPadding > tabWidth
    readonly property real captionsRoom: room - (count - 1) * spacing - 2 * count * tabPadding
    readonly property real wordsWidth: widestWords.reduce((sum, width) => sum + width, 0)
    readonly property real captionScale: compact ? Math.min(1, captionsRoom / Math.max(1, wordsWidth)) : 1
    readonly property real wrapSize: captionScale < 1 ? Math.floor(0.95 * Theme.controlTextSize * captionScale) : Theme.controlTextSize
    readonly property real linesRoom: heightRoom - iconSize - 2 - 2 * tabPadding
    readonly property real captionSize: !complete ? Theme.controlTextSize : Math.max(8, Math.min(wrapSize, Math.floor(Theme.controlTextSize * linesRoom / (captionLines * Math.ceil(metrics.height)))))
    readonly property bool even: !compact || Math.max(...widestWords) * count <= captionsRoom
    readonly property var captionRooms: widestWords.map(word => even ? captionsRoom / count : word * captionScale + Math.max(0, captionsRoom - wordsWidth * captionScale) / count)
    readonly property var tabWidths: complete ? captionRooms.map(width => width + 2 * tabPadding) : [0, 0, 0]
    readonly property int captionLines: compact ? Math.max(...captionsByTab.map((captions, tab) => Math.max(...captions.map(caption => linesOf(caption, captionRooms[tab]))))) : 1

    signal npcChosen
    signal magicalChosen
    signal placeChosen

    // The lines `caption` takes under its icon in `width`, wrapping between words at the
    // size the widths were shared for; shown smaller, it takes no more.
    function linesOf(caption: string, width: real): int {
        let lines = 0;
        let line = "";
        for (const word of caption.split(" ")) {
            const joined = line + " " + word;
            if (line !== "" && wrapMetrics.advanceWidth(joined) <= width) {
                line = joined;
            } else {
                ++lines;
                line = word;
            }
        }
        return Math.max(1, lines);
    }

    function choose(index: int) {
        [npcChosen, magicalChosen, placeChosen][(index + count) % count]();
        current?.forceActiveFocus(Qt.TabFocusReason);
    }

    // The feedback under a tab: the fill fades in and out, and a press held a moment
    // sends a wave from the finger that spreads over the tab and fades once let go.
    component Ripple: Item {
        id: ripple

        property bool pressed
        property bool active
        property point anchorPoint
        property color color
        readonly property real diagonal: Math.sqrt(width * width + height * height)

        function enterWave() {
            wave.createObject(ripple, {
                    "ripple": ripple,
                    "origin": anchorPoint
                });
        }

        clip: true
        opacity: 0
        onActiveChanged: {
            fade.stop();
            fade.to = active ? 1 : 0;
            fade.duration = active ? 120 : 333;
            fade.start();
        }
        onPressedChanged: {
            if (pressed) {
                enterDelay.restart();
                return;
            }
            enterDelay.stop();
            for (let i = 0; i < children.length; ++i) {
                if (children[i].exit)
                    children[i].exit();
            }
        }

        NumberAnimation {
            id: fade

            target: ripple
            property: "opacity"
        }

        Timer {
            id: enterDelay

            interval: 80
            onTriggered: ripple.enterWave()
        }

        Rectangle {
            x: (ripple.width - width) / 2
            y: (ripple.height - height) / 2
            width: ripple.diagonal
            height: width
            radius: width / 2
            color: ripple.color
        }
    }

    component CategoryTab: Pressable {
        id: tab

        required property int index
        readonly property string text: qsTr(bar.captionSources[index])
        required property string iconSource
        readonly property bool checked: bar.currentIndex === index

        x: bar.tabWidths.slice(0, index).reduce((sum, width) => sum + width, 0) + index * bar.spacing
        width: bar.tabWidths[index]
        height: bar.height
        implicitHeight: Math.max(Theme.touchTarget, content.implicitHeight + 2 * bar.tabPadding)
        Accessible.role: Accessible.PageTab
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
        Keys.onLeftPressed: bar.choose(index - 1)
        Keys.onRightPressed: bar.choose(index + 1)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Home)
                bar.choose(0);
            else if (event.key === Qt.Key_End)
                bar.choose(bar.count - 1);
            else
                return;
            event.accepted = true;
        }

        Ripple {
            width: tab.width
            height: tab.height
            pressed: tab.pressed
            anchorPoint: tab.pressPoint
            active: tab.enabled && (tab.pressed || tab.visualFocus || tab.hovered)
            color: Theme.ripple
        }

        Item {
            id: content

            x: bar.tabPadding
            y: bar.tabPadding
            width: tab.width - 2 * bar.tabPadding
            height: tab.height - 2 * bar.tabPadding
            implicitHeight: bar.compact ? picture.height + 2 + caption.height : Math.max(picture.height, caption.height)

            Image {
                id: picture

                x: bar.compact ? (parent.width - width) / 2 : Math.max(0, (parent.width - picture.width - bar.tabPadding - caption.implicitWidth) / 2)
                y: bar.compact ? 0 : (parent.height - height) / 2
                width: bar.iconSize
                height: bar.iconSize
                source: tab.iconSource
                sourceSize: Qt.size(bar.iconSize * 3, bar.iconSize * 3)
            }

            Text {
                id: caption

                x: bar.compact ? 0 : picture.x + picture.width + bar.tabPadding
                y: bar.compact ? picture.height + 2 : (parent.height - height) / 2
                width: bar.compact ? parent.width : implicitWidth
                height: Math.ceil(captionMetrics.height) * bar.captionLines
                text: tab.text
                font.weight: Font.Medium
                font.pixelSize: bar.captionSize
                color: tab.checked ? bar.accent : Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }
        }
    }

    Component.onCompleted: complete = true
    implicitHeight: Math.max(npcTab.implicitHeight, magicalTab.implicitHeight, placeTab.implicitHeight)
    Accessible.role: Accessible.PageTabList

    // A wave of the ripple: it grows from the finger to cover the tab, its centre
    // drifting to the tab's, and fades once the finger lifts.
    Component {
        id: wave

        Rectangle {
            id: circle

            required property Item ripple
            required property point origin
            property real size: 0
            readonly property real spread: ripple.diagonal > 0 ? size / ripple.diagonal : 1

            function exit() {
                grow.stop();
                leave.start();
            }

            x: (ripple.width - size) / 2 + (1 - spread) * (origin.x - ripple.width / 2)
            y: (ripple.height - size) / 2 + (1 - spread) * (origin.y - ripple.height / 2)
            width: size
            height: size
            radius: size / 2
            color: ripple.color

            NumberAnimation on size  {
                id: grow

                to: circle.ripple.diagonal
                duration: 1000 * Math.sqrt(circle.ripple.diagonal / 2 / 1024)
            }

            ParallelAnimation {
                id: leave

                onFinished: circle.destroy()

                NumberAnimation {
                    target: circle
                    property: "size"
                    to: circle.ripple.diagonal
                    duration: 333
                }

                NumberAnimation {
                    target: circle
                    property: "opacity"
                    to: 0
                    duration: 333
                }
            }
        }
    }

    // The tabs' own font at the controls' text size, as the captions wrap, and as they show.
    FontMetrics {
        id: metrics

        font.weight: Font.Medium
        font.pixelSize: Theme.controlTextSize
    }

    FontMetrics {
        id: wrapMetrics

        font.weight: Font.Medium
        font.pixelSize: bar.wrapSize
    }

    FontMetrics {
        id: captionMetrics

        font.weight: Font.Medium
        font.pixelSize: bar.captionSize
    }

    CategoryTab {
        id: npcTab

        index: 0
        objectName: "npcTab"
        iconSource: "image://muse/character"
        onClicked: bar.npcChosen()
    }

    CategoryTab {
        id: magicalTab

        index: 1
        objectName: "magicalTab"
        iconSource: "image://muse/item"
        onClicked: bar.magicalChosen()
    }

    CategoryTab {
        id: placeTab

        index: 2
        objectName: "placeTab"
        iconSource: "image://muse/place"
        onClicked: bar.placeChosen()
    }

    // Over the tabs' feedback, as wide as the open tab and sliding to it, or going there
    // at once where the system asks for less motion.
    Rectangle {
        x: bar.current?.x ?? 0
        y: bar.height - height
        width: bar.current?.width ?? 0
        visible: bar.current !== null
        height: 2
        color: bar.accent

        Behavior on x  {
            enabled: !Motion.reduced

            SmoothedAnimation {
                velocity: 400
                duration: 250
            }
        }
    }
}
