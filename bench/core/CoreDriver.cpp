// Repeats one operation COUNT times on a started core, for an instruction counter to divide:
//   muse_core_driver OPERATION COUNT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchCore.h"
#include "Operations.h"

int main(int argc, char** argv) {
  const muse::bench::Operation* operation =
      argc == 3 ? muse::bench::FindOperation(argv[1]) : nullptr;
  if (operation == nullptr) {
    std::fprintf(stderr, "usage: %s OPERATION COUNT\n", argv[0]);
    return 2;
  }
  const long count = std::stol(argv[2]);
  muse::bench::BenchCore core(muse::bench::kBenchSeed);
  operation->prepare(core);
  for (long i = 0; i < count; ++i) operation->run(core);
  return 0;
}
