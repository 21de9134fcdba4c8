#include "WebHost.h"

#include <string>
#include <vector>

#include "PageAdvertising.h"
#include "PageLocalisation.h"
#include "PageScene.h"
#include "host/Host.h"

namespace muse::web {

using emscripten::val;

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool ParseColor(const std::string& text, Color& color) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 1; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// The colours listed, space-separated, in the root's attribute `name`; a malformed one is
// written to `log` and left out, which the themes then report as missing.
std::vector<Color> Colors(const val& root, const char* name, DebugLog& log) {
  std::vector<Color> colors;
  const val attribute = root.call<val>("getAttribute", val(name));
  if (attribute.isNull()) {
    log.Line(std::string("the page's root has no ") + name);
    return colors;
  }
  const std::string list = attribute.as<std::string>();
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(' ', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) {
      const std::string word = list.substr(start, end - start);
      Color color;
      if (ParseColor(word, color)) {
        colors.push_back(color);
      } else {
        log.Line(std::string(name) + " holds \"" + word + "\", which is no #rrggbb colour");
      }
    }
    start = end + 1;
  }
  return colors;
}

// The page's address without its query or fragment: a link's fragment follows it, and the only
// query the page knows, a home-screen shortcut's, is no part of a result.
std::string LinkAddress(const val& document) {
  const std::string address = document["location"]["href"].as<std::string>();
  return address.substr(0, address.find_first_of("?#"));
}

}  // namespace

WebHost::WebHost() = default;

WebHost::~WebHost() = default;

void WebHost::Start(const val& document) {
  if (host_) return;
  scene_ = std::make_unique<PageScene>(document);
  localisation_ = std::make_unique<PageLocalisation>(document, &log_);
  advertising_ =
      std::make_unique<PageAdvertising>(document.call<val>("getElementById", val("BannerSlot")));
  const val root = document["documentElement"];
  ThemePalette palette{Colors(root, "data-main-colors", log_),
                       Colors(root, "data-glow-colors", log_)};
  HostServices services{scene_.get(),       &random_,    &log_,    localisation_.get(),
                        advertising_.get(), &clipboard_, &storage_};
  host_ = std::make_unique<Host>(services, std::move(palette),
                                 AdSettings{MUSE_AD_APPLICATION_ID, MUSE_AD_BANNER_UNIT_ID},
                                 LinkAddress(document));
  host_->Run();
}

}  // namespace muse::web
