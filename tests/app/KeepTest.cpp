/*
 * Runs the app and checks what outlasts a single draw: locked rows, the list of kept results in
 * its file, and links that open or copy a result. Each test builds its own App, taps controls by
 * object name, then reads the outcome from the screen, the accessibility interfaces, the kept file
 * or the clipboard. The file and the link address are shared by the tests in this process, so init
 * removes the one before each test and cleanup resets the other after it. Effects that may come
 * later than the tap are polled with the QTRY macros.
 */
#include <QtQuickTest/quicktest.h>

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include "AppFixture.h"
#include "host/Bridge.h"

using muse::test::App;

namespace {

// The order counts: the lock test reads index 0 as NPCname and index 2 as goal.
const QStringList kCharacter = muse::test::cardLabels("NPCPanel");

QAccessibleInterface* Accessible(const App& app, const QString& name) {
  return QAccessible::queryAccessibleInterface(app.item(name));
}

// What the kept list shows, entry by entry, as a screen reader reads each.
QStringList ShownEntries(const App& app) {
  QStringList shown;
  // Entries are numbered from 0 without gaps, so the first missing number ends the list.
  for (int i = 0; app.item(QStringLiteral("openKept%1").arg(i)) != nullptr; ++i) {
    // The accessible name sits two parents above the button, so this depends on how deeply the
    // button is nested in its entry.
    QQuickItem* entry = app.item(QStringLiteral("openKept%1").arg(i))->parentItem()->parentItem();
    shown.append(QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Name));
  }
  return shown;
}

