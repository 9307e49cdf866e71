/*
 * Turns meshes and materials into OpenGL state, programs and instanced draws, and keeps the
 * compiled programs while they are of use. `SetMaterial` reduces what a draw asks for to a key,
 * finds or compiles the program and sets its state; `Draw` relies on that state, so it has to
 * follow a `SetMaterial` that returned true. `SetView` comes before both, since the lamps it sees
 * influence which program is chosen. `DropOutdatedPrograms` moves the current clock on and drops
 * programs by age, number and review, going by the marks that `SetMaterial` leaves on them.
 */
#include "engine/render/gl/Drawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <tuple>
#include <utility>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Driver.h"
#include "engine/render/gl/MeshUploader.h"
#include "engine/scene/Timing.h"

namespace kestro::gl {
namespace {

// The least storage that the instance buffer gets; a single draw that needs more gets as much as
// it needs.
constexpr size_t kInstanceBufferBytes = 1 << 20;
/// How many triangles a software rasteriser is given before it is told to draw them (see `HandOver`).
constexpr int kTrianglesPerHandOver = 2000;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetBlend(Blend blend) {
  struct Factors {
    GLenum source, target, source_alpha, target_alpha;
  };
  // Indexed by the value of `Blend`, so the rows must keep the order of that enum. The second row,
  // with a source alpha of 0.25 over a target alpha of 0.5, leaves 0.25 + 0.5 * 0.75 = 0.625; a
  // row that ends in zero and one leaves the target's alpha as it was.
  static constexpr Factors kFactors[] = {
      {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
      {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      {GL_ONE, GL_ONE, GL_ZERO, GL_ONE},
      {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE},
      {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE},
  };
  const Factors& factors = kFactors[static_cast<int>(blend)];
  Switch(GL_BLEND, blend != Blend::kOff);
  glBlendFuncSeparate(factors.source, factors.target, factors.source_alpha, factors.target_alpha);
}

// Sets every one of these switches each time, on or off, so that nothing carries over from the
// pass drawn before. With the depth test off OpenGL writes no depth either, whatever the mask
// says.
void SetState(const ShaderPass& pass, bool two_sided, float depth_offset) {
  SetBlend(pass.blend);
  Switch(GL_CULL_FACE, pass.cull != Cull::kOff && !two_sided);
  glCullFace(pass.cull == Cull::kFront ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, pass.depth_test != DepthTest::kOff);
  glDepthFunc(pass.depth_test == DepthTest::kFarther ? GL_GREATER : GL_LEQUAL);
  glDepthMask(pass.depth_write);
  // The offsets of pass and material add up: 1 and 0.5 give a slope factor of 1.5 and 3 units,
  // while 1 and -1 cancel out and switch the offset off.
  const float offset = pass.depth_offset + depth_offset;
  Switch(GL_POLYGON_OFFSET_FILL, offset != 0);
  glPolygonOffset(offset, offset * 2);
}

std::string Describe(const Shader& shader, std::string_view pass, uint32_t features, const Conditions& conditions) {
  std::string text = Format("{} {}", shader.Name(), pass);
  for (size_t i = 0; i < shader.Features().size(); ++i) {
    // Bit i stands for the shader's feature i, so 5 (binary 101) names the first and the third.
    if (features >> i & 1) text += " " + shader.Features()[i].define;
  }
  const std::pair<bool, std::string_view> flags[] = {{conditions.shadows, "shadows"},
                                                     {conditions.soft_shadows, "soft_shadows"},
                                                     {conditions.local_lights, "lamps"},
                                                     {conditions.linear_fog, "linear_fog"},
                                                     {conditions.soft_particles, "soft_particles"},
                                                     {conditions.one_bone, "one_bone"},
                                                     {conditions.branches, "branches"}};
  text += " |";
  for (const auto& [on, name] : flags) {
    if (on) text += Format(" {}", name);
  }
  if (conditions.detail) text += Format(" detail {}", conditions.detail * 100);
  return text;
}

}  // namespace

// Sorted by text, because the map's own order follows shader serials and feature bits, which tell
// a reader nothing.
std::vector<std::string> Drawer::DescribePrograms() const {
  std::vector<std::string> lines;
  for (const auto& [key, kept] : programs_) lines.push_back(kept.description);
  std::ranges::sort(lines);
  return lines;
}

Drawer::Drawer() : view_buffer_(GpuObject::Kind::kBuffer), instance_buffer_(GpuObject::Kind::kBuffer) {}

// The query and the fences are bare OpenGL handles that nothing else frees, so the context must
// still be current here. A fence slot stays null until its first hand-over.
Drawer::~Drawer() {
  if (timing_ && timing_->query) glDeleteQueries(1, &timing_->query);
  for (void* fence : batches_) {
    if (fence) glDeleteSync(static_cast<GLsync>(fence));
  }
}

void Drawer::Begin() {
  // The binding point holds on to the buffer object, not its storage, so `SetView` can refill the
  // buffer afterwards without binding it here again.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_buffer_.Name());
  glBlendEquation(GL_FUNC_ADD);
  glColorMask(true, true, true, true);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Drawer::End() {
  SetState({.cull = Cull::kOff, .depth_test = DepthTest::kOff}, false, 0);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

// The order matters: the clock moves on before anything is judged by its age, and the count is
// compared with the limit only after the programs that are too old have gone.
void Drawer::DropOutdatedPrograms() {
  const auto compiled_in = [](const RenderQuality& quality) {
    return std::tuple(quality.shader_detail_limit, quality.bones_per_vertex, quality.shadows, quality.shadow_resolution,
                      quality.shadow_cascades, quality.branch_within_programs);
  };
  // The exchange stores the present quality and hands back the one of the last call. A change
  // clears failed programs too, so they are tried once more under the new settings.
  if (compiled_in(std::exchange(programs_quality_, render::Quality())) != compiled_in(render::Quality()))
    programs_.clear();
  const double elapsed = timing::UnscaledTime() - std::exchange(last_picture_time_, timing::UnscaledTime());
  // Only the current clock moves, by at most `kLongestPicture`: after 30 s of loading it is 1 s
  // further on. Programs last drawn on the other clock do not age meanwhile, which is why the
  // conditions below compare `kept.clock`.
  const double now = clocks_[clock_] += std::clamp(elapsed, 0.0, kLongestPicture);
  DropThoseWithoutLamps();
  std::erase_if(programs_, [&](const auto& entry) {
    const KeptProgram& kept = entry.second;
    // One that failed stays, or it would be compiled and logged again and again.
    return kept.clock == clock_ && now - kept.last_seconds > kUnusedSeconds && kept.program.IsUsable();
  });
  // With 60 programs, a limit of 48 and 20 of them idle for long enough, the 12 longest unused go.
  // With only 5 idle, those 5 go and 55 stay, over the limit, because the others are still being
  // drawn.
  if (std::ssize(programs_) > most_programs) {
    // The keys are copied out first, as erasing from the map while looping over it would
    // invalidate the iterator in use.
    std::vector<std::pair<double, ProgramKey>> idle;
    for (const auto& [key, kept] : programs_) {
      if (kept.clock == clock_ && now - kept.last_seconds > kRecentSeconds && kept.program.IsUsable())
        idle.emplace_back(kept.last_seconds, key);
    }
    std::ranges::sort(idle, {}, &std::pair<double, ProgramKey>::first);
    for (const auto& [seconds, key] : idle) {
      if (std::ssize(programs_) <= most_programs) break;
      programs_.erase(key);
    }
  }
  // Counts the picture whether or not a review is on. A review asked for at picture 500 ends after
  // 620: the call that counts 621 gets past this line and looks at the programs last used after
  // picture 500.
  if (++pictures_ <= review_ends_ || review_ends_ == 0) return;
  // Only the kinds of pass that no picture drew go. The rest would have to be compiled again, each a stall on a
  // software rasteriser: a shader's variants for what is out of sight, lit at night, or waiting behind the menu, which
  // draws a scene of its own.
  const int64_t review_start = review_ends_ - kReviewPictures;
  std::set<std::string_view> drawn;
  for (const auto& [key, kept] : programs_) {
    if (kept.last_picture > review_start) drawn.insert(kept.pass);
  }
  // The set holds views of the names inside the kept programs. They stay valid during the erasing,
  // because a program whose name is in the set is never one of those erased.
  std::erase_if(programs_, [&](const auto& entry) { return !drawn.contains(entry.second.pass); });
  review_ends_ = 0;
}

// Asking again while a review is running starts it over, with a full span of pictures ahead.
void Drawer::ReviewPrograms() { review_ends_ = pictures_ + kReviewPictures; }

// Before any lamp was seen this is false even at time 0, since `lamps_seen_` starts one second
// further back than `kUnusedSeconds`: 0 - (-61) is more than 60.
bool Drawer::LampsLately() const { return clocks_[clock_] - lamps_seen_[clock_] <= kUnusedSeconds; }

void Drawer::DropThoseWithoutLamps() {
  const bool lately = LampsLately();
  // True only on the first call after lamps return on this clock; while they stay lit, nothing is
  // searched or dropped.
  const bool came_on = lately && !lamps_were_lately_[clock_];
  lamps_were_lately_[clock_] = lately;
  if (!came_on) return;
  std::erase_if(programs_, [&](const auto& entry) {
    const KeptProgram& kept = entry.second;
    return kept.without_lamps && kept.clock == clock_ && kept.program.IsUsable();
  });
}

void Drawer::SetView(const ViewUniforms& view) {
  // Noted before the view's draws, as `SignificantConditions` asks `LampsLately` for each of them.
  if (view.depth_terms.z > 0) lamps_seen_[clock_] = clocks_[clock_];
  glBindBuffer(GL_UNIFORM_BUFFER, view_buffer_.Name());
  // New storage for each view lets draws already issued keep reading the old values without a
  // wait.
  glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

// The scissor follows the viewport because `glClear` ignores the viewport and heeds only the
// scissor. Negative sizes, which OpenGL rejects, become 0.
void Drawer::SetViewport(Rect pixels) {
  const int x = RoundToInt(pixels.x), y = RoundToInt(pixels.y);
  const int width = std::max(RoundToInt(pixels.width), 0), height = std::max(RoundToInt(pixels.height), 0);
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  glEnable(GL_SCISSOR_TEST);
}

// Leaves the scissor test itself alone; `SetViewport` has to have switched it on.
void Drawer::SetScissor(Rect pixels) {
  const int x = RoundToInt(pixels.x), y = RoundToInt(pixels.y);
  glScissor(x, y, std::max(RoundToInt(pixels.width), 0), std::max(RoundToInt(pixels.height), 0));
}

void Drawer::Clear(std::optional<Color> color, bool depth) {
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  // `glClear` leaves depth untouched while the depth mask is off, as the last material may have
  // left it.
  glDepthMask(true);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Drawer::ClampDepth(bool clamp) { Switch(GL_DEPTH_CLAMP, clamp); }

std::pair<const Shader*, int> Drawer::DrawnAs(const Shader& shader, int pass) {
  const ShaderPass& state = shader.Passes()[pass];
  if (state.drawn_as.empty()) return {&shader, pass};
  // The answer is looked up once and kept, including a null for a missing pass, so the error is
  // logged once and the shader then draws with its own pass. The kept pointer also holds the other
  // shader alive for the bare pointer returned.
  auto found = drawn_as_.find(shader.Serial());
  if (found == drawn_as_.end()) {
    std::shared_ptr<const Shader> other = Shader::Find(state.drawn_as);
    const int other_pass = other->FindPass(state.name);
    if (other_pass < 0) {
      LogError("Shader \"{}\" has no pass {} to draw \"{}\" with", state.drawn_as, state.name, shader.Name());
      other = nullptr;
    }
    found = drawn_as_.emplace(shader.Serial(), std::pair(std::move(other), other_pass)).first;
  }
  const auto& [other, other_pass] = found->second;
  return other ? std::pair(other.get(), other_pass) : std::pair(&shader, pass);
}

// Returns false for a pass out of range, such as the negative index of a name not found, for a new
// program beyond the allowance, and for a program that failed to compile.
bool Drawer::SetMaterial(const Material& material, int own_pass, Conditions conditions) {
  if (own_pass < 0 || own_pass >= material.PassCount()) return false;
  const ShaderPass& state = material.GetShader()->Passes()[own_pass];
  const auto [drawn, pass] = DrawnAs(*material.GetShader(), own_pass);
  const Shader& shader = *drawn;
  uint32_t features = Program::FeaturesOf(shader, material, render::Globals()) & shader.Passes()[pass].features;
  Branches branches;
  bool lamps_would_branch = false;
  // Has to come before the key is made, for it narrows both the conditions and the features that
  // go into it.
  conditions = SignificantConditions(shader, pass, conditions, features, branches, lamps_would_branch);
  const ProgramKey key{shader.Serial(), pass, features, conditions};
  auto found = programs_.find(key);
  if (found == programs_.end()) {
    // With an allowance of 2, the third new program is left out and counted. Nothing is stored for
    // it, so a later call with allowance left can compile it; a negative allowance is never used
    // up.
    if (new_programs_left == 0) {
      ++counters.left_out;
      return false;
    }
    if (new_programs_left > 0) --new_programs_left;
    ++counters.compiled;
    found = programs_.try_emplace(key, shader, pass, features, conditions).first;
    found->second.pass = state.name;
    found->second.description = Describe(shader, state.name, features, conditions);
    found->second.without_lamps = lamps_would_branch && !conditions.local_lights;
  }
  // Marked even if the program is unusable. One that is drawn on both clocks belongs to the clock
  // that drew it last.
  found->second.last_picture = pictures_;
  found->second.clock = clock_;
  found->second.last_seconds = clocks_[clock_];
  const Program& program = found->second.program;
  if (!program.IsUsable()) return false;
  if (timing_) timing_->drawing = Format("{}/{}/{}", shader.Name(), state.name, material.name);

  program.Use(material, render::Globals(), branches);
  // State and default vertex colour come from the material's own shader, even where another
  // shader's program draws the pass.
  SetState(state, material.two_sided, material.depth_offset);
  default_vertex_color_ = material.GetShader()->DefaultVertexColor();
  return true;
}

Conditions Drawer::SignificantConditions(const Shader& shader, int pass, Conditions conditions, uint32_t& features,
                                         Branches& branches, bool& lamps_would_branch) {
  // Which ones a shader tests is found once. What it ignores is switched off, and its detail left at the default.
  auto tested = tested_conditions_.find(shader.Serial());
  if (tested == tested_conditions_.end()) {
    // Asking with everything on shows which conditions the shader reacts to at all; the answer
    // serves as a mask from then on.
    const Conditions all{true, true, true, true, true, true, true, 1};
    uint32_t one_bone = 0;
    for (size_t i = 0; i < shader.Features().size(); ++i) {
      if (shader.Features()[i].define == "ONE_BONE_PER_VERTEX") one_bone |= 1u << i;
    }
    tested = tested_conditions_.emplace(shader.Serial(), Tested{Program::Significant(shader, all), one_bone}).first;
  }
  const Conditions& mask = tested->second.mask;
  // Soft shadows count only together with shadows, so a draw that asks for them without shadows
  // shares the program of one that asks for neither.
  Conditions significant{.shadows = conditions.shadows && mask.shadows,
                         .soft_shadows = conditions.soft_shadows && conditions.shadows && mask.soft_shadows,
                         .local_lights = conditions.local_lights && mask.local_lights,
                         .linear_fog = conditions.linear_fog && mask.linear_fog,
                         .soft_particles = conditions.soft_particles && mask.soft_particles,
                         .one_bone = conditions.one_bone && mask.one_bone,
                         .detail = mask.detail == 1 ? conditions.detail : Conditions{}.detail};
  if (!render::Quality().branch_within_programs || !mask.branches) return significant;
  // Each draw says how it is skinned. Lamps are a branch only of the forward pass, which alone adds their light, where
  // shadows fall, and while lamps have lit a view lately: this driver runs both sides of a branch for every pixel. Lit
  // by pixel for the shadows, a draw pays for the lamps only a little more; lit by vertex beyond them it would pay
  // several times over, and by a day without lamps for nothing. Lately is as long as an unused program is kept, so
  // that a few headlamps going by do not bring the programs without lamps back beside those with them.
  const uint32_t one_bone = tested->second.one_bone_feature;
  // Read before the bit is cleared from `features` and before `local_lights` is forced on below:
  // the branches must keep what this draw chose, while the key becomes the same for draws that
  // differ only in that.
  branches = {.lamps = significant.local_lights, .one_bone = (features & one_bone) != 0};
  features &= ~one_bone;
  lamps_would_branch = pass == shader.ForwardPass() && significant.shadows && mask.local_lights;
  const bool lamps_branch = lamps_would_branch && LampsLately();
  if (lamps_branch) significant.local_lights = true;
  significant.branches = one_bone != 0 || lamps_branch;
  return significant;
}

// The mesh is bound first because `StreamInstances` sets attribute pointers, which OpenGL records
// in the vertex array bound at that moment.
void Drawer::Draw(const Mesh& mesh, int submesh, std::span<const Instance> instances, bool mirrored) {
  const auto [first, count, index_type, index_size] = MeshUploader::Bind(mesh, submesh, default_vertex_color_);
  if (count == 0 || instances.empty()) return;
  // 300 indices and 10 instances make 100 * 10 = 1000 triangles.
  const int triangles = count / 3 * static_cast<int>(instances.size());
  HandOver(triangles);
  StreamInstances(instances);
  // Mirroring turns the winding round, so the front face is swapped with it and culling still
  // removes the same side.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  // OpenGL wants the start in bytes: a first index of 6 with indices of 2 bytes gives 12.
  const auto draw = [&, count = count, index_type = index_type, offset = size_t{first} * index_size] {
    glDrawElementsInstanced(GL_TRIANGLES, count, index_type, reinterpret_cast<const void*>(offset), instances.size());
  };
  timing_ ? DrawTimed(draw, triangles) : draw();
  ++counters.draws;
  counters.triangles += triangles;
}

void Drawer::HandOver(int triangles) {
  if (!DrawsOnProcessor()) return;
  // With 1500 waiting, a draw of 800 would make 2300, so the 1500 are handed over and 800 wait. A
  // mesh of 5000 with nothing waiting goes in whole, and the next draw hands it over.
  if (waiting_triangles_ > 0 && waiting_triangles_ + triangles > kTrianglesPerHandOver) {
    void*& fence = batches_[next_batch_];
    if (fence) {
      // No flush is asked for, as the hand-over that made this fence flushed right after it.
      glClientWaitSync(static_cast<GLsync>(fence), 0, GL_TIMEOUT_IGNORED);
      glDeleteSync(static_cast<GLsync>(fence));
    }
    fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    next_batch_ = (next_batch_ + 1) % kBatchesAhead;
    glFlush();
    waiting_triangles_ = 0;
  }
  waiting_triangles_ += triangles;
}

// Switching off discards the times that were not taken.
void Drawer::TimeDraws(bool on) {
  if (!on && timing_ && timing_->query) glDeleteQueries(1, &timing_->query);
  timing_ = on ? std::make_unique<Timing>() : nullptr;
  if (timing_) glGenQueries(1, &timing_->query);
}

// Empties the sums but leaves the timing on, so each call covers the draws since the one before;
// the slowest come first.
std::vector<DrawTime> Drawer::TakeDrawTimes() {
  std::vector<DrawTime> times;
  if (!timing_) return times;
  for (auto& [what, time] : std::exchange(timing_->times, {})) times.push_back(std::move(time));
  std::ranges::sort(times, std::greater{}, &DrawTime::ms);
  return times;
}

void Drawer::DrawTimed(const std::function<void()>& draw, int triangles) {
  // Keeps the work queued earlier out of this draw's time; the second `glFinish` makes the clock
  // wait until the draw is really done.
  glFinish();
  glBeginQuery(GL_SAMPLES_PASSED, timing_->query);
  const auto start = std::chrono::steady_clock::now();
  draw();
  glEndQuery(GL_SAMPLES_PASSED);
  glFinish();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  GLuint64 pixels = 0;
  glGetQueryObjectui64v(timing_->query, GL_QUERY_RESULT, &pixels);
  // Draws with the same shader, pass and material share an entry: 3 ms and 2 ms become 5 ms over 2
  // draws.
  DrawTime& time = timing_->times[timing_->drawing];
  time.what = timing_->drawing;
  time.ms += took.count();
  ++time.draws;
  time.triangles += triangles;
  time.pixels += static_cast<int64_t>(pixels);
}

// The single zeroed instance is there because `Draw` skips an empty span. A pass name that is not
// found draws nothing.
void Drawer::Fill(const Material& material, std::string_view pass, Conditions conditions) {
  const Instance unused{};
  if (SetMaterial(material, material.GetShader()->FindPass(pass), conditions)) Draw(*Mesh::Quad(), 0, {&unused, 1});
}

void Drawer::StreamInstances(std::span<const Instance> instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_.Name());
  // With 1048000 of 1048576 bytes filled, 960 more do not fit, so they start at 0 in new storage.
  // The first call always lands here, as the capacity starts at 0.
  if (instance_fill_ + instances.size_bytes() > instance_capacity_) {
    // Fresh storage, so that the device need not finish with the old first.
    instance_capacity_ = std::max(kInstanceBufferBytes, instances.size_bytes());
    instance_fill_ = 0;
    glBufferData(GL_ARRAY_BUFFER, instance_capacity_, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, instance_fill_, instances.size_bytes(), instances.data());
  // The pointers move to where this draw's instances begin, so the fill may grow only after they
  // are set.
  for (int row = 0; row < 3; ++row) {
    glVertexAttribPointer(MeshUploader::kInstance + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(instance_fill_ + row * sizeof(Vec4)));
  }
  instance_fill_ += instances.size_bytes();
}

}  // namespace kestro::gl
