#pragma once
// With KESTRO_DRAW_TIMES set, the benchmarks that draw pictures print what each shader pass with each material took of
// their drawing, far slower; best with the device's drawing threads set to none, so that each draw's time is its own.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/render/Rendering.h"

namespace kestro {

inline bool DrawTimesAsked() { return std::getenv("KESTRO_DRAW_TIMES") != nullptr; }

/// The draws timed since `render::TimeDraws` was switched on, by shader, pass and material, as shares and per picture.
inline void PrintDrawTimes(double pictures) {
  const std::vector<DrawTime> times = render::TakeDrawTimes();
  double total = 0;
  for (const DrawTime& time : times) total += time.ms;
  std::fprintf(stderr, "%7s %9s %7s %9s %9s %8s  %s\n", "share", "ms/pic", "draws", "tris/pic", "kpx/pic", "ns/px",
               "shader/pass/material");
  for (const DrawTime& time : times) {
    std::fprintf(stderr, "%6.2f%% %9.3f %7.2f %9.0f %9.1f %8.1f  %s\n", 100 * time.ms / total, time.ms / pictures,
                 time.draws / pictures, time.triangles / pictures, time.pixels / pictures / 1000,
                 time.pixels > 0 ? time.ms * 1e6 / time.pixels : 0.0, time.what.c_str());
  }
}

}  // namespace kestro
