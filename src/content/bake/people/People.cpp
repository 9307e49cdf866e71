/*
 * Bakes the clip file that all people share, then the people in parallel: for each one model file,
 * followed by one texture per outfit. The model holds the skeleton's nodes and two skinned meshes,
 * near and far, and names only the texture of outfit 0, so a look needs at least one outfit.
 */
#include "content/bake/people/People.h"

#include "content/bake/people/Body.h"
#include "content/bake/people/Head.h"
#include "content/bake/people/Paintwork.h"
#include "content/bake/people/SkeletonNodes.h"
#include "content/bake/people/clips/ClipCatalog.h"
#include "content/bake/people/clips/Clips.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"

namespace kestro::bake {
namespace {

ModelFile MakeModel(const Look& look) {
  ModelFile file;
  for (const std::string_view name : {kBodyMaterial, kHeadMaterial}) {
    file.materials.push_back({.name = std::string(name), .shader = "Skinned", .texture = look.TexturePath(0)});
  }
  const std::vector<int> joints = AddSkeletonNodes(file, ShoulderNarrowing(look));
  for (const Detail detail : {Detail::kNear, Detail::kFar}) {
    const bool near = detail == Detail::kNear;
    MeshBuilder mesh = MakeBody(look, detail).UseMaterial(kBodyMaterial);
    // The head has a material of its own only to be hidden from a camera inside it, so far away one draw will do.
    mesh.Add(MakeHead(look, detail).UseMaterial(near ? kHeadMaterial : kBodyMaterial));
    // Vertices refer to bones by bone number, so `joints` has to stay in bone order for both
    // meshes.
    file.nodes[file.AddMesh(std::string(near ? kNearMesh : kFarMesh), std::move(mesh))].joints = joints;
  }
  return file;
}

void BakePerson(const Output& output, const Look& look) {
  output.WriteModel(look.ModelPath(), MakeModel(look));
  Painter atlas(Panel::kAtlasSize, Panel::kAtlasSize, look.skin);
  PaintFace(atlas, look);
  // One atlas serves all outfits: the face is painted once and stays, while `PaintClothes` has to
  // cover whatever the outfit before left, since nothing is wiped in between.
  for (int outfit = 0; outfit < std::ssize(look.outfits); ++outfit) {
    PaintClothes(atlas, look, look.outfits[outfit]);
    output.WriteImage(look.TexturePath(outfit), atlas);
  }
}

}  // namespace

void BakePeople(const Output& output) {
  output.WriteModel(clips::kFile, MakeClipFile());
  ForEachInParallel(static_cast<int>(Looks().size()), [&](int person) { BakePerson(output, Looks()[person]); });
}

}  // namespace kestro::bake
