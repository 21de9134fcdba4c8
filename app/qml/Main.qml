import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Muse

ApplicationWindow {
    id: window

    readonly property bool portrait: height > width

    width: 800
    height: 360
    minimumWidth: 320
    minimumHeight: 320
    visible: true
    title: "Muse"
    color: Theme.window
    Material.theme: Material.Dark
    Material.accent: Qt.lighter(card.frameTint, 1.25)
    Material.foreground: Theme.text

    Component.onCompleted: Bridge.start(window, Theme.mainColors, Theme.glowColors)

    TintedImage {
        objectName: "background"
        anchors.fill: parent
        tags: ["themed"]
        source: "images/background.argb"
        tint: Theme.startMain
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GridLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 4
            columns: 3
            columnSpacing: 4
            rowSpacing: 0

            CategoryTabs {
                Layout.fillWidth: true
                Layout.row: 0
                Layout.column: 0
                Layout.columnSpan: window.portrait ? 3 : 1
                compact: window.portrait
                onNpcChosen: Bridge.showNPCPanel()
                onMagicalChosen: Bridge.showMagicalPanel()
                onPlaceChosen: Bridge.showPlacePanel()
            }

            ThemeButtons {
                Layout.row: window.portrait ? 1 : 0
                Layout.column: window.portrait ? 0 : 1
                onRedChosen: Bridge.red()
                onBlueChosen: Bridge.blue()
                onGreenChosen: Bridge.green()
            }

            Item {
                Layout.row: 1
                Layout.column: 1
                Layout.fillWidth: window.portrait
                visible: window.portrait
            }

            FlagButton {
                Layout.row: window.portrait ? 1 : 0
                Layout.column: 2
                onClicked: Bridge.switchLanguage()
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            Layout.topMargin: 4
            columns: window.portrait ? 1 : 2
            columnSpacing: 20
            rowSpacing: 20

            ResultCard {
                id: card

                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            GenerateButton {
                fill: card.frameTint
                Layout.fillWidth: window.portrait
                Layout.fillHeight: !window.portrait
                Layout.maximumHeight: window.portrait ? implicitHeight : 180
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: window.portrait ? 0 : 8
                onClicked: Bridge.generate()
            }
        }

        BannerSlot {
            Layout.fillWidth: true
            Layout.preferredHeight: bannerHeight
        }
    }
}
