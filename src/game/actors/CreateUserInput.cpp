/*
 * Tries in each frame to give the local user a character, until `controlCreated` is set. A start
 * actor that is a person is taken over as he is; otherwise a character comes from the human pool
 * and is seated in the start actor, or placed by himself when there is none. An attempt that lacks
 * something just returns, and the next frame tries again. NeedCreate clears the flag to begin
 * anew.
 */
#include "game/actors/CreateUserInput.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/Control.h"
#include "game/actors/RandomView.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/TrafficItem.h"
#include "game/character/PlayerControl.h"
#include "game/character/spawn/SpawnPos.h"
#include "game/core/Radurido.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/help/nHelpPhysics.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/help/nHelpText.h"
#include "game/core/physics/hPhysics.h"
#include "game/garage/PlayerSaveLoad.h"
#include "game/net/NetManager.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/Platform.h"
#include "game/vehicles/CarControl.h"
#include "game/weapons/PlyaerOwnWeapones.h"
#include "game/world/ground/GroundLoader.h"

namespace kestro {

void CreateUserInput::WhenCreated() {
  me = this;
  controlCreated = false;
  RememberStartActor();
  if (NetManagerTools::isCommandLineArgHaveServerStr() || Platform::isServerProject_InEditor()) SetEnabled(false);
}

void CreateUserInput::WhenStarted() {
  // Picks up a start actor that was set or moved after WhenCreated.
  RememberStartActor();
  if (NetManager::curState() == NetManager::CurState::Unknown) NetManager::me->StartSingleMode();
}

void CreateUserInput::FrameStep() {
  if (!controlCreated) TryCreateCharacter();
  PlyaerOwnWeapones::Load(false);
}

void CreateUserInput::NeedCreate() {
  controlCreated = false;
  // Without an instance only the flag is cleared, and the next one to step does the work.
  if (me) me->FrameStep();
}

void CreateUserInput::AlignInEditorIfNeed() {
  if (wasAlignInEditor) return;
  if (const Ref<InputControl> user = LocalController(); user && user->current) Place(*user->current);
}

void CreateUserInput::RememberStartActor() {
  if (Radurido::g_createControlFrom) posCreatedFrom = Radurido::g_createControlFrom->Object().Position();
}

Ref<InputControl> CreateUserInput::LocalController() {
  if (NetManager::isServer()) return {};
  // Creates a controller only when there is no first user yet, so repeated attempts share one.
  if (!InputControl::firstUser && IsEnabled()) InputControl::Create("UserInput", InputControl::Type::User);
  return InputControl::GetFirstUser();
}

void CreateUserInput::TryCreateCharacter() {
  // The ground under the camera must be there first, or the ray in Place would find nothing to
  // stand him on.
  if (!GroundLoader::underCamLoaded || !NetManager::isSingleMode()) return;
  const Ref<InputControl> user = LocalController();
  if (!user) return;

  const Ref<Control> start_actor = Radurido::g_createControlFrom;
  if (start_actor) start_actor->Object().SetActive(true);
  // Any other start actor is treated below as something to sit in.
  if (start_actor.As<PlayerControl>()) {
    controlCreated = true;
    user->SetCurrent(start_actor);
    return Place(*start_actor);
  }

  const Ref<Control> character = TakeCharacterFromPool();
  if (!character) return;
  user->SetCurrent(character);
  if (const auto look = character->Object().GetBelow<RandomView>()) look->ChangeView(false);
  if (const auto saved_look = character->Object().Get<PlayerSaveLoad>()) saved_look->Load();
  if (start_actor) {
    character->SetParentControl(start_actor);
    // Seated, he needs no place of his own: the vehicle is put back where it was remembered.
    start_actor->body->SetPosition(posCreatedFrom);
  } else {
    Place(*character);
  }
  // Set last, so that a return above leaves the request open.
  controlCreated = true;
}

Ref<Control> CreateUserInput::TakeCharacterFromPool() {
  const Ref<ControlArray> pool = ControlArray::byType(ControlArray::Type::Human);
  const std::string_view name = hVR::isVrMode() ? "Girl02" : "Male";
  itemForLoad = pool->GetByName(name);
  if (!hVR::isVrMode()) LogInfo("CreatUser, name: {} relut {}", name, itemForLoad ? "ok" : "null");
  if (!itemForLoad) return {};
  itemForLoad->LoadControl();
  // While the template's `control` is still null, nothing is taken from the pool, and the next
  // attempt asks for the load again.
  const Ref<TrafficItem> item = itemForLoad->control ? pool->GetOrCreateByName(name) : nullptr;
  if (!item) return {};
  nHelp::ResetLocal(item->Object());
  return item->control;
}

void CreateUserInput::Place(Control& character) {
  constexpr float kDeepestGround = 3000;
  // The real game has its own spawn places; what follows serves development scenes.
  if (Radurido::RealGame) return SpawnPos::InitPos(character, true);

  Vec3 position = Radurido::me()->lastEditorCamPos + OffsetManager::globalToLocalAdd;
  LogInfo("PosCreatePlayer {}", nHelp::ToStringMy(position));
  if (RayHit hit; hPhysics::RaycastNoTriggers({position, Vec3::kDown}, hit, kDeepestGround, character.body)) {
    // Set only when the ray hits. After a miss AlignInEditorIfNeed may place him again, once there
    // is ground.
    wasAlignInEditor = true;
    position = hit.point;
  }
  // A start actor's remembered position wins over the point found by the ray.
  character.body->Object().SetPosition(Radurido::g_createControlFrom ? posCreatedFrom : position);
  // Movement from before the jump must not carry on at the new place.
  nHelp::ResetForces(*character.body);
  character.UpBodyInfo();
}

}  // namespace kestro
