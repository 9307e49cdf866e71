#pragma once

#include <string_view>

#include "engine/math/Curve.h"

namespace kestro::nCurve {

/// Logs the statements that rebuild a curve, to be pasted into code.
void PrintCreateInfo(const Curve& curve, std::string_view curve_name);

}  // namespace kestro::nCurve
