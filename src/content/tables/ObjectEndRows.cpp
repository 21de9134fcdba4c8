/*
 * Holds the second half of a magical item's name, in French and English, and lends it out as a
 * read-only view. An ending is drawn separately from the item's type, so each one has to read well
 * after every type. For example, ending 1 after type 2 gives "L'Epée de la Mort" or "The Sword of
 * Death". Both languages share a row, so one drawn index names the same ending in either.
 */
#include "content/tables/Rows.h"

namespace muse::tables {
namespace {

// Each ending starts with the words that follow a noun: "du", "de la", "of"...
constexpr BilingualRow kObjectEnds[] = {
    {"du Destin", "of Fate"},
    {"de la Mort", "of Death"},
    {"de la Vie", "of Life"},
    {"du Bonheur", "of Happiness"},
    {"des Rois", "of Kings"},
    {"des Oubliés", "of The Forgotten Ones"},
    {"d'Invisibilité", "of Invisibility"},
    {"de Force", "of Strength"},
    {"des Profondeurs", "of Depth"},
    {"des Cieux", "of Heavens"},
    {"des Sables", "of Sands"},
    {"du Bosquet", "of The Grove"},
    {"de Rapidité", "of Rapidity"},
    {"de Lenteur", "of Slowness"},
    {"de Vision", "of Vision"},
    {"de Divination", "of Divination"},
    {"de Charisme", "of Charisma"},
    {"d'Ignorance", "of Ignorance"},
    {"de Téléportation", "of Teleportation"},
    {"du Vent", "of The Wind"},
    {"des Flammes", "of Flames"},
    {"du Bois", "of The Wood"},
    {"du Rieur", "of The Laugher"},
    {"du Crépuscule", "of The Sunset"},
    {"de l'Aube", "of The Dawn"},
    {"du Matin", "of The Morning"},
    {"de la Nuit", "of The Night"},
    {"du Jour", "of The Day"},
    {"de Clairvoyance", "of Foresight"},
    {"des Cascades", "of Waterfalls"},
    {"de Poussière", "of Dust"},
    {"de Boue", "of Mud"},
    {"de Chaleur", "of Heat"},
    {"de Gel", "of The Freeze"},
    {"du Malheur", "of Misfortune"},
    {"d'Amour", "of Love"},
    {"de Raison", "of Reason"},
    {"du Mensonge", "of Lie"},
    {"de Vérité", "of Truth"},
    {"du Courage", "of Bravery"},
    {"du Désir", "of Wish"},
    {"de l'Envie", "of Envy"},
    {"des Passions", "of Passions"},
    {"du Sang", "of The Blood"},
    {"du Maudit(e)", "of The Cursed"},
    {"du Leader", "of The Leader"},
    {"des Esclaves", "of The Slaves"},
    {"des Esprits", "of Spirits"},
    {"du Néant", "of The Void"},
    {"de la Renaissance", "of Rebirth"},
    {"de l'Abondance", "of Abundance"},
};

}  // namespace

// The span takes its length from the array, and draws use the size of the list filled from it, so
// a new row needs no count updated elsewhere.
std::span<const BilingualRow> ObjectEndRows() { return kObjectEnds; }

}  // namespace muse::tables
