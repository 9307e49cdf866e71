#pragma once

#include <string_view>

namespace kestro {

class SceneObject;

/// The template for `Radurido::Ui::loadingPrefab`.
inline constexpr std::string_view kLoadingTemplate = "UI/Loading";

/// Registers the first scene and the loading screen.
void RegisterStartup();
/// Adds the settings, the music and the stand-in server to a scene. They come first, since everything reads them.
void AddStartupManagers(SceneObject& scene);
/// Adds the start-up gate as the inactive child "AlwaysOnline", for the root object to activate.
SceneObject& AddStartGate(SceneObject& root_object);
void BuildLoadingScreen(SceneObject& root);

}  // namespace kestro
