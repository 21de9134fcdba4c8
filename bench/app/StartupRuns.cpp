// Starts each probe RUNS times, interleaved, and prints per probe the median time
// from just before the process is spawned to the frame it reports, and its peak memory:
//   muse_startup_runs RUNS [--through=EMULATOR] NAME=PROBE...
// The probe reads the same CLOCK_MONOTONIC, so the time includes the exec, the
// dynamic loading of Qt and everything before main(), as a user waits for them.
// With --through, each probe is a foreign build started by that emulator.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "probe/FrameProbe.h"

extern char** environ;

namespace {

struct Probe {
  std::string name;
  std::string path;
  std::vector<double> milliseconds;
  std::vector<long> peakKiB;
};

struct Sample {
  double milliseconds = -1;
  long peakKiB = -1;
};

Sample RunOnce(const std::string& emulator, const std::string& path) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  if (!emulator.empty()) argv.push_back(const_cast<char*>(emulator.c_str()));
  argv.push_back(const_cast<char*>(path.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const std::int64_t spawned = muse::bench::MonotonicNs();
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  Sample sample;
  if (failed == 0) {
    FILE* output = fdopen(pipeEnds[0], "r");
    long long frame = 0;
    if (std::fscanf(output, "frame_ns=%lld peak_kib=%ld", &frame, &sample.peakKiB) == 2) {
      sample.milliseconds = static_cast<double>(frame - spawned) / 1e6;
    }
    std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) sample = {};
  } else {
    close(pipeEnds[0]);
  }
  return sample;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS [--through=EMULATOR] NAME=PROBE...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string through = "--through=";
  int first = 2;
  std::string emulator;
  if (std::string(argv[first]).rfind(through, 0) == 0) emulator = argv[first++] + through.size();
  std::vector<Probe> probes;
  for (int i = first; i < argc; ++i) {
    const std::string namedProbe = argv[i];
    const auto equals = namedProbe.find('=');
    probes.push_back({namedProbe.substr(0, equals), namedProbe.substr(equals + 1), {}, {}});
  }
  // One unmeasured start each, so that no probe pays alone for a cold page cache.
  for (const Probe& probe : probes) RunOnce(emulator, probe.path);
  for (int run = 0; run < runs; ++run) {
    for (Probe& probe : probes) {
      const Sample sample = RunOnce(emulator, probe.path);
      if (sample.milliseconds < 0) {
        std::fprintf(stderr, "%s did not report its frame\n", probe.name.c_str());
        return EXIT_FAILURE;
      }
      probe.milliseconds.push_back(sample.milliseconds);
      probe.peakKiB.push_back(sample.peakKiB);
    }
  }
  std::printf("{\"runs\": %d", runs);
  for (const Probe& probe : probes) {
    std::printf(
        ", \"%s\": {\"median_ms\": %.2f, \"min_ms\": %.2f, \"max_ms\": %.2f, "
        "\"peak_kib\": %ld}",
        probe.name.c_str(), Median(probe.milliseconds),
        *std::min_element(probe.milliseconds.begin(), probe.milliseconds.end()),
        *std::max_element(probe.milliseconds.begin(), probe.milliseconds.end()),
        Median(probe.peakKiB));
  }
  std::printf("}\n");
  return 0;
}
