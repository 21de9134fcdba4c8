#pragma once

#include <span>
#include <string_view>

namespace muse::bench {

struct BenchCore;

// One kind of work the benchmarks repeat on a started core.
struct Operation {
  const char* name;
  // Brings a freshly started core to where the operation is taken, such as its panel.
  void (*prepare)(BenchCore&);
  void (*run)(BenchCore&);
};

// "floor" first: the least a tap can do, one draw and one label write, as the yardstick.
std::span<const Operation> Operations();
const Operation* FindOperation(std::string_view name);

}  // namespace muse::bench
