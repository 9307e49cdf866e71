#pragma once

namespace kestro {

class SceneObject;

/// Registers every person as the actor "Actors/Humans/<name>", with the ragdoll and the effects that they share.
void RegisterPeople();

/// Adds to the game scene what characters need of it: their shared data, their skinning and the spawn markers.
void AddPeopleServices(SceneObject& holder);

}  // namespace kestro
