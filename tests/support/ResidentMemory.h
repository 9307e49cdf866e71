#pragma once

namespace kestro {

/// How much of this process lies in physical memory now (MB): what soaks and start-up benchmarks watch.
double ResidentMegabytes();

}  // namespace kestro
