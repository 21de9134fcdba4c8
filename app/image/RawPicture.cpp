/*
 * Moves pictures between files and QImage with no decoding: a header of two 32-bit words, then the
 * pixel rows as they lie in memory. Reading checks the file's length against the header before it
 * touches a pixel, and gives a null image on failure. Writing converts to the one format that
 * reading assumes, so the two must change together.
 */
#include "image/RawPicture.h"

#include <QFile>
#include <array>
#include <cstdint>
#include <cstring>

namespace muse::app {
namespace {

using Header = std::array<std::uint32_t, 2>;

}  // namespace

QImage ReadRawPicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() < static_cast<qint64>(sizeof(Header))) {
    return {};
  }
  // Mapped rather than read: a resource stored uncompressed is then copied once,
  // straight into the picture, with no buffer of the whole file in between.
  const uchar* bytes = file.map(0, file.size());
  if (bytes == nullptr) return {};
  Header size{};
  std::memcpy(size.data(), bytes, sizeof size);
  const QImage mapped(bytes + sizeof size, static_cast<int>(size[0]), static_cast<int>(size[1]),
                      QImage::Format_ARGB32_Premultiplied);
  // The length must match exactly: a 2x3 picture takes 8 bytes of header and 2 * 3 * 4 = 24 of
  // pixels, 32 in all.
  if (mapped.isNull() || file.size() - static_cast<qint64>(sizeof size) != mapped.sizeInBytes()) {
    return {};
  }
  // The mapped image only refers to the file's memory, which is unmapped when `file` goes, so the
  // caller needs a deep copy.
  return mapped.copy();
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

QImage ScaledPicture(const QImage& picture, const QSize& size) {
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace muse::app
