#pragma once

namespace kestro {

class UiImage;

/// The states and the curve that the in-game fade and the loading screen's share.
namespace black_fade {

enum class State { Unfaded, Faded, MoveToFade, MoveToUnfade };

/// Sets off towards black or away from it, from the start of the curve. False when it is there or on its way already.
bool Turn(State& state, bool to_black);
/// Shows a moving fade at `progress` of its length, and ends it beyond 1.
void Advance(State& state, float progress, UiImage& image);

}  // namespace black_fade
}  // namespace kestro
