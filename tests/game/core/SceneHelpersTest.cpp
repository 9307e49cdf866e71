/*
 * Tries small scene helpers by putting them on objects, switching, cloning or destroying those
 * objects and looking at the effect. Several of them act through state that outlives an object,
 * such as the marker counts, the cursor, the time scale and the static flags that stop time, so
 * the tests also check that the effect ends with its cause. The last two tests are plain geometry:
 * points in a turned rectangle and the tangents of a quad.
 */
#include "engine/canvas/Canvas.h"
#include "engine/platform/Display.h"
#include "engine/render/Mesh.h"
#include "game/core/components/CursorRequred.h"
#include "game/core/components/switches/DisableByTime.h"
#include "game/core/components/switches/DisableGameUI.h"
#include "game/core/components/switches/DisablePlayerInput.h"
#include "game/core/components/switches/EnableEnable.h"
#include "game/core/components/switches/EnableSync.h"
#include "game/core/help/hGenerate.h"
#include "game/core/help/nHelp.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/startup/services/Ads.h"
#include "game/ui/wheels/WeaponeSelect.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using SceneHelpers = SceneTest;

TEST_F(SceneHelpers, SwitchesRestoreTheirTargetAndSurviveItsDestruction) {
  SceneObject& target = SceneObject::Create("Target");
  SceneObject& holder = SceneObject::Create("Holder");
  // The holder is off while the switch gets its target and flags, so that enabling it later finds
  // them set.
  holder.SetActive(false);
  auto& toggle = holder.Add<EnableEnable>();
  toggle.target = target;
  toggle.disableTargetWhenDisable = toggle.whenDisableRestoreStateAsEnable = true;
  holder.SetActive(true);
  holder.SetActive(false);
  // Both flags are set, and restoring wins: the target was active when the holder was enabled, so
  // it ends up active.
  EXPECT_TRUE(target.IsActive());

  holder.Add<EnableSync>().ref2 = target;
  holder.SetActive(true);
  // The target goes first, so the holder's switches are torn down while what they refer to is
  // already gone.
  target.DestroyNow();
  holder.DestroyNow();
}

TEST_F(SceneHelpers, MarkersAreCountedApartAndOnce) {
  SceneObject& object = SceneObject::Create("Markers");
  object.Add<DisablePlayerInput>();
  object.Add<DisableGameUI>().SetEnabled(false);
  object.Clone();
  EXPECT_EQ(DisablePlayerInput::CountCreated, 2);
  // A disabled marker is not counted, and neither is its clone. Destroying it below must not take
  // the count to -1 either.
  EXPECT_EQ(DisableGameUI::CountCreated, 0);
  object.DestroyNow();
  EXPECT_EQ(DisablePlayerInput::CountCreated, 1);
  EXPECT_EQ(DisableGameUI::CountCreated, 0);
}

TEST_F(SceneHelpers, TheCursorIsFreeWhileAnythingNeedsIt) {
  SceneObject& first = SceneObject::Create("Panel");
  first.Add<CursorRequred>();
  const Ref<SceneObject> second = first.Clone();
  // The clone is still active, so one panel closing must not lock the cursor.
  first.SetActive(false);
  EXPECT_TRUE(display::IsCursorVisible() && !display::IsCursorLocked());
  second->DestroyNow();
  EXPECT_TRUE(!display::IsCursorVisible() && display::IsCursorLocked());
}

TEST_F(SceneHelpers, ATimedSwitchWaitsOutAPause) {
  systems.animate = nTime::UpTime;
  RunFrames();
  SceneObject& object = SceneObject::Create("Timed");
  object.Add<DisableByTime>().sec = 1;
  timing::SetTimeScale(0);
  RunFrames(120);
  timing::SetTimeScale(1);
  // The second runs out between the 55th and the 65th frame after the pause. Had the 120 paused
  // frames counted, the object would be off by now.
  RunFrames(55);
  EXPECT_TRUE(object.IsActive());
  RunFrames(10);
  EXPECT_FALSE(object.IsActive());
}

TEST_F(SceneHelpers, OnlineOnlyAnAdvertStopsTime) {
  const auto time_scale = [](NetManager::CurState role) {
    NetManager::SetCurState(role);
    // The scale is worked out from the role and the flags on this call, so they have to be set
    // before it.
    nTime::UpTimeScale();
    return timing::TimeScale();
  };
  WeaponeSelect::isStartSelect = true;
  EXPECT_EQ(time_scale(NetManager::CurState::SingleMode), 0);
  EXPECT_EQ(time_scale(NetManager::CurState::OnlineClient), 1);
  WeaponeSelect::isStartSelect = false;
  Ads::alpha_img = 0.5f;
  EXPECT_EQ(time_scale(NetManager::CurState::OnlineClient), 0);
  Ads::alpha_img = 0;
  EXPECT_EQ(time_scale(NetManager::CurState::SingleMode), 1);
}

TEST_F(SceneHelpers, AScreenPointIsPlacedInATurnedRectangle) {
  SceneObject& screen = Canvas::AddTo(SceneObject::Create("Screen")).Object();
  UiRect& rect = UiRect::AddTo(screen, "Button").Place(anchor::kBottomLeft, {300, 100}, {200, 50});
  // Offsets are measured from (300, 100) in units of the size: (250 - 300) / 200 = -0.25 and (125
  // - 100) / 50 = 0.5.
  EXPECT_EQ(nHelp::MouseToLocal(rect, {250, 125}), (Vec2{-0.25f, 0.5f}));
  EXPECT_TRUE(nHelp::isMouseIntersect(rect, {500, 150}));
  EXPECT_FALSE(nHelp::isMouseIntersect(rect, {501, 150}));
  rect.Object().SetLocalRotation(Quat::FromEuler(0, 0, 90));
  // The offset (-10, 150) turned back by 90 degrees is (150, 10), which is (0.75, 0.2) of the
  // size. This variant counts y from the top, hence 0.8.
  EXPECT_EQ(nHelp::MouseToLocal_0UP(rect, {290, 250}), (Vec2{0.75f, 0.8f}));

  Vec2 place;
  EXPECT_TRUE(nHelp::InterctUV({{290, 250, -5}, Vec3::kForward}, rect, place));
  EXPECT_EQ(place, (Vec2{0.75f, 0.2f}));
  EXPECT_FALSE(nHelp::InterctUV({{290, 250, -5}, Vec3::kBack}, rect, place));
}

TEST(Tangents, FollowTheFirstTextureCoordinate) {
  const std::shared_ptr<Mesh> quad = hGenerate::CreateMesh(2, 1);
  nHelp::CalculateTangents(*quad);
  // Without this check an empty list would pass the loop below.
  ASSERT_EQ(quad->Data().tangents.size(), 4u);
  for (const Vec4 tangent : quad->Data().tangents) {
    EXPECT_TRUE(Near(tangent.XYZ(), Vec3::kUp));
    EXPECT_EQ(tangent.w, 1);
  }
}

}  // namespace
}  // namespace kestro
