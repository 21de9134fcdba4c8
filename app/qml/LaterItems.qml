import QtQuick

// What the first frame does not show, made once it is out: the notice over the card this item
// covers, the screen reader's announcer and the keyboard's focus mark.
Item {
    // Over the top of the card, where it hides no control.
    Notice {
        x: (parent.width - width) / 2
        y: 10
        room: parent.width - 24
    }

    Announcer {
    }

    FocusMark {
        target: Window.activeFocusItem
        home: Window.contentItem
    }
}
