import QtQuick

// The character: a name and four captioned rows, spread over the room there is.
// Scrolls, with a visible mark, only when large text does not fit.
Flickable {
    id: panel

    property real nameSize: Theme.textSize * 2
    property real captionSize: Theme.textSize
    property real valueSize: Theme.textSize
    property color captionColor: Theme.text
    readonly property real captionWidth: Math.max(alignmentRow.captionImplicitWidth, goalRow.captionImplicitWidth, howRow.captionImplicitWidth, particularityRow.captionImplicitWidth)
    // Captions go above their values once a value beside its caption would get
    // less than about twenty characters a line.
    readonly property bool stacked: width - lockRoom - captionWidth - alignmentRow.gap < valueSize * 12
    // The name's width at full size, measured once per name and size: reading the
    // metrics' font makes the measure follow a new size as well as a new name.
    readonly property real nameWidth: nameMetrics.font.pixelSize > 0 ? nameMetrics.advanceWidth(name.text) : 0
    readonly property real natural: name.height + alignmentRow.height + goalRow.height + howRow.height + particularityRow.height
    // The column of lock toggles at the rows' right, clear of the panel's edge by the room their
    // focus mark takes. Beside the captions when they are above their values, so that the values
    // keep the panel's width.
    readonly property real lockRoom: Theme.touchTarget + 8
    // What a lock toggle shows.
    readonly property real lockIcon: 22 * Theme.zoom

    // Where each row's lock toggle is centred, in the row.
    function lockCentre(row: Item): real {
        return row === name || !stacked ? row.height / 2 : row.captionBottom - lockIcon / 2 - 3;
    }
    // The lock toggles' height: a finger's where they are that far apart, else the least
    // distance between two of them, so that no two overlap. Placed as the panel shows and once the
    // column has laid its rows out, rather than again at each text and position its rows take
    // meanwhile; a hidden panel has none.
    property real lockHeight: 0

    function placeLocks() {
        if (!visible) {
            lockHeight = 0;
            return;
        }
        const rows = [name, alignmentRow, goalRow, howRow, particularityRow];
        let least = Theme.touchTarget;
        for (let i = 1; i < rows.length; ++i)
            least = Math.min(least, rows[i].y + lockCentre(rows[i]) - rows[i - 1].y - lockCentre(rows[i - 1]));
        lockHeight = Math.floor(least);
    }

    // A row's lock toggle, beside it, or beside its caption where the caption is above the value:
    // there its icon ends a little above the caption's line, clear of the value.
    component RowLock: LockToggle {
        required property Item row

        x: panel.width - panel.lockRoom
        y: panel.visible ? panel.lockCentre(row) - height / 2 : 0
        width: Theme.touchTarget
        height: panel.lockHeight
        disc: panel.lockIcon
    }

    // A captioned row of the character, at the panel's sizes, its captions in one column, and
    // its lock toggle.
    component CharacterRow: ResultRow {
        id: characterRow

        width: panel.width - (panel.stacked ? 0 : panel.lockRoom)
        stackedCaptionWidth: width - panel.lockRoom
        captionWidth: panel.captionWidth
        stacked: panel.stacked
        captionSize: panel.captionSize
        valueSize: panel.valueSize
        captionColor: panel.captionColor

        RowLock {
            row: characterRow
            field: characterRow.valueName
        }
    }

    function toTop() {
        panel.contentY = -panel.topMargin;
    }

    objectName: "NPCPanel"
    visible: false
    // Only while it scrolls: else a lock toggle's focus mark may reach past its edge.
    clip: contentHeight > height + 1
    contentWidth: width
    contentHeight: column.height
    topMargin: Math.max(0, (height - contentHeight) / 2)
    boundsBehavior: Flickable.StopAtBounds
    onVisibleChanged: placeLocks()
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Character")

    FontMetrics {
        id: nameMetrics

        font.family: Theme.displayFont
        font.pixelSize: panel.nameSize
        font.bold: true
    }

    Column {
        id: column

        width: panel.width
        spacing: Math.max(panel.valueSize * 0.3, Math.min(panel.valueSize * 1.2, (panel.height - panel.natural) / 5))
        onPositioningComplete: panel.placeLocks()

        // One word on one line: a name too long for it is drawn smaller, in a
        // line of the same height.
        Text {
            id: name

            objectName: "NPCname"
            width: column.width - panel.lockRoom
            height: Math.ceil(nameMetrics.lineSpacing)
            verticalAlignment: Text.AlignVCenter
            color: Theme.text
            font.family: Theme.displayFont
            font.pixelSize: width > 0 ? Math.max(8, Math.min(panel.nameSize, Math.floor(0.97 * panel.nameSize * width / Math.max(1, panel.nameWidth)))) : panel.nameSize
            font.bold: true
            Accessible.ignored: true

            RedrawTap {
                field: name.objectName
                caption: qsTr("Name")
                text: name.text
                accent: panel.captionColor
                width: parent.width
                height: parent.height
            }

            RowLock {
                row: name
                field: name.objectName
            }
        }

        CharacterRow {
            id: alignmentRow

            caption: qsTr("Alignment")
            valueName: "alignment"
        }

        CharacterRow {
            id: goalRow

            caption: qsTr("Goal")
            valueName: "goal"
        }

        CharacterRow {
            id: howRow

            caption: qsTr("How")
            valueName: "how"
        }

        CharacterRow {
            id: particularityRow

            caption: qsTr("Particularity")
            valueName: "particularity"
        }
    }

    ScrollFade {
        panel: panel
    }
}
