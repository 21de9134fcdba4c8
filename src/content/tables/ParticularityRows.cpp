/*
 * Holds the distinguishing marks a character can be given, in French and English, and lends them
 * out as a read-only view. One index picks one row, whose text is shown by itself, so unlike the
 * halves of an item's name each entry must be complete.
 */
#include "content/tables/Rows.h"

namespace muse::tables {
namespace {

// Both halves of a pair have the same type, so the compiler would accept them reversed; French
// must stay first. Positions count from 0, so "Strange hat" is 0 and "Illegal possession" is 47.
constexpr BilingualRow kParticularities[] = {
    {"Drôle de couvre-chef", "Strange hat"},
    {"Membre en moins", "Memberless"},
    {"Longs cheveux", "Long hair"},
    {"Grosse barbe", "Impressive beard"},
    {"Grosse cicatrice", "Scar"},
    {"Sac étrange", "Strange bag"},
    {"Yeux brillants", "Fire eyes"},
    {"Cheveux rasés", "Short hair"},
    {"Symbole runique", "Runic symbol"},
    {"Symbole magique", "Magic symbol"},
    {"Arme particulière", "Specific weapon"},
    {"Ami imaginaire", "Imaginary friend"},
    {"Lit dans les pensées", "Telepathic"},
    {"Entend des voix", "Hear voices"},
    {"Vêtement de soldat", "Soldier stuff"},
    {"Sang sur les chaussures", "Blood on shoes"},
    {"Bracelet en or", "Golden object"},
    {"Curieux pendentif", "Curious necklet"},
    {"Voix connue", "Known voice"},
    {"Peinture sur le visage", "Paint on face"},
    {"Impressionnant", "Impressive"},
    {"Gros bras", "Big arms"},
    {"Regard fuyant", "Shifty eyes"},
    {"Bégaye", "Stuttering"},
    {"Gros nez", "Big nose"},
    {"Menton pointu", "Pointed chin"},
    {"Air fatigué", "Tired"},
    {"Pressé", "Hurried"},
    {"Hache", "Axe"},
    {"Grand Couteau", "Long knife"},
    {"Cheval", "Horse"},
    {"Chien", "Dog"},
    {"Epée", "Sword"},
    {"Parchemins", "Scrolls"},
    {"Message", "Message"},
    {"Bâton", "Stick"},
    {"Bourse d'or", "Gold coins"},
    {"Pierre précieuse", "Precious stone"},
    {"Gemmes", "Gem"},
    {"Tatouages", "Tattoos"},
    {"Blessure", "Wound"},
    {"Morsure", "Bite"},
    {"Boue", "Mud"},
    {"Mouillé", "Wet"},
    {"Brûlé", "Burnt"},
    {"Poursuivi", "Pursued"},
    {"Drogue", "Drug"},
    {"Possessions illégales", "Illegal possession"},
};

}  // namespace

// The rows keep this order when the store copies them, so a position here matches one in a freshly
// filled list.
std::span<const BilingualRow> ParticularityRows() { return kParticularities; }

}  // namespace muse::tables
