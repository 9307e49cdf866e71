#pragma once

#include <bitset>
#include <vector>

#include "engine/render/CommandBuffer.h"
#include "engine/scene/Component.h"

namespace kestro {

class ImposterJob;

/// The texture array that holds every impostor's picture, each in a rectangle of whole cells. Row 0 is at the top.
class ImposterAtlas : public Component {
 public:
  static constexpr int kCellSize = 32;  ///< (texels)
  static constexpr int kLargestSize = 3072;

  /// One slice: which cells are taken, and the pictures to draw into it in this frame.
  class FillMapByTexture {
   public:
    CommandBuffer buff;
    int renderCount = 0;  ///< Pictures in `buff`.

    FillMapByTexture(std::shared_ptr<RenderTexture> atlas, int slice);
    void InitBuffer();
    /// Gives the job the first free block of w x h cells.
    bool CheckJunk(ImposterJob& job, int w, int h);
    void Free(const ImposterJob& job) { Mark(job, false); }

   private:
    using Row = std::bitset<kLargestSize / kCellSize>;

    int FirstRowFor(int w, int h) const;
    void paste(int x, int y, int w, int h, ImposterJob& job);
    void Mark(const ImposterJob& job, bool taken);

    std::shared_ptr<RenderTexture> rt;
    int sliceIdx;
    int full_map_count;  ///< Cells along a side.
    std::vector<Row> full_map;
  };

  static inline float pixelSize = 1.f / 1024;  ///< One texel, in texture coordinates.

  Transient<std::shared_ptr<RenderTexture>> texture;
  Transient<std::vector<FillMapByTexture>> fillMapsByTexture;
  int usedSize = 0;  ///< The side of a slice (texels).
  bool isArrayTexturesNotFail = false;

  /// A plain pointer, because the distance job follows it.
  static ImposterAtlas* instance() { return instance_; }
  /// Starts afresh, with a new texture and nothing placed.
  void Init();
  /// Finds or keeps a place of the size that the job wants. Without room the job is left with none.
  bool CheckJunk(ImposterJob& job);
  void UnPast(ImposterJob& job);
  /// Draws the recorded pictures.
  void ExecuteCommandBuffer();

  void WhenCreated() override;
  void WhenDestroyed() override;

 private:
  static inline ImposterAtlas* instance_ = nullptr;
};

}  // namespace kestro
