/*
 * Registers the first scene and the loading screen by name, and fills a scene with the managers
 * that the rest depends on. Registration only stores how to build things; the managers are added
 * by a separate call, each on a child of its own.
 */
#include "content/templates/startup/Startup.h"

#include "content/bake/sound/SoundPaths.h"
#include "content/templates/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/startup/GameType.h"
#include "game/startup/InitializeScene.h"
#include "game/startup/audio/AudioMixerLinks.h"
#include "game/startup/audio/MusicPlayer.h"
#include "game/startup/gate/LoopbackMaster.h"
#include "game/startup/settings/Settings.h"

namespace kestro {
namespace {

void AddSettings(SceneObject& object) {
  object.Add<GameType>();
  Settings& settings = object.Add<Settings>();
  // The mixer links sit on the same object as the settings, which reach them through this
  // reference.
  settings.links = object.Add<AudioMixerLinks>();
  settings.LocalizationXml = "Localization.xml";
}

void AddMusic(SceneObject& object) {
  AudioSource& source = object.Add<AudioSource>();
  source.group = AudioGroup::kMusic;
  // Music has no place in the world, so it must not fade with distance.
  source.positional = false;
  MusicPlayer& player = object.Add<MusicPlayer>();
  for (const std::string_view path : sound_paths::kMusic) player.musicsList.push_back(AudioClip::Load(path));
}

}  // namespace

void RegisterStartup() {
  scene::Register(std::string(kFirstScene), [](SceneObject& scene) { scene.AddChild("Start").Add<InitializeScene>(); });
  templates::Register(std::string(kLoadingTemplate), BuildLoadingScreen);
}

void AddStartupManagers(SceneObject& scene) {
  AddSettings(scene.AddChild("Settings"));
  AddMusic(scene.AddChild("Music"));
  scene.AddChild("LoopbackMaster").Add<LoopbackMaster>();
}

}  // namespace kestro
