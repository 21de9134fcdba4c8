#pragma once

#include <cstdint>
#include <string_view>

namespace muse {

class FaultLog;
class RandomSource;

// Draws `index` uniformly from [min, max) of `list`; false, with `index` kept and the fault
// reported, when the range is empty, the source is missing or it answers outside the range.
bool DrawIndex(RandomSource* random, FaultLog* faults, std::int32_t& index, std::int32_t min,
               std::int32_t max, std::string_view list);

}  // namespace muse
