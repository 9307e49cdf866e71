#pragma once

#include <string_view>

namespace kestro {

class MenuEsc;
class Radurido;
class SceneObject;
class UiRect;

inline constexpr std::string_view kMenuTemplate = "Ui/Menu";
inline constexpr std::string_view kQuestionTemplate = "Ui/Question";
inline constexpr std::string_view kPodiumTemplate = "Ui/Podium";

void RegisterMenus();
/// Gives the root object its menu templates, and the scene the menus' sounds and the pad's pictures.
void AddMenus(SceneObject& scene, Radurido& root);

void BuildMainMenu(SceneObject& root);
void BuildQuestionBox(SceneObject& root);
void BuildPodium(SceneObject& root);
/// Fills one of the main menu's pages.
void BuildSettingsPage(UiRect& page, MenuEsc& menu);
/// Fills one of the settings' tabs.
void BuildPadMapping(UiRect& tab, float row_width);
void AddPadPictures(SceneObject& scene);

}  // namespace kestro
