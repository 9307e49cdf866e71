#pragma once

namespace kestro::assets {

/// Empties the queue; a request that someone still holds loads when it is read.
void DropWaitingRequests();

}  // namespace kestro::assets
