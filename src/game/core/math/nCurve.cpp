/*
 * Writes a curve as C++ statements, two for each key, in a single log entry.
 */
#include "game/core/math/nCurve.h"

#include "engine/platform/Log.h"

namespace kestro::nCurve {

void PrintCreateInfo(const Curve& curve, std::string_view curve_name) {
  std::string text = Format("Curve {} keys {}\n\nCurve::Key key;\n", curve_name, curve.Keys().size());
  for (const Curve::Key& key : curve.Keys()) {
    // The `#` keeps the decimal point in whole numbers, since `1f` is not a valid literal.
    text += Format("key = {{{:#}f, {:#}f, {:#}f, {:#}f}};\n", key.time, key.value, key.in_slope, key.out_slope);
    text += Format("{}.keys.push_back(key);\n", curve_name);
  }
  LogInfo("{}------------------- END ", text);
}

}  // namespace kestro::nCurve
