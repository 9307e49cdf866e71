/*
 * Reads memory figures from Linux's /proc and from glibc's heap report, and converts them to units
 * of 1024 x 1024 bytes. The /proc figures come out as 0 when they cannot be read.
 */
#include "support/ResidentMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace kestro {

double ResidentMegabytes() {
  long mapped = 0, resident = 0;  // In pages.
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  // With pages of 4096 bytes, 25600 resident pages give 100.
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string field; status >> field;) {
    if (long kilobytes = 0; field == "VmHWM:" && status >> kilobytes) return static_cast<double>(kilobytes) / 1024;
  }
  return 0;
}

HeapArenaFigures HeapArenas() {
  char* report = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&report, &size);
  malloc_info(0, stream);
  // Closing the stream completes `report` and `size`, so they are read only afterwards; the buffer
  // is then ours to free.
  std::fclose(stream);
  const std::string text(report, size);
  std::free(report);
  HeapArenaFigures figures;
  for (size_t at = text.find("<heap nr="); at != text.npos; at = text.find("<heap nr=", at + 1)) ++figures.arenas;
  // The last "current" is the sum over every arena.
  const std::string mark = "<system type=\"current\" size=\"";
  const size_t last = text.rfind(mark);
  // Without the mark in the report, the figure stays 0.
  if (last != text.npos) figures.from_system_mb = std::stod(text.substr(last + mark.size())) / (1 << 20);
  return figures;
}

}  // namespace kestro
