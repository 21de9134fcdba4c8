#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>

#include "screen/Localisation.h"

namespace muse::app {

// Swaps the one translator of the fixed captions and retranslates the QML.
class TranslatorLocalisation : public Localisation {
 public:
  explicit TranslatorLocalisation(QQmlEngine* engine);
  ~TranslatorLocalisation() override;

  void SetLanguage(std::string_view language) override;

 private:
  QPointer<QQmlEngine> engine_;
  QTranslator translator_;
  bool installed_ = false;
};

}  // namespace muse::app
