#pragma once

namespace kestro {

/// How much of this process lies in physical memory now (MB): what soaks and start-up benchmarks watch.
double ResidentMegabytes();
/// The most that has lain in physical memory at once since the process began (MB).
double PeakResidentMegabytes();

}  // namespace kestro
