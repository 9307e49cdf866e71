/*
 * Hands out rectangles of cells in a texture array and draws the impostors' pictures into them.
 * CheckJunk tries the slices in order, and the slice that has room marks its cells and writes the
 * place into the job. Pictures are then recorded in that slice's buffer, and ExecuteCommandBuffer
 * draws and empties the buffers in use. The job's `pasted` fields are the only record of who owns
 * which cells, so they must stay unchanged until UnPast frees them.
 */
#include "game/world/impostors/ImposterAtlas.h"

#include <utility>

#include "engine/render/Rendering.h"
#include "game/core/debug/Statistics.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/Platform.h"
#include "game/startup/Validate.h"
#include "game/startup/settings/Settings.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/impostors/ImposterJob.h"
#include "game/world/impostors/ImposterMesh.h"

namespace kestro {
namespace {

PixelFormat ChooseFormat() {
  constexpr int kFullColorMemoryMb = 1800;
  static bool isPrint4444 = false;
  // Four bits a channel halve the size: a 1024 x 1024 slice takes 2 MB in place of 4 MB.
  if (device::Get().memory_mb >= kFullColorMemoryMb) return PixelFormat::kRgba8;
  if (!std::exchange(isPrint4444, true)) LogInfo("ImposterAtlas.Swith to ARGB4444");
  return PixelFormat::kRgba4;
}

/// Quads are only good while their cells are.
void DropQuads() {
  // The job follows the same quads and atlas, so it has to finish before they are reset.
  DistanceManager::WaitForJob();
  if (ImposterMesh* quads = ImposterMesh::instance()) quads->Init();
}

}  // namespace

// The cell count reads `rt`, not the moved-from parameter, and so relies on `rt` being declared
// before it. A side of 1024 texels gives 32 cells.
ImposterAtlas::FillMapByTexture::FillMapByTexture(std::shared_ptr<RenderTexture> atlas, int slice)
    : buff(Format("ImposterAtlas_Slice_{}", slice)),
      rt(std::move(atlas)),
      sliceIdx(slice),
      full_map_count(rt->Width() / kCellSize),
      full_map(full_map_count) {
  InitBuffer();
}

void ImposterAtlas::FillMapByTexture::InitBuffer() {
  // The burst of pictures that a new place asks for takes room that ordinary frames never fill again.
  constexpr size_t kCommandsKept = 1024;
  renderCount = 0;
  if (buff.Commands().capacity() > kCommandsKept) {
    buff = CommandBuffer(std::move(buff.name));
  } else {
    buff.Reset();
  }
  // Recorded first, so that the pictures added later land in this slice.
  buff.SetTarget(TextureSlice{rt, sliceIdx});
}

// The top rows are kept for small pictures, so that those do not break up the room for large ones.
int ImposterAtlas::FillMapByTexture::FirstRowFor(int w, int h) const {
  if (sliceIdx >= 3) return 0;
  // Blocks with a side of 5 cells or more start at row 8, those of 3 or 4 at row 3, and smaller
  // ones at the top. Small blocks may still go further down when the top is full.
  return w >= 5 || h >= 5 ? 8 : w >= 3 ? 3 : 0;
}

// Takes the topmost fit, then the leftmost. The h rows are merged into one, where a run of w free
// columns is a free block: with w = 3 and columns 0 and 1 taken, the run is complete at x = 4 and
// the block starts at 4 + 1 - 3 = 2.
bool ImposterAtlas::FillMapByTexture::CheckJunk(ImposterJob& job, int w, int h) {
  for (int y = FirstRowFor(w, h); y + h <= full_map_count; ++y) {
    Row taken;
    for (int row = y; row < y + h; ++row) taken |= full_map[row];
    for (int x = 0, free_run = 0; x < full_map_count; ++x) {
      free_run = taken[x] ? 0 : free_run + 1;
      if (free_run < w) continue;
      paste(x + 1 - w, y, w, h, job);
      return true;
    }
  }
  return false;
}

void ImposterAtlas::FillMapByTexture::paste(int x, int y, int w, int h, ImposterJob& job) {
  const auto cells = static_cast<float>(full_map_count);
  job.pasted = true;
  job.pasted_sliceIdx = sliceIdx;
  job.pasted_x = x;
  job.pasted_y = y;
  job.pasted_size_w = w;
  job.pasted_size_h = h;
  // Fractions of the slice's side: cell 4 of 32 gives 0.125.
  job.tx = x / cells;
  job.ty = y / cells;
  job.tw = w / cells;
  job.th = h / cells;
  Mark(job, true);
}

void ImposterAtlas::FillMapByTexture::Mark(const ImposterJob& job, bool taken) {
  for (int y = job.pasted_y; y < job.pasted_y + job.pasted_size_h; ++y) {
    for (int x = job.pasted_x; x < job.pasted_x + job.pasted_size_w; ++x) full_map[y][x] = taken;
  }
}

void ImposterAtlas::WhenCreated() {
  isArrayTexturesNotFail = Validate::DoValidateArrayTexture();
  const bool low_memory = Settings::isLowMemory();
  usedSize = isArrayTexturesNotFail ? (low_memory ? 768 : 1024) : (low_memory ? 2048 : kLargestSize);
  pixelSize = 1.f / usedSize;
  Init();
  // Set last, so that the atlas can be reached only after Init has run.
  instance_ = this;
}

void ImposterAtlas::WhenDestroyed() {
  if (instance_ != this) return;
  // Comes before the pointer is cleared, because the distance job may still be following it.
  DropQuads();
  instance_ = nullptr;
}

void ImposterAtlas::Init() {
  DropQuads();
  fillMapsByTexture.clear();
  // Without slices CheckJunk finds no room, so no job gets a place.
  if (NetManagerTools::isCommandLineArgBatchmode()) return;
  const int slices = !isArrayTexturesNotFail ? 1 : usedSize == 1024 ? 3 : 4;
  texture = RenderTexture::Create(
      {.width = usedSize,
       .height = usedSize,
       .format = ChooseFormat(),
       .depth = true,
       .slices = slices,
       .depth_format = PixelFormat::kCoarseDepth},
      Format("{}Imposter Atlas size_y: {}  time: {}", Platform::isEditor() ? "Editor " : "", usedSize, nTime::Ms()));
  for (int slice = 0; slice < slices; ++slice) fillMapsByTexture.emplace_back(texture, slice);
}

bool ImposterAtlas::CheckJunk(ImposterJob& job) {
  const int w = job.texSizeW / kCellSize, h = job.texSizeH / kCellSize;
  if (job.pasted && job.pasted_size_w == w && job.pasted_size_h == h) return true;
  // The old cells are freed before the search, so the new block may overlap them. If nothing fits,
  // the job has lost its old place as well.
  if (job.pasted) UnPast(job);
  for (FillMapByTexture& slice : fillMapsByTexture) {
    if (slice.CheckJunk(job, w, h)) return true;
  }
  return false;
}

void ImposterAtlas::UnPast(ImposterJob& job) {
  if (!job.pasted) return LogError("Make unpast, but proxy.pasted == false");
  // Free reads the slice and the rectangle from the job, so it has to run before the fields are
  // reset.
  fillMapsByTexture[job.pasted_sliceIdx].Free(job);
  job.pasted = false;
  job.pasted_sliceIdx = 0;
}

void ImposterAtlas::ExecuteCommandBuffer() {
  const nTime::Watch watch = nTime::Cur();
  for (FillMapByTexture& slice : fillMapsByTexture) {
    if (slice.renderCount == 0) continue;
    render::Execute(slice.buff);
    // Emptied straight after drawing; otherwise the same pictures would be drawn again next time.
    slice.InitBuffer();
  }
  Statistics::up_imposters_cam += watch.Ms();
}

}  // namespace kestro