// Empty both when there is no notice and when it is hidden, so QTRY_COMPARE can poll it until the
// text appears.
QString NoticeShown(const App& app) {
  const QQuickItem* notice = app.item("Notice");
  if (notice == nullptr || !notice->isVisible()) return {};
  return Accessible(app, "Notice")->text(QAccessible::Name);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Locks on the character's rows, results kept on the device across restarts, and links.
class KeepTest : public QObject {
  Q_OBJECT

 private slots:
  // Without this, a result kept by one test would be openKept0 in the next.
  void init() { QFile::remove(muse::test::keptFile()); }
  // Runs after a failed test too, so an address set by shareCopiesTheLink cannot reach
  // withoutAnAddressNothingIsShared.
  void cleanup() { muse::app::Bridge::linkAfter({}); }

  void aLockToggleIsACheckableButtonNamedForItsRow_data() {
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("name");
    QTest::addRow("English") << false << "Lock goal";
    QTest::addRow("French") << true << "Verrouiller l'objectif";
  }

  void aLockToggleIsACheckableButtonNamedForItsRow() {
    QFETCH(bool, french);
    QFETCH(QString, name);
    App app;
    if (french) app.tap("flagButton");
    QAccessibleInterface* lock = Accessible(app, "goalLock");
    QVERIFY(lock != nullptr);
    QCOMPARE(lock->text(QAccessible::Name), name);
    QCOMPARE(lock->role(), QAccessible::Button);
    QVERIFY(lock->state().checkable);
    QVERIFY(!lock->state().checked);
    // Locks through the accessibility action and unlocks by a tap below, so both ways must flip
    // the same state.
    lock->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(lock->state().checked);
    app.tap("goalLock");
    QTRY_VERIFY(!lock->state().checked);
  }

  // Generate keeps the locked rows through every draw, the language and the other cards; a
  // tap on a locked row still redraws it.
  void generateKeepsTheLockedRows() {
    App app;
    app.tap("goalLock");
    app.tap("NPCnameLock");
    const QStringList before = app.texts(kCharacter);
    // A draw may repeat a text, so one difference in ten draws is enough. Name and goal are
    // compared on each pass, so that difference must come from an unlocked row.
    bool changed = false;
    for (int tap = 0; tap < 10; ++tap) {
      app.tap("generateButton");
      QCOMPARE(app.text("goal"), before[2]);
      QCOMPARE(app.text("NPCname"), before[0]);
      changed = changed || app.texts(kCharacter) != before;
    }
    QVERIFY2(changed, "ten taps never drew a new alignment, how or particularity");
    app.tap("placeTab");
    app.tap("npcTab");
    app.tap("flagButton");
    app.tap("generateButton");
    QCOMPARE(app.text("NPCname"), before[0]);
    QVERIFY(Accessible(app, "goalLock")->state().checked);
    const QString goal = app.text("goal");
    // A redraw can land on the same goal, hence up to thirty tries, stopping at the first new
    // text.
    for (int tap = 0; tap < 30 && app.text("goal") == goal; ++tap) app.tap("goalRow");
    QVERIFY2(app.text("goal") != goal, "thirty taps on the locked goal never redrew it");
  }

  // Kept in one run, a result is there in the next, in the language of that run, and opens
  // on its card.
  void aKeptResultIsThereAfterARestart() {
    QString item;
    {
      // The braces destroy the first App before the second starts, which leaves the file as the
      // way for the result to get across.
      App app;
      app.tap("magicalTab");
      item = app.text("magical");
      app.tap("keepButton");
      QTRY_COMPARE(NoticeShown(app), "Kept");
      QVERIFY(ReadFile(muse::test::keptFile()).startsWith("{\"version\":1,\"kept\":["));
    }
    App app;
    app.tap("keptButton");
    QTRY_VERIFY(app.visible("openKept0"));
    QCOMPARE(ShownEntries(app), QStringList{"Magic item: " + item});
    app.tap("flagButton");
    QTRY_VERIFY(ShownEntries(app).value(0).startsWith("Objet magique"));
    app.tap("openKept0");
    QTRY_VERIFY(app.visible("MagicalPanel"));
    QVERIFY(!app.visible("openKept0"));
    app.tap("keptButton");
    QTRY_VERIFY(app.visible("removeKept0"));
    app.tap("removeKept0");
    QTRY_VERIFY(app.visible("keptEmpty"));
    // Removing the last entry rewrites the file with an empty list; it does not delete the file.
    QCOMPARE(ReadFile(muse::test::keptFile()), "{\"version\":1,\"kept\":[\n]}\n");
  }

  // What cannot be read is moved aside untouched, the screen says so, and the list starts empty.
  void anUnreadableFileIsMovedAsideWithANotice() {
    const QString path = muse::test::keptFile();
    WriteFile(path, "{\"version\":1,\"kept\":[[\"NPC\",1,");
    App app;
    QTRY_COMPARE(NoticeShown(app), "Kept results unreadable: the file was set aside");
    QVERIFY(!QFile::exists(path));
    const QStringList aside =
        QFileInfo(path).dir().entryList({"kept.json.unreadable-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(ReadFile(QFileInfo(path).dir().filePath(aside[0])),
             "{\"version\":1,\"kept\":[[\"NPC\",1,");
    app.tap("keptButton");
    QTRY_VERIFY(app.visible("keptEmpty"));
    // init removes just the kept file itself, so a file left aside here would make the count 2 on
    // the next run.
    for (const QString& name : aside) QFile::remove(QFileInfo(path).dir().filePath(name));
  }

  void aLinkThatCannotBeReadStartsAsAStartDoesWithANotice() {
    // The link names magical and fr, yet the character panel and the English flag must show: a
    // refused link is not applied in part.
    App app(QSize(), "https://example.org/muse/#v1/magical/fr/0-999");
    QTRY_COMPARE(NoticeShown(app), "This link could not be read");
    QVERIFY(app.visible("NPCPanel"));
    QVERIFY(app.visible("english_flag"));
  }

  // With the web app's address, Share copies the open card's link and a kept result's.
  void shareCopiesTheLink() {
    muse::app::Bridge::linkAfter("https://example.org/muse/");
    // Opens from the fragment alone; the copied link must be the address followed by that same
    // fragment.
    App app(QSize(), "#v1/place/en/7");
    QCOMPARE(app.text("place"), "An evil cave");
    QVERIFY(app.visible("shareButton"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    app.tap("shareButton");
    QCOMPARE(clipboard->text(), "https://example.org/muse/#v1/place/en/7");
    QTRY_COMPARE(Accessible(app, "CopyConfirmation")->text(QAccessible::Name), "Link copied");
  }

  void withoutAnAddressNothingIsShared() {
    App app;
    QVERIFY(!app.visible("shareButton"));
    app.tap("keepButton");
    app.tap("keptButton");
    // Wait for the entry first, or shareKept0 could be missing merely because the list has not
    // appeared yet.
    QTRY_VERIFY(app.visible("openKept0"));
    QVERIFY(!app.visible("shareKept0"));
  }
};

QTEST_MAIN(KeepTest)
#include "KeepTest.moc"
