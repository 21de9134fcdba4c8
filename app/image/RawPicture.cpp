#include "image/RawPicture.h"

#include <QFile>
#include <array>
#include <cstdint>

namespace muse::app {
namespace {

using Header = std::array<std::uint32_t, 2>;

}  // namespace

QImage ReadRawPicture(const QString& path) {
  QFile file(path);
  Header size{};
  if (!file.open(QIODevice::ReadOnly) ||
      file.read(reinterpret_cast<char*>(size.data()), sizeof size) != sizeof size) {
    return {};
  }
  QImage image(static_cast<int>(size[0]), static_cast<int>(size[1]),
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull() || file.size() - static_cast<qint64>(sizeof size) != image.sizeInBytes() ||
      file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) !=
          image.sizeInBytes()) {
    return {};
  }
  return image;
}

bool WriteRawPicture(const QImage& image, const QString& path) {
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const Header size{static_cast<std::uint32_t>(pixels.width()),
                    static_cast<std::uint32_t>(pixels.height())};
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(size.data()), sizeof size) == sizeof size &&
         file.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) ==
             pixels.sizeInBytes();
}

}  // namespace muse::app
