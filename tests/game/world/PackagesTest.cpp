/*
 * Exercises the time budget for creating objects, the sharing of one mesh package among models,
 * and the loading of bundles by GUID. Models claim a LinkResourceFile that counts its users, and a
 * model whose package has yet to load is filled only once Run has served the request. The bundle
 * tests hand the loader a dependency list, ask for GUIDs and read the order of the callbacks from
 * one string of asset names.
 */
#include "WorldTest.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/components/Created.h"
#include "game/startup/FadeUI.h"
#include "game/world/packages/DownloadAssetBundle.h"
#include "game/world/packages/LinkResourceFile.h"
#include "game/world/packages/LinksToGUID.h"
#include "game/world/packages/MeshLoadFromResources.h"
#include "game/world/packages/MeshesLoader.h"

namespace kestro {
namespace {

using CreationBudget = WorldTest;

TEST_F(CreationBudget, FollowsTheFadeWhileNoModelWaits) {
  Initializer::me->setMaxPerFrame = 10;
  Run(2);
  for (const auto& [state, budget] :
       {std::pair{FadeUI::FadeState::Faded, 25.f}, {FadeUI::FadeState::MoveToUnfade, 5.f}}) {
    FadeUI::fadeState = state;
    // Run leaves the time spent far below zero, so the count starts anew. With a maximum of 10,
    // the faded state allows 25 and the unfading one 5; reaching the limit exactly already uses it
    // up.
    Initializer::Reset();
    Initializer::AddTime(budget - 0.5f);
    EXPECT_TRUE(Initializer::isHaveTime);
    Initializer::AddTime(0.5f);
    EXPECT_FALSE(Initializer::isHaveTime);
  }
}

class Packages : public WorldTest {
 protected:
  Packages() {
    Created::AddTo(SceneObject::Create("Created"));
    templates::Register("Characters/Box", [](SceneObject& root) {
      // Both share one GUID and differ in name, so a lookup by GUID alone could fill the part with
      // the quad.
      root.Add<LinkResource>("mesh", "Other", Mesh::Quad());
      root.Add<LinkResource>("mesh", "Body", Mesh::Cube());
    });
  }

  static MeshesLoader& AddModel() {
    MeshesLoader& model = Place<MeshesLoader>();
    model.res_name = "Box";
    SceneObject& part = model.Object().AddChild("Body");
    part.SetActive(false);
    part.Add<MeshRenderer>();
    auto& placeholder = part.Add<MeshLoadFromResources>();
    placeholder.mesh_guid = "mesh";
    placeholder.mesh_name = "Body";
    // Place has already made the object active, so loading is started by hand once the name and
    // the placeholder are set.
    model.LoadIt();
    return model;
  }
  static bool IsFilled(const MeshesLoader& model) {
    const Ref<MeshRenderer> body = model.Object().GetBelow<MeshRenderer>();
    return body && body->SharedMesh() == Mesh::Cube();
  }
};

TEST_F(Packages, ModelsShareOneAndGiveItBackOnlyWhenMemoryIsShort) {
  MeshesLoader &first = AddModel(), &second = AddModel();
  Run(5);
  ASSERT_EQ(LinkResourceFile::arr.size(), 1u);
  EXPECT_FALSE(Initializer::isBusy());
  first.SetEnabled(false);
  // The memory drops between the two releases. The first model, let go while there was enough,
  // keeps its mesh and its claim, which is why the count below is 1.
  device::Set({.memory_mb = 1000});
  second.SetEnabled(false);
  EXPECT_TRUE(IsFilled(first));
  EXPECT_FALSE(IsFilled(second));
  EXPECT_EQ(LinkResourceFile::arr[0]->ref_count, 1);

  second.LoadIt();
  EXPECT_TRUE(Initializer::isBusy());
  Run(2);
  EXPECT_TRUE(IsFilled(second));
}

TEST_F(Packages, AModelThatIsGoneBeforeItsPackageArrivesIsLeftAlone) {
  device::Set({.memory_mb = 1000});
  MeshesLoader& released = AddModel();
  released.SetEnabled(false);
  device::Set({});
  AddModel().Object().DestroyNow();
  Run(5);
  EXPECT_FALSE(IsFilled(released));

  // The package is loaded by now, so this model meets it at once; its claim must still be given
  // back and nothing left waiting.
  AddModel().Object().DestroyNow();
  EXPECT_FALSE(Initializer::isBusy());
  EXPECT_EQ(LinkResourceFile::arr[0]->ref_count, 0);
}

// Up to fifteen unused files are kept; when the sixteenth is let go the list is emptied, as 16 %
// 16 is 0.
TEST_F(Packages, TheSixteenthUnusedOneDropsThemAll) {
  device::Set({.memory_mb = 1000});
  for (size_t unused = 1; unused <= 16; ++unused) {
    LinkResourceFile::LoadFile(Format("Cars/{}", unused), [](LinkResourceFile&) {});
    LinkResourceFile::Unload(Format("Cars/{}", unused));
    EXPECT_EQ(LinkResourceFile::arr.size(), unused % 16);
  }
}

class Bundles : public WorldTest {
 protected:
  void Start(std::string_view items, bool direct = false) {
    Place<DownloadAssetBundle>([&](DownloadAssetBundle& loader) {
      loader.depsFile =
          Format("<Root><Data><Players><p name='Ann' GUID='A'/></Players></Data><Items>{}</Items></Root>", items);
      loader.useDirectLinks = direct;
    });
  }
  /// Its only asset has the bundle's name.
  void WriteBundle(const std::string& name) {
    templates::Register(name, [](SceneObject&) {});
    BinaryWriter file;
    file.WriteBytes(AsBytes("KBND"));
    file.Write<int32_t>(1);
    file.WriteString(name);
    WriteData("Bundles/" + name, file.Data());
  }
  // A bundle without an asset, as for an unknown GUID or a failed load, answers "-". The pointer
  // is not checked, so the callback relies on being given a bundle even then.
  void Ask(std::string_view guid) {
    DownloadAssetBundle::DownloadByGUID(
        guid, [this](Bundle* bundle) { answers += bundle->mainAsset ? bundle->mainAsset->Name() : "-"; });
  }

