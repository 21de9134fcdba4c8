/*
 * Checks share links in both directions: a result is written out as version, card, language and
 * table indices, and such a link is read back or opened on a started host. Scripted start-up draws
 * make the expected links and texts exact, while a seeded source tries many more results. A
 * built-in table of links with their texts is opened row by row, and a last check makes sure that
 * those links reach each row of the text lists behind them. Links with a fault must change nothing
 * on the cards and bring up a single notice.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "LinkTable.h"
#include "SeededRandom.h"
#include "StandardScreen.h"

namespace muse::testing {
namespace {

// LinkTo puts the address in front as it stands, so the slash at its end is part of the expected
// links.
constexpr std::string_view kAddress = "https://example.org/muse/";

// A started core whose start-up drew Motri, Evil, "To spread the good word", Muscle,
// "Strange hat", "The Bracelet of Death" and "A turbulent river".
class LinkTest : public ::testing::Test {
 protected:
  // The script has to be pushed before Run, which makes the start-up draws. Its numbers go in draw
  // order: three syllables and their count (12, 10, 48, 2), alignment 3, goal 1, how 1,
  // particularity 0, the item's pair (1, 1) and the place (2).
  LinkTest() : host(screen.MakeHost()) {
    screen.random.Push({12, 10, 48, 2, 3, 1, 1, 0, 1, 1, 2});
    host->Run();
  }

  const std::string& Text(std::string_view name) { return screen.scene.Text(name); }
  std::vector<std::string> CardTexts(Card card) {
    std::vector<std::string> texts;
    for (const FieldInfo& field : kFieldTable) {
      if (field.card == card) texts.push_back(Text(field.label));
    }
    return texts;
  }
  void Open(Card card) {
    if (card == Card::Character) host->navigation.ShowNPCPanel();
    if (card == Card::Item) host->navigation.ShowMagicalPanel();
    if (card == Card::Place) host->navigation.ShowPlacePanel();
  }

  // The order of these members matters: the host is made from the screen, and `session` refers
  // into the host. Destruction runs the other way, so the host goes before the screen.
  StandardScreen screen;
  std::unique_ptr<Host> host;
  Session& session = host->session;
};

TEST_F(LinkTest, IsTheAddressThenTheVersionCardLanguageAndIndices) {
  // The count of 2 means that syllable 48 is not shown, yet the link carries it, so that all eight
  // indices come back. A result holds no language: LinkTo takes that from the store, which is why
  // the links after the switch say fr.
  const CardResult motri{Card::Character, {12, 10, 48, 2, 3, 1, 1, 0}};
  EXPECT_EQ(session.LinkTo(motri, kAddress),
            "https://example.org/muse/#v1/NPC/en/12-10-48-2-3-1-1-0");
  host->store.SwitchLanguage();
  EXPECT_EQ(session.LinkTo({Card::Item, {36, 50}}, ""), "#v1/magical/fr/36-50");
  EXPECT_EQ(session.LinkTo({Card::Place, {2}}, "muse.html"), "muse.html#v1/place/fr/2");
}

// The screen shares, by its own means or by copying, only where the build gave an address.
TEST(HostLinks, AreMadeAfterTheBuildsAddressAndNoneWithoutOne) {
  StandardScreen screen;
  screen.random.Push({12, 10, 48, 2, 3, 1, 1, 0, 1, 1, 2});
  auto host = screen.MakeHost();
  host->Run();
  EXPECT_FALSE(host->CanShare());
  EXPECT_EQ(host->ShareLink(), "");
  host->CopyShareLink();
  EXPECT_TRUE(screen.clipboard.texts.empty());

  StandardScreen shared;
  shared.random.Push({12, 10, 48, 2, 3, 1, 1, 0, 1, 1, 2});
  host = shared.MakeHost(std::string(kAddress));
  host->Run();
  EXPECT_TRUE(host->CanShare());
  EXPECT_EQ(host->ShareLink(), "https://example.org/muse/#v1/NPC/en/12-10-48-2-3-1-1-0");
  host->navigation.ShowPlacePanel();
  // The result is kept while the screen is English and still gives a French link, because the
  // language is added when the link is made. Nothing was kept in slot 1, so its link is empty.
  host->Keep();
  host->SwitchLanguage();
  EXPECT_EQ(host->KeptLink(0), "https://example.org/muse/#v1/place/fr/2");
  EXPECT_EQ(host->KeptLink(1), "");
  host->CopyShareLink();
  // The clipboard records a text even when it refuses it, so both copies appear in `texts`; only
  // the fired triggers tell them apart. The links are equal because the open card is the kept
  // place.
  shared.clipboard.places = false;
  host->CopyKeptLink(0);
  EXPECT_EQ(shared.clipboard.texts,
            (std::vector<std::string>{"https://example.org/muse/#v1/place/fr/2",
                                      "https://example.org/muse/#v1/place/fr/2"}));
  EXPECT_EQ(shared.Object("CopyConfirmation").animator->fired,
            (std::vector<std::string>{"linkCopied", "copyFailed"}));
}

// Many results of every card, in both languages: each link reads back as what it was made of.
TEST_F(LinkTest, EveryCardsResultsComeBackInTheirLanguage) {
  // The fixed seed makes a failure repeatable. The generator is given a pointer to this local,
  // which therefore has to outlive the draws below.
  SeededRandom random(7);
  host->generator.random = &random;
  for (Card card : kCards) {
    Open(card);
    for (const char* language : {"en", "fr"}) {
      host->store.language = language;
      for (int i = 0; i < 50; ++i) {
        session.Generate();
        const CardResult current = *session.Current();
        const std::string link(session.LinkTo(current, kAddress));
        const LinkReading reading = ReadLink(link, host->store);
        // An assertion, so that the test stops at the first link that is not read instead of
        // comparing a result that was never filled in.
        ASSERT_EQ(reading.outcome, ReadOutcome::Read) << link;
        EXPECT_EQ(reading.shared, (SharedResult{current, language})) << link;
      }
    }
  }
}

// Opened at start-up, a link shows its result on its card, in its language; the other cards
// keep their start-up results, and Generate goes on as usual.
TEST_F(LinkTest, OpeningALinkShowsItsResultInItsLanguage) {
  screen.scene.events.clear();
  // Start-up drew item 1-1, so 0-0 is a visible change. The address is not the build's own: what
  // counts is the part from the hash on.
  host->OpenLink("https://elsewhere.example/#v1/magical/fr/0-0");
  EXPECT_EQ(host->navigation.category, "magical");
  EXPECT_EQ(host->store.language, "fr");
  EXPECT_EQ(Text("magical"), "L'Anneau du Destin");
  // The place is still row 2, now shown in French; the name reads the same in both languages.
  EXPECT_EQ(Text("place"), "Une rivière agitée");
  EXPECT_EQ(Text("NPCname"), "Motri");
  EXPECT_TRUE(screen.Object("french_flag").visible);
  EXPECT_TRUE(screen.Object("Rotator").animator->fired.empty()) << "the flag does not turn";

  EXPECT_TRUE(screen.Object("Notice").animator->fired.empty());
  // The opened result is an entry after the start-up one, so there is something to go back to. The
  // link also left the item card open, which is why the next Generate takes two numbers.
  EXPECT_TRUE(session.CanGoBack());
  screen.random.Push({1, 1});
  session.Generate();
  EXPECT_EQ(Text("magical"), "Le Bracelet de la Mort");
}

struct LinkRow {
  std::string link;
  std::vector<std::string> english;
  std::vector<std::string> french;
};

// Gives at least one part, and keeps empty ones: "a<tab><tab>b" gives "a", "" and "b", and a tab
// at the end gives a last empty part. Without a further tab, `tab - start` is a huge count, which
// substr cuts to what is left of the line.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    parts.emplace_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return parts;
    start = tab + 1;
  }
}

std::vector<LinkRow> LinkRows() {
  std::vector<LinkRow> rows;
  std::string_view text = LinkTableText();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The space is what marks a remark: a link without an address, such as #v1/place/en/2, starts
    // with a hash too and must stay.
    if (line.empty() || line.starts_with("# ")) continue;
    const std::vector<std::string> parts = SplitTabs(line);
    // After the link come the English texts, then as many French ones. A character's line has 11
    // parts, so 5 texts for each language; an item's or a place's has 3, so 1 for each.
    const std::size_t fields = (parts.size() - 1) / 2;
    rows.push_back({parts[0],
                    {parts.begin() + 1, parts.begin() + 1 + fields},
                    {parts.begin() + 1 + fields, parts.end()}});
  }
  return rows;
}

// The checked-in links show every row of every table; a row that moved breaks one of them.
TEST(LinkTable, EveryLinkShowsItsTextsInBothLanguages) {
  const std::vector<LinkRow> rows = LinkRows();
  // Pins the size of the table, as a loop over an empty or shortened one would pass without
  // checking much. Adding a link means raising this number.
  ASSERT_EQ(rows.size(), 210U);
  for (const LinkRow& row : rows) {
    StandardScreen screen;
    auto host = screen.MakeHost();
    host->Run();
    host->OpenLink(row.link);
    const Card card = *CardOfCategory(host->navigation.category);
    const bool french = host->store.language == "fr";
    std::vector<std::string> shown;
    for (int language = 0; language < 2; ++language) {
      shown.clear();
      for (const FieldInfo& field : kFieldTable) {
        if (field.card == card) shown.push_back(screen.scene.Text(field.label));
      }
      // The comparison binds before the question mark. For a French link the first pass is true ==
      // true and expects the French texts; the second, after the switch, is true == false and
      // expects the English. For an English link it is the other way round.
      EXPECT_EQ(shown, french == (language == 0) ? row.french : row.english) << row.link;
      host->store.SwitchLanguage();
    }
  }
}

// So that the table above keeps catching any row that moves, as the tables grow.
TEST(LinkTable, ShowsEveryRowOfEveryTable) {
  NPCGenerator store;
  store.OnStart();
  std::map<const StoreList*, std::vector<bool>> shown;
  for (const LinkRow& row : LinkRows()) {
    const CardResult result = ReadLink(row.link, store).shared.result;
    // Position in the result's flat indices, counted on across the fields of its card: the name
    // takes 0 to 3, alignment 4, goal 5, how 6, particularity 7. It advances in the loop header,
    // so an index skipped by `continue` still counts.
    std::size_t place = 0;
    for (const FieldInfo& field : kFieldTable) {
      if (field.card != result.card) continue;
      for (std::size_t i = 0; i < field.indices.size(); ++i, ++place) {
        const StoreList* list = field.indices[i].list;
        // With a count of 2 the third syllable is in the link but not on the screen, so its row
        // does not count as shown. The fourth index is read only once the field is known to be the
        // name, as the other cards' results have fewer.
        const bool hiddenSyllable = field.shape == Shape::Name && i == 2 && result.indices[3] == 2;
        if (list->text == nullptr || hiddenSyllable) continue;
        // The flags are made once for each list, all false and as long as the list is now; `at`
        // throws if a link points past the end.
        auto& rows = shown.try_emplace(list, list->size(store)).first->second;
        rows.at(static_cast<std::size_t>(result.indices[place])) = true;
      }
    }
  }
  // One list of syllables shared by the name's three, then alignment, goal, how, particularity,
  // the item's type and ending, and the place.
  EXPECT_EQ(shown.size(), 8U);
  for (const auto& [list, rows] : shown) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_TRUE(rows[i]) << "no link shows row " << i << " of " << list->name;
    }
  }
}

struct MalformedCase {
  const char* what;
  const char* link;
  ReadOutcome outcome;

  friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.what; }
};

class MalformedLinkTest : public LinkTest, public ::testing::WithParamInterface<MalformedCase> {};

// The version is judged before the rest, so "#v2:anything" is an unknown version and not
// malformed. Upper bounds are exclusive: the 60 places are 0 to 59, so 60 is the first out of
// range. Digits too large for 32 bits are out of range too, not malformed.
INSTANTIATE_TEST_SUITE_P(
    EachFault, MalformedLinkTest,
    ::testing::Values(
        MalformedCase{"empty", "", ReadOutcome::Malformed},
        MalformedCase{"an address alone", "https://example.org/muse/", ReadOutcome::Malformed},
        MalformedCase{"a fragment without a hash", "v1/place/en/2", ReadOutcome::Malformed},
        MalformedCase{"an empty fragment", "https://example.org/#", ReadOutcome::Malformed},
        MalformedCase{"no version", "#/place/en/2", ReadOutcome::Malformed},
        MalformedCase{"a version alone", "#v1", ReadOutcome::Malformed},
        MalformedCase{"a newer version", "#v2/place/en/2", ReadOutcome::UnknownVersion},
        MalformedCase{"a newer version of another shape", "#v2:anything",
                      ReadOutcome::UnknownVersion},
        MalformedCase{"a huge version", "#v99999999999/place/en/2", ReadOutcome::UnknownVersion},
        MalformedCase{"an unknown card", "#v1/tavern/en/2", ReadOutcome::Malformed},
        MalformedCase{"a card in other letters", "#v1/npc/en/1-2-3-2-0-0-0-0",
                      ReadOutcome::Malformed},
        MalformedCase{"an unknown language", "#v1/place/de/2", ReadOutcome::Malformed},
        MalformedCase{"no language", "#v1/place//2", ReadOutcome::Malformed},
        MalformedCase{"no indices", "#v1/place/en/", ReadOutcome::Malformed},
        MalformedCase{"too few indices", "#v1/magical/en/3", ReadOutcome::Malformed},
        MalformedCase{"too many indices", "#v1/place/en/3-4", ReadOutcome::Malformed},
        MalformedCase{"a trailing dash", "#v1/magical/en/3-4-", ReadOutcome::Malformed},
        MalformedCase{"a trailing space", "#v1/place/en/3 ", ReadOutcome::Malformed},
        MalformedCase{"a negative index", "#v1/place/en/-3", ReadOutcome::Malformed},
        MalformedCase{"a signed index", "#v1/place/en/+3", ReadOutcome::Malformed},
        MalformedCase{"an escaped index", "#v1/place/en/%33", ReadOutcome::Malformed},
        MalformedCase{"a second fragment", "#v1/place/en/3#v1/place/en/4", ReadOutcome::Malformed},
        MalformedCase{"a place past the table", "#v1/place/en/60", ReadOutcome::OutOfRange},
        MalformedCase{"an ending past the table", "#v1/magical/fr/0-51", ReadOutcome::OutOfRange},
        MalformedCase{"one syllable", "#v1/NPC/en/1-2-3-1-0-0-0-0", ReadOutcome::OutOfRange},
        MalformedCase{"a particularity past the table", "#v1/NPC/en/1-2-3-2-0-0-0-48",
                      ReadOutcome::OutOfRange},
        MalformedCase{"a huge index", "#v1/place/en/99999999999", ReadOutcome::OutOfRange}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in these names, and they must
      // differ, so each `what` has to be unique and free of punctuation.
      std::string name = info.param.what;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST_P(MalformedLinkTest, IsNotReadAndOpensNothing) {
  const MalformedCase& c = GetParam();
  EXPECT_EQ(ReadLink(c.link, host->store).outcome, c.outcome);
  screen.scene.events.clear();
  // Counted after the direct ReadLink, so the check below concerns OpenLink alone: the player gets
  // the notice and the log gets no line.
  const std::size_t faults = screen.log.lines.size();
  host->OpenLink(c.link);
  EXPECT_EQ(screen.scene.events, Events{"Notice: fire linkUnreadable"});
  EXPECT_EQ(screen.log.lines.size(), faults) << "the host says it, once";
  EXPECT_EQ(host->store.language, "en");
  EXPECT_EQ(CardTexts(Card::Character),
            (std::vector<std::string>{"Motri", "Evil", "To spread the good word", "Muscle",
                                      "Strange hat"}));
  EXPECT_EQ(Text("magical"), "The Bracelet of Death");
  EXPECT_EQ(Text("place"), "A turbulent river");
}

}  // namespace
}  // namespace muse::testing
