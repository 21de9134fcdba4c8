import QtQuick
import Muse

Window {
    id: window

    readonly property bool portrait: height > width
    readonly property real margin: 8
    // In landscape, the column beside the card that holds the swatches and the
    // generate control.
    readonly property real sideWidth: Math.max(generate.implicitWidth, themes.width)
    readonly property real sideX: width - 1.5 * margin - sideWidth
    // Where the card and that column start in landscape, and how high they are. Both
    // orientations' positions come from the window, never from each other's, so that
    // turning the window cannot make a loop of bindings.
    readonly property real sideTop: tabs.y + tabs.height + margin
    readonly property real sideHeight: screen.height - margin - sideTop
    // In portrait the card's controls go beside the generate control where the row has
    // room for both, so that the card keeps its height for the result; else on the card.
    readonly property bool controlsBesideGenerate: portrait && generate.implicitWidth + controls.width + margin <= card.width
    // A link to open once the core has started, as the program's command line gives it.
    property string link

    width: 800
    height: 360
    minimumWidth: 320
    minimumHeight: 360
    visible: true
    title: "Muse"
    color: Theme.window

    // A window larger than a phone's draws the controls larger, up to twice, as the card's text
    // grows with it; from the window alone, which the card's size depends on.
    Binding {
        target: Theme
        property: "zoom"
        value: Math.max(1, Math.min(2, Math.min(window.width, window.height) / 540))
    }

    // The window's own item takes the focus as the window opens; a control, only from a person.
    onActiveFocusItemChanged: if (activeFocusItem !== contentItem)
        later.active = true
    Component.onCompleted: {
        Bridge.start(window, Theme.mainColors, Theme.glowColors, link);
        Motion.readAfterFirstFrame(window);
    }

    // Everything is placed from the window's size, which it has from its creation on, rather
    // than from its content item's, which only gets it as the window shows: else the whole
    // screen is laid out once at no size at all and again at its own.
    TintedImage {
        objectName: "background"
        width: window.width
        height: window.height
        tags: ["themed"]
        source: "images/background.argb"
        tint: Theme.startMain
    }

    // Laid out by hand rather than with Layouts, which would cost the first frame
    // a module and a few dozen objects.
    Item {
        id: screen

        width: window.width
        height: window.height - (banner.visible ? banner.height : 0)

        // Return and Enter activate the focused control, as Space does; Escape closes the
        // kept list.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Escape && card.keptShown) {
                event.accepted = true;
                card.keptShown = false;
                return;
            }
            const control = window.activeFocusItem;
            if ((event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter) || !control || typeof control.clicked !== "function")
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                control.clicked();
        }

        // In portrait the swatches and the flag share a row under the tabs, and the card
        // fills the room down to the generate control at the bottom; in landscape the flag
        // ends the tabs' row and the swatches top the column of the generate control,
        // beside the card. Each position is one binding on the orientation rather than a state
        // of the screen: states would cost the first frame a dozen objects and a second pass
        // over the positions.
        CategoryTabs {
            id: tabs

            x: window.margin
            y: 4
            width: room
            room: (window.portrait ? screen.width : flag.x) - window.margin - x
            heightRoom: screen.height / 4
            category: ["NPC", "magical", "place"].indexOf(Bridge.category)
            accent: card.captionColor
            onNpcChosen: Bridge.showNPCPanel()
            onMagicalChosen: Bridge.showMagicalPanel()
            onPlaceChosen: Bridge.showPlacePanel()
        }

        FlagButton {
            id: flag

            x: screen.width - window.margin - width
            y: window.portrait ? themes.y + (themes.height - height) / 2 : tabs.y + (tabs.height - height) / 2
            // The name it now has says the language switched to.
            onClicked: {
                Bridge.switchLanguage();
                Bridge.announce(flag.Accessible.name);
            }
        }

        ThemeButtons {
            id: themes

            x: window.portrait ? window.margin : window.sideX + (window.sideWidth - width) / 2
            y: window.portrait ? tabs.y + tabs.height : window.sideTop
            shown: card.frameTint
            onRedChosen: Bridge.red()
            onBlueChosen: Bridge.blue()
            onGreenChosen: Bridge.green()
        }

        ResultCard {
            id: card

            x: 1.5 * window.margin
            y: window.portrait ? themes.y + themes.height + window.margin : window.sideTop
            width: window.portrait ? screen.width - 2 * x : window.sideX - 2 * x
            height: window.portrait ? generate.y - window.margin - y : window.sideHeight
            controlsRoom: window.controlsBesideGenerate ? 0 : controls.height
        }

        CardControls {
            id: controls

            accent: card.captionColor

            x: window.controlsBesideGenerate ? card.x : card.x + (card.width - width - (window.portrait ? 0 : keeping.width)) / 2
            y: window.controlsBesideGenerate ? generate.y + (generate.height - height) / 2 : card.y + card.height - 12 - height
        }

        // In portrait between the swatches and the flag; in landscape after the card's other
        // controls.
        KeepControls {
            id: keeping

            x: window.portrait ? themes.x + themes.width + (flag.x - themes.x - themes.width - width) / 2 : controls.x + controls.width
            y: window.portrait ? themes.y + (themes.height - height) / 2 : controls.y
            keptShown: card.keptShown
            onKeptToggled: card.keptShown = !card.keptShown
        }

        GenerateButton {
            id: generate

            readonly property real room: window.sideHeight - themes.height - window.margin

            wide: window.portrait
            x: window.portrait ? (window.controlsBesideGenerate ? controls.x + controls.width + window.margin : card.x) : window.sideX
            y: window.portrait ? screen.height - 2 * window.margin - height : themes.y + themes.height + window.margin + (room - height) / 2
            width: window.portrait ? card.x + card.width - x : window.sideWidth
            height: window.portrait ? implicitHeight : Math.min(room, Math.max(implicitHeight, 180))
            fill: card.frameTint
            onClicked: {
                card.keptShown = false;
                Bridge.generate();
            }
        }

        // The notice, the announcer and the focus mark, which the first frame does not show: made
        // once it is out, or as soon as the core, the keyboard or a screen reader needs one.
        Loader {
            id: later

            // The names the core looks up among them, which the host makes at their first use.
            readonly property var holds: ["Notice"]

            objectName: "LaterItems"
            x: card.x
            y: card.y
            z: 10
            width: card.width
            height: card.height
            active: false
            source: "LaterItems.qml"
        }

        // Another tab, or a kept result opened, shows a card's result again.
        Connections {
            function onCategoryChanged() {
                card.keptShown = false;
            }

            target: Bridge
        }
    }

    BannerSlot {
        id: banner

        y: window.height - height
        width: window.width
        height: bannerHeight
    }
}
