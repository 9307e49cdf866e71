#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Framebuffers.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ViewUniforms.h"

namespace kestro {
class Mesh;
}

namespace kestro::gl {

/// Turns "this mesh with this material" into OpenGL calls. The passes draw only through it.
class Drawer {
 public:
  Drawer();
  ~Drawer();
  Drawer(const Drawer&) = delete;
  Drawer& operator=(const Drawer&) = delete;

  /// Sets the state that is never changed here, but that others may have.
  void Begin();
  /// Leaves plain state behind for code that draws by itself.
  void End();

  /// Drops the compiled shaders when a switch that they were compiled for has changed. Each takes about a megabyte on
  /// a software rasteriser, so a walk through the settings would otherwise leave hundreds behind.
  void DropOutdatedPrograms();
  /// After the ways of drawing changed in a way that the quality does not tell (another path, other effects), the
  /// programs of the passes, by name, that the next `kReviewPictures` pictures do not draw at all go; call
  /// `DropOutdatedPrograms` once a picture for the review to end.
  void ReviewPrograms();
  /// The pictures from now on count on the clock of a stage shown apart, or on the game's. Each clock runs only while
  /// its pictures are drawn, and a program that the last `kUnusedSeconds` of the clock that it was last drawn on did
  /// not draw goes with the next `DropOutdatedPrograms`.
  void SetApart(bool apart) { clock_ = apart ? 1 : 0; }
  int ProgramCount() const { return static_cast<int>(programs_.size()); }
  /// One line for each kept program: its shader, pass, features and conditions.
  std::vector<std::string> DescribePrograms() const;
  static constexpr int kReviewPictures = 120;
  /// Compiling one again costs a few milliseconds once the driver has it in its cache, against hundreds the first time.
  static constexpr double kUnusedSeconds = 60;
  /// Beyond this many, the programs that the last `kRecentSeconds` of the clock did not draw go before their while is
  /// out, the longest unused first: a new weather or place would otherwise keep the old one's programs beside its own
  /// for the whole while, each program a megabyte or so. Good draws some 50-70 within those seconds, and on the
  /// move compiles some twenty a minute again from the driver's cache, about 5 ms each here.
  static constexpr int kMostPrograms = 48;
  static constexpr double kRecentSeconds = 10;
  /// What one picture adds to its clock at most, so that a long wait between two, as for loading, ages no program by
  /// more.
  static constexpr double kLongestPicture = 1;

  void SetView(const ViewUniforms& view);
  void SetViewport(Rect pixels);
  /// Draws and clears only within these pixels of the viewport, until the viewport or the target is set again.
  void SetScissor(Rect pixels);
  /// Only inside the viewport.
  void Clear(std::optional<Color> color, bool depth);
  /// Flattens what lies beyond the near and far planes onto them, instead of cutting it off.
  void ClampDepth(bool clamp);

  /// False when there is nothing to draw with.
  bool SetMaterial(const Material& material, int pass, Conditions conditions = {});
  /// With the material that was set last. `mirrored` instances have their triangles the other way round.
  void Draw(const Mesh& mesh, int submesh, std::span<const Instance> instances, bool mirrored = false);
  /// Covers the viewport with a named pass.
  void Fill(const Material& material, std::string_view pass, Conditions conditions = {});

  /// See `render::TimeDraws`.
  void TimeDraws(bool on);
  std::vector<DrawTime> TakeDrawTimes();

  Framebuffers framebuffers;
  RenderCounters counters;
  /// How many more programs may be compiled before the next picture; below 0 for no bound.
  int new_programs_left = -1;
  int most_programs = kMostPrograms;  ///< See `kMostPrograms`.

 private:
  struct ProgramKey {
    uint32_t shader;
    int pass;
    uint32_t features;
    Conditions conditions;

    auto operator<=>(const ProgramKey&) const = default;
  };

