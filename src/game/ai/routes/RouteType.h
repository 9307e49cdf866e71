#pragma once

namespace kestro {

/// Who a route is for.
enum class RouteType { Race, Traffic, Pedestrian };

/// How far the inner corridor of such a route keeps from its edges (m).
constexpr float CorridorInset(RouteType type) {
  return type == RouteType::Race ? 2 : type == RouteType::Traffic ? 1 : 0.5f;
}

}  // namespace kestro
