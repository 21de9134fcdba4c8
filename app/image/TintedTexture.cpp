#include "image/TintedTexture.h"

#include <QMutex>
#include <map>
#include <tuple>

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

}  // namespace

std::shared_ptr<QSGTexture> TintedTexture(QQuickWindow* window, const QString& path,
                                          const QColor& tint) {
  Shared& shared = Textures();
  const QMutexLocker locker(&shared.lock);
  const Key key{window, path, tint.rgba()};
  if (std::shared_ptr<QSGTexture> texture = shared.textures[key].lock()) return texture;
  std::erase_if(shared.textures, [](const auto& entry) { return entry.second.expired(); });
  const QImage picture = ReadTintedPicture(path, tint);
  if (picture.isNull()) return nullptr;
  std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(picture));
  shared.textures[key] = texture;
  return texture;
}

}  // namespace muse::app
