#pragma once

#include <QRectF>
#include <QSizeF>
#include <array>

namespace muse::app {

// One part of a picture drawn stretched: the rectangle `from` of the picture, in its pixels,
// fills `to`, which is empty for a part that is not drawn.
struct Patch {
  QRectF to;
  QRectF from;
};

// A picture of `size` pixels laid over `rect` as a nine-patch with a border of `border` pixels,
// drawn as as many logical pixels: the corners keep their size and the edges and the centre
// stretch. With no border the first patch stretches the whole picture and the others are empty.
std::array<Patch, 9> NinePatches(const QRectF& rect, const QSizeF& size, qreal border);

}  // namespace muse::app
