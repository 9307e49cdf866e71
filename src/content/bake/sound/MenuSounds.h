/*
 * Declares the entry point that synthesises and writes the menu's sounds.
 */
#pragma once

namespace kestro::bake {

class Output;

void BakeMenuSounds(const Output& output);

}  // namespace kestro::bake
