/*
 * Plays a command buffer once, from front to back, against a target, a view and temporary textures
 * that the commands themselves change. Setting a target or viewport only records it; the next
 * clear or draw binds it, and does nothing if there is no target. Temporaries are found by name
 * and are also published as global textures while they last. Global keywords and values stay as
 * the commands left them after the run.
 */
#include "engine/render/passes/CommandRunner.h"

#include <algorithm>
#include <utility>

#include "engine/render/Material.h"

namespace kestro {
namespace {

gl::Attachments WithOwnDepth(const RenderTexture* texture, int slice = 0) {
  // A layout of 0 slices counts as one, so slice 0 of a plain texture passes and slice 1 gives no
  // attachments.
  if (!texture || slice < 0 || slice >= std::max(texture->Layout().slices, 1)) return {};
  return {{texture}, texture->DepthBuffer(), slice};
}

bool Reads(const CommandBuffer::Command& command, PropertyId temporary) {
  const auto is_it = [&](const DrawTarget& target) { return target == DrawTarget(temporary); };
  if (const auto* copy = std::get_if<CommandBuffer::Copying>(&command)) return is_it(copy->from);
  // Counts as a read, since what is drawn into the temporary next may leave some of the copy
  // standing.
  if (const auto* targets = std::get_if<CommandBuffer::Targets>(&command))
    return std::ranges::any_of(targets->targets, is_it);
  const auto* drawing = std::get_if<CommandBuffer::Drawing>(&command);
  // A plain text search: the name anywhere in the source, even in a comment there, keeps the copy.
  // It can err only towards copying.
  return drawing && drawing->material->GetShader()->Source().find(temporary.Name()) != std::string::npos;
}

/// A copy of the screen is dear on a software rasteriser, and a buffer cannot know whether its shaders want one.
bool StartsWithUnreadCopy(std::span<const CommandBuffer::Command> commands) {
  const auto* copy = std::get_if<CommandBuffer::Copying>(&commands.front());
  const PropertyId* temporary = copy ? std::get_if<PropertyId>(&copy->to) : nullptr;
  // Only commands from the copy onwards count. With a copy to A, then A to B, and B never read,
  // the second is skipped but the first still runs, because the second names A as its source.
  return temporary && std::ranges::none_of(commands, [&](const auto& command) { return Reads(command, *temporary); });
}

}  // namespace

CommandRunner::CommandRunner(gl::Drawer& drawer, const View& view, const gl::Attachments& surface)
    : drawer_(drawer), view_(view), surface_(surface) {}

void CommandRunner::Run(const CommandBuffer& buffer, const gl::Attachments& first_target) {
  target_ = first_target;
  drawer_.SetView(view_.uniforms);
  for (std::span rest = buffer.Commands(); !rest.empty(); rest = rest.subspan(1)) {
    if (!StartsWithUnreadCopy(rest)) std::visit([this](const auto& each) { Do(each); }, rest.front());
  }
  // Temporaries that no command released would otherwise stay visible to later draws through their
  // global names.
  for (const auto& [name, texture] : temporaries_) render::Globals().SetTexture(name, nullptr);
}

void CommandRunner::Do(const CommandBuffer::Temporary& command) {
  // Leaves one entry for a name at most, since `Resolve` takes the first that matches.
  Do(CommandBuffer::Release{command.name});
  const auto texture = drawer_.framebuffers.Borrow(command.width > 0 ? command.width : view_.width,
                                                   command.height > 0 ? command.height : view_.height);
  temporaries_.emplace_back(command.name, texture);
  render::Globals().SetTexture(command.name, texture);
}

void CommandRunner::Do(const CommandBuffer::Release& command) {
  // Must come before the erasure, after which the name resolves to nothing. `bound_` may stay set:
  // without a target `Prepare` fails first, and a new target clears it.
  if (target_.First() == Resolve(command.name).First()) target_ = {};
  std::erase_if(temporaries_, [&](const auto& temporary) { return temporary.first == command.name; });
  render::Globals().SetTexture(command.name, nullptr);
}

void CommandRunner::Do(const CommandBuffer::Copying& command) {
  const gl::Attachments from = Resolve(command.from), to = Resolve(command.to);
  if (!from.First() || !to.First()) return;
  drawer_.framebuffers.Copy(from, to);
  // Makes the next clear or draw bind its target again, whatever the copy left bound.
  bound_ = false;
}

void CommandRunner::Do(const CommandBuffer::Targets& command) {
  target_ = command.count > 0 ? Resolve(command.targets[0]) : gl::Attachments{};
  // Depth and slice come from the first target alone; the others add just their colour.
  for (int i = 1; i < command.count; ++i) target_.colors[i] = Resolve(command.targets[i]).colors[0];
  // A viewport lasts only until the next change of target, so its command has to follow that of
  // the target.
  viewport_.reset();
  bound_ = false;
}

void CommandRunner::Do(const CommandBuffer::Viewport& command) {
  viewport_ = command.pixels;
  bound_ = false;
}

void CommandRunner::Do(const CommandBuffer::Clearing& command) {
  if (Prepare()) drawer_.Clear(command.color, command.depth);
}

void CommandRunner::Do(const CommandBuffer::Matrices& command) {
  // Replaces the eye and conditions that later draws use, but keeps the size, from which
  // temporaries without one of their own take theirs.
  view_ = View(command.view, command.projection, view_.width, view_.height);
  drawer_.SetView(view_.uniforms);
}

void CommandRunner::Do(const CommandBuffer::Drawing& command) {
  if (!Prepare()) return;
  const gl::Instance instance = gl::Instance::At(command.local_to_world, view_.eye);
  for (int pass = 0; pass < command.material->PassCount(); ++pass) {
    // A pass number the material lacks matches no turn of the loop, and nothing is drawn.
    if (command.pass != CommandBuffer::kAllPasses && command.pass != pass) continue;
    if (!drawer_.SetMaterial(*command.material, pass, view_.conditions)) continue;
    drawer_.Draw(*command.mesh, command.submesh, {&instance, 1}, command.local_to_world.Mirrors());
  }
}

void CommandRunner::Do(const CommandBuffer::Keyword& command) {
  render::Globals().SetKeyword(command.name, command.on);
}

void CommandRunner::Do(const Properties::Value& command) {
  render::Globals().SetVectors(command.id, command.vectors);
  render::Globals().SetTexture(command.id, command.texture);
}

gl::Attachments CommandRunner::Resolve(const DrawTarget& target) const {
  if (const auto* texture = std::get_if<std::shared_ptr<RenderTexture>>(&target)) return WithOwnDepth(texture->get());
  if (const auto* slice = std::get_if<TextureSlice>(&target)) return WithOwnDepth(slice->texture.get(), slice->slice);
  if (const auto* buffer = std::get_if<SurfaceBuffer>(&target)) {
    return {{surface_.colors[static_cast<int>(*buffer)]}, surface_.depth};
  }
  for (const auto& [name, texture] : temporaries_) {
    // Without a depth buffer, unlike a texture given directly.
    if (name == std::get<PropertyId>(target)) return {{texture.get()}};
  }
  return {};
}

bool CommandRunner::Prepare() {
  if (!target_.First()) return false;
  // Marks the target as bound and tells whether it was already, so a row of draws binds once.
  if (std::exchange(bound_, true)) return true;
  drawer_.framebuffers.Bind(target_);
  if (viewport_) drawer_.SetViewport(*viewport_);
  return true;
}

}  // namespace kestro
