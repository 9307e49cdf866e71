#include "support/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace kestro {

double ResidentMegabytes() {
  long mapped = 0, resident = 0;  // In pages.
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace kestro
