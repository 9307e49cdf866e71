/*
 * Builds the loading screen on an empty root: a canvas, the component that runs it, a full-screen
 * content layer and a black cover beside that. Whether any views could be found decides if the
 * background also gets a skyline drawn from gradient bands. The captions and the spinner hang from
 * the picture, so they are built with or without views. The component gets its references as the
 * parts are made.
 */
#include "content/templates/startup/Spinner.h"
#include "content/templates/startup/Startup.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "game/core/components/Rotate.h"
#include "game/startup/Loading.h"
#include "game/startup/Rehearsal.h"

namespace kestro {
namespace {

constexpr float kMargin = 64;
/// Of the backdrop, as a share of the screen's height.
constexpr float kHorizon = 0.3f;

/// Views of the city: "Loading/View1.png", "Loading/View2.png" and so on, for as long as they exist.
std::vector<std::shared_ptr<Texture>> LoadViews() {
  std::vector<std::shared_ptr<Texture>> views;
  // The number comes from the count so far, so the first gap ends the search: with View1 and View3
  // on disk, only View1 is loaded.
  for (std::string path; files::DataExists(path = Format("Loading/View{}.png", views.size() + 1));) {
    // The entry is added even when it is null, since the list's size is what moves the loop on to
    // the next number.
    const auto& view = views.emplace_back(assets::LoadTexture(path));
    // Drawn about as large as it is, it needs no smaller levels, and the texture limit leaves it sharp.
    if (view) view->SetSampling({.wrap = TextureWrap::kClamp, .mipmaps = false});
  }
  return views;
}

// `low` and `high` are corners as shares of the parent, counted from its bottom left. White leaves
// the gradient's own colours as they are.
UiImage& AddBand(SceneObject& parent, std::string name, Vec2 low, Vec2 high, Color top, Color bottom) {
  UiImage& band = UiImage::AddTo(UiRect::AddTo(parent, std::move(name)).Span(low, high), Color::kWhite);
  band.gradient = {top, bottom};
  return band;
}

/// A row of towers, tallest right of the middle.
void AddSkyline(SceneObject& parent, uint64_t seed, float height, Color top, Color foot) {
  Random random(seed);
  for (float left = 0, width = 0; left < 1; left += width) {
    width = random.Range(0.018f, 0.045f);
    // A bell curve around 0.56: the factor is 1.22 there and about 0.22 at the left edge. With a
    // height of 0.36, no roof passes 0.3 + 0.36 * 1.22, or about 0.74 of the screen.
    const float downtown = 0.22f + std::exp(-Square((left - 0.56f) / 0.17f));
    const float roof = kHorizon + height * downtown * random.Range(0.4f, 1.f);
    AddBand(parent, "Tower", {left, kHorizon}, {left + width, roof}, top, foot);
    if (random.Value() < 0.4f)
      AddBand(parent, "Roof", {left + width * 0.25f, roof}, {left + width * 0.7f, roof + 0.014f}, top, top);
  }
}

/// The island at dusk from across the water, for a game whose views have not been rendered.
void AddBackdrop(SceneObject& parent) {
  // Sky and glow meet here in the same colour, so no seam shows.
  constexpr float kBlush = 0.58f;
  AddBand(parent, "Sky", {0, kBlush}, {1, 1}, Color::Hex(0x1b2a52), Color::Hex(0x9a5f86));
  AddBand(parent, "Glow", {0, kHorizon}, {1, kBlush}, Color::Hex(0x9a5f86), Color::Hex(0xffb463));
  // A wide, faint halo, as soft as its radius, then the crisp disc on the same centre.
  for (const auto& [diameter, softness, alpha] : {std::array{620.f, 310.f, 0.4f}, {130.f, 0.f, 1.f}}) {
    UiRect& rect = UiRect::AddTo(parent, "Sun").Place({0.8f, kHorizon + 0.12f}, {}, {diameter, diameter});
    rect.SetPivot(anchor::kCenter);
    UiImage::AddTo(rect, Color::Hex(0xffe3a6, alpha), diameter).shape.softness = softness;
  }
  // The rows go from far to near, each lower and darker than the one before.
  AddSkyline(parent, 3, 0.36f, Color::Hex(0x6a4f7e), Color::Hex(0xd08a74));
  AddSkyline(parent, 8, 0.25f, Color::Hex(0x39345f), Color::Hex(0x7c536e));
  AddSkyline(parent, 5, 0.11f, Color::Hex(0x1e2142), Color::Hex(0x2b284a));
  AddBand(parent, "Sea", {0, 0}, {1, kHorizon}, Color::Hex(0x4a3f66), theme::kInk);
}

void AddCaptions(SceneObject& picture) {
  AddBand(picture, "Shade", {0, 0}, {1, 0.38f}, theme::kInk.WithAlpha(0), theme::kInk.WithAlpha(0.9f));
  const auto place = [&](std::string name, Vec2 corner, Vec2 position, Vec2 size) -> UiRect& {
    return UiRect::AddTo(picture, std::move(name)).Place(corner, position, size);
  };
  UiImage::AddTo(place("Mark", anchor::kBottomLeft, {kMargin, 58}, {6, 96}), theme::kAccent, 3);
  UiText::AddTo(place("Title", anchor::kBottomLeft, {kMargin + 24, 88}, {600, 76}), "KESTRO",
                {.size = 72, .weight = FontWeight::kBold, .letter_spacing = 0.1f}, anchor::kLeft, theme::kText);
  theme::AddLocalized(place("Tagline", anchor::kBottomLeft, {kMargin + 27, 54}, {600, 28}), "loading_tagline", {22},
                      anchor::kLeft, theme::kDimText);
  // The text ends 46 inside the margin and the spinner takes the outer 32, which leaves 14 between
  // them. Both are centred 68 above the bottom: 54 + 28 / 2.
  theme::AddLocalized(place("Status", anchor::kBottomRight, {-kMargin - 46, 54}, {400, 28}), "loading",
                      {20, FontWeight::kMedium}, anchor::kRight);

  Rotate& turning = AddSpinner(picture, anchor::kBottomRight, {-kMargin - 16, 68}, 32).Add<Rotate>();
  turning.speed = {0, 0, -300};
  turning.ignorePause = true;
}

}  // namespace

void BuildLoadingScreen(SceneObject& root) {
  Canvas::AddTo(root, theme::kMenuDesignSize);
  Loading& loading = root.Add<Loading>();
  root.Add<Rehearsal>();
  loading.Textures = LoadViews();

  SceneObject& content = UiRect::AddTo(root, "Content").Stretch().Object();
  loading.backGound = UiImage::AddTo(UiRect::AddTo(content, "Background").Stretch(), theme::kInk);
  if (loading.Textures.empty()) AddBackdrop(loading.backGound->Object());

  loading.img = UiRect::AddTo(content, "Picture").Stretch().Object().Add<UiTexture>();
  loading.img->opaque = loading.img->crop = true;
  AddCaptions(loading.img->Object());

  // A child of the root rather than of the content, and added after it, so that it can cover
  // everything, captions included.
  loading.over = UiImage::AddTo(UiRect::AddTo(root, "Over").Stretch(), Color::kBlack);
  loading.over->Object().SetActive(false);
}

}  // namespace kestro
