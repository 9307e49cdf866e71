/*
 * Records an impostor's picture as commands in the buffer of its atlas slice; the drawing happens
 * when the atlas executes them. Each recording sets its own viewport and matrices, so the pictures
 * of one slice can share a buffer.
 */
#include "game/world/impostors/ImposterRender.h"

#include <set>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "game/world/impostors/ImposterAtlas.h"
#include "game/world/impostors/ImposterJob.h"

namespace kestro {

int ImposterRender::GetMatForwardPass(const Material& material) {
  constexpr int kLowShaderDetail = 199;
  static std::set<uint32_t> printNotExitsPass;
  int fallback = kNoPass;
  // FORWARD wins wherever it stands in the list; FORWARDBASE is only remembered in case no FORWARD
  // follows.
  for (int pass = 0; pass < material.PassCount(); ++pass) {
    if (material.PassName(pass) == "FORWARD") return pass;
    if (material.PassName(pass) == "FORWARDBASE") fallback = pass;
  }
  const Shader& shader = *material.GetShader();
  if (fallback != kNoPass || !printNotExitsPass.insert(shader.Serial()).second) return fallback;

  LogInfo("Fail to find FORWARD in mat: {} shader: {} passes {}", material.name, shader.Name(), material.PassCount());
  for (int pass = 0; pass < material.PassCount(); ++pass) LogInfo("\t{}: {}", pass, material.PassName(pass));
  return render::Quality().shader_detail_limit < kLowShaderDetail ? 0 : kNoPass;
}

void ImposterRender::renderImposter(const ImposterJob& job) {
  if (!job.pasted) return;
  ImposterAtlas& atlas = *ImposterAtlas::instance();
  ImposterAtlas::FillMapByTexture& slice = atlas.fillMapsByTexture[job.pasted_sliceIdx];
  ++slice.renderCount;

  constexpr float kCell = ImposterAtlas::kCellSize;
  // Cells count from the top but the viewport from the bottom, which matches the 1 - ty in
  // ImposterMesh::UpVertex. If 1024 texels were used and a cell had 32, two rows from pasted_y 3
  // would start at 1024 - 5 * 32 = 864.
  slice.buff.SetViewport({job.pasted_x * kCell, atlas.usedSize - (job.pasted_y + job.pasted_size_h) * kCell,
                          job.pasted_size_w * kCell, job.pasted_size_h * kCell});
  slice.buff.ClearTarget(Color::kClear, true);
  slice.buff.SetMatrices(job.matV, job.matP);
  for (const ImposterJob::RenderItem& item : job.renderItems) {
    if (!item.renderer) continue;
    // A pass index holds only for the shader it was chosen for, so a material that has changed its
    // shader is looked up again.
    const int pass = item.mat->GetShader() == item.shader ? item.matPass : GetMatForwardPass(*item.mat);
    if (pass != kNoPass)
      slice.buff.DrawMesh(item.mesh, item.renderer->Object().LocalToWorld(), item.mat, item.index, pass);
  }
}

}  // namespace kestro
