#include "startup/WindowPlacement.h"

#include <QScreen>
#include <algorithm>

namespace muse::app {
namespace {

// The smallest width below which Android, too, lays a screen out as a phone's.
constexpr int kPhoneShortSide = 600;

void Fit(QQuickWindow* window, QSize usual) {
  const QScreen* screen = window->screen();
  // A full-screen window that turns with its screen is resized by the window manager or
  // the phone shell; it only changes here when the screen becomes large or small.
  if (screen != nullptr && IsSmallScreen(screen->availableSize(), usual)) {
    if (window->visibility() == QWindow::FullScreen) return;
    // With no window manager to apply the full-screen state, the geometry does.
    window->setGeometry(screen->geometry());
    window->showFullScreen();
  } else if (window->visibility() == QWindow::FullScreen || !window->isVisible()) {
    window->showNormal();
    window->resize(usual);
  }
}

void FollowScreen(QQuickWindow* window, const QScreen* screen, QSize usual) {
  if (screen == nullptr) return;
  QObject::connect(screen, &QScreen::availableGeometryChanged, window,
                   [window, usual] { Fit(window, usual); });
}

}  // namespace

bool IsSmallScreen(QSize available, QSize usualWindow) {
  return std::min(available.width(), available.height()) < kPhoneShortSide ||
         available.width() < usualWindow.width() || available.height() < usualWindow.height();
}

void ShowFitted(QQuickWindow* window) {
  const QSize usual = window->size();
  Fit(window, usual);
  FollowScreen(window, window->screen(), usual);
  QObject::connect(window, &QWindow::screenChanged, window, [window, usual](QScreen* screen) {
    FollowScreen(window, screen, usual);
    Fit(window, usual);
  });
}

}  // namespace muse::app
