#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

/// Where input comes from: the window's events, or a test. What is fed shows in `input::` after `BeginFrame`.
namespace kestro::input::feed {

/// Starts a logic frame: ends the last one's edges and publishes what was fed since.
/// Mouse motion is shared out evenly among the frames that remain up to the next picture, this one included: in one
/// lump, it would feed the camera's inertia differently at every frame rate.
/// A key pressed and let go since the last frame is held until the frame before the picture, and for two frames at
/// least.
void BeginFrame(int frames_to_picture = 1);
/// Forgets every device and all its state.
void Reset();

/// A key or a button of the mouse or a pad. Pressing a held key again is a repeat.
void SetKey(Key key, bool down);
void Type(std::string_view text);

/// `position` is in pixels from the bottom left, and `motion` in pixels, up positive.
void MoveMouse(Vec2 position, Vec2 motion = {});
void TurnWheel(float notches);

/// Puts a finger down, or moves it. `id` is any number that tells it from the other fingers.
void SetTouch(int64_t id, Vec2 position, float pressure = 1);
void EndTouch(int64_t id);
/// When the window loses the focus: releases the keyboard and the mouse, and cancels the touches.
void ReleaseAll();

/// Gives the pad's slot: the one it had before if that is free, else the first free one; -1 when all are taken.
int ConnectPad(std::string_view name);
void DisconnectPad(int pad);
void SetPadAxis(int pad, int axis, float value);

}  // namespace kestro::input::feed
