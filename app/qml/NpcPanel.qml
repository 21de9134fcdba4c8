import QtQuick
import QtQuick.Controls

// The character: a name and four captioned rows. Scrolls when large text does not fit.
Flickable {
    id: panel

    readonly property real captionWidth: Math.max(alignmentRow.captionImplicitWidth, goalRow.captionImplicitWidth, howRow.captionImplicitWidth, particularityRow.captionImplicitWidth)
    readonly property bool stacked: width < captionWidth + 220

    objectName: "NPCPanel"
    visible: false
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight
    topMargin: Math.max(0, (height - contentHeight) / 2)
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Character")

    Column {
        id: column

        width: panel.width
        spacing: 6

        Text {
            objectName: "NPCname"
            width: column.width
            bottomPadding: 4
            color: Theme.text
            font.family: Theme.displayFont
            font.pixelSize: Theme.textSize * 2
            font.bold: true
            wrapMode: Text.Wrap
            Accessible.name: qsTr("Name") + ": " + text
        }

        ResultRow {
            id: alignmentRow

            width: column.width
            caption: qsTr("Alignment")
            valueName: "alignment"
            captionWidth: panel.captionWidth
            stacked: panel.stacked
        }

        ResultRow {
            id: goalRow

            width: column.width
            caption: qsTr("Goal")
            valueName: "goal"
            captionWidth: panel.captionWidth
            stacked: panel.stacked
        }

        ResultRow {
            id: howRow

            width: column.width
            caption: qsTr("How")
            valueName: "how"
            captionWidth: panel.captionWidth
            stacked: panel.stacked
        }

        ResultRow {
            id: particularityRow

            width: column.width
            caption: qsTr("Particularity")
            valueName: "particularity"
            captionWidth: panel.captionWidth
            stacked: panel.stacked
        }
    }

    ScrollIndicator.vertical: ScrollIndicator {
    }
}
