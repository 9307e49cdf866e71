#pragma once

namespace kestro {

/// How much of this process lies in physical memory now (MB): what soaks and start-up benchmarks watch.
double ResidentMegabytes();
/// The most that has lain in physical memory at once since the process began (MB).
double PeakResidentMegabytes();

/// The heap's arenas by its own report, and what they have from the system together (MB).
struct HeapArenaFigures {
  int arenas = 0;
  double from_system_mb = 0;
};
HeapArenaFigures HeapArenas();

}  // namespace kestro
