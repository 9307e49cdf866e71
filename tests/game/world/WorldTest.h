#pragma once

#include "engine/assets/Assets.h"
#include "engine/platform/Device.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/hCamera.h"
#include "game/net/NetManager.h"
#include "game/world/Initializer.h"
#include "support/DataFolderOverride.h"
#include "support/ErrorWatch.h"
#include "support/SceneTest.h"

namespace kestro {

/// A scene with a creation budget, an empty data folder, and a camera that is only a position.
class WorldTest : public SceneTest {
 protected:
  WorldTest() {
    hCamera::firstCamPos = {};
    Place<Initializer>();
  }
  void TearDown() override {
    SceneTest::TearDown();
    assets::Clear();
    device::Set({});
    render::Quality() = {};
    NetManager::SetCurState(NetManager::CurState::Unknown);
  }

  /// `set_up` runs before the component is created.
  template <class T>
  static T& Place(std::function<void(T&)> set_up = [](T&) {}) {
    SceneObject& object = SceneObject::Create("Object");
    object.SetActive(false);
    T& component = object.Add<T>();
    set_up(component);
    object.SetActive(true);
    return component;
  }
  void Run(int frames) {
    constexpr double kUnhurried = 60;
    for (int i = 0; i < frames; ++i) {
      assets::ServeRequests(kUnhurried);
      Initializer::Reset();
      // The stopwatch is real, and the machine may be busy.
      Initializer::thisFrameSpendTime = -1e6f;
      RunFrames();
    }
  }
  void GoTo(Vec3 position, int frames = 5) {
    hCamera::firstCamPos = position;
    Run(frames);
  }
  void WriteData(std::string_view path, std::span<const uint8_t> bytes) { files::Write(data_.Path() / path, bytes); }

 private:
  DataFolderOverride data_;
};

}  // namespace kestro
