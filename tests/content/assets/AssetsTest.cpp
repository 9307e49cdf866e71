/*
 * Writes small pictures and models with the bake toolkit, loads them through the asset functions
 * and compares what comes back with what went in. The fixture fills a data folder of its own
 * before a test starts; tests then load its signpost, damage copies of it or add files beside it.
 * Loaded assets stay in a cache that outlives a test, so the fixture empties it at the end. The
 * last tests check the request queue: its order, its time budget and what a missing path gives.
 */
#include "content/bake/toolkit/ModelFile.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"
#include "content/bake/toolkit/Shapes.h"
#include "content/view/Viewer.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timing.h"
#include "support/DataFolderOverride.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using namespace bake;

/// A data folder of its own, with a signpost whose arm points right.
class Assets : public SceneTest {
 protected:
  Assets() {
    std::filesystem::create_directory_symlink(shipped_ / "shaders", folder.Path() / "shaders");
    Painter picture(2, 2, Color::kBlue);
    picture.At(0, 0) = Color::kRed;
    output.WriteImage("Textures/Sign.png", picture);
    output.WriteModel("Models/Post.glb", Signpost());
  }
  // Runs while `folder` still exists, and keeps this test's Models/Post.glb from answering for the
  // next one's.
  ~Assets() override { assets::Clear(); }

  // Post is node 0 and Arm, its child, is node 1. BadFilesAreReportedOnceWithTheirPath edits the
  // encoded text of this model, so it depends on that order and on the arm's 3 + 4 = 7 vertices.
  static ModelFile Signpost() {
    ModelFile model;
    model.materials = {{"Sign", "Unlit", Color::kGrey, "Textures/Sign.png", {{"_Fog", 0.25f}}}};
    const int post = model.AddNode("Post", ModelFile::kNoParent, {1, 2, 3}, Quat::FromEuler(0, 90, 0));
    MeshBuilder arm;
    arm.AddTriangle({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    arm.SetBrush("Sign", Color::Hex(0x336699)).AddQuad({0, 0, 0}, {0, 1, 0}, {4, 1, 0}, {4, 0, 0});
    model.nodes[model.AddMesh("Arm", arm.BindTo(0), post, {2, 0, 0})].joints = {post};
    const TrackSpec turn{post, {0, 2}, {{1, 2, 3}, {5, 2, 3}}, {Quat{}, Quat::FromEuler(0, 40, 20)}};
    model.clips.push_back({"Turn", {turn}, {{1.5f, "Creak"}}});
    return model;
  }

  // Must stay above `folder`: members are initialised in order, and this one has to note the
  // shipped folder before the override replaces it.
  const std::filesystem::path shipped_ = files::DataFolder();
  DataFolderOverride folder;
  Output output{folder.Path()};
};

TEST_F(Assets, TheFileIsRightHanded) {
  ModelFile model;
  model.AddNode("Right", ModelFile::kNoParent, {1, 2, 3});
  // glTF is right-handed, so x changes its sign on the way out while y and z stay.
  EXPECT_NE(model.Encode("A.glb").find("[-1.0,2.0,3.0]"), std::string::npos);
}

TEST_F(Assets, AModelComesBackAsItWasBuilt) {
  SceneObject& root = SceneObject::CreateTemplate("Root");
  assets::RequireModel("Models/Post.glb").AddTo(root);
  const SceneObject& arm = *root.FindChild("Post/Arm");
  // The post's quarter turn takes the arm's offset {2, 0, 0} to {0, 0, -2}; added to the post's
  // {1, 2, 3} that gives {1, 2, 1}.
  EXPECT_TRUE(Near(arm.Position(), {1, 2, 1}));

  const MeshData& mesh = arm.Get<MeshRenderer>()->SharedMesh()->Data();
  // The triangle was added before SetBrush and the quad after it, so they come back as separate
  // submeshes in that order.
  ASSERT_EQ(mesh.submeshes.size(), 2u);
  const auto corner = [&](int i) { return mesh.submeshes[1].at(i); };
  EXPECT_TRUE(Near(mesh.positions[corner(1)], {0, 1, 0}));  // Still clockwise.
  EXPECT_TRUE(Near(mesh.positions[corner(2)], {4, 1, 0}));
  EXPECT_EQ(mesh.uvs[corner(1)], (Vec2{0, 1}));
  EXPECT_EQ(Color8::From(mesh.colors[corner(0)]), (Color8{0x33, 0x66, 0x99}));
  EXPECT_TRUE(Near(mesh.normals[mesh.submeshes[0][0]], Vec3::kRight));

  const Material& sign = *arm.Get<MeshRenderer>()->SharedMaterials().at(1);
  EXPECT_EQ(sign.GetShader()->Name(), "Unlit");
  EXPECT_NEAR(sign.MainColor().g, 0.5f, 1e-4f);
  EXPECT_EQ(sign.GetFloat("_Fog"), 0.25f);
  EXPECT_EQ(sign.MainTexture()->Pixels().At(0, 0), Color8::From(Color::kRed));
}

TEST_F(Assets, APictureIsHalvedAsItIsRead) {
  // Five by three, so that the last column and row join the ones before: red, blue, green and white quarters.
  Painter picture(5, 3, Color::kRed);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x)
      picture.At(x, y) = y < 2 ? (x < 2 ? Color::kRed : Color::kBlue) : (x < 2 ? Color::kGreen : Color::kWhite);
  }
  output.WriteImage("Textures/Quarters.png", picture);
  const std::shared_ptr<Texture> read = assets::LoadTexture("Textures/Quarters.png");
  const std::shared_ptr<Texture> held = Texture::Create(read->Pixels());
  ASSERT_EQ(read->Pixels().At(4, 2), Color8::From(Color::kWhite));

