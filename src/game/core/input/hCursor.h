#pragma once

#include <vector>

#include "engine/scene/Ref.h"

/// When the mouse cursor shows, hides or locks, and whether the mouse may turn the camera.
namespace kestro::hCursor {

inline std::vector<Ref<Entity>> overrideGUI;  ///< Open things that hold the camera still.
inline bool hiddentByMiddleMouse = true;      ///< The player's choice to hide and lock the cursor during play.

/// False while anything that is worked with the mouse is open.
bool NeedHideMouse();
/// Applies the policy again. Call it after opening or closing such a thing.
void CheckState();
void UpMiddleMouseButton();
void OverrideGUI(Ref<Entity> obj, bool needToAdd);

}  // namespace kestro::hCursor
