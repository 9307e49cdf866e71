/*
 * Swaps the shaders of registered materials when a global detail level changes. AddMat puts a
 * material, or a clone of it, on the lists of its family, and SetType walks those lists to apply
 * what GetByType picks. A family is found by its finest shader alone, so a material must still
 * carry that one when it is added.
 */
#include "game/world/environment/MatLods.h"

#include <algorithm>

#include "engine/canvas/Gui.h"
#include "engine/render/Material.h"
#include "game/core/time/nTime.h"
#include "game/startup/Platform.h"

namespace kestro {
namespace {

// In the order of Type, whose values index it in SetType and GuiPass.
constexpr std::string_view kTypeNames[] = {"Hi", "Med", "Low", "ExtraLow", "NULL"};

// Replaces null by one shared shader, made on the first call, so that no material is handed a null
// one.
void Switch(Material& material, const std::shared_ptr<const Shader>& shader) {
  static const auto kDrawsNothing = std::make_shared<const Shader>("None", "", Shader::IncludeReader{});
  material.SetShader(shader ? shader : kDrawsNothing);
}

}  // namespace

std::shared_ptr<const Shader> MatLods::ShaderItem::GetByType() const {
  // A missing shader falls through to the next finer: with only `hi` and `med` set, ExtraLow tries
  // `extraLow`, then `low`, and returns `med`.
  switch (curType) {
    case Type::ExtraLow:
      if (extraLow) return extraLow;
      [[fallthrough]];
    case Type::Low:
      if (low) return low;
      [[fallthrough]];
    case Type::Med:
      if (med) return med;
      [[fallthrough]];
    case Type::Hi:
      return hi;
    case Type::NULL_:
      return nullptr;
  }
  throw std::logic_error(Format("We cannot be here, MatLods.type: {}", static_cast<int>(curType)));
}

void MatLods::ShaderItem::UpAllMats() {
  // Expired entries must go first, since the loop over `mats` below dereferences lock() without a
  // test.
  std::erase_if(matsWithCopy, [](const MatWithCopy& pair) { return pair.baseMat.expired(); });
  std::erase_if(mats, [](const auto& material) { return material.expired(); });
  if (Platform::isEditor()) {
    for (const MatWithCopy& pair : matsWithCopy) Switch(*pair.copyedMat, GetByType());
  } else {
    for (const auto& material : mats) Switch(*material.lock(), GetByType());
  }
}

void MatLods::SetType(Type type) {
  if (type == curType) return;
  curType = type;
  LogInfo("SetCurMatLodsType: {}", kTypeNames[static_cast<int>(type)]);
  // The level is already stored, so materials added later still start at it.
  if (!me) return;
  for (ShaderItem& family : me->items) family.UpAllMats();
}

MatLods::ShaderItem* MatLods::FamilyOf(const std::shared_ptr<const Shader>& hiShader) {
  if (!me || !hiShader) return nullptr;
  const auto found = std::ranges::find(me->items, hiShader, &ShaderItem::hi);
  return found == me->items.end() ? nullptr : &*found;
}

std::shared_ptr<const Shader> MatLods::FindOptShader(const std::shared_ptr<const Shader>& hiShader) {
  const ShaderItem* family = FamilyOf(hiShader);
  return family ? family->GetByType() : nullptr;
}

// Null means either that no family matched or that the material itself was registered; only a copy
// is ever returned.
std::shared_ptr<Material> MatLods::AddMat(const std::shared_ptr<Material>& material, bool needCopyMat) {
  ShaderItem* family = FamilyOf(material->GetShader());
  if (!family) return nullptr;
  if (!needCopyMat) {
    if (std::ranges::any_of(family->mats, [&](const auto& known) { return known.lock() == material; })) return nullptr;
    family->mats.push_back(material);
    Switch(*material, family->GetByType());
    return nullptr;
  }
  // A material copied before gets the same copy back.
  for (const ShaderItem::MatWithCopy& pair : family->matsWithCopy) {
    if (pair.baseMat.lock() == material) return pair.copyedMat;
  }
  const std::shared_ptr<Material> copy = material->Clone();
  copy->name += Format("_copyed_t{}", nTime::Ms());
  Switch(*copy, family->GetByType());
  family->matsWithCopy.push_back({material, copy});
  return copy;
}

void MatLods::GuiPass() {
  Rect area{200, guiY, 150, 50};
  for (int level = 0; level < std::ssize(kTypeNames); ++level, area.x += area.width * 1.2f) {
    const auto type = static_cast<Type>(level);
    if (gui::Button(area, kTypeNames[level], type != curType)) SetType(type);
  }
}

}  // namespace kestro
