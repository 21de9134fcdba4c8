#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace muse {

// What reading a kept list or a link came to.
enum class ReadOutcome {
  Read,
  // Not in the format at all, or cut short.
  Malformed,
  // Written by a version of the format this one does not know.
  UnknownVersion,
  // In the format, but an index lies outside the tables.
  OutOfRange,
};

// A cursor over a text in one of the session's formats; it never reads past the end.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  // Consumes `expected` when the text goes on with it.
  bool Take(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  void SkipSpace() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t' ||
                              rest_.front() == '\n' || rest_.front() == '\r')) {
      rest_.remove_prefix(1);
    }
  }

  // The letters that come next; empty when none does.
  std::string_view Word() {
    std::size_t length = 0;
    while (length < rest_.size() && IsLetter(rest_[length])) ++length;
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return word;
  }

  // A number of decimal digits, with no sign. Nothing when no digit comes next; `tooLarge`
  // when the digits do not fit, which a caller tells apart from a malformed text.
  struct Number {
    std::int32_t value = 0;
    bool tooLarge = false;
  };
  std::optional<Number> Digits() {
    if (rest_.empty() || rest_.front() < '0' || rest_.front() > '9') return std::nullopt;
    Number number;
    const auto [end, error] =
        std::from_chars(rest_.data(), rest_.data() + rest_.size(), number.value);
    number.tooLarge = error == std::errc::result_out_of_range;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return number;
  }

 private:
  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

  std::string_view rest_;
};

// Appends `number` in decimal digits.
inline void AppendNumber(std::string& text, std::int32_t number) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace muse
