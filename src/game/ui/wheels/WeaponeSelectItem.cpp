/*
 * Holds what a wheel item does: which group it belongs to, when it is offered, and what happens
 * when it is chosen. The wheel first binds the item to a slot, then asks for its group and need at
 * each fill, and hands over the input on release; a press on the item itself closes the wheel and
 * takes the same way. The chosen action is paid for before it runs, then goes to the camera, a
 * weapon, the radio, or to code for a person on foot or a car. The kind is read from a text at
 * creation, and the order of the kinds decides the groups.
 */
#include "game/ui/wheels/WeaponeSelectItem.h"

#include "engine/canvas/UiImage.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/ControlArray.h"
#include "game/actors/RandomView.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI_Race_FireTo.h"
#include "game/ai/TrafficItem.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/physics/Layers.h"
#include "game/core/text/hEnum.h"
#include "game/garage/CarMaterial.h"
#include "game/garage/Money.h"
#include "game/net/NetControl.h"
#include "game/startup/services/Analitics.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/sound/Radio.h"
#include "game/weapons/PlyaerOwnWeapones.h"
#include "game/weapons/car/WeaponeAzot1.h"
#include "game/weapons/car/WeaponeGun1.h"
#include "game/weapons/car/WeaponeMine1.h"
#include "game/weapons/car/WeaponeRocket1.h"
#include "game/weapons/car/WeaponeSetup.h"
#include "game/weapons/held/Chainsaw.h"
#include "game/weapons/held/PlayerWeaponeAk47.h"
#include "game/weapons/held/PlayerWeaponeBomb.h"
#include "game/weapons/held/PlayerWeaponeGun.h"
#include "game/weapons/held/PlayerWeaponeUzi.h"
#include "game/weapons/melee/PlayerWeaponeHand.h"