  const Bitmap half = read->Pixels(1);
  ASSERT_EQ(std::pair(half.width, half.height), std::pair(2, 1));
  EXPECT_EQ(half.At(0, 0), Color8::From(Color::kRed));
  EXPECT_EQ(half.At(1, 0), Color8::From(Color::kBlue));
  EXPECT_EQ(read->Pixels(2).pixels, held->Pixels(2).pixels);
  // The mean of red and blue is 255 / 2 = 127.5, rounded up to 128. Stored values are averaged as
  // they are; in linear light it would be about 188.
  EXPECT_EQ(read->Pixels(2).At(0, 0), (Color8{128, 0, 128, 255}));
}

TEST_F(Assets, SkinsAndClipsComeBackAsTheyWereBuilt) {
  const Model& model = assets::RequireModel("Models/Post.glb");
  const Model::Node& arm = model.RequireNode("Arm");
  EXPECT_EQ(model.nodes.at(arm.joints.at(0)).name, "Post");
  // The bind pose leads from the arm's space to the post's, so it adds the arm's offset: {1, 1, 0}
  // + {2, 0, 0}.
  EXPECT_TRUE(Near(arm.bind_poses.at(0).TransformPoint({1, 1, 0}), {3, 1, 0}));
  EXPECT_EQ(arm.mesh->Data().bone_weights.at(0).weights[0], 1);

  const AnimationClip& clip = *model.FindClip("Turn");
  EXPECT_EQ(clip.length, 2);
  EXPECT_TRUE(Near(clip.FindTrack("Post")->PositionAt(1), {3, 2, 3}));
  EXPECT_EQ(clip.FindTrack("Post")->RotationAt(2), Quat::FromEuler(0, 40, 20));
  EXPECT_EQ(clip.events.at(0).name, "Creak");
  EXPECT_EQ(clip.events.at(0).time, 1.5f);
}

TEST_F(Assets, EqualMaterialsAreSharedAndOnlyUnusedThingsAreReleased) {
  output.WriteModel("Models/Deep/Twin.glb", Signpost());
  // Weak, so that only the cache keeps the twin alive until ReleaseUnused.
  const std::weak_ptr<const Model> twin = assets::LoadModel("Models/Deep/Twin.glb");
  const std::shared_ptr<Mesh> in_use = assets::RequireModel("Models/Post.glb").RequireNode("Arm").mesh;
  EXPECT_EQ(twin.lock()->FindMaterial("Sign"), assets::LoadModel("Models/Post.glb")->FindMaterial("Sign"));
  EXPECT_EQ(twin.lock()->FindMaterial("Sign")->MainTexture(), assets::LoadTexture("Textures/Sign.png"));

  assets::ReleaseUnused();
  EXPECT_TRUE(twin.expired());
  // Holding the mesh alone has to be enough for a later load to give the same mesh and not a
  // second copy.
  EXPECT_EQ(assets::RequireModel("Models/Post.glb").RequireNode("Arm").mesh, in_use);
}

TEST_F(Assets, WhatIsOnAModelsRightIsDrawnOnTheRightFromBehind) {
  MeshBuilder sign;  // One-sided, so that it also vanishes when it winds the wrong way.
  sign.SetBrush("Plain", Color::kGreen).AddQuad({-1, 0, 0}, {-1, 1, 0}, {0, 1, 0}, {0, 0, 0});
  sign.SetBrush("Plain", Color::kRed).AddQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
  ModelFile model;
  model.materials = {{"Plain", "Unlit"}};
  model.AddMesh("Sign", sign);
  output.WriteModel("Sign.glb", model);

  display::Open(display::Kind::kOffScreen);
  render::Start();
  const std::string_view arguments[] = {"Sign.glb", "--side", "180,0", "--size", "128x64"};
  const Painter sheet = view::DrawSheet(view::ParseViewOptions(arguments));
  render::Stop();
  display::Close();
  // The middles of the sheet's left and right halves. Channels are subtracted because a white or
  // grey background would then give 0.
  EXPECT_GT(sheet.At(32, 32).g - sheet.At(32, 32).r, 0.8f);
  EXPECT_GT(sheet.At(96, 32).r - sheet.At(96, 32).g, 0.8f);
}

