/*
 * Registers the builders of the three menu templates under their names, then wires a scene's root
 * object to the menu and question templates, the widget styles, the menu sounds and the pad's
 * pictures. AddMenus looks the templates up by name, so RegisterMenus belongs before it. The
 * podium is registered, but AddMenus does not hand it to the root.
 */
#include "content/templates/ui/Menus.h"

#include "content/bake/sound/SoundPaths.h"
#include "content/templates/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Templates.h"
#include "game/core/Radurido.h"
#include "game/ui/menus/AskBoxUI.h"
#include "game/ui/widgets/MenuSounds.h"

namespace kestro {
namespace {

void AddMenuSounds(SceneObject& object) {
  AudioSource& source = object.Add<AudioSource>();
  source.group = AudioGroup::kMaster;  // The other groups are muted while the menu is open.
  source.positional = false;
  // The list goes by position: focus, click, back.
  object.Add<MenuSounds>().clips = {AudioClip::Load(sound_paths::kMenuFocus), AudioClip::Load(sound_paths::kMenuClick),
                                    AudioClip::Load(sound_paths::kMenuBack)};
}

}  // namespace

void RegisterMenus() {
  templates::Register(std::string(kMenuTemplate), BuildMainMenu);
  templates::Register(std::string(kQuestionTemplate), BuildQuestionBox);
  templates::Register(std::string(kPodiumTemplate), BuildPodium);
}

void AddMenus(SceneObject& scene, Radurido& root) {
  root.ui.menuEsc = templates::Require(kMenuTemplate);
  root.ui.askBoxUI = templates::Require(kQuestionTemplate).Get<AskBoxUI>();
  root.ui.styles = widgets::Styles();
  AddMenuSounds(scene.AddChild("MenuSounds"));
  AddPadPictures(scene);
}

}  // namespace kestro
