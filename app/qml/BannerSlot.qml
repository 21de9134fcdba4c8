import QtQuick

// The advertising strip along the bottom edge. The advertising package sizes
// it, fills it and shows it; it stays opaque because a creative may be smaller.
Rectangle {
    id: slot

    property int bannerWidth: 0
    property int bannerHeight: 0
    property bool creativeLoaded: false

    objectName: "BannerSlot"
    visible: false
    implicitHeight: bannerHeight
    color: Theme.bannerBackground
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Advertisement")

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.12)
    }

    Rectangle {
        id: creative

        visible: slot.creativeLoaded
        anchors.centerIn: parent
        width: Math.min(parent.width - 16, 468)
        height: Math.max(0, Math.min(parent.height - 10, 60))
        radius: 6
        color: "#f3eee2"

        Row {
            anchors.centerIn: parent
            spacing: 12

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: badge.implicitWidth + 14
                height: badge.implicitHeight + 6
                radius: 3
                color: "#f2b705"

                Text {
                    id: badge

                    anchors.centerIn: parent
                    text: qsTr("Test ad")
                    color: "#1a1a1a"
                    font.bold: true
                    font.pixelSize: Math.min(Theme.textSize * 0.85, creative.height * 0.4)
                }
            }

            // At the system's text size, as the badge: wraps, then shrinks only as far as the
            // banner's height asks, rather than cut the words short.
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, creative.width - badge.implicitWidth - 50)
                height: creative.height - 6
                text: qsTr("Sample banner, nothing is fetched")
                color: "#3a3540"
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                // Not before the slot has its size: the search would try every size down to the smallest.
                fontSizeMode: width > 0 && height > 0 ? Text.Fit : Text.FixedSize
                minimumPixelSize: 7
                font.pixelSize: Math.round(Theme.textSize * 0.85)
            }
        }
    }
}
