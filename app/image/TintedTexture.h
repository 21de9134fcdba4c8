#pragma once

#include <QColor>
#include <QQuickWindow>
#include <QSGTexture>
#include <QString>
#include <memory>

namespace muse::app {

// The texture of the raw picture at `path` multiplied by `tint`, shared by every item of
// `window` that draws the same picture in the same tint, such as the two glows: made once,
// freed with the last node that holds it. With `opaqueWithoutAlpha`, a picture whose every
// pixel is opaque comes without an alpha channel, so that a GPU may draw it with no blending;
// the software renderer would spend more finding out than it saves. Null when the picture
// cannot be read. Called where nodes are updated, on the window's render thread.
std::shared_ptr<QSGTexture> TintedTexture(QQuickWindow* window, const QString& path,
                                          const QColor& tint, bool opaqueWithoutAlpha = false);

}  // namespace muse::app
