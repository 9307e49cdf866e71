#pragma once

/// The version service of the game's servers.
namespace kestro::BuildVersion {

inline constexpr int sendToPort = 40020;
/// Where the start-up gate asks whether a server is there.
inline constexpr int kGatePort = sendToPort + 2;

}  // namespace kestro::BuildVersion
