/*
 * Forwards each impact to `control`, which must be set beforehand.
 */
#include "game/actors/ControlLink.h"

#include "game/actors/Control.h"

namespace kestro {

void ControlLink::Impact(Data& data) { control->ImpactCallBack(data); }

}  // namespace kestro
