import QtQuick

// Over a panel that scrolls, its text fades out towards each edge that cuts it, so that no line
// shows sliced through its letters: at the top once it has scrolled down, at the bottom while more
// lies below. Made only while the panel scrolls.
Loader {
    id: fade

    required property Flickable panel
    // Into the card's dark inside.
    readonly property color edge: Theme.window

    component Edge: Rectangle {
        required property bool atTop

        width: parent.width
        height: Math.min(parent.height / 4, Theme.textSize * 2)
        y: atTop ? 0 : parent.height - height
        gradient: Gradient {
            GradientStop {
                position: 0
                color: atTop ? fade.edge : Qt.rgba(fade.edge.r, fade.edge.g, fade.edge.b, 0)
            }

            GradientStop {
                position: 1
                color: atTop ? Qt.rgba(fade.edge.r, fade.edge.g, fade.edge.b, 0) : fade.edge
            }
        }
    }

    parent: panel.parent
    x: panel.x
    y: panel.y
    width: panel.width
    height: panel.height
    active: panel.visible && panel.contentHeight > panel.height + 1

    sourceComponent: Item {
        Edge {
            objectName: "topFade"
            atTop: true
            visible: !fade.panel.atYBeginning
        }

        Edge {
            objectName: "bottomFade"
            atTop: false
            visible: !fade.panel.atYEnd
        }
    }
}
