import QtQuick

// The first frame of the app in landscape at 800 × 360, with one character drawn, as the
// least Qt Quick can show it: the same texts in the same fonts, the same pictures from the
// same provider and the same two glows starting, each item placed where the app places it,
// with no core, no bindings and no documents of its own. A test keeps it the same as the
// app's first frame.
Window {
    component Caption: Text {
        color: "#cbbee9"
        font.pixelSize: 12
        font.bold: true
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }

    component Value: Text {
        x: 163.296875
        width: 450.703125
        color: "#f6f1e7"
        font.pixelSize: 18
        wrapMode: Text.WordWrap
    }

    component CardButton: Rectangle {
        y: 243
        width: 38
        height: 38
        radius: 19
        color: "#12ffffff"
        border.color: "#66ffffff"
    }

    // A row's lock, open: a small disc and its icon, dimmer than a card button's.
    component RowLock: Item {
        x: 558
        width: 48
        height: 27

        Rectangle {
            x: 13
            y: 3
            width: 22
            height: 22
            radius: 11
            color: "#12ffffff"
            border.color: "#66ffffff"
        }

        Image {
            x: 15
            y: 5
            width: 18
            height: 18
            opacity: 0.6
            source: "image://muse/unlock"
            sourceSize: Qt.size(18, 18)
        }
    }

    component Swatch: Rectangle {
        y: 69
        width: 30
        height: 30
        radius: 15
        border.color: "#b3ffffff"
        border.width: 2
    }

    // The glow each new result starts, from its first frame to its rest.
    component Glow: Image {
        id: glow

        source: "image://muse/glow-ffffe29a"
        opacity: 0.3
        scale: 0.92

        ParallelAnimation {
            running: true

            SequentialAnimation {
                NumberAnimation {
                    target: glow
                    property: "opacity"
                    to: 1
                    duration: 140
                    easing.type: Easing.OutQuad
                }

                NumberAnimation {
                    target: glow
                    property: "opacity"
                    to: 0.3
                    duration: 760
                    easing.type: Easing.InOutQuad
                }
            }

            SequentialAnimation {
                NumberAnimation {
                    target: glow
                    property: "scale"
                    to: 1.08
                    duration: 140
                    easing.type: Easing.OutQuad
                }

                NumberAnimation {
                    target: glow
                    property: "scale"
                    to: 1
                    duration: 760
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    width: 800
    height: 360
    visible: true
    title: "Floor"
    color: "#16121c"

    Image {
        width: 800
        height: 360
        source: "image://muse/background-ff8c6fcf"
    }

    Image {
        x: 77.80208333
        y: 17
        width: 22
        height: 22
        source: "image://muse/character"
        sourceSize: Qt.size(66, 66)
    }

    Text {
        x: 105.8020833
        y: 19.5
        text: "Character"
        color: "#cbbee9"
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    Image {
        x: 311.4375
        y: 17
        width: 22
        height: 22
        source: "image://muse/item"
        sourceSize: Qt.size(66, 66)
    }

    Text {
        x: 339.4375
        y: 19.5
        text: "Magic item"
        color: "#f6f1e7"
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    Image {
        x: 569.0729167
        y: 17
        width: 22
        height: 22
        source: "image://muse/place"
        sourceSize: Qt.size(66, 66)
    }

    Text {
        x: 597.0729167
        y: 19.5
        text: "Place"
        color: "#f6f1e7"
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    Rectangle {
        x: 8
        y: 50
        width: 236.6666667
        height: 2
        color: "#cbbee9"
    }

    Rectangle {
        x: 738
        y: 13
        width: 44
        height: 30
        radius: 4
        color: "transparent"
        border.color: "#8cffffff"
        border.width: 2
    }

    Image {
        x: 740
        y: 15
        width: 40
        height: 26
        source: "image://muse/english_flag"
        sourceSize: Qt.size(80, 52)
    }

    Swatch {
        x: 653
        color: "#c9503f"
    }

    Swatch {
        x: 701
        color: "#3f7fd1"
    }

    Swatch {
        x: 749
        color: "#3c9d68"
    }

    Glow {
        objectName: "resultGlow"
        x: 58
        y: 65.95
        width: 527
        height: 226.1
    }

    BorderImage {
        x: 12
        y: 60
        width: 620
        height: 238
        source: "image://muse/frame-ff8c6fcf"
        border.left: 28
        border.top: 28
        border.right: 28
        border.bottom: 28
    }

    Text {
        objectName: "NPCname"
        x: 30
        y: 81.3
        width: 584
        height: 37
        text: "Occiqiond"
        color: "#f6f1e7"
        verticalAlignment: Text.AlignVCenter
        font.family: "serif"
        font.pixelSize: 31
        font.bold: true
    }

    Caption {
        x: 30
        y: 130.4625
        text: "Alignment"
    }

    Value {
        objectName: "alignment"
        y: 124.9
        text: "Legendary"
    }

    Caption {
        x: 30
        y: 158.0625
        text: "Goal"
    }

    Value {
        objectName: "goal"
        y: 152.5
        text: "To find love"
    }

    Caption {
        x: 30
        y: 185.6625
        text: "How"
    }

    Value {
        objectName: "how"
        y: 180.1
        text: "Unshakable faith"
    }

    Caption {
        x: 30
        y: 213.2625
        text: "Particularity"
    }

    Value {
        objectName: "particularity"
        y: 207.7
        text: "Specific weapon"
    }

    CardButton {
        x: 207
        opacity: 0.35
    }

    Image {
        x: 215
        y: 251
        width: 22
        height: 22
        opacity: 0.35
        source: "image://muse/back"
        sourceSize: Qt.size(22, 22)
    }

    CardButton {
        x: 255
        opacity: 0.35
    }

    Image {
        x: 263
        y: 251
        width: 22
        height: 22
        opacity: 0.35
        source: "image://muse/forward"
        sourceSize: Qt.size(22, 22)
    }

    CardButton {
        x: 303
    }

    Image {
        x: 311
        y: 251
        width: 22
        height: 22
        source: "image://muse/copy"
        sourceSize: Qt.size(22, 22)
    }

    CardButton {
        x: 351
    }

    Image {
        x: 359
        y: 251
        width: 22
        height: 22
        source: "image://muse/keep"
        sourceSize: Qt.size(22, 22)
    }

    CardButton {
        x: 399
    }

    Image {
        x: 407
        y: 251
        width: 22
        height: 22
        source: "image://muse/kept"
        sourceSize: Qt.size(22, 22)
    }

    RowLock {
        y: 86.3
    }

    RowLock {
        y: 121.9
    }

    RowLock {
        y: 149.499
    }

    RowLock {
        y: 177.1
    }

    RowLock {
        y: 204.7
    }

    Glow {
        objectName: "generateGlow"
        x: 626
        y: 105
        width: 180
        height: 204
    }

    Rectangle {
        x: 644
        y: 123
        width: 144
        height: 168
        radius: 18
        color: "#644f94"
        border.color: "#d3c0ff"
    }

    Image {
        x: 696
        y: 172.5
        width: 40
        height: 40
        source: "image://muse/dice?fill=f6f1e7"
        sourceSize: Qt.size(40, 40)
        fillMode: Image.PreserveAspectFit
    }

    Text {
        x: 674.3125
        y: 222.5
        text: "Generate"
        color: "#f6f1e7"
        font.pixelSize: 16
        font.bold: true
    }

    Rectangle {
        y: 306
        width: 800
        height: 54
        color: "#121016"
    }

    Rectangle {
        y: 306
        width: 800
        height: 1
        color: "#1fffffff"
    }

    Rectangle {
        x: 166
        y: 311
        width: 468
        height: 44
        radius: 6
        color: "#f3eee2"
    }

    Rectangle {
        x: 260.671875
        y: 323
        width: 58.40625
        height: 19
        radius: 3
        color: "#f2b705"
    }

    Text {
        x: 267.671875
        y: 326
        text: "Test ad"
        color: "#1a1a1a"
        font.pixelSize: 11
        font.bold: true
    }

    Text {
        x: 331.078125
        y: 314
        width: 207.25
        height: 38
        text: "Sample banner, nothing is fetched"
        color: "#3a3540"
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 12
    }
}
