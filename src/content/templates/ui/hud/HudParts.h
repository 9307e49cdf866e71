#pragma once

#include "content/templates/ui/Theme.h"
#include "engine/canvas/UiImage.h"

/// The builders of the HUD's panels, and what they share.
namespace kestro::hud {

/// A panel that the game shows through.
inline constexpr Color kGlass = theme::kInk.WithAlpha(0.78f);
inline constexpr Color kHealth = Color::Hex(0x5fd97a);
inline constexpr float kMargin = 24;  ///< From the screen's edge.

/// The baked picture "Hud/<name>.png".
std::shared_ptr<Sprite> Picture(std::string_view name);
/// Adds a baked picture to the rectangle's object.
UiImage& AddPicture(UiRect& rect, std::string_view name, Color color = Color::kWhite);
/// A new child that is centred on a point of its parent's middle.
UiRect& AddCentered(SceneObject& parent, std::string name, Vec2 size, Vec2 position = {});

void BuildSeatWheel(SceneObject& root);
void BuildWeaponWheel(SceneObject& root);
void BuildWeaponButton(SceneObject& root);
void BuildPhoneWeaponButton(SceneObject& root);
void BuildMiniMap(SceneObject& root);
void BuildMapPage(SceneObject& root);
/// The island's own markers, one on each gun lying about in the scene, and the one that the player sets.
void AddMapIcons(SceneObject& scene);

}  // namespace kestro::hud
