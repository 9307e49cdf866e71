#pragma once

#include <string>
#include <string_view>

namespace kestro::bake {

class Output;

/// The roof terrace behind the main menu, with the nodes "Terrace" and "GunRack". The floor is at 0, the turntable is
/// round the origin, and the camera looks along +z.
inline constexpr char kPodiumModelPath[] = "Models/Podium.glb";
inline constexpr float kTurntableHeight = 0.12f;
/// White, and fading out towards its edge: for contact shadows and glows.
inline constexpr char kSoftSpotPath[] = "Textures/SoftSpot.png";

/// By the name of a `JoyStick::But`.
inline std::string PadPicturePath(std::string_view button) { return "Textures/Pad/" + std::string(button) + ".png"; }
inline constexpr char kPadOutlinePath[] = "Textures/Pad/Outline.png";

void BakePodium(const Output& output);
void BakePadPictures(const Output& output);

}  // namespace kestro::bake
