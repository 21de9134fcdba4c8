import QtQuick
import Muse

// A soft highlight that flares up when the core fires "glow"; where the system asks for
// less motion, it lights up a moment, still.
TintedImage {
    id: glow

    readonly property real restOpacity: 0.3
    readonly property bool playing: pulse.running || still.running
    readonly property real peakOpacity: 1
    readonly property real peakScale: 1.08

    // Each time it flares: a new result has just been drawn.
    signal flared

    function fire(trigger: string) {
        if (trigger !== "glow")
            return;
        if (Motion.reduced) {
            pulse.stop();
            scale = 1;
            opacity = peakOpacity;
            still.restart();
        } else {
            still.stop();
            pulse.restart();
        }
        flared();
    }

    tags: ["glow"]
    source: "images/glow.argb"
    tint: Theme.startGlow
    opacity: restOpacity

    Timer {
        id: still

        interval: 600
        onTriggered: glow.opacity = glow.restOpacity
    }

    ParallelAnimation {
        id: pulse

        SequentialAnimation {
            NumberAnimation {
                target: glow
                property: "opacity"
                to: glow.peakOpacity
                duration: 140
                easing.type: Easing.OutQuad
            }

            NumberAnimation {
                target: glow
                property: "opacity"
                to: glow.restOpacity
                duration: 760
                easing.type: Easing.InOutQuad
            }
        }

        SequentialAnimation {
            NumberAnimation {
                target: glow
                property: "scale"
                from: 0.92
                to: glow.peakScale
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
