#pragma once

#include <QString>
#include <optional>

#include "content/NPCGenerator.h"

namespace muse::test {

// The core's built-in tables, read to know what a shown text means.
class ContentTables {
 public:
  ContentTables();

  // The other language's text of the entry that `text` shows in the label
  // named `label`, when `text` is an entry of that label's table in `fromFrench`'s language.
  std::optional<QString> translate(const QString& label, const QString& text,
                                   bool fromFrench) const;
  // Whether `name` is two or three name syllables joined, its first letter capitalised.
  bool isName(const QString& name) const;

 private:
  NPCGenerator store_;
};

}  // namespace muse::test
