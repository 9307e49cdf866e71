/*
 * Turns the text of a shader into plain GLSL and the declarations that steer its drawing. Lines
 * that start with '@' fill in passes, features, default values and draw order; the rest are
 * gathered into one source, with included files expanded where they stand. Parsing runs once, top
 * to bottom, in the constructor, so a feature must be declared before a pass or a "with" names it.
 * A fault in the text is thrown as an exception, and `Find` then hands out a shader made from
 * empty text instead.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Text.h"

namespace kestro {
namespace {

constexpr int kMaxIncludeDepth = 8;
constexpr size_t kMaxFeatures = 32;

float NumberIn(std::string_view word) {
  const std::optional<float> number = ParseNumber<float>(word);
  if (!number) throw std::runtime_error(Format("\"{}\" is not a number", word));
  return *number;
}

Vec4 ParseVector(std::span<const std::string_view> words) {
  if (words.size() > 4) throw std::runtime_error("a value has more than four numbers");
  Vec4 vector;
  for (size_t i = 0; i < words.size(); ++i) vector[i] = NumberIn(words[i]);
  return vector;
}

/// `names` are in the order of the values.
template <class Choice>
Choice ParseChoice(std::string_view word, std::initializer_list<std::string_view> names) {
  const auto found = std::ranges::find(names, word);
  if (found == names.end()) throw std::runtime_error(Format("\"{}\" is not a choice here", word));
  // The place in the list becomes the value: "multiply" stands at 4, which is `Blend::kMultiply`,
  // and "on" at 1 makes `true`. Reordering an enum without its list here would silently change
  // what shaders ask for.
  return static_cast<Choice>(found - names.begin());
}

std::optional<std::string> ReadShaderFile(std::string_view file) {
  return files::ReadDataText(Format("shaders/{}", file));
}

std::shared_ptr<const Shader> Load(const std::string& name) {
  std::shared_ptr<const Shader> shader;
  Guarded(Format("Shader \"{}\"", name), [&] {
    const std::optional<std::string> text = ReadShaderFile(name + ".shader");
    if (!text) throw std::runtime_error("there is no such file");
    shader = std::make_shared<Shader>(name, *text, ReadShaderFile);
  });
  return shader ? shader : std::make_shared<Shader>(name, "", ReadShaderFile);
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> loaded;
  // Held while the file is read, so that threads asking for one name share a single shader. A
  // failed load is kept too, and not tried again. Nothing under `Load` may call `Find`, as one
  // thread cannot lock this mutex twice.
  const std::lock_guard lock(mutex);
  auto found = loaded.find(name);
  if (found == loaded.end()) found = loaded.emplace(name, Load(std::string(name))).first;
  return found->second;
}

Shader::Shader(std::string name, std::string_view text, const IncludeReader& read_include) : name_(std::move(name)) {
  static std::atomic<uint32_t> last_serial = 0;
  serial_ = ++last_serial;
  Parse(text, read_include, 0);
  // Must come before the loop below, where a shift by 32 or more would be undefined.
  if (features_.size() > kMaxFeatures) throw std::runtime_error("it has too many features");
  // One that the text never tests only gates others, and would compile a pass twice to draw the same.
  uint32_t tested = 0;
  // Needs the whole source, includes and all. If the text names the first and third of three
  // features, `tested` is 5, and a pass whose mask was all ones ends with 5.
  for (size_t i = 0; i < features_.size(); ++i) tested |= uint32_t{Mentions(features_[i].define)} << i;
  for (ShaderPass& pass : passes_) pass.features &= tested;
  forward_pass_ = FindPass("FORWARD");
  deferred_pass_ = FindPass("DEFERRED");
  shadow_pass_ = FindPass("SHADOW");
}

// Matches whole words: "FOG" is not found in "FOG_COLOR" or "USE_FOG". GLSL comments count as text
// too.
bool Shader::Mentions(std::string_view define) const {
  const auto is_word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = source_.find(define); at != std::string::npos; at = source_.find(define, at + 1)) {
    const size_t end = at + define.size();
    if ((at == 0 || !is_word(source_[at - 1])) && (end == source_.size() || !is_word(source_[end]))) return true;
  }
  return false;
}

int Shader::FindPass(std::string_view pass_name) const {
  const auto found = std::ranges::find(passes_, pass_name, &ShaderPass::name);
  return found == passes_.end() ? -1 : static_cast<int>(found - passes_.begin());
}

void Shader::Parse(std::string_view text, const IncludeReader& read_include, int depth) {
  if (depth > kMaxIncludeDepth) throw std::runtime_error("its includes go round in a circle");
  for (std::string_view line : Split(text, "\r\n")) {
    // Only an '@' in the first column makes a directive; an indented one goes into the GLSL.
    if (line.starts_with('@')) {
      ParseDirective(Split(line.substr(0, line.find("//")), " \t"), read_include, depth);
    } else {
      source_.append(line).push_back('\n');
    }
  }
}

void Shader::ParseDirective(std::span<const std::string_view> words, const IncludeReader& read_include, int depth) {
  const std::string_view directive = words[0];
  const std::span<const std::string_view> arguments = words.subspan(1);
  if (arguments.empty()) throw std::runtime_error(Format("{} needs an argument", directive));

  if (directive == "@include") {
    const std::optional<std::string> included = read_include(arguments[0]);
    if (!included) throw std::runtime_error(Format("there is no file \"{}\" to include", arguments[0]));
    Parse(*included, read_include, depth + 1);
  } else if (directive == "@property") {
    ParseProperty(arguments);
  } else if (directive == "@keyword") {
    for (std::string_view keyword : arguments) features_.push_back({std::string(keyword), keyword, true});
  } else if (directive == "@global") {
    if (arguments.size() < 3 || arguments[1] != "->") throw std::runtime_error("@global needs a value -> NAME");
    AddFeature(arguments[0], arguments.subspan(2));
  } else if (directive == "@pass") {
    ParsePass(arguments);
  } else if (directive == "@order") {
    draw_order_ = ToInt(NumberIn(arguments[0]));
  } else if (directive == "@vertex_color") {
    const Vec4 color = ParseVector(arguments);
    default_vertex_color_ = {color.x, color.y, color.z, color.w};
  } else {
    throw std::runtime_error(Format("{} is not a directive", directive));
  }
}

// Bits follow the order of declaration. With FOG, SUN and RAIN as bits 0 to 2, "with FOG|SUN,RAIN"
// gives the groups 3 and 4: either of the first two, and also RAIN.
void Shader::AddFeature(PropertyId id, std::span<const std::string_view> words) {
  Feature feature{std::string(words[0]), id};
  if (words.size() > 1) {
    if (words[1] != "with" || words.size() < 3)
      throw std::runtime_error(Format("{} needs \"with\" and names", words[0]));
    for (std::string_view word : words.subspan(2)) {
      for (std::string_view group : Split(word, ",")) {
        uint32_t either = 0;
        for (std::string_view define : Split(group, "|")) either |= FeatureMask(define);
        if (either == 0) throw std::runtime_error(Format("{} needs names after \"with\"", words[0]));
        feature.needs.push_back(either);
      }
    }
  }
  features_.push_back(std::move(feature));
}

void Shader::ParseProperty(std::span<const std::string_view> words) {
  const PropertyId id = words[0];
  const auto arrow = std::ranges::find(words, "->");
  // The feature comes from the right of the arrow and the default from the left: "_Fog 0.5 -> FOG"
  // leaves "_Fog 0.5". An arrow with nothing after it stays among the words, and `ParseVector`
  // rejects it as no number.
  if (arrow != words.end() && arrow + 1 != words.end()) {
    AddFeature(id, std::span(arrow + 1, words.end()));
    words = std::span(words.begin(), arrow);
  }
  if (words.size() == 2 && words[1] == "texture") {
    defaults_.SetTexture(id, nullptr);
  } else if (words.size() == 2 && words[1] == "array") {
    defaults_.SetVectors(id, {});
  } else {
    defaults_.SetVector(id, ParseVector(words.subspan(1)));
  }
}

void Shader::ParsePass(std::span<const std::string_view> words) {
  ShaderPass& pass = passes_.emplace_back(ShaderPass{std::string(words[0])});
  for (std::string_view option : words.subspan(1)) {
    const std::string_view key = option.substr(0, option.find('='));
    // Without a '=' the value is empty: for "cull" the start is min(5, 4), the end of the text, as
    // `substr` throws beyond it.
    const std::string_view value = option.substr(std::min(key.size() + 1, option.size()));
    if (key == "blend") {
      pass.blend = ParseChoice<Blend>(value, {"off", "alpha", "premultiplied", "add", "multiply", "keep_alpha"});
    } else if (key == "cull") {
      pass.cull = ParseChoice<Cull>(value, {"back", "front", "off"});
    } else if (key == "depth_test") {
      pass.depth_test = ParseChoice<DepthTest>(value, {"nearer", "farther", "off"});
    } else if (key == "depth_write") {
      pass.depth_write = ParseChoice<bool>(value, {"off", "on"});
    } else if (key == "offset") {
      pass.depth_offset = NumberIn(value);
    } else if (key == "features") {
      // Without this option the mask stays all ones, which takes in features declared below the
      // pass as well; a list can name only those above.
      pass.features = FeatureMask(value);
    } else if (key == "drawn_as") {
      pass.drawn_as = value;
    } else {
      throw std::runtime_error(Format("a pass has no option \"{}\"", key));
    }
  }
}

uint32_t Shader::FeatureMask(std::string_view defines) const {
  uint32_t mask = 0;
  for (std::string_view define : Split(defines, ",")) {
    const size_t index = std::ranges::find(features_, define, &Feature::define) - features_.begin();
    // A name that is not found gives the index `features_.size()`, so one test refuses unknown
    // names and keeps the shift under 32.
    if (index >= std::min(features_.size(), kMaxFeatures)) {
      throw std::runtime_error(Format("no feature {} is declared above the pass", define));
    }
    mask |= 1u << index;
  }
  return mask;
}

}  // namespace kestro
