// The benchmarks run as the game does: on the same heap.

#include <benchmark/benchmark.h>

#include "engine/platform/Process.h"

int main(int argc, char** argv) {
  kestro::process::UseLargePages(argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
