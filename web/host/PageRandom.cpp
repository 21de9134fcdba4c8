#include "PageRandom.h"

#include <emscripten/val.h>

#include <array>

namespace muse::web {

using emscripten::val;

namespace {

std::mt19937 SeededEngine() {
  std::array<std::uint32_t, 8> words{};
  // Fills the words in place through a view of the module's memory.
  val::global("crypto").call<void>("getRandomValues",
                                   val(emscripten::typed_memory_view(words.size(), words.data())));
  std::seed_seq seed(words.begin(), words.end());
  return std::mt19937(seed);
}

}  // namespace

PageRandom::PageRandom() : engine_(SeededEngine()) {}

std::int32_t PageRandom::Range(std::int32_t min, std::int32_t max) {
  return std::uniform_int_distribution<std::int32_t>(min, max - 1)(engine_);
}

}  // namespace muse::web
