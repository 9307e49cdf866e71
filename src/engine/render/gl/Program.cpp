/*
 * Compiles one pass of a shader for a choice of features and conditions, and fills its uniforms
 * from two sets of properties. The choices become #define lines in front of the source, which both
 * stages share. After a successful link the active uniforms are listed once, with their locations
 * and texture units, and Use walks that list. FeaturesOf and Significant serve the step before:
 * they reduce properties and conditions to what the shader can tell apart.
 */
#include "engine/render/gl/Program.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>

#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace kestro::gl {
namespace {

const Properties::Value* Lookup(PropertyId id, const Properties& own, const Properties& globals) {
  // A value found in `own` wins even when it is zero, so it can switch off what a global switches
  // on.
  const Properties::Value* value = own.Find(id);
  return value ? value : globals.Find(id);
}

bool IsSet(const Properties::Value* value) {
  if (!value) return false;
  // The fourth component is ignored for a single vector, so (0, 0, 0, 1) counts as unset. Several
  // vectors count as set whatever they hold.
  return value->texture || value->vectors.size() > 1 || (!value->vectors.empty() && value->vectors[0].XYZ() != Vec3{});
}

/// Each condition of a draw and the name under which a shader's text tests it.
constexpr struct {
  // Defines and Significant both walk this table, so an entry is enough to have a flag written as
  // a #define and dropped for shaders that never mention it.
  bool Conditions::*flag;
  std::string_view define;
} kConditionDefines[] = {{&Conditions::shadows, "SHADOWS"},
                         {&Conditions::soft_shadows, "SOFT_SHADOWS"},
                         {&Conditions::local_lights, "LOCAL_LIGHTS"},
                         {&Conditions::linear_fog, "LINEAR_FOG"},
                         {&Conditions::soft_particles, "SOFT_PARTICLES"},
                         {&Conditions::one_bone, "ONE_BONE_PER_VERTEX"},
                         {&Conditions::branches, "BRANCHES"}};
const PropertyId kBranches = "_Branches";

std::string Defines(const Shader& shader, int pass, uint32_t features, Conditions conditions) {
  // A detail of 4 is written as DETAIL 400.
  std::string text =
      Format("#define PASS_{}\n#define DETAIL {}\n", shader.Passes()[pass].name, conditions.detail * 100);
  const auto define_if = [&](bool on, std::string_view name) {
    if (on) text += Format("#define {}\n", name);
  };
  for (const auto& [flag, define] : kConditionDefines) define_if(conditions.*flag, define);
  // Bit i belongs to the shader's feature i, the same numbering by which FeaturesOf sets the bits.
  for (size_t i = 0; i < shader.Features().size(); ++i) define_if(features >> i & 1, shader.Features()[i].define);
  return text;
}

/// Adds the compiler's complaints to `log`.
void AttachStage(GLuint program, GLenum stage, const std::string& source, std::string& log) {
  // GLSL wants #version ahead of everything else, so it cannot come after the defines in `source`.
  // VARYING lets one declaration serve as output of the vertex stage and input of the fragment
  // stage.
  const char* texts[] = {
      "#version 330 core\n",
      stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n",
      source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(texts), texts, nullptr);
  glCompileShader(shader);
  char complaints[1024] = "";
  glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
  log += complaints;
  glAttachShader(program, shader);
  // This only marks the shader for deletion while it is attached; it goes when DetachStages lets
  // go of it.
  glDeleteShader(shader);
}

/// An attached stage keeps its source and the compiler's trees alive, which outweigh the linked program.
void DetachStages(GLuint program) {
  std::array<GLuint, 2> stages;
  GLsizei count = 0;
  glGetAttachedShaders(program, stages.size(), &count, stages.data());
  for (const GLuint stage : std::span(stages).first(count)) glDetachShader(program, stage);
}

}  // namespace

Program::Program(const Shader& shader, int pass, uint32_t features, Conditions conditions) {
  // It stays local until the link has succeeded. On failure it is dropped here, and `program_`
  // stays empty, which is what IsUsable reports.
  GpuObject program(GpuObject::Kind::kProgram);
  const std::string source = Defines(shader, pass, features, conditions) + shader.Source();
  std::string log;
  AttachStage(program.Name(), GL_VERTEX_SHADER, source, log);
  AttachStage(program.Name(), GL_FRAGMENT_SHADER, source, log);
  glLinkProgram(program.Name());
  DetachStages(program.Name());

  GLint linked = 0;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    char complaints[1024] = "";
    glGetProgramInfoLog(program.Name(), sizeof complaints, nullptr, complaints);
    LogError("Shader \"{}\", pass {}: {}{}", shader.Name(), shader.Passes()[pass].name, log, complaints);
    return;
  }
  program_ = std::move(program);
  FindUniforms();
}

