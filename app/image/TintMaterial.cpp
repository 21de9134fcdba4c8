/*
 * Gives the scene graph a material made of one texture and one tint. The renderer uses type() and
 * compare() to tell which nodes can share a shader and a batch, and the shader then copies the
 * matrix and the tint into the uniform block and binds the texture. Tint and opacity are folded
 * into a single colour on the CPU.
 */
#include "image/TintMaterial.h"

#include <QSGMaterialShader>
#include <array>
#include <cstring>
#include <functional>

namespace muse::app {
namespace {

// The uniform block of shaders/tint.vert and tint.frag.
constexpr int kMatrixOffset = 0;
// The matrix before it fills 16 floats of 4 bytes, so the colour starts at byte 64; both offsets
// must agree with the block in the shaders.
constexpr int kColourOffset = 64;

class TintShader : public QSGMaterialShader {
 public:
  TintShader() {
    setShaderFileName(VertexStage, QStringLiteral(":/Muse/shaders/tint.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/Muse/shaders/tint.frag.qsb"));
  }

  bool updateUniformData(RenderState& state, QSGMaterial* newMaterial,
                         QSGMaterial* oldMaterial) override {
    QByteArray& data = *state.uniformData();
    bool changed = false;
    if (state.isMatrixDirty()) {
      const QMatrix4x4 matrix = state.combinedMatrix();
      std::memcpy(data.data() + kMatrixOffset, matrix.constData(), 16 * sizeof(float));
      changed = true;
    }
    const QColor& tint = static_cast<TintMaterial*>(newMaterial)->tint();
    // The block keeps its bytes between calls, so the colour is written only when there is no
    // earlier material, or when the opacity or the tint differs. Opacity counts because it is part
    // of the colour.
    if (oldMaterial == nullptr || state.isOpacityDirty() ||
        static_cast<TintMaterial*>(oldMaterial)->tint() != tint) {
      // Premultiplied, as the texture is, and faded with the item.
      const float alpha = tint.alphaF() * state.opacity();
      // Pure red with alpha 0.5 in an item of opacity 0.5 gives alpha 0.25 and the colour (0.25,
      // 0, 0, 0.25).
      const std::array<float, 4> colour{tint.redF() * alpha, tint.greenF() * alpha,
                                        tint.blueF() * alpha, alpha};
      std::memcpy(data.data() + kColourOffset, colour.data(), sizeof colour);
      changed = true;
    }
    return changed;
  }

  void updateSampledImage(RenderState& state, int binding, QSGTexture** texture,
                          QSGMaterial* newMaterial, QSGMaterial*) override {
    if (binding != 1) return;
    QSGTexture* picture = static_cast<TintMaterial*>(newMaterial)->texture();
    // Queues any pending upload of the pixels, which must be done before the texture is drawn
    // from.
    picture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    *texture = picture;
  }
};

}  // namespace

TintMaterial::TintMaterial() { setFlag(Blending); }

QSGMaterialType* TintMaterial::type() const {
  // The address is the identity: one static shared by all instances lets them use the same shader.
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* TintMaterial::createShader(QSGRendererInterface::RenderMode) const {
  return new TintShader;
}

// By the texture's address, never reading it: the renderer may compare a material whose
// texture is being replaced.
int TintMaterial::compare(const QSGMaterial* other) const {
  const auto* that = static_cast<const TintMaterial*>(other);
  if (texture_ != that->texture_) return std::less<>()(texture_, that->texture_) ? -1 : 1;
  const quint64 mine = tint_.rgba64();
  const quint64 theirs = that->tint_.rgba64();
  return mine == theirs ? 0 : mine < theirs ? -1 : 1;
}

}  // namespace muse::app
