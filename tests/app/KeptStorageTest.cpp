#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "host/QtKeptStorage.h"

using muse::KeptStorage;
using muse::app::QtKeptStorage;

namespace {

// Run as `KeptStorageTest --save-and-die PATH TEXT`, this program saves TEXT at PATH and is
// killed between writing it and committing it, once it has said "written".
constexpr char kSaveAndDie[] = "--save-and-die";

int SaveAndDie(const char* path, const char* text) {
  QtKeptStorage storage(QString::fromLocal8Bit(path));
  storage.beforeCommit = [] {
    std::puts("written");
    std::fflush(stdout);
    std::raise(SIGKILL);
  };
  storage.Save(text);
  return 0;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The kept results' file: replaced whole or not at all, and moved aside rather than lost.
class KeptStorageTest : public QObject {
  Q_OBJECT

 private slots:
  void savesThenLoadsTheTextMakingItsFolder() {
    QTemporaryDir dir;
    QtKeptStorage storage(dir.filePath("muse/kept.json"));
    std::string text;
    QCOMPARE(storage.Load(text), KeptStorage::Loaded::Nothing);
    QVERIFY(storage.Save("{\"version\":1,\"kept\":[\n]}\n"));
    QCOMPARE(storage.Load(text), KeptStorage::Loaded::Text);
    QCOMPARE(text, "{\"version\":1,\"kept\":[\n]}\n");
  }

  void aFolderThatCannotBeMadeRefusesTheSave() {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("muse"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtKeptStorage storage(dir.filePath("muse/kept.json"));
    QVERIFY(!storage.Save("anything"));
  }

  // Each time under a name of its own, the file as it was.
  void movingAsideKeepsTheFileUnderAnotherName() {
    QTemporaryDir dir;
    QtKeptStorage storage(dir.filePath("kept.json"));
    for (const char* text : {"first", "second"}) {
      QVERIFY(storage.Save(text));
      QVERIFY(storage.MoveAside());
      QVERIFY(!QFile::exists(dir.filePath("kept.json")));
    }
    const QStringList aside = QDir(dir.path()).entryList({"kept.json.unreadable-*"}, QDir::Files);
    QCOMPARE(aside.size(), 2);
    QStringList texts;
    for (const QString& name : aside) texts.append(ReadFile(dir.filePath(name)));
    texts.sort();
    QCOMPARE(texts, (QStringList{"first", "second"}));
    QVERIFY2(!storage.MoveAside(), "nothing is left to move");
  }

  // A write killed between writing and committing leaves the previous list as it was.
  void aSaveKilledBeforeItsCommitLeavesThePreviousText() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.json");
    QVERIFY(QtKeptStorage(path).Save("previous"));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kSaveAndDie, path, "next"});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(ReadFile(path), "previous");
    QCOMPARE(child.readAllStandardOutput(), "written\n");
    // Nothing is left beside the file: the new text was in a file of no name until its commit.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.json"});
    std::string text;
    QCOMPARE(QtKeptStorage(path).Load(text), KeptStorage::Loaded::Text);
    QCOMPARE(text, "previous");
  }
};

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], kSaveAndDie) == 0) return SaveAndDie(argv[2], argv[3]);
  QCoreApplication app(argc, argv);
  KeptStorageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "KeptStorageTest.moc"
