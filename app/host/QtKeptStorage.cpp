/*
 * Loads, saves and sets aside one file at path_, telling a file that is absent from one that
 * cannot be read. Save() makes the folder, writes to a temporary file and then commits it over the
 * old one. Failures are logged as warnings and returned to the caller.
 */
#include "host/QtKeptStorage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <utility>

namespace muse::app {
namespace {

Q_LOGGING_CATEGORY(lcStorage, "muse.storage")

}  // namespace

QtKeptStorage::QtKeptStorage(QString path) : path_(std::move(path)) {}

QString QtKeptStorage::DefaultPath() {
  // Qt builds this folder from the organisation and application names, so they have to be set
  // before the call.
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/kept.json");
}

KeptStorage::Loaded QtKeptStorage::Load(std::string& text) {
  QFile file(path_);
  // No file is the normal state before the first save, so it is not logged.
  if (!file.exists()) return Loaded::Nothing;
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcStorage) << "Cannot read" << path_ << ":" << file.errorString();
    return Loaded::Unreadable;
  }
  const QByteArray bytes = file.readAll();
  // readAll() reports no error itself, so the file is asked before `text` is touched; a failed
  // load leaves `text` as it was.
  if (file.error() != QFileDevice::NoError) {
    qCWarning(lcStorage) << "Cannot read" << path_ << ":" << file.errorString();
    return Loaded::Unreadable;
  }
  text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return Loaded::Text;
}

bool QtKeptStorage::Save(std::string_view text) {
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
    qCWarning(lcStorage) << "Cannot make the folder of" << path_;
    return false;
  }
  QSaveFile file(path_);
  const auto size = static_cast<qint64>(text.size());
  // A short write counts as a failure. Returning without commit() discards the temporary file and
  // leaves the old one in place.
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size) {
    qCWarning(lcStorage) << "Cannot write" << path_ << ":" << file.errorString();
    return false;
  }
  if (beforeCommit) beforeCommit();
  if (!file.commit()) {
    qCWarning(lcStorage) << "Cannot write" << path_ << ":" << file.errorString();
    return false;
  }
  return true;
}

bool QtKeptStorage::MoveAside() {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
  QString aside = path_ + QStringLiteral(".unreadable-") + stamp;
  // A second move within the same second gets "-2" after the stamp, the next "-3". QFile::rename()
  // does not overwrite, so a free name is needed.
  for (int n = 2; QFile::exists(aside); ++n) {
    aside = path_ + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
  }
  if (!QFile::rename(path_, aside)) {
    qCWarning(lcStorage) << "Cannot move" << path_ << "aside";
    return false;
  }
  qCWarning(lcStorage) << "The kept results could not be read; moved to" << aside;
  return true;
}

}  // namespace muse::app
