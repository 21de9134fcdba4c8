/*
 * Loads each embedded muse_*.qm file into a translator of its own and asks them one by one. None
 * is installed, so the language shown is not affected.
 */
#include "host/Translations.h"

#include <QDir>
#include <QTranslator>

namespace muse::app {

Translations::Translations(QObject* parent) : QObject(parent) {
  const QDir folder(QStringLiteral(":/i18n"));
  for (const QString& file : folder.entryList({QStringLiteral("muse_*.qm")}, QDir::Files)) {
    auto translator = std::make_unique<QTranslator>();
    // A file that does not load is left out.
    if (translator->load(folder.filePath(file))) translators_.push_back(std::move(translator));
  }
}

Translations::~Translations() = default;

QStringList Translations::everyLanguage(const QString& context, const QString& source) const {
  QStringList texts{source};
  const QByteArray contextName = context.toUtf8();
  const QByteArray sourceText = source.toUtf8();
  for (const auto& translator : translators_) {
    const QString text = translator->translate(contextName.constData(), sourceText.constData());
    // An empty result means this translator lacks the text. A text equal to the source or to an
    // earlier translation is listed once.
    if (!text.isEmpty() && !texts.contains(text)) texts << text;
  }
  return texts;
}

}  // namespace muse::app
