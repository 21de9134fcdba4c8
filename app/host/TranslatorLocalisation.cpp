/*
 * Swaps one translator as the language changes and looks captions up through the application's
 * installed translators.
 */
#include "host/TranslatorLocalisation.h"

#include <QCoreApplication>

#include "screen/ScreenNames.h"

namespace muse::app {

TranslatorLocalisation::TranslatorLocalisation(QQmlEngine* engine) : engine_(engine) {}

TranslatorLocalisation::~TranslatorLocalisation() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

// Any name but French shows the captions as written in the QML, which are English.
void TranslatorLocalisation::SetLanguage(std::string_view language) {
  // The same translator object is loaded again below, so it is taken out of the application first.
  if (installed_) QCoreApplication::removeTranslator(&translator_);
  const QString code = language == names::kFrench ? QStringLiteral("fr") : QStringLiteral("en");
  // If the file does not load, nothing is installed and installed_ stays false, so no later call
  // removes it.
  installed_ = translator_.load(QStringLiteral(":/i18n/muse_") + code) &&
               QCoreApplication::installTranslator(&translator_);
  if (engine_) engine_->retranslate();
}

std::string_view TranslatorLocalisation::Caption(const CaptionKey& key) {
  const std::string context(key.context);
  const std::string source(key.source);
  caption_ = QCoreApplication::translate(context.c_str(), source.c_str()).toStdString();
  // The view points into caption_ and holds only until the next call.
  return caption_;
}

}  // namespace muse::app