namespace kestro {

using enum WeaponeSelectItem::SubTypes;

namespace {

/// Puts the next character in the place of the current one.
void SwitchPlayer(InputControl& input, PlayerControl& current) {
  ControlArray& pool = *ControlArray::byType(ControlArray::Type::Human);
  const ControlArray::ItemPtr next = pool.NextFromWalidFrom(current);
  // The newcomer is secured before anything changes, so that with none to be had the player keeps
  // his character.
  const Ref<TrafficItem> taken = next ? pool.GetOrCreateByName(next->name) : nullptr;
  if (!taken) return;
  const SceneObject& body = current.body->Object();
  taken->PlaceAt(body.Position(), body.Rotation());
  // Saved while the old character is still the current one, and given out after the change.
  PlyaerOwnWeapones::Save();
  input.SetCurrent(taken->control);
  PlyaerOwnWeapones::GiveToNewCharacter();
  if (const Ref<RandomView> look = taken->Object().GetBelow<RandomView>()) look->ChangeView(false);

  // A character from the pool is switched off for later use; one from elsewhere is destroyed. This
  // comes last, as the steps above still need the old body.
  if (const Ref<TrafficItem> pooled = current.Object().Get<TrafficItem>()) return pooled->SetEnabled(false);
  current.Object().Destroy();
}

void Faint(PlayerControl& human) {
  if (!human.net_control) return human.ragdoll->Faint();
  // In a network game the command is sent from the side that has authority; on the others nothing
  // happens.
  if (human.net_control->hasAuthority()) human.net_control->CallCmd_Faint();
}

void OpenShop(bool MenuEsc::*page) {
  // The reset comes first, so that the flag set next is the page that the menu is asked to show.
  MenuEsc& menu = MenuEsc::OpenIt()->ResetAllShowAs();
  menu.*page = true;
  menu.IgnoreBackButton = true;
}

void OpenCarShop() { OpenShop(&MenuEsc::needShowCarsOnStart); }
void OpenGunShop() { OpenShop(&MenuEsc::needShowGunsOnStart); }

void Catapulta(const InputControl& input) {
  const Ref<PlayerControl> human = input.currentPlayer();
  // Needs a player who sits in something and has physics; otherwise nothing happens.
  if (human && human->parent_control && human->physics) human->physics->ExitTrougtWindow(true);
}

void FillWeapones(CarControl& car) {
  // Choosing it again adds no second component. The nitro mounts are left out here and have an
  // item of their own.
  car.Object().GetOrAdd<AI_Race_FireTo>();
  for (const Ref<WeaponeSetup>& mount : car.Object().GetAllBelow<WeaponeSetup>()) {
    if (!mount->IsNitro()) mount->Create();
  }
}

void CarPaint(const CarControl& car) {
  CarMaterial* paint = car.carMaterial;
  if (!paint) return;
  if (!paint->texture) {
    paint->RandomTextureIfPossible();
    // A car without a texture is given one if possible, and that is all the change it gets. One
    // that had a texture, or could not get any, goes on to ChangeView.
    if (paint->texture) return;
  }
  paint->ChangeView(true);
}

}  // namespace

void WeaponeSelectItem::WhenCreated() {
  subType = hEnum::ToEnum(SubTypeStr, Unknown);
  wheel_ = Object().GetAbove<WeaponeSelect>();
  image = Object().GetBelow<UiImage>();
  image->color = Color::kWhite;
}

// Creation runs here and again when the item comes up, so WhenCreated must stay fit to be
// repeated. The slot needs a first child with a rectangle, which becomes the item's hit area even
// though its image is turned off.
void WeaponeSelectItem::SetNearImg(UiImage& slot) {
  // The wheel sorts its items before they have been shown, and so before their own creation.
  WeaponeSelectItem::WhenCreated();
  NearImg = slot;
  const SceneObject& hit_area = slot.Object().Child(0);
  customIntersectionRect = hit_area.Get<UiRect>();
  if (const Ref<UiImage> outline = hit_area.Get<UiImage>()) outline->SetEnabled(false);
}

// ---- Showing

WeaponeSelect::SubType WeaponeSelectItem::Group() const {
  using In = WeaponeSelect::SubType;
  // The ranges follow the declaration order of the kinds: a new value placed between two ends
  // joins that group without a change here. A kind that matches nothing ends up in `Unknow`, which
  // needFor does not show.
  const auto within = [this](SubTypes first, SubTypes last) { return subType >= first && subType <= last; };
  if (within(Human_Skin, Human_Car_Delivery)) return In::Human;
  if (subType == Car_Weapones || within(Car_Weapone_Rocket, Car_Weapone_Mine)) return In::CarWeapone;
  if (within(Car_Catapulta, Car_Cam)) return In::Car;
  if (subType == Player_GunShop || within(Player_Hand, Player_Chainsaw)) return In::HumanWeapone;
  return subType == Car_Radio ? In::CarRadio : In::Unknow;
}

bool WeaponeSelectItem::needFor(const WeaponeSelect& wheel, const InputControl* input) const {
  const WeaponeSelect::SubType group = Group();
  if (!input || group == WeaponeSelect::SubType::Unknow || group != wheel.subType) return false;
  if (subType == Car_Catapulta) return input->currentPlayer() && input->currentPlayer()->physics->can_catapulta_do();
  // A weapon for use on foot is offered only to one who has it. The gun shop belongs to the same
  // group but is not looked up among his weapons.
  if (group == WeaponeSelect::SubType::HumanWeapone && IsWeapon()) return isExistsWeapone(input->current);
  return true;
}

// The kinds without a case of their own get the hand, so a caller should ask IsWeapon first, as
// those here do.
const std::type_info& WeaponeSelectItem::GetWeaponeType() const {
  switch (subType) {
    case Player_Gun:
      return typeid(PlayerWeaponeGun);
    case Player_Uzi:
      return typeid(PlayerWeaponeUzi);
    case Player_Ak47:
      return typeid(PlayerWeaponeAk47);
    case Player_Bomb:
      return typeid(PlayerWeaponeBomb);
    case Player_Chainsaw:
      return typeid(Chainsaw);
    case Car_Weapone_Rocket:
      return typeid(WeaponeRocket1);
    case Car_Weapone_Bullets:
      return typeid(WeaponeGun1);
    case Car_Weapone_Mine:
      return typeid(WeaponeMine1);
    default:
      return typeid(PlayerWeaponeHand);
  }
}

Ref<Weapone> WeaponeSelectItem::FindWeapon(const Control& control) const {
  for (Weapone* weapon : control.weapones) {
    // Compares the exact class, so a weapon derived from the wanted one does not match. The null
    // check has to come first, since typeid of a null object throws.
    if (weapon && typeid(*weapon) == GetWeaponeType()) return weapon;
  }
  return {};
}

bool WeaponeSelectItem::isExistsWeapone(const Control* control) const { return control && FindWeapon(*control); }

// ---- Pressing

void WeaponeSelectItem::isUnderMouseChanget() { wheel_->Light(isNowPressed && isUnderMouse() ? NearImg : nullptr); }

void WeaponeSelectItem::MakeActive(bool) {
  LogInfo("PressEvent, name {}", Name());
  // Switches the object off directly instead of calling SetVisible, which would also run the lit
  // item. The action below thus runs once.
  wheel_->Object().SetActive(false);
  doEvent(InputControl::GetFirstUser());
}

// ---- Running

void WeaponeSelectItem::doEvent(InputControl* input) {
  const Ref<Control> actor = input ? input->currentOrParent() : nullptr;
  if (!actor || subType == Unknown) return;
  // Sent before the price is taken, so choices that the player cannot pay for are counted too.
  Analitics::SendEvent("WeaponeEvent", "type", SubTypeStr);
  LogInfo("do event {}", SubTypeStr);
  // The server would keep the old character.
  if (subType == Human_Skin && actor->net_control) return;
  // Items that are refused above cost nothing. Past this point the price has been dealt with, and
  // none of the actions below asks for it again.
  if (!Money::MinusIfHave(cost, "Event_" + SubTypeStr, false)) return;

  // The camera, the weapons and the radio work the same for a person and a car, so they are
  // handled before the two part ways.
  if (subType == Human_Cam || subType == Car_Cam) return Cam::me->NextSlot();
  if (IsWeapon()) return PlayerWeaponeSelect(*actor);
  if (subType == Car_Radio) return CarRadioChange();
  if (const auto human = actor.As<PlayerControl>()) return RunOnFoot(*input, *human);
  if (const auto car = actor->ToCar()) RunInCar(*input, *car);
}

// Spreads over several frames. The player is passed as a Ref by value, so the coroutine has its
// own copy, and his place is read before the first wait: the car arrives where he stood when it
// was ordered.
Routine WeaponeSelectItem::DeliveryCar(Ref<Control> player) {
  constexpr Vec3 kAheadAndRight{1.5f, 0, 1.5f};
  constexpr float kMaxDrop = 8;
  const Quat rotation = player->body_rot;
  // An unturned player at (10, 0, 20) gets the car at (11.5, 0, 21.5).
  const Vec3 place = player->body_pos + rotation * kAheadAndRight;
  const Ref<ControlArray> pool = ControlArray::byType(ControlArray::Type::Car);
  // With no car ready, one at random is told to load, and the loop below tries again each frame
  // until the pool hands one out.
  if (!pool->GetReadyControl()) {
    if (const ControlArray::ItemPtr any = pool->GetRandomControl()) any->LoadControl();
  }
  Ref<TrafficItem> taken;
  while (!(taken = pool->GetOrCreate())) co_await NextFrame{};
  const Ref<CarControl> car = taken->control.As<CarControl>();
  if (!car) co_return;
  car->Align(place, rotation, kMaxDrop);
  if (car->carMaterial) car->carMaterial->RandomTextureIfPossible();
}

void WeaponeSelectItem::PlayerWeaponeSelect(Control& control) const {
  const Ref<Weapone> weapon = FindWeapon(control);
  if (!weapon) return;
  // A mine goes off the wheel at once; the other weapons are merely selected, to be fired later. A
  // weapon that the control does not have is passed over.
  if (subType == Car_Weapone_Mine) return weapon->Fire();
  control.SetSelectWeapone(weapon);
}

void WeaponeSelectItem::CarRadioChange() const {
  // The station is picked by the item's picture, so the two must share the same sprite.
  if (Radio::me) Radio::me->SetSelectRadio(image->sprite);
}

// Kinds meant for a car fall through to the default and do nothing here.
void WeaponeSelectItem::RunOnFoot(InputControl& input, PlayerControl& human) const {
  switch (subType) {
    case Human_Skin:
      return SwitchPlayer(input, human);
    case Human_Faint:
      return Faint(human);
    case Human_Car_Delivery:
      return OpenCarShop();
    case Player_GunShop:
      return OpenGunShop();
    default:
      return;
  }
}

void WeaponeSelectItem::RunInCar(const InputControl& input, CarControl& car) const {
  switch (subType) {
    case Car_Catapulta:
      // Takes the input and not the car, because it is the player who is thrown out.
      return Catapulta(input);
    case Car_Respaum:
      return car.Resp();
    case Car_Fix:
      return car.FixIt(false);
    case Car_Nitro:
      WeaponeAzot1::FillNitro(car, false);
      return;
    case Car_Weapones:
      return FillWeapones(car);
    case Car_Ghost:
      return car.body->Object().SetLayer(layers::kCarRespaum);
    case Car_Paint:
      return CarPaint(car);
    default:
      return;
  }
}

}  // namespace kestro
