#pragma once

namespace kestro {

/// The kinds of car weapon; also known as `Weapone::Type`.
enum class WeaponeType { CarAzot, CarRocket, CarBullet, CarMine, Unknown };

}  // namespace kestro
