/*
 * Cuts the picture and the target rectangle into three by three parts at the border and pairs
 * those in the same place, row by row.
 */
#include "image/NinePatch.h"

namespace muse::app {

std::array<Patch, 9> NinePatches(const QRectF& rect, const QSizeF& size, qreal border) {
  std::array<Patch, 9> patches{};
  if (border <= 0) {
    patches[0] = {rect, QRectF(QPointF(), size)};
    return patches;
  }
  // With a picture 30 wide, a border of 10 and a target from 0 to 100, xs is 0, 10, 20, 30 and xt
  // is 0, 10, 90, 100: the middle column stretches from 10 to 80.
  const qreal xs[] = {0, border, size.width() - border, size.width()};
  const qreal ys[] = {0, border, size.height() - border, size.height()};
  const qreal xt[] = {rect.left(), rect.left() + border, rect.right() - border, rect.right()};
  const qreal yt[] = {rect.top(), rect.top() + border, rect.bottom() - border, rect.bottom()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRectF to(xt[column], yt[row], xt[column + 1] - xt[column], yt[row + 1] - yt[row]);
      // A target 15 wide with a border of 10 gives a middle column from 10 to 5; its negative
      // width becomes an empty `to`.
      patches[static_cast<std::size_t>(row * 3 + column)] = {
          to.width() > 0 && to.height() > 0 ? to : QRectF(),
          QRectF(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row])};
    }
  }
  return patches;
}

}  // namespace muse::app
