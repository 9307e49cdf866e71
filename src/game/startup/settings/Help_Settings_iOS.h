#pragma once

namespace kestro::Help_Settings_iOS {

/// Every device that the game still runs on is fast enough.
constexpr bool isFastDevice() { return true; }

}  // namespace kestro::Help_Settings_iOS
