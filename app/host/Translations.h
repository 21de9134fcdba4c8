#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace muse::app {

// Every translation the app carries, whichever language is shown, for a layout that must hold
// the texts of every language so that switching language moves nothing.
class Translations : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit Translations(QObject* parent = nullptr);
  ~Translations() override;

  // `source` of `context` as written, then in each translation that has it.
  Q_INVOKABLE QStringList everyLanguage(const QString& context, const QString& source) const;

 private:
  std::vector<std::unique_ptr<QTranslator>> translators_;
};

}  // namespace muse::app
