#pragma once

#include <QString>
#include <QStringList>

#include "content/NPCGenerator.h"

namespace muse::test {

// The core's built-in tables, read to know what a shown text means.
class ContentTables {
 public:
  ContentTables();

  // The other language's texts of every entry that `text` may show in the label named `label`;
  // empty when `text` is no entry of that table in `fromFrench`'s language. Two goals share
  // their French text, so a French text can have two English ones.
  QStringList translations(const QString& label, const QString& text, bool fromFrench) const;
  // Whether `name` is two or three name syllables joined, its first letter capitalised.
  bool isName(const QString& name) const;

 private:
  NPCGenerator store_;
};

}  // namespace muse::test