  std::string answers;
};

TEST_F(Bundles, TwoThatShareADependencyAreBothAnsweredAndCanBeLoadedAgain) {
  for (const char* name : {"a", "b", "shared"}) WriteBundle(name);
  Start(
      "<i GUID='A' path='a'><Dep path='shared'/></i><i GUID='B' path='b'><Dep path='shared'/></i>"
      "<i GUID='S' path='shared'/>");
  EXPECT_TRUE(DownloadAssetBundle::me->cars.empty());
  EXPECT_EQ(DownloadAssetBundle::me->players.at(0)->name, "Ann");
  for (const char* guid : {"A", "B", "A", "unknown"}) Ask(guid);
  Run(15);
  // The unknown GUID is answered first although asked last, and both requests for A are answered
  // before B.
  EXPECT_EQ(answers, "-aab");
  Ask("A");
  EXPECT_EQ(answers, "-aab");
  Run(10);
  EXPECT_EQ(answers, "-aaba");
}

TEST_F(Bundles, BadEntriesAndFilesAreReportedAndEveryRequestIsStillAnswered) {
  for (const char* name : {"a", "b"}) WriteBundle(name);
  WriteData("Bundles/short", AsBytes("KBND\x7f\x7f\x7f\x7f"));
  ExpectError("to a second item");
  ExpectError("which the dependency list lacks");
  ExpectError("depends on itself");
  ExpectError("Failed to load AssetBundle : ", 2);
  Start(
      "<i GUID='A' path='a'><Dep path='b'/><Dep path='nowhere'/></i><i GUID='B' path='b'><Dep path='a'/></i>"
      "<i GUID='Twin' path='a'/><i GUID='M' path='missing'/><i GUID='S' path='short'/>");
  for (const char* guid : {"M", "S", "A"}) Ask(guid);
  Run(15);
  Ask("M");
  // M and S fail, A loads in spite of its cycle and its unknown dependency, and M asked again is
  // answered without another frame.
  EXPECT_EQ(answers, "--a-");

  ExpectError("Cannot read the dependency list");
  Start("<cut");
}

TEST_F(Bundles, WithDirectLinksRequestsWaitForTheTable) {
  Start("<i GUID='A' path='a'/><i GUID='B' path='b'/>", true);
  Ask("A");
  Ask("B");
  Run(5);
  EXPECT_EQ(answers, "");
  Place<LinksToGUID>([](LinksToGUID& table) { table.links = {{"A", SceneObject::CreateTemplate("a")}}; });
  Ask("A");
  // The waiting requests are answered once the table appears: A from the table, B with "-" since
  // the table lacks it. The last A needs no further frame.
  EXPECT_EQ(answers, "a-a");
}

}  // namespace
}  // namespace kestro
