/*
 * Lends out temporary textures and keeps a framebuffer object for each set of attachments, so that
 * neither has to be made anew for every picture. Binding and copying get their framebuffers
 * through `NameOf`, which assembles one at first use and resets its idle count. `Age` counts the
 * pictures and drops what has lain idle too long.
 */
#include "engine/render/gl/Framebuffers.h"

#include <epoxy/gl.h>

#include "engine/platform/Log.h"
#include "engine/platform/surface/DesktopAllocations.h"

namespace kestro::gl {
namespace {

/// Short, because dragging a window's edge leaves a whole set of textures behind with every picture.
constexpr int kMaxIdlePictures = 8;

void Attach(GLenum point, const RenderTexture& texture, int slice) {
  if (texture.Layout().slices > 0) {
    glFramebufferTextureLayer(GL_FRAMEBUFFER, point, texture.GlName(), 0, slice);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture.GlName(), 0);
  }
}

GpuObject Assemble(const Attachments& attachments) {
  GpuObject framebuffer(GpuObject::Kind::kFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  std::array<GLenum, 4> outputs = {};
  // Colours must be given without gaps, as the first null ends the list. Outputs left at 0 are
  // `GL_NONE`, so with depth alone no colour is written.
  for (size_t i = 0; i < outputs.size() && attachments.colors[i]; ++i) {
    outputs[i] = GL_COLOR_ATTACHMENT0 + i;
    Attach(outputs[i], *attachments.colors[i], attachments.slice);
  }
  if (attachments.depth) Attach(GL_DEPTH_ATTACHMENT, *attachments.depth, 0);
  glDrawBuffers(outputs.size(), outputs.data());
  glReadBuffer(outputs[0]);
  // An incomplete framebuffer is still returned and kept, so the error comes once, not with every
  // use.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    LogError("The graphics device cannot draw into the texture \"{}\"", attachments.First()->name);
  }
  return framebuffer;
}

void Blit(GLuint from, const RenderTexture& source, GLuint to, int width, int height, GLbitfield what) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // A blit heeds the scissor, which would cut the copy off. Afterwards `to` is bound for reading
  // as well as drawing.
  glDisable(GL_SCISSOR_TEST);
  const bool same_size = source.Width() == width && source.Height() == height;
  glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, width, height, what,
                    same_size ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, to);
}

}  // namespace

std::shared_ptr<RenderTexture> Framebuffers::Borrow(int width, int height, PixelFormat format) {
  const RenderTextureLayout layout{width, height, format};
  for (auto& [texture, idle_pictures] : textures_) {
    // A count of 1 means that only this list holds the texture; a borrower gives it back by
    // letting go of its pointer. It comes with whatever was last drawn into it.
    if (texture.use_count() > 1 || texture->Layout() != layout) continue;
    idle_pictures = 0;
    return texture;
  }
  textures_.push_back({RenderTexture::Create(layout, "Temporary")});
  return textures_.back().item;
}

void Framebuffers::Bind(const Attachments& attachments) {
  glBindFramebuffer(GL_FRAMEBUFFER, NameOf(attachments));
  glViewport(0, 0, attachments.First()->Width(), attachments.First()->Height());
  glDisable(GL_SCISSOR_TEST);
}

void Framebuffers::Copy(const Attachments& from, const Attachments& to) {
  Blit(NameOf(from), *from.First(), NameOf(to), to.First()->Width(), to.First()->Height(),
       from.colors[0] ? GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

void Framebuffers::CopyToWindow(const RenderTexture& from, int window_width, int window_height) {
  const GLuint source = NameOf({{&from}});
  const DesktopAllocations untracked;  // The driver's first copy into a window sets up state that it never frees.
  Blit(source, from, 0, window_width, window_height, GL_COLOR_BUFFER_BIT);
}

// Something used now goes at the ninth call from here, when its count passes 8. A texture still
// borrowed by then leaves the list but lives on with its borrower.
void Framebuffers::Age() {
  for (auto& texture : textures_) ++texture.idle_pictures;
  for (auto& [key, framebuffer] : framebuffers_) ++framebuffer.idle_pictures;
  std::erase_if(textures_, [](const auto& texture) { return texture.idle_pictures > kMaxIdlePictures; });
  std::erase_if(framebuffers_, [](const auto& entry) { return entry.second.idle_pictures > kMaxIdlePictures; });
}

uint32_t Framebuffers::NameOf(const Attachments& attachments) {
  const auto serial = [](const RenderTexture* texture) { return texture ? texture->Serial() : 0; };
  const auto& [colors, depth, slice] = attachments;
  // Serials rather than addresses, since a new texture may get the address of a destroyed one and
  // would then find the wrong framebuffer. Each slice has its own.
  const Key key = {serial(colors[0]), serial(colors[1]), serial(colors[2]),
                   serial(colors[3]), serial(depth),     static_cast<uint64_t>(slice)};
  auto& [framebuffer, idle_pictures] = framebuffers_[key];
  if (!framebuffer) framebuffer = Assemble(attachments);
  idle_pictures = 0;
  return framebuffer.Name();
}

}  // namespace kestro::gl
