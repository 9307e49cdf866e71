#pragma once

namespace kestro::scene {

/// Takes the requested scene loads one stage further; the frame calls it first.
void AdvanceLoads();

}  // namespace kestro::scene
