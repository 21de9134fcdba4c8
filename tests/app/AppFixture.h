#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <memory>

namespace muse::test {

// One run of the real app screen: loads Main.qml as the app does,
// records the "muse" debug lines and taps controls where a finger would.
class App {
 public:
  // The window opens at `size`, or at the size the screen gives itself, and opens `link` as the
  // program's command line would give it.
  explicit App(QSize size = QSize(), const QString& link = QString());
  ~App();

  QQuickWindow* window() const { return window_; }
  QQmlEngine& engine() { return engine_; }

  // The first item named `name` in the visual tree, or nullptr.
  QQuickItem* item(const QString& name) const;
  // The text item that shows the label named `name`: the label itself, or for a result
  // made on its panel's first show, the text made then; nullptr before.
  QQuickItem* shownText(const QString& name) const;
  // Every item whose `tags` contain `tag`, in tree order.
  QList<QQuickItem*> tagged(const QString& tag) const;
  QString text(const QString& name) const;
  // The text of each item named in `names`, in their order.
  QStringList texts(const QStringList& names) const;
  bool visible(const QString& name) const;
  // A left click at the centre of the item named `name`; fails the test when it is missing.
  void tap(const QString& name);

  // Lines the core wrote to the debug log since the screen was loaded.
  static QStringList logLines();

 private:
  QQmlEngine engine_;
  std::unique_ptr<QQuickWindow> screen_;
  // The screen once it is exposed, or nullptr.
  QQuickWindow* window_ = nullptr;
};

// Each run of a screen test names the renderer it is meant for, so that a run on X
// that fell back to the software renderer fails rather than passing for OpenGL.
void checkRenderer(QQuickWindow* window);

// `item` and what it holds as its window renders them, over transparency; null when the
// grab does not come.
QImage grab(QQuickItem* item);

// The most any channel, alpha included, of a pixel of one picture differs from the same
// pixel's of another, both taken as premultiplied, and the first pixel where it does; a
// difference in size counts as 255.
struct PixelDifference {
  int most = 0;
  QPoint at;
};
PixelDifference largestDifference(const QImage& a, const QImage& b);

// Where the app keeps its results: a folder of this run's own, so that a test finds none kept
// by another and leaves none behind.
QString keptFile();

// The seven labels the core writes.
QStringList resultLabels();

// Where `item` lies in its window.
QRectF sceneBox(const QQuickItem* item);
// Every visible text item with a text under `root`, in tree order.
QList<QQuickItem*> visibleTexts(QQuickItem* root);
// The contrast ratio of two colours as the web's accessibility guidelines define it, 1 to 21.
double contrast(QRgb a, QRgb b);

// The labels of the card of `panel`: "NPCPanel", "MagicalPanel" or "PlacePanel".
QStringList cardLabels(const QString& panel);

// The text a copy of the card of `panel` must hold, from what its labels show: one line per
// field with its caption in English or French, the name alone.
QString copiedText(const App& app, const QString& panel, bool french);

}  // namespace muse::test
