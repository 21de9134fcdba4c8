/*
 * Fills a store with the content tables, so that tests can check what the screen shows against
 * them. Lookups go by text, since a label shows no index: a text is translated by finding its
 * entries, and a name is checked by splitting it into syllables.
 */
#include "ContentTables.h"

namespace muse::test {
namespace {

QString ToQ(const std::string& text) { return QString::fromStdString(text); }

template <class List>
QStringList Translate(const List& list, const QString& text, bool fromFrench) {
  QStringList found;
  for (const auto& entry : list) {
    const QString from = ToQ(fromFrench ? entry.name_fr : entry.name_en);
    if (from == text) found.append(ToQ(fromFrench ? entry.name_en : entry.name_fr));
  }
  // Several entries may share a text in one language and differ in the other, so all distinct
  // translations are returned.
  found.removeDuplicates();
  return found;
}

}  // namespace

ContentTables::ContentTables() {
  store_.AddName();
  store_.AddAlignment();
  store_.AddGoal();
  store_.AddHow();
  store_.AddParticularity();
  store_.AddTypeObjects();
  store_.AddObjectsEnd();
  store_.AddPlaces();
}

QStringList ContentTables::translations(const QString& label, const QString& text,
                                        bool fromFrench) const {
  if (label == "alignment") return Translate(store_.Alignment_List, text, fromFrench);
  if (label == "goal") return Translate(store_.Goal_List, text, fromFrench);
  if (label == "how") return Translate(store_.How_List, text, fromFrench);
  if (label == "particularity") return Translate(store_.Particularity_List, text, fromFrench);
  if (label == "place") return Translate(store_.Place_List, text, fromFrench);
  if (label != "magical") return {};
  // Type, one space, ending: the two halves come from one language.
  QStringList found;
  for (const auto& type : store_.ObjectType_List) {
    const QString typeFrom = ToQ(fromFrench ? type.name_fr : type.name_en);
    // The space is part of the match, so a type that is merely the start of a longer word does not
    // count. For a type of 5 letters the ending starts at position 6.
    if (!text.startsWith(typeFrom + ' ')) continue;
    const QString typeTo = ToQ(fromFrench ? type.name_en : type.name_fr);
    for (const QString& ending :
         Translate(store_.ObjectEnd_List, text.mid(typeFrom.size() + 1), fromFrench)) {
      found.append(typeTo + ' ' + ending);
    }
  }
  return found;
}

bool ContentTables::isName(const QString& name) const {
  if (name != name.left(1).toUpper() + name.mid(1)) return false;
  // Syllables are lower case but for the first; the empty syllable may come anywhere, so a
  // name drawn from empty syllables alone is empty.
  const QString lower = name.left(1).toLower() + name.mid(1);
  // Tries each syllable that fits at `from` and backs out when the rest cannot be split, since one
  // syllable may begin another. `left` falls with each step, so even empty syllables cannot
  // recurse without end.
  const auto joins = [&](auto&& self, qsizetype from, int left) -> bool {
    if (left == 0) return from == lower.size();
    for (const std::string& part : store_.NamePart_List) {
      const QString syllable = ToQ(part);
      if (lower.mid(from).startsWith(syllable) && self(self, from + syllable.size(), left - 1))
        return true;
    }
    return false;
  };
  return joins(joins, 0, 2) || joins(joins, 0, 3);
}

}  // namespace muse::test
