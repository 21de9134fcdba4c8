import QtQuick

// Over a panel that scrolls, its text fades out towards each edge that cuts it, so that no line
// shows sliced through its letters, and its mark shows beside it. Made only while the panel
// scrolls, and by their document's address, so that a start whose panels do not scroll does not
// even read it.
Loader {
    id: fade

    required property Flickable panel

    parent: panel.parent
    x: panel.x
    y: panel.y
    width: panel.width
    height: panel.height
    active: panel.visible && panel.contentHeight > panel.height + 1
    Component.onCompleted: setSource("ScrollFadeEdges.qml", {
            "panel": panel
        })
}
