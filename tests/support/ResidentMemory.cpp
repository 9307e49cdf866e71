#include "support/ResidentMemory.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace kestro {

double ResidentMegabytes() {
  long mapped = 0, resident = 0;  // In pages.
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string field; status >> field;) {
    if (long kilobytes = 0; field == "VmHWM:" && status >> kilobytes) return static_cast<double>(kilobytes) / 1024;
  }
  return 0;
}

}  // namespace kestro
