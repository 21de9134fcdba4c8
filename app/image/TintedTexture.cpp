/*
 * Keeps a cache of weak references, so that nodes own the textures and the cache never prolongs
 * their life. A call returns a live texture for its key, or else reads the picture, uploads it and
 * records it. The lock is held throughout, so two callers cannot make the same texture twice.
 */
#include "image/TintedTexture.h"

#include <QMutex>
#include <map>
#include <tuple>
#include <utility>

#include "image/Tinting.h"

namespace muse::app {
namespace {

using Key = std::tuple<QQuickWindow*, QString, QRgb>;

// Each window renders on its own thread, so the windows share this under a lock.
struct Shared {
  QMutex lock;
  std::map<Key, std::weak_ptr<QSGTexture>> textures;
};

Shared& Textures() {
  static Shared shared;
  return shared;
}

bool IsOpaque(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (const QRgb* pixel = line; pixel != line + picture.width(); ++pixel) {
      // Stops at the first pixel that is not opaque, so only a fully opaque picture is scanned to
      // its end.
      if (qAlpha(*pixel) != 255) return false;
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<QSGTexture> TintedTexture(QQuickWindow* window, const QString& path,
                                          const QColor& tint, bool opaqueWithoutAlpha) {
  Shared& shared = Textures();
  const QMutexLocker locker(&shared.lock);
  const Key key{window, path, tint.rgba()};
  // On a miss, operator[] leaves an empty entry behind; the sweep below removes it with the other
  // expired ones, so a picture that cannot be read leaves nothing in the map.
  if (std::shared_ptr<QSGTexture> texture = shared.textures[key].lock()) return texture;
  std::erase_if(shared.textures, [](const auto& entry) { return entry.second.expired(); });
  QImage picture = ReadTintedPicture(path, tint);
  if (picture.isNull()) return nullptr;
  if (opaqueWithoutAlpha && IsOpaque(picture)) {
    picture = std::move(picture).convertToFormat(QImage::Format_RGB32);
  }
  std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(picture));
  shared.textures[key] = texture;
  return texture;
}

}  // namespace muse::app
