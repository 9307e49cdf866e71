/*
 * Writes floats in short form: 0.1f becomes "0.1", not "0.100000001".
 */
#include "engine/platform/Format.h"

namespace kestro {

std::string FloatToText(float value) { return Format("{:.7G}", value); }

}  // namespace kestro
