/*
 * Keeps the list of enabled instances and has `hCursor` check its state after each change, so the
 * list must be updated first.
 */
#include "game/core/components/CursorRequred.h"

#include "game/core/input/hCursor.h"

namespace kestro {

void CursorRequred::WhenEnabled() {
  instances.emplace_back(this);
  hCursor::CheckState();
}

void CursorRequred::WhenDisabled() {
  std::erase(instances, this);
  hCursor::CheckState();
}

}  // namespace kestro
