/*
 * Holds the first half of a magical item's name, in French and English, and lends it out as a
 * read-only view. The type and the ending have separate indices, so 37 types and 51 endings give
 * 1887 combinations. A type must therefore make sense without relying on one particular ending.
 */
#include "content/tables/Rows.h"

namespace muse::tables {
namespace {

// Each type carries its article so that type, space and ending read as a name.
constexpr BilingualRow kObjectTypes[] = {
    {"L'Anneau", "The Ring"},
    {"Le Bracelet", "The Bracelet"},
    {"L'Epée", "The Sword"},
    {"Le Bouclier", "The Shield"},
    {"Le Pendentif", "The Pendant"},
    {"Les Bottes", "The Boots"},
    {"Le Casque", "The Helmet"},
    {"La Dague", "The Dagger"},
    {"La Hache", "The Axe"},
    {"La Pièce", "The Coin"},
    {"Les Dés", "The Dice"},
    {"Le Verre", "The Glass"},
    {"La Boîte", "The Box"},
    {"La Baguette", "The Wand"},
    {"Le Doigt", "The Finger"},
    {"La Main", "The Hand"},
    {"La Feuille", "The Leaf"},
    {"L'Eau", "The Water"},
    {"La Broche", "The Pin"},
    {"Le Bâton", "The Staff"},
    {"Le Marteau", "The Hammer"},
    {"La Cape", "The Cap"},
    {"La Pierre", "The Stone"},
    {"La Fresque", "The Fresco"},
    {"Le Tableau", "The Painting"},
    {"Le Sifflet", "The Whistle"},
    {"Le Mouchoir", "The Handkerchief"},
    {"La Boule", "The Ball"},
    {"Le Cercle", "The Circle"},
    {"La Sphère", "The Sphere"},
    {"Le Sceptre", "The Scepter"},
    {"Le Diadème", "The Diadem"},
    {"L'Os", "The Bone"},
    {"La Tête", "The Head"},
    {"Les Dents", "The Teeth"},
    {"La Potion", "The Potion"},
    {"L'Amulette", "The Amulet"},
};

}  // namespace

// The view points at static data, so callers may keep it but cannot change the rows through it.
std::span<const BilingualRow> ObjectTypeRows() { return kObjectTypes; }

}  // namespace muse::tables
