// Prints the core's built-in tables, in English as the core benchmarks run, as JSON, so that
// a benchmark in another language draws from the very rows the core draws from:
//   muse_core_tables
#include <cstdio>
#include <span>
#include <string_view>

#include "content/tables/Rows.h"

namespace {

using muse::tables::BilingualRow;

void PrintString(std::string_view text) {
  std::putchar('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') std::putchar('\\');
    std::putchar(c);
  }
  std::putchar('"');
}

template <class Rows, class Text>
void PrintList(const char* separator, const char* name, const Rows& rows, Text text) {
  std::printf("%s\"%s\": [", separator, name);
  const char* between = "";
  for (const auto& row : rows) {
    std::fputs(between, stdout);
    PrintString(text(row));
    between = ", ";
  }
  std::putchar(']');
}

}  // namespace

int main() {
  namespace tables = muse::tables;
  PrintList("{", "name_parts", tables::NameRows(), [](std::string_view part) { return part; });
  const struct {
    const char* name;
    std::span<const BilingualRow> rows;
  } bilingual[] = {
      {"alignment", tables::AlignmentRows()},
      {"goal", tables::GoalRows()},
      {"how", tables::HowRows()},
      {"particularity", tables::ParticularityRows()},
      {"object_type", tables::ObjectTypeRows()},
      {"object_end", tables::ObjectEndRows()},
      {"place", tables::PlaceRows()},
  };
  for (const auto& table : bilingual) {
    PrintList(",\n", table.name, table.rows, [](const BilingualRow& row) { return row.en; });
  }
  std::puts("}");
  return 0;
}