TEST_F(Assets, BadFilesAreReportedOnceWithTheirPath) {
  const std::string good = Signpost().Encode("Models/Post.glb");
  // Changes the first match in a copy of `good`. Old and new text must be equally long, as a GLB
  // states the lengths of its chunks. Text that is not found makes replace throw, so a changed
  // signpost is noticed.
  const auto with = [&](std::string_view old_text, std::string_view new_text) {
    return std::string(good).replace(good.find(old_text), old_text.size(), new_text);
  };
  // In order: no bytes at all, the last 40 bytes cut off, more vertices claimed than are stored,
  // fewer than the indices reach, and node 0 as its own child.
  const std::pair<std::string, std::string> broken[] = {
      {"Models/Empty.glb", ""},
      {"Models/Cut.glb", good.substr(0, good.size() - 40)},
      {"Models/Overrun.glb", with("\"count\":7", "\"count\":9")},
      {"Models/Index.glb", with("\"count\":7", "\"count\":2")},
      {"Models/Loop.glb", with("\"children\":[1]", "\"children\":[0]")},
  };
  for (const auto& [path, content] : broken) {
    output.WriteText(path, content);
    // This one report has to cover both loads below: the second returns null again without another
    // error.
    ExpectError(path);
    EXPECT_FALSE(assets::LoadModel(path)) << path;
    EXPECT_FALSE(assets::LoadModel(path));
  }
  ExpectError("Models/Post.glb");
  EXPECT_FALSE(assets::LoadTexture("Models/Post.glb"));
  const std::string outside = (shipped_ / "Fonts/Bold.ttf").lexically_relative(folder.Path());
  ExpectError(outside);
  EXPECT_FALSE(assets::LoadBytes(outside));
}

TEST_F(Assets, RequestsAreServedByPriorityOrWhenRead) {
  std::string built;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    templates::Register(name, [&built](SceneObject& root) { built += root.Name(); });
  }
  const std::shared_ptr<assets::Request> requests[] = {assets::RequestTemplate("a", 1), assets::RequestTemplate("b", 3),
                                                       assets::RequestTemplate("c", 1),
                                                       assets::RequestTemplate("d", 0)};
  assets::RequestTemplate("e", 9);  // Nobody holds it.
  // Even a budget of zero serves one request, the most urgent that is still held.
  assets::ServeRequests(0);
  EXPECT_EQ(built, "b");
  EXPECT_FALSE(requests[0]->IsDone());
  // Reading a result builds it at once, so d comes before a and c in spite of its lower priority.
  EXPECT_EQ(requests[3]->GetTemplate()->Name(), "d");
  assets::ServeRequests(kInfinity);
  // a and c have equal priority and keep the order in which they were requested.
  EXPECT_EQ(built, "bdac");
  EXPECT_EQ(requests[2]->Progress(), 1);
}

TEST_F(Assets, ServingStopsOnceTheWorkClockHasUsedTheBudget) {
  std::string built;
  for (const char* name : {"a", "b", "c", "d"}) {
    templates::Register(name, [&built](SceneObject& root) { built += root.Name(); });
  }
  std::vector<std::shared_ptr<assets::Request>> requests;
  for (const char* name : {"a", "b", "c", "d"}) requests.push_back(assets::RequestTemplate(name));
  double now = 0;
  timing::SetWorkClockSource([&now] { return now += 1; });  // Each reading is a second later.
  // A reading apart, a uses 1 s, which leaves time for another; b brings the total to 2 s, past
  // 1.5, so c and d wait.
  assets::ServeRequests(1.5);
  // The source refers to the local `now`, so it must be replaced before the test returns.
  timing::SetWorkClockSource({});
  EXPECT_EQ(built, "ab");
}

TEST_F(Assets, ARequestForAMissingPathEndsQuietly) {
  const auto missing = assets::RequestModel("Models/None.glb");
  const auto present = assets::RequestModel("Models/Post.glb");
  assets::ServeRequests(kInfinity);
  EXPECT_TRUE(missing->IsDone());
  // Being done only means that the wait is over; whoever asked must still check the model for
  // null.
  EXPECT_FALSE(missing->GetModel());
  EXPECT_TRUE(present->GetModel());
  EXPECT_FALSE(assets::RequestTemplate("None")->GetTemplate());
}

}  // namespace
}  // namespace kestro
