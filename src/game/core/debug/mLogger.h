#pragma once

namespace kestro::mLogger {

/// How much a subsystem logs.
enum class Level { Off, Top, Medium, Full };

}  // namespace kestro::mLogger
