#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Properties.h"

namespace kestro {

/// When something is drawn; any number between these will do. From `kFirstBlended` on, the order is far to near.
namespace draw_order {
inline constexpr int kOpaque = 200, kCutOut = 240, kFirstBlended = 250, kDecal = 260, kTransparent = 300,
                     kOverlay = 400;
}

enum class Blend { kOff, kAlpha, kPremultiplied, kAdd, kMultiply, kKeepAlpha };
enum class Cull { kBack, kFront, kOff };
enum class DepthTest { kNearer, kFarther, kOff };

/// One way of drawing with a shader. Cameras use those named "FORWARD", "DEFERRED" and "SHADOW".
struct ShaderPass {
  std::string name;
  Blend blend = Blend::kOff;
  Cull cull = Cull::kBack;
  DepthTest depth_test = DepthTest::kNearer;
  bool depth_write = true;
  float depth_offset = 0;   ///< Polygon offset; negative pulls towards the eye.
  uint32_t features = ~0u;  ///< One bit for each of the shader's features that matters to this pass.
  /// A shader whose pass of the same name draws the same as this one, and is drawn in its place with this pass's state
  /// and the material's values, so that shaders that differ only elsewhere share its programs; empty for none.
  std::string drawn_as;
};

/// A file of assets/shaders: GLSL with a few lines that declare its properties and passes (see docs/rendering.md).
class Shader {
 public:
  /// A preprocessor name that is defined while a keyword is on, or while a property is set and not zero.
  struct Feature {
    std::string define;
    PropertyId id;
    bool is_keyword = false;
    /// Groups of other features: without one of each group this one changes nothing, and so is left off.
    std::vector<uint32_t> needs;
  };
  /// Gives the text of an included file.
  using IncludeReader = std::function<std::optional<std::string>(std::string_view name)>;

  /// Reads "shaders/<name>.shader" once. A missing or malformed file is logged, and gives a shader without passes.
  static std::shared_ptr<const Shader> Find(std::string_view name);
  /// Throws `std::runtime_error` for a malformed text.
  Shader(std::string name, std::string_view text, const IncludeReader& read_include);

  const std::string& Name() const { return name_; }
  const std::vector<ShaderPass>& Passes() const { return passes_; }
  /// -1 when there is none.
  int FindPass(std::string_view pass_name) const;
  int ForwardPass() const { return forward_pass_; }
  int DeferredPass() const { return deferred_pass_; }
  int ShadowPass() const { return shadow_pass_; }
  int DrawOrder() const { return draw_order_; }
  const Properties& Defaults() const { return defaults_; }
  const std::vector<Feature>& Features() const { return features_; }
  /// What it reads as the vertex colour of a mesh that has none.
  Color DefaultVertexColor() const { return default_vertex_color_; }
  /// The GLSL of all its passes, with the included files in place.
  const std::string& Source() const { return source_; }
  /// Never the same for two shaders.
  uint32_t Serial() const { return serial_; }
  /// Whether its GLSL uses a preprocessor name at all: one that it never tests cannot change what it draws.
  bool Mentions(std::string_view define) const;

 private:
  void Parse(std::string_view text, const IncludeReader& read_include, int depth);
  void ParseProperty(std::span<const std::string_view> words);
  /// From the words after "->": the name, and "with" and the features that it needs.
  void AddFeature(PropertyId id, std::span<const std::string_view> words);
  void ParseDirective(std::span<const std::string_view> words, const IncludeReader& read_include, int depth);
  uint32_t FeatureMask(std::string_view defines) const;
  void ParsePass(std::span<const std::string_view> words);

  std::string name_;
  std::string source_;
  std::vector<ShaderPass> passes_;
  std::vector<Feature> features_;
  Properties defaults_;
  Color default_vertex_color_ = Color::kWhite;
  int draw_order_ = draw_order::kOpaque;
  int forward_pass_ = -1, deferred_pass_ = -1, shadow_pass_ = -1;
  uint32_t serial_;
};

}  // namespace kestro
