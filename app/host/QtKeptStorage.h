#pragma once

#include <QString>
#include <functional>

#include "screen/KeptStorage.h"

namespace muse::app {

// The kept results in one JSON file in the app's data folder, replaced whole through QSaveFile:
// a write that stops half way leaves the previous file as it was.
class QtKeptStorage : public KeptStorage {
 public:
  explicit QtKeptStorage(QString path);

  // kept.json in QStandardPaths::AppDataLocation.
  static QString DefaultPath();

  Loaded Load(std::string& text) override;
  bool Save(std::string_view text) override;
  // Renames the file to kept.json.unreadable-DATE-TIME beside it.
  bool MoveAside() override;

  // Run after the new text is written and before the file is replaced by it, for the test of a
  // write cut short there.
  std::function<void()> beforeCommit;

 private:
  QString path_;
};

}  // namespace muse::app
