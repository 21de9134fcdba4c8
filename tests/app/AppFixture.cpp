/*
 * Runs the app's screen for the tests and reads it back. An App installs a log handler, creates
 * the screen, waits for its window to be exposed and for the items held back to be made; after
 * that a test finds items by name or tag, taps them and reads their texts. The log lines and the
 * replaced handler are shared by the whole process, so one App must be gone before the next is
 * made. The free functions grab and compare pictures, measure contrast and work out the text a
 * copy should hold.
 */
#include "AppFixture.h"

#include <QtQml/qqmlextensionplugin.h>

#include <QFile>
#include <QQuickItemGrabResult>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "host/ItemSearch.h"
#include "host/QtKeptStorage.h"
#include "image/PictureProvider.h"
#include "screen/ScreenNames.h"
#include "startup/Launch.h"

// A statically linked QML plugin has to be imported by name, or the linker may drop it and the
// engine cannot find its module.
Q_IMPORT_QML_PLUGIN(MusePlugin)

namespace muse::test {
namespace {

QStringList& Lines() {
  static QStringList lines;
  return lines;
}

QtMessageHandler& PreviousHandler() {
  static QtMessageHandler previous = nullptr;
  return previous;
}

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Only the "muse" category is kept, but every message is passed on, so the test's own output
  // stays complete.
  if (qstrcmp(context.category, "muse") == 0) Lines().append(message);
  if (PreviousHandler() != nullptr) PreviousHandler()(type, context, message);
}

}  // namespace

App::App(QSize size, const QString& link) {
  // Called for its effect: it points the data folder at this run's own directory, which must
  // happen before the screen is created and looks for kept results.
  keptFile();
  Lines().clear();
  // Installing returns the handler being replaced, which Capture forwards to and the destructor
  // puts back. Were Capture still installed here, it would become its own predecessor and call
  // itself without end.
  PreviousHandler() = qInstallMessageHandler(Capture);
  app::InstallPictureProvider(engine_);
  QVariantMap properties{{QStringLiteral("link"), link}};
  if (size.isValid()) {
    properties.insert(QStringLiteral("width"), size.width());
    properties.insert(QStringLiteral("height"), size.height());
  }
  screen_ = app::CreateScreen(engine_, properties);
  // window_ stays null when the window is not exposed in time; lookups then give null or empty
  // results instead of reaching into a missing screen.
  if (screen_ != nullptr && QTest::qWaitForWindowExposed(screen_.get())) window_ = screen_.get();
  if (window_ == nullptr) return;
  checkRenderer(window_);
  // What the first frame holds back is made once the frame is out, before a person can reach it.
  const bool made = QTest::qWaitFor([this] {
    const QList<QPointer<QQuickItem>> holders = app::IndexItems(window_->contentItem()).holders;
    return std::all_of(holders.cbegin(), holders.cend(), [](const QQuickItem* holder) {
      return holder->property("active").toBool();
    });
  });
  if (!made) qWarning("the items held back from the first frame were never made");
}

App::~App() { qInstallMessageHandler(PreviousHandler()); }

QQuickItem* App::item(const QString& name) const {
  return window_ != nullptr ? app::FindItemByName(window_->contentItem(), name) : nullptr;
}

QList<QQuickItem*> App::tagged(const QString& tag) const {
  return window_ != nullptr ? app::FindItemsByTag(window_->contentItem(), tag)
                            : QList<QQuickItem*>();
}

QQuickItem* App::shownText(const QString& name) const {
  QQuickItem* label = item(name);
  // The sourceComponent property marks a Loader, whose `item` is null until its content has been
  // made.
  if (label == nullptr || label->metaObject()->indexOfProperty("sourceComponent") < 0) return label;
  return label->property("item").value<QQuickItem*>();
}

QString App::text(const QString& name) const {
  const QQuickItem* found = item(name);
  return found != nullptr ? found->property("text").toString() : QString();
}

QStringList App::texts(const QStringList& names) const {
  QStringList shown;
  for (const QString& name : names) shown.append(text(name));
  return shown;
}

bool App::visible(const QString& name) const {
  const QQuickItem* found = item(name);
  return found != nullptr && found->isVisible();
}

void App::tap(const QString& name) {
  QQuickItem* target = item(name);
  // A failed QVERIFY2 normally returns from this function alone, so the calling test carries on
  // after it.
  QVERIFY2(target != nullptr, qPrintable(name));
  QVERIFY2(target->isVisible(), qPrintable(name));
  // The click needs window coordinates: an unscaled item of 100 by 40 whose corner lies at (20,
  // 60) is clicked at (70, 80).
  const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
}

