import QtQuick

// The signs of a panel that scrolls: its mark, and the fades at each edge that cuts its text, at
// the top once it has scrolled down, at the bottom while more lies below.
Item {
    id: edges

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
                color: atTop ? edges.edge : Qt.rgba(edges.edge.r, edges.edge.g, edges.edge.b, 0)
            }

            GradientStop {
                position: 1
                color: atTop ? Qt.rgba(edges.edge.r, edges.edge.g, edges.edge.b, 0) : edges.edge
            }
        }
    }

    ScrollMark {
        panel: edges.panel
    }

    Edge {
        objectName: "topFade"
        atTop: true
        visible: !edges.panel.atYBeginning
    }

    Edge {
        objectName: "bottomFade"
        atTop: false
        visible: !edges.panel.atYEnd
    }
}
