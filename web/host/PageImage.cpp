#include "PageImage.h"

#include <algorithm>
#include <cmath>

#include "TintFilters.h"

namespace muse::web {
namespace {

using emscripten::val;

// Four decimals are finer than the 1/255 steps of a colour channel.
constexpr int kScale = 10000;

// Appends `fraction`, clamped to [0, 1], as "0.1234" or "1"; formatted by hand so that a
// theme tap neither allocates nor pulls printf into the module.
char* AppendFraction(char* out, float fraction) {
  const int scaled = static_cast<int>(std::lround(std::clamp(fraction, 0.0F, 1.0F) * kScale));
  if (scaled == kScale) {
    *out++ = '1';
    return out;
  }
  *out++ = '0';
  *out++ = '.';
  for (int digit = kScale / 10; digit > 0; digit /= 10)
    *out++ = static_cast<char>('0' + scaled / digit % 10);
  return out;
}

char* Append(char* out, const char* text) {
  while (*text != '\0') *out++ = *text++;
  return out;
}

}  // namespace

void PageImage::SetTint(Tint tint) {
  // The diagonal of a 4 × 5 matrix: each channel times its own factor, nothing added.
  char values[96];
  char* end = AppendFraction(values, tint.red);
  end = Append(end, " 0 0 0 0 0 ");
  end = AppendFraction(end, tint.green);
  end = Append(end, " 0 0 0 0 0 ");
  end = AppendFraction(end, tint.blue);
  end = Append(end, " 0 0 0 0 0 ");
  end = AppendFraction(end, tint.alpha);
  end = Append(end, " 0");
  if (const val& filter = filters_.For(tint, {values, static_cast<std::size_t>(end - values)});
      !filter.isNull()) {
    style_.set("filter", filter);
  }
  if (property_.isUndefined()) return;

  char color[64];
  end = Append(color, "color(srgb ");
  end = AppendFraction(end, tint.red);
  *end++ = ' ';
  end = AppendFraction(end, tint.green);
  *end++ = ' ';
  end = AppendFraction(end, tint.blue);
  end = Append(end, " / ");
  end = AppendFraction(end, tint.alpha);
  *end++ = ')';
  *end = '\0';
  root_["style"].call<void>("setProperty", property_, val(static_cast<const char*>(color)));
}

}  // namespace muse::web