QStringList App::logLines() { return Lines(); }

void checkRenderer(QQuickWindow* window) {
  const QByteArray expected = qgetenv("MUSE_EXPECTED_RENDERER");
  // Without the variable nothing is checked, so a run outside the prepared environments does not
  // fail here.
  if (expected.isEmpty()) return;
  const QSGRendererInterface::GraphicsApi api = window->rendererInterface()->graphicsApi();
  const QByteArray shown = api == QSGRendererInterface::OpenGL     ? "opengl"
                           : api == QSGRendererInterface::Software ? "software"
                                                                   : "another";
  if (shown == expected) return;
  QTest::qFail(QByteArray("the window renders with " + shown + ", not " + expected).constData(),
               __FILE__, __LINE__);
}

QImage grab(QQuickItem* item) {
  // The grab is finished later, while the window renders. The shared pointer keeps the result
  // alive until its signal comes, and qWaitFor runs the event loop meanwhile.
  const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
  if (result.isNull()) return {};
  bool ready = false;
  QObject::connect(result.data(), &QQuickItemGrabResult::ready, [&] { ready = true; });
  if (!QTest::qWaitFor([&] { return ready; })) return {};
  return result->image();
}

PixelDifference largestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return {255, QPoint()};
  // With premultiplied colour, fully transparent pixels compare equal whatever colour they carried
  // before.
  const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  PixelDifference difference;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      const QRgb p = first.pixel(x, y);
      const QRgb q = second.pixel(x, y);
      const int most = std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                 std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      // The comparison is strict, so among equal differences the first in row order is kept. Red
      // 200 against 190 and green 10 against 13 give 10.
      if (most > difference.most) difference = {most, QPoint(x, y)};
    }
  }
  return difference;
}

QString keptFile() {
  // The directory is static, so it serves every App of the process and is removed when the process
  // ends.
  static QTemporaryDir data;
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  return app::QtKeptStorage::DefaultPath();
}

QStringList resultLabels() {
  QStringList labels;
  for (const std::string_view name : {names::kNPCname, names::kAlignment, names::kGoal, names::kHow,
                                      names::kParticularity, names::kMagical, names::kPlace}) {
    labels.append(QString::fromUtf8(name));
  }
  return labels;
}

QRectF sceneBox(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QList<QQuickItem*> visibleTexts(QQuickItem* root) {
  QList<QQuickItem*> texts;
  // An invisible item ends the search of its whole branch, since its children are not shown
  // either.
  if (!root->isVisible()) return texts;
  // The class is matched by name because QQuickText is not part of Qt's public headers.
  if (root->inherits("QQuickText") && !root->property("text").toString().isEmpty())
    texts.append(root);
  for (QQuickItem* child : root->childItems()) texts += visibleTexts(child);
  return texts;
}

namespace {

// Relative luminance of an sRGB colour.
double Luminance(QRgb pixel) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
         0.0722 * channel(qBlue(pixel));
}

}  // namespace

double contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // Taking the larger luminance first makes the order of the colours irrelevant. White on black
  // gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1. Alpha plays no part.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList cardLabels(const QString& panel) {
  if (panel == "NPCPanel") return {"NPCname", "alignment", "goal", "how", "particularity"};
  if (panel == "MagicalPanel") return {"magical"};
  return {"place"};
}

QString copiedText(const App& app, const QString& panel, bool french) {
  // French puts a no-break space before the colon, so a goal's line starts "Objectif", no-break
  // space, colon, space.
  const QString colon = french ? QStringLiteral("\u00a0: ") : QStringLiteral(": ");
  const QMap<QString, QStringList> captions{{"alignment", {"Alignment", "Alignement"}},
                                            {"goal", {"Goal", "Objectif"}},
                                            {"how", {"How", "Moyen"}},
                                            {"particularity", {"Particularity", "Particularité"}},
                                            {"magical", {"Magic item", "Objet magique"}},
                                            {"place", {"Place to visit", "Lieu à visiter"}}};
  QStringList lines;
  for (const QString& label : cardLabels(panel)) {
    const QString shown = app.text(label);
    if (label == "NPCname") {
      // A name can be drawn empty and then gives no line; the other fields give one even when
      // their label is empty, so a missing text shows up in the comparison.
      if (!shown.isEmpty()) lines.append(shown);
    } else {
      lines.append(captions[label][french ? 1 : 0] + colon + shown);
    }
  }
  return lines.join('\n');
}

}  // namespace muse::test