uint32_t Program::FeaturesOf(const Shader& shader, const Properties& own, const Properties& globals) {
  uint32_t features = 0;
  for (size_t i = 0; i < shader.Features().size(); ++i) {
    const Shader::Feature& feature = shader.Features()[i];
    const bool on = feature.is_keyword ? own.HasKeyword(feature.id) || globals.HasKeyword(feature.id)
                                       : IsSet(Lookup(feature.id, own, globals));
    features |= uint32_t{on} << i;
  }
  for (size_t i = 0; i < shader.Features().size(); ++i) {
    // Each entry of `needs` is a mask of which at least one bit must be on: with 0b011, feature 2
    // stays only if feature 0 or 1 is on. A feature removed here counts as missing for those after
    // it.
    for (const uint32_t either : shader.Features()[i].needs) {
      if ((features & either) == 0) features &= ~(1u << i);
    }
  }
  return features;
}

Conditions Program::Significant(const Shader& shader, Conditions conditions) {
  for (const auto& [flag, define] : kConditionDefines) conditions.*flag = conditions.*flag && shader.Mentions(define);
  // Every shader sees the branches' uniform; only those that test what they choose between take it.
  conditions.branches = conditions.branches && (conditions.local_lights || shader.Mentions("ONE_BONE_PER_VERTEX"));
  if (!shader.Mentions("DETAIL")) conditions.detail = 0;
  return conditions;
}

void Program::Use(const Properties& own, const Properties& globals, Branches branches) const {
  glUseProgram(program_.Name());
  // The location stays -1 when the linked program has no such uniform. The two flags arrive as 0
  // or 1.
  if (branches_location_ >= 0) {
    glUniform2f(branches_location_, branches.lamps, branches.one_bone);
  }
  for (const Uniform& uniform : uniforms_) {
    const Properties::Value* value = Lookup(uniform.id, own, globals);
    if (uniform.unit >= 0) {
      (value && value->texture ? value->texture : Texture::White())->Bind(uniform.unit);
    } else {
      // The zero matrix supplies four zero vectors, enough for a mat4, and keeps the span from
      // being empty, as Set requires.
      Set(uniform, value && !value->vectors.empty() ? std::span(value->vectors) : std::span(Mat4::kZero.columns));
    }
  }
}

void Program::FindUniforms() {
  const GLuint program = program_.Name();
  // glUniform1i below writes to the current program, so this one must be current first.
  glUseProgram(program);
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  int next_unit = 0;
  for (int index = 0; index < count; ++index) {
    char name[128];
    Uniform uniform{};
    glGetActiveUniform(program, index, sizeof name, nullptr, &uniform.size, &uniform.type, name);
    uniform.location = glGetUniformLocation(program, name);
    if (uniform.location < 0) continue;  // A member of the view's block.
    // OpenGL reports an array as "name[0]", while properties go by the bare name. Without a
    // bracket, `find` gives npos and the name stays whole.
    uniform.id = std::string_view(name).substr(0, std::string_view(name).find('['));
    if (uniform.id == kBranches) {
      branches_location_ = uniform.location;
      continue;
    }
    if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_ARRAY || uniform.type == GL_SAMPLER_2D_SHADOW) {
      // Units are dealt out in the order in which samplers are listed, and stored in the program
      // once; Use then only has to bind textures to them.
      uniform.unit = next_unit++;
      glUniform1i(uniform.location, uniform.unit);
    }
    uniforms_.push_back(uniform);
  }
}

// `vectors` must not be empty, as its first element is read at once. Arrays are cut to the shorter
// of the value and the uniform: eight vectors make two matrices, of which a uniform of size 1
// takes the first.
void Program::Set(const Uniform& uniform, std::span<const Vec4> vectors) {
  const float* numbers = &vectors[0].x;
  const int count = static_cast<int>(vectors.size());
  switch (uniform.type) {
    case GL_FLOAT:
      return glUniform1fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC2:
      return glUniform2fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC3:
      return glUniform3fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC4:
      return glUniform4fv(uniform.location, std::min(count, uniform.size), numbers);
    case GL_FLOAT_MAT4:
      return glUniformMatrix4fv(uniform.location, std::min(count / 4, uniform.size), GL_FALSE, numbers);
  }
}

}  // namespace kestro::gl
