import QtQuick

// A horizontal swipe across the card on a touch screen: to the right goes back,
// to the left goes forward, as pages turn.
DragHandler {
    id: swipe

    // How far the finger has gone across, kept until it lifts.
    property real travelled: 0

    signal back
    signal forward

    target: null
    acceptedDevices: PointerDevice.TouchScreen
    yAxis.enabled: false
    onActiveTranslationChanged: {
        if (active)
            swipe.travelled = activeTranslation.x;
    }
    onActiveChanged: {
        if (active || Math.abs(travelled) < 48)
            return;
        if (travelled > 0)
            back();
        else
            forward();
        swipe.travelled = 0;
    }
}
