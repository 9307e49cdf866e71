/*
 * Draws a finished draw list with OpenGL, creating its programs, buffers and atlas texture on the
 * first draw that has something to show. Each draw sends the atlas's new patches, then the
 * vertices and indices as a whole, and then goes through the batches in order, setting the
 * program, texture, blending and clip of each. Positions arrive already transformed, so a batch
 * needs only the matrix that takes pixels or the scene to clip space.
 */
#include "engine/canvas/drawing/CanvasRenderer.h"

#include <epoxy/gl.h>

#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace kestro {
namespace {

using Kind = gl::GpuObject::Kind;
using Vertex = DrawList::Vertex;

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_color;
uniform mat4 to_clip;
out vec2 uv;
out vec4 color;
void main() {
  uv = corner_uv;
  color = corner_color;
  gl_Position = to_clip * vec4(position, 1);
})";

// This passes through `Format`: doubled braces come out as single ones, and the lone pair takes
// the shading's expression.
constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {{ result = {}; }})";

/// By `DrawList::Source`. A program each, since a software rasteriser pays for every branch in every pixel.
constexpr std::array kShadings = {"color", "vec4(color.rgb, color.a * texture(picture, uv).r)",
                                  "color * texture(picture, uv)", "color * vec4(texture(picture, uv).rgb, 1)"};

void AttachShader(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked here and goes away with its program. A compile error shows
  // up as a failed link.
  glDeleteShader(shader);
}

gl::GpuObject Link(const char* shading) {
  gl::GpuObject program(Kind::kProgram);
  AttachShader(program.Name(), GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program.Name(), GL_FRAGMENT_SHADER, Format(kFragmentShader, shading).c_str());
  glLinkProgram(program.Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (!linked) LogError("The canvas's program for \"{}\" does not link", shading);
  return program;
}

void DescribeAttribute(GLuint location, int size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1. The offset
  // counts from the start of the buffer bound to `GL_ARRAY_BUFFER`.
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Upload(GLenum target, const gl::GpuObject& buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void CanvasRenderer::CreateObjects() {
  for (size_t i = 0; i < programs_.size(); ++i) {
    programs_[i].object = Link(kShadings[i]);
    programs_[i].to_clip = glGetUniformLocation(programs_[i].object.Name(), "to_clip");
  }

  vertex_array_ = gl::GpuObject(Kind::kVertexArray);
  vertices_ = gl::GpuObject(Kind::kBuffer);
  indices_ = gl::GpuObject(Kind::kBuffer);
  glBindVertexArray(vertex_array_.Name());
  // The attribute calls below record the buffer that is bound now, so this has to come first.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  atlas_ = gl::GpuObject(Kind::kTexture);
  glBindTexture(GL_TEXTURE_2D, atlas_.Name());
  // The texture starts with undefined contents; only the areas that patches cover may be sampled.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Atlas::kSide, Atlas::kSide, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  // The default filter expects mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void CanvasRenderer::UploadAtlas(Atlas& atlas) {
  // Taking the patches empties the atlas's list, so each is uploaded once.
  const std::vector<Atlas::Patch> patches = atlas.TakePatches();
  if (patches.empty()) return;
  glBindTexture(GL_TEXTURE_2D, atlas_.Name());
  // Rows are packed without padding. With the default alignment of 4, a patch 13 pixels wide would
  // be read as if its rows took 16 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const Atlas::Patch& patch : patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RED, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void CanvasRenderer::Apply(const DrawList::State& state, const Mat4& to_clip) {
  const Program& program = programs_[static_cast<int>(state.source)];
  glUseProgram(program.object.Name());
  glUniformMatrix4fv(program.to_clip, 1, GL_FALSE, to_clip.Data());
  if (state.texture) {
    state.texture->Bind(0);
  } else if (state.source == DrawList::Source::kAtlas) {
    glBindTexture(GL_TEXTURE_2D, atlas_.Name());
  }
  Switch(GL_BLEND, state.blend);
  Switch(GL_SCISSOR_TEST, state.clip.has_value());
  if (state.clip) {
    // Edges are rounded rather than sizes, so that touching clips share an edge: from 10.4 to 15.6
    // becomes 10 to 16, six pixels wide.
    const int left = RoundToInt(state.clip->x), bottom = RoundToInt(state.clip->y);
    glScissor(left, bottom, RoundToInt(state.clip->High().x) - left, RoundToInt(state.clip->High().y) - bottom);
  }
}

void CanvasRenderer::Draw(const DrawList& list, Atlas& atlas, Vec2 screen, const std::optional<Mat4>& world_to_clip) {
  // Patches stay queued in the atlas until a draw that has batches.
  if (list.batches.empty()) return;
  // The sampler uniform keeps its initial value of 0, so the atlas has to be bound to this unit.
  glActiveTexture(GL_TEXTURE0);
  if (!vertex_array_) CreateObjects();
  UploadAtlas(atlas);
  // The index buffer's binding is part of the vertex array, which must therefore be bound before
  // the indices are uploaded.
  glBindVertexArray(vertex_array_.Name());
  Upload(GL_ARRAY_BUFFER, vertices_, list.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, list.indices);
  // Alpha adds up as coverage: 0.5 over 0.5 gives 0.75, where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // On the screen, depth means nothing: no z may push a graphic out of view.
  const Mat4 screen_to_clip = Mat4::Compose({-1, -1, 0}, {}, {2 / screen.x, 2 / screen.y, 0});
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.state.in_world && !world_to_clip) continue;
    Apply(batch.state, batch.state.in_world ? *world_to_clip : screen_to_clip);
    // The last argument is an offset in bytes into the bound index buffer, hence the factor.
    glDrawElements(GL_TRIANGLES, batch.index_count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.first_index * sizeof(uint32_t)));
  }
  // A scissor left on would also cut later drawing and clearing.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace kestro
