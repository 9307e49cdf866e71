/*
 * Declares the entry point that renders the songs in stereo.
 */
#pragma once

namespace kestro::bake {

class Output;

void BakeMusic(const Output& output);

}  // namespace kestro::bake
