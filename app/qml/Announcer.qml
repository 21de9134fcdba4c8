import QtQuick
import Muse

// Has the screen reader speak a change that moves no focus, such as a new result. Qt has
// no announcement here; what readers do speak is an object of the notification role as it
// is shown, so the text is set on this one and it is shown anew. It draws nothing, and
// leaves the tree once spoken.
Item {
    id: announcer

    property string text

    function announce(text: string) {
        visible = false;
        announcer.text = text;
        visible = text !== "";
        shown.restart();
    }

    objectName: "announcer"
    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: text

    Connections {
        target: Bridge

        function onAnnounced(text: string) {
            announcer.announce(text);
        }
    }

    Timer {
        id: shown

        interval: 5000
        onTriggered: announcer.visible = false
    }
}
