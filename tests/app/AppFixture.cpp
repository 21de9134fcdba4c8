#include "AppFixture.h"

#include <QtQml/qqmlextensionplugin.h>

#include <QTest>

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

void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
  visit(item);
  for (QQuickItem* child : item->childItems()) Walk(child, visit);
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
  QQuickItem* found = nullptr;
  if (window_ == nullptr) return nullptr;
  Walk(window_->contentItem(), [&](QQuickItem* item) {
    if (found == nullptr && item->objectName() == name) found = item;
  });
  return found;
}

QList<QQuickItem*> App::tagged(const QString& tag) const {
  QList<QQuickItem*> found;
  if (window_ == nullptr) return found;
  Walk(window_->contentItem(), [&](QQuickItem* item) {
    if (item->property("tags").toStringList().contains(tag)) found.append(item);
  });
  return found;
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
  return {"NPCname", "alignment", "goal", "how", "particularity", "magical", "place"};
}

}  // namespace muse::test
