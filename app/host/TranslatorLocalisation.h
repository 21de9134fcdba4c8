#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>
#include <string>

#include "screen/Localisation.h"

namespace muse::app {

// Swaps the one translator of the fixed captions and retranslates the QML.
class TranslatorLocalisation : public Localisation {
 public:
  explicit TranslatorLocalisation(QQmlEngine* engine);
  ~TranslatorLocalisation() override;

  void SetLanguage(std::string_view language) override;
  // As the QML's qsTr finds it: through every installed translator, else the source text.
  std::string_view Caption(const CaptionKey& key) override;

 private:
  QPointer<QQmlEngine> engine_;
  QTranslator translator_;
  bool installed_ = false;
  std::string caption_;
};

}  // namespace muse::app
