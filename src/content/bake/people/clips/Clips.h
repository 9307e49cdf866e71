#pragma once

#include "content/bake/people/clips/Timeline.h"

namespace kestro::bake {

class ModelFile;

/// Walking and running, forwards and in every direction.
void AddGaits(Performances& clips);
/// Standing, jumping, falling, being hit and getting up.
void AddFootClips(Performances& clips);
void AddCarClips(Performances& clips);
void AddWeaponClips(Performances& clips);
/// One for each entry of `Fight_AnimInfo`, under the name of its type.
void AddAttacks(Performances& clips);

/// The bare skeleton with every clip.
ModelFile MakeClipFile();

}  // namespace kestro::bake