  void StreamInstances(std::span<const Instance> instances);
  /// Waits for what came before, then for `draw`, and adds what it took to what is drawing.
  void DrawTimed(const std::function<void()>& draw, int triangles);
  /// A software rasteriser keeps every triangle that it is given, with its plane equations, until something makes it
  /// draw, and then keeps the largest store that it ever needed for good: a whole picture's worth, tens of megabytes.
  /// So before a draw would take what waits past a bound, it is told to draw what it has, and a large mesh goes alone.
  /// Each batch that it is told to draw takes a store of its own while it waits for the drawing threads, and those
  /// stores are kept too, so on a busy machine, where the threads fall behind, it would gather dozens of them: once
  /// `kBatchesAhead` wait, the next hand-over waits for the oldest to be drawn.
  void HandOver(int triangles);
  /// Leaves out what the shader ignores, so that programs that would be the same are one. Where the quality branches
  /// within programs, what the draw chooses goes to `branches` instead, and out of `features`.
  /// `lamps_would_branch` tells whether lamps having lit a view lately would give the draw another program.
  Conditions SignificantConditions(const Shader& shader, int pass, Conditions conditions, uint32_t& features,
                                   Branches& branches, bool& lamps_would_branch);
  /// The shader and pass whose programs draw a shader's pass: see `ShaderPass::drawn_as`.
  std::pair<const Shader*, int> DrawnAs(const Shader& shader, int pass);
  /// Whether lamps lit the forward passes of any view within the last `kUnusedSeconds` of the clock.
  bool LampsLately() const;
  /// Once lamps light a view again, the programs that stood in for those with lamps cannot be drawn for a while at
  /// least, and they go at once, rather than keep a megabyte or more each beside their twins.
  void DropThoseWithoutLamps();

  struct KeptProgram {
    template <class... Arguments>
    explicit KeptProgram(Arguments&&... arguments) : program(std::forward<Arguments>(arguments)...) {}

    Program program;
    std::string pass;          ///< Its name.
    std::string description;   ///< See `DescribePrograms`.
    int64_t last_picture = 0;  ///< The last in which it was used.
    int clock = 0;             ///< That picture's clock, and the time on it (s).
    double last_seconds = 0;
    /// Compiled while no lamp had lit a view lately, for a draw that has another program while one has.
    bool without_lamps = false;
  };

  std::map<ProgramKey, KeptProgram> programs_;
  struct Tested {
    Conditions mask;  ///< Those that it tests, as `SignificantConditions`.
    uint32_t one_bone_feature = 0;
  };
  std::map<uint32_t, Tested> tested_conditions_;  ///< By shader.
  /// By the serial of the shader that names it; null where it has no such pass.
  std::map<uint32_t, std::pair<std::shared_ptr<const Shader>, int>> drawn_as_;
  RenderQuality programs_quality_;  ///< What they were compiled for.
  int64_t pictures_ = 0;            ///< Counted by `DropOutdatedPrograms`.
  int64_t review_ends_ = 0;         ///< The picture after which unused programs go; 0 for none.
  std::array<double, 2> clocks_{};  ///< The game's, and the one apart (s).
  int clock_ = 0;
  /// When on each clock a view last had lamps for its forward passes (s).
  std::array<double, 2> lamps_seen_{-kUnusedSeconds - 1, -kUnusedSeconds - 1};
  std::array<bool, 2> lamps_were_lately_{};  ///< At the last picture on each clock.
  double last_picture_time_ = 0;             ///< `timing::UnscaledTime` of the last picture.
  GpuObject view_buffer_;
  GpuObject instance_buffer_;
  size_t instance_capacity_ = 0;  ///< (bytes)
  size_t instance_fill_ = 0;      ///< (bytes)
  int waiting_triangles_ = 0;     ///< Given to the rasteriser since it was last told to draw.
  static constexpr int kBatchesAhead = 4;
  std::array<void*, kBatchesAhead> batches_{};  ///< Fences after the batches handed over, oldest next.
  int next_batch_ = 0;
  Color default_vertex_color_;

  /// While draws are timed: what draws now, and the sums so far by it.
  struct Timing {
    std::string drawing;
    std::map<std::string, DrawTime, std::less<>> times;
    unsigned query = 0;  ///< Counts the pixels.
  };
  std::unique_ptr<Timing> timing_;
};

}  // namespace kestro::gl
