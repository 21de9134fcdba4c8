#include "AppFixture.h"

#include <QtQml/qqmlextensionplugin.h>

#include <QTest>

#include "adapters/ItemSearch.h"
#include "screen/ScreenNames.h"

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
  if (qstrcmp(context.category, "muse") == 0) Lines().append(message);
  if (PreviousHandler() != nullptr) PreviousHandler()(type, context, message);
}

}  // namespace

App::App() {
  Lines().clear();
  PreviousHandler() = qInstallMessageHandler(Capture);
  engine_.load(QUrl(QStringLiteral("qrc:/Muse/Main.qml")));
  if (!engine_.rootObjects().isEmpty()) {
    window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().constFirst());
  }
  if (window_ != nullptr && !QTest::qWaitForWindowExposed(window_)) window_ = nullptr;
}

App::~App() { qInstallMessageHandler(PreviousHandler()); }

QQuickItem* App::item(const QString& name) const {
  return window_ != nullptr ? app::FindItemByName(window_->contentItem(), name) : nullptr;
}

QList<QQuickItem*> App::tagged(const QString& tag) const {
  return window_ != nullptr ? app::FindItemsByTag(window_->contentItem(), tag)
                            : QList<QQuickItem*>();
}

QString App::text(const QString& name) const {
  const QQuickItem* found = item(name);
  return found != nullptr ? found->property("text").toString() : QString();
}

bool App::visible(const QString& name) const {
  const QQuickItem* found = item(name);
  return found != nullptr && found->isVisible();
}

void App::tap(const QString& name) {
  QQuickItem* target = item(name);
  QVERIFY2(target != nullptr, qPrintable(name));
  QVERIFY2(target->isVisible(), qPrintable(name));
  const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
}

QStringList App::logLines() { return Lines(); }

QStringList resultLabels() {
  QStringList labels;
  for (const std::string_view name : {names::kNPCname, names::kAlignment, names::kGoal, names::kHow,
                                      names::kParticularity, names::kMagical, names::kPlace}) {
    labels.append(QString::fromUtf8(name));
  }
  return labels;
}

}  // namespace muse::test
