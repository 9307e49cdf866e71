/*
 * Sorts renderers into three lists by words in the names of their shaders. `UpKinde` works out the
 * kind, and `Arr::Add` files the renderer under it.
 */
#include "game/world/decals/GRenderer.h"

#include <utility>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

void GRenderer::Arr::Add(GRenderer& renderer) {
  Remove(renderer);
  const Kind kind = renderer.m_Kind;
  (kind == Kind::Diffuse ? m_sDiffuse : kind == Kind::Normals ? m_sNormals : m_sBoth).push_back(renderer);
}

void GRenderer::Arr::Remove(GRenderer& renderer) {
  // All three lists are searched, since `m_Kind` may have changed after the renderer was listed.
  for (List* list : {&m_sDiffuse, &m_sNormals, &m_sBoth}) std::erase(*list, Ref<GRenderer>(renderer));
}

void GRenderer::WhenStarted() {
  mesh = Object().Get<MeshRenderer>();
  UpKinde();
}

void GRenderer::UpKinde() {
  if (!m_Material) return;
  const std::string& shader = m_Material->GetShader()->Name();
  const bool diffuse = shader.find("Diff") != shader.npos, normals = shader.find("Norm") != shader.npos;
  if (!diffuse && !normals) return LogInfo("DefferedRenderer fail get shader type, shader name is [ {}]", shader);
  // A name with both "Diff" and "Norm" in it gives `Diffuse_Normals`, which `Add` files in
  // `m_sBoth`.
  const Kind kind = !normals ? Kind::Diffuse : diffuse ? Kind::Diffuse_Normals : Kind::Normals;
  // `Add` reads `m_Kind`, so the new kind is stored first.
  if (std::exchange(m_Kind, kind) != kind && IsActiveAndEnabled()) Arr::Add(*this);
}

}  // namespace kestro
