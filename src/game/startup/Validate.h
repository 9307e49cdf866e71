#pragma once

/// Checks that the installation and the device are sound.
namespace kestro::Validate {

/// On Android, offers the store page when the expansion data is missing.
void ValidateAndroidOBB();
/// Whether the graphics device can draw into a texture array. False without graphics.
bool DoValidateArrayTexture();

}  // namespace kestro::Validate
