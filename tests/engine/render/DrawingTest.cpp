#include "RenderTest.h"
#include "engine/platform/Files.h"
#include "engine/render/BoxProjector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/Drawer.h"
#include "engine/render/gl/Program.h"

namespace kestro {
namespace {

using Drawing = RenderTest;

constexpr RenderPath kPaths[] = {RenderPath::kForward, RenderPath::kDeferred};

TEST_F(Drawing, EveryStockShaderCompilesWithNoneAndAllOfItsFeatures) {
  const std::filesystem::path folder = files::DataFolder() / "shaders";
  int passes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".shader") continue;
    const auto shader = Shader::Find(entry.path().lexically_relative(folder).replace_extension().string());
    // Branching, the one-bone keyword is told with each draw rather than compiled in.
    uint32_t branched = ~0u;
    for (size_t i = 0; i < shader->Features().size(); ++i) {
      if (shader->Features()[i].define == "ONE_BONE_PER_VERTEX") branched &= ~(1u << i);
    }
    for (int pass = 0; pass < std::ssize(shader->Passes()); ++pass, ++passes) {
      EXPECT_TRUE(gl::Program(*shader, pass, 0, {.detail = 1}).IsUsable());
      EXPECT_TRUE(gl::Program(*shader, pass, ~0u, {true, true, true, true, true, true, false, 4}).IsUsable());
      EXPECT_TRUE(gl::Program(*shader, pass, branched, {true, true, true, true, true, false, true, 4}).IsUsable());
    }
  }
  EXPECT_GT(passes, 30);
}

TEST_F(Drawing, EqualRenderersShareADrawAndUnseenOnesCostNone) {
  const auto material = Unlit(Color::kRed);
  for (int i = 0; i < 20; ++i) AddBox({i - 10.f, 0, 30}, Vec3::kOne, material);
  MeshRenderer& behind = AddBox({0, 0, -5}, Vec3::kOne, material);
  AddBox({0, 0, 5}, Vec3::kOne, material).Object().SetLayer(3);
  camera->layer_mask = ~(1u << 3);
  Picture();
  Picture();
  EXPECT_EQ(render::Counters().draws, 1);
  EXPECT_EQ(render::Counters().triangles, 20 * 12);
  EXPECT_FALSE(behind.WasVisible());

  behind.Object().SetPosition({0, 2, 10});
  EXPECT_TRUE(Near(ColorAt({0, 2, 10}), Color::kRed));
  EXPECT_TRUE(behind.WasVisible());
}

TEST_F(Drawing, ABoundOnNewProgramsSpreadsThemOverPicturesAndLeavesOutWhatWaits) {
  AddSun();
  AddFloor();
  AddBox({0, 1, 0}, Vec3::kOne, Material::Create("Transparent", Color::kBlue.WithAlpha(0.5f)));
  const auto glowing = Material::Create("Lit", Color::kGrey);
  glowing->SetColor("_NightEmission", Color::kYellow);
  glowing->SetTexture("_EmissionMap", Texture::White());
  AddBox({2, 1, 0}, Vec3::kOne, glowing);
  render::LimitNewPrograms(1);
  std::vector<int> compiled;
  for (int i = 0; i < 10 && (compiled.empty() || render::Counters().left_out > 0); ++i) {
    Picture();
    compiled.push_back(render::Counters().compiled);
  }
  render::LimitNewPrograms(-1);
  ASSERT_GT(compiled.size(), 2u);
  EXPECT_TRUE(std::ranges::all_of(compiled, [](int each) { return each == 1; })) << compiled.size();
  EXPECT_EQ(render::Counters().left_out, 0);

  const Color floor = ColorAt({-3, 0, 3});
  render::Globals().SetFloat("_Night", 1);
  Picture();
  EXPECT_EQ(render::Counters().compiled, 1) << "no bound once it is lifted";
  EXPECT_EQ(render::Counters().left_out, 0);
  EXPECT_TRUE(Near(ColorAt({-3, 0, 3}), floor));
}

TEST_F(Drawing, BlendedThingsGoFarToNearUnlessOrdered) {
  AddBox({0, 0, 4}, Vec3::kOne, Material::Create("UnlitTransparent", Color::kRed.WithAlpha(0.5f)));
  MeshRenderer& far = AddBox({0, 0, 8}, Vec3::kOne, Material::Create("UnlitTransparent", Color::kBlue.WithAlpha(0.5f)));
  EXPECT_TRUE(Near(ColorAt({0, 0, 4}), {0.5f, 0, 0.25f}));
  far.sorting_order = 1;
  EXPECT_TRUE(Near(ColorAt({0, 0, 4}), {0.25f, 0, 0.5f}));
}

TEST_F(Drawing, FogFollowsItsFormulaOnBothPaths) {
  render::GetEnvironment() = {
      .ambient_intensity = 0, .fog_color = Color::kWhite, .fog_density = 0.02f, .fog_start = 10, .fog_end = 70};
  AddBox({0, 0, 25.5f}, {50, 50, 1}, Material::Create("Lit", Color::kBlack));
  const std::pair<FogMode, float> cases[] = {{FogMode::kLinear, 0.25f},
                                             {FogMode::kExponential, 1 - std::exp(-0.5f)},
                                             {FogMode::kExponentialSquared, 1 - std::exp(-0.25f)}};
  for (RenderPath path : kPaths) {
    for (const auto& [mode, amount] : cases) {
      camera->path = path;
      render::GetEnvironment().fog_mode = mode;
      EXPECT_NEAR(ColorAt({0, 0, 25}).r, amount, 0.01f);
    }
  }
}

TEST_F(Drawing, ShadowFallsAwayFromTheSunInEveryCascade) {
  AddFloor();
  AddSun();
  // Out of the picture, and never drawn in any case: only its shadow, 30 m along x, shows.
  AddBox({-30, 30, 0}, Vec3::kOne * 2, Unlit(Color::kRed)).shadows = ShadowCasting::kShadowsOnly;
  const std::pair<int, float> cases[] = {{0, 30}, {2, 30}, {2, 100}, {4, 20}, {4, 50}, {4, 130}, {4, 400}};
  for (RenderPath path : kPaths) {
    camera->path = path;
    for (const auto& [cascades, distance] : cases) {
      render::Quality() = {.shadow_cascades = cascades, .shadow_distance = distance};
      const float lit = ColorAt({-4, 0, 0}).r;
      EXPECT_LT(ColorAt({0, 0, 0}).r, lit * 0.7f)
          << cascades << " cascades to " << distance << " on path " << static_cast<int>(path);
      render::Quality().shadows = false;
      EXPECT_NEAR(ColorAt({0, 0, 0}).r, lit, 0.01f) << "the floor must not shadow itself";
    }
  }
}

TEST_F(Drawing, ShadowsReachTheCornersOfThePicture) {
  AddFloor();
  AddSun();
  // A block out of sight shades each corner of the picture: its shadow falls 3 m along x from it.
  std::vector<Vec3> corners;
  for (const Vec2 viewport : {Vec2{0.02f, 0.02f}, Vec2{0.98f, 0.02f}, Vec2{0.02f, 0.98f}, Vec2{0.98f, 0.98f}}) {
    const Ray ray = camera->ViewportRay(viewport);
    corners.push_back(ray.origin + ray.direction * (-ray.origin.y / ray.direction.y));
    AddBox(corners.back() + Vec3{-3, 3, 0}, Vec3::kOne, Unlit(Color::kRed)).shadows = ShadowCasting::kShadowsOnly;
  }
  for (RenderPath path : kPaths) {
    camera->path = path;
    for (const int cascades : {0, 2, 4}) {
      render::Quality() = {.shadow_cascades = cascades, .shadow_distance = 80};
      const Bitmap shaded = Picture();
      render::Quality().shadows = false;
      const Bitmap lit = Picture();
      for (const Vec3 corner : corners) {
        const Vec3 pixel = camera->WorldToScreen(corner);
        const auto red = [&](const Bitmap& picture) { return picture.At(ToInt(pixel.x), ToInt(pixel.y)).r; };
        EXPECT_LT(red(shaded), red(lit) * 0.7f)
            << cascades << " cascades on path " << static_cast<int>(path) << ", at " << pixel.x << ", " << pixel.y;
      }
    }
  }
}

TEST_F(Drawing, BothPathsGiveNearlyTheSamePicture) {
  render::GetEnvironment() = {.fog_density = 0.01f};
  camera->background = Background::kSky;
  AddFloor();
  AddSun();
  camera->Object().SetPose({0, 3, -8}, Quat::FromEuler(10, 0, 0));
  const auto paint = Material::Create("Vehicle", Color::kRed), lamp = Material::Create("Lit", Color::kBlue);
  paint->SetFloat("_Gloss", 0.8f);
  lamp->SetColor("_Emission", Color::kYellow.Shaded(0.5f));
  AddBox({-3, 1, 0}, Vec3::kOne * 2, paint);
  AddBox({3, 1, 0}, Vec3::kOne * 2, lamp).receives_shadows = false;
  AddBox({0, 1, -3}, Vec3::kOne, Material::Create("Transparent", Color::kGreen.WithAlpha(0.4f)));
  AddBox({0, 3, 4}, Vec3::kOne, Unlit(Color::kGreen));
  SceneObject::Create("Lamp").Add<Light>().Object().SetPosition({0, 2, 0});

  const Bitmap forward = Picture();
  const int forward_draws = render::Counters().draws;
  camera->path = RenderPath::kDeferred;
  EXPECT_LT(MeanDifference(forward, Picture()), 1);
  EXPECT_GT(render::Counters().draws, forward_draws);
}

TEST_F(Drawing, DeferredSurfacesThatDifferInShineAloneShareAProgram) {
  camera->path = RenderPath::kDeferred;
  AddFloor();
  Picture();
  const int programs = render::Counters().programs;
  const auto shiny = Material::Create("Lit", Color::kRed), unlit_windows = Material::Create("Lit", Color::kBlue);
  shiny->SetFloat("_Gloss", 0.8f);
  shiny->SetFloat("_Mettalic", 1);
  unlit_windows->SetColor("_NightEmission", Color::kYellow);
  unlit_windows->SetTexture("_EmissionMap", Texture::White());
  AddBox({-2, 1, 0}, Vec3::kOne, shiny);
  AddBox({2, 1, 0}, Vec3::kOne, unlit_windows);
  Picture();
  EXPECT_EQ(render::Counters().programs, programs) << "the windows' map counts only once they are lit";
  render::Globals().SetFloat("_Night", 1);
  Picture();
  EXPECT_EQ(render::Counters().programs, programs + 1);
}

// Each kept program holds over a megabyte on a software rasteriser; one that goes is compiled again from the driver's
// cache when it is next needed. A stage shown apart, as the menu's, has a clock of its own, so that however long it
// stays neither it nor the game loses what the other draws.
TEST_F(Drawing, ProgramsThatTheirClockLeavesUnusedAWhileGo) {
  MeshRenderer& red = AddBox({-1, 0, 5}, Vec3::kOne, Unlit(Color::kRed));
  MeshRenderer& lit = AddBox({1, 0, 5}, Vec3::kOne, Material::Create("Lit", Color::kGrey));
  const auto seconds = [this](double time) {  // A picture a second.
    int compiled = 0;
    for (int i = 0; i < time; ++i) {
      RunFrames(60);
      Picture();
      compiled += render::Counters().compiled;
    }
    return compiled;
  };
  const auto kept = [](std::string_view shader) {
    return std::ranges::count_if(render::DescribePrograms(),
                                 [&](const std::string& line) { return line.starts_with(std::string(shader) + " "); });
  };
  constexpr double kWhile = gl::Drawer::kUnusedSeconds;
  seconds(2);
  ASSERT_EQ(kept("Unlit"), 1);
  ASSERT_EQ(kept("Lit"), 1);

  lit.SetEnabled(false);
  EXPECT_EQ(seconds(kWhile - 1), 0);
  EXPECT_EQ(kept("Lit"), 1) << "not yet";
  seconds(2);
  EXPECT_EQ(kept("Lit"), 0);
  EXPECT_EQ(kept("Unlit"), 1) << "drawn all along";
  RunFrames(60 * 200);
  Picture();
  EXPECT_EQ(kept("Unlit"), 1) << "a long wait between two pictures is not a while of them";

  render::SetPicturesApart(true);
  red.SetEnabled(false);
  lit.SetEnabled(true);
  EXPECT_EQ(seconds(kWhile + 2), 1);
  EXPECT_EQ(kept("Unlit"), 1) << "the game's clock stood still";
  render::SetPicturesApart(false);
  red.SetEnabled(true);
  lit.SetEnabled(false);
  EXPECT_EQ(seconds(kWhile + 2), 0);
  EXPECT_EQ(kept("Lit"), 1) << "and so did the one apart";
  render::SetPicturesApart(true);
  EXPECT_EQ(seconds(kWhile + 2), 0);
  EXPECT_EQ(kept("Lit"), 0);
  EXPECT_EQ(kept("Unlit"), 1);
}

// Each program holds a megabyte or two on a software rasteriser. Where the quality branches within programs, a lit
// surface in the shadows' reach takes one program whether a lamp reaches it or not, and a skinned one whether it has
// one bone a vertex or four; beyond the shadows' reach, lit by vertex, it keeps a program of its own. The pictures stay
// the same.
TEST_F(Drawing, BranchingProgramsServeLampsAndSkinningAsOneAndDrawAlike) {
  AddFloor();  // Shadowed, and lit by the lamp.
  AddSun();
  Light& lamp = SceneObject::Create("Lamp").Add<Light>(LightType::kPoint);
  lamp.Object().SetPosition({-1.5f, 1.5f, -3});
  lamp.color = Color::kGreen;
  lamp.intensity = 4;
  lamp.range = 2;
  const auto grey = Material::Create("Lit", Color::kGrey);
  AddBox({-1.5f, 0.5f, -3}, Vec3::kOne, grey);  // Shadowed, and lit by the lamp.
  AddBox({1.5f, 0.5f, -3}, Vec3::kOne, grey);   // Shadowed.
  AddBox({0, 0.5f, 6}, Vec3::kOne, grey);       // Neither.
  // Each vertex has half of each bone, and the first of the two moves 2 m along x: the one-bone body lands 2 m further.
  for (const bool one_bone : {false, true}) {
    const auto material = Unlit(Color::kRed);
    material->SetMatrices("bones", std::array{Mat4{}, Mat4::Compose({2, 0, 0})});
    material->SetKeyword("ONE_BONE_PER_VERTEX", one_bone);
    AddBox({-1, 3, 0}, Vec3::kOne, material).OwnMesh()->Edit().bone_weights.assign(24, {{1, 0}, {0.5f, 0.5f}});
  }
  const auto kept = [](std::string_view start) {
    return std::ranges::count_if(render::DescribePrograms(),
                                 [&](const std::string& line) { return line.starts_with(start); });
  };
  Bitmap pictures[2];
  for (const bool branch : {false, true}) {
    render::Quality() = {.shadow_distance = 10, .branch_within_programs = branch};
    pictures[branch] = Picture();
    EXPECT_EQ(kept("Lit FORWARD"), branch ? 2 : 3) << branch;
    EXPECT_EQ(kept("Unlit FORWARD"), branch ? 1 : 2) << branch;
  }
  int differ = 0;
  for (size_t i = 0; i < pictures[0].pixels.size(); ++i) {
    const Color8 a = pictures[0].pixels[i], b = pictures[1].pixels[i];
    differ += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(ColorAt({-1.5f, 1, -3}).g, ColorAt({1.5f, 1, -3}).g + 0.1f) << "the lamp shows";
  EXPECT_TRUE(Near(ColorAt({0, 3, 0}), Color::kRed)) << "four bones";
  EXPECT_TRUE(Near(ColorAt({1, 3, 0}), Color::kRed)) << "one bone";

  camera->path = RenderPath::kDeferred;
  Picture();
  EXPECT_EQ(kept("Lit DEFERRED"), 1);
  EXPECT_EQ(kept("Lit DEFERRED | shadows branches"), 1) << "no lamps: they are lit apart, after the surfaces";
  camera->path = RenderPath::kForward;

  // Lamps that come and go keep the lamps in, until a while has passed without any; then the programs with lamps go as
  // any unused program does.
  const auto with_lamps = [&](double seconds) {  // A picture a second.
    for (int i = 0; i < seconds; ++i) {
      RunFrames(60);
      Picture();
    }
    return std::ranges::count_if(render::DescribePrograms(), [](const std::string& line) {
      return line.starts_with("Lit FORWARD") && line.find("lamps") != line.npos;
    });
  };
  lamp.SetEnabled(false);
  EXPECT_EQ(with_lamps(gl::Drawer::kUnusedSeconds - 2), 1);
  EXPECT_EQ(kept("Lit FORWARD"), 2);
  with_lamps(4);
  EXPECT_EQ(kept("Lit FORWARD"), 3) << "the shadowed one without lamps is back";
  EXPECT_EQ(with_lamps(gl::Drawer::kUnusedSeconds), 0);
  EXPECT_EQ(kept("Lit FORWARD"), 2);
  // Lamps at dusk: the program without them cannot be drawn for a while, and does not wait that while beside its twin.
  lamp.SetEnabled(true);
  EXPECT_EQ(with_lamps(2), 1);
  EXPECT_EQ(kept("Lit FORWARD | shadows branches"), 0);
  EXPECT_EQ(kept("Lit FORWARD"), 2);
}

// Each program holds a megabyte or so on a software rasteriser. The opaque shaders' shadows are only where each caster
// stands, so one program casts them all, and one more the skinned; a street lamp's pool and the lamps seen from afar
// differ only in which corners they keep, and share one too.
TEST_F(Drawing, OpaqueShapesShareTheirShadowsProgramAndNightLightsTheirs) {
  AddFloor();
  AddSun();
  render::Quality() = {.shadow_distance = 30, .branch_within_programs = true};
  const char* const kShaders[] = {"Lit", "Unlit", "Vehicle", "Lamp", "Skinned", "Skinned"};
  std::vector<Vec3> shaded;
  for (int i = 0; i < std::ssize(kShaders); ++i) {
    const auto material = Material::Create(kShaders[i], Color::kGrey);
    const Vec3 foot{-5.f + 2 * i, 0, 0};
    MeshRenderer& caster = AddBox(foot + Vec3::kUp * 0.5f, {0.6f, 1, 0.6f}, material);
    caster.shadows = ShadowCasting::kShadowsOnly;
    if (i == 5) {
      material->SetMatrices("bones", std::array{Mat4{}});
      caster.OwnMesh()->Edit().bone_weights.assign(24, {});
    }
    shaded.push_back(foot + Vec3{0.7f, 0, 0});  // In the shadow that the sun casts along x.
  }
  for (const float pool : {1.f, 0.f}) {
    const auto lights = Material::Create("NightLight");
    lights->SetFloat(pool ? "_Pool" : "_FadeIn", pool ? 1 : 5);
    AddBox({pool ? -3.f : 3.f, 0.5f, 4}, Vec3::kOne, lights);
  }
  render::Globals().SetFloat("_Night", 1);
  const Bitmap picture = Picture();
  const auto kept = [](std::string_view start) {
    return std::ranges::count_if(render::DescribePrograms(),
                                 [&](const std::string& line) { return line.starts_with(start); });
  };
  EXPECT_EQ(kept("engine/Caster SHADOW |"), 1);
  EXPECT_EQ(kept("engine/Caster SHADOW BONE_MATRICES |"), 1);
  EXPECT_EQ(std::ranges::count_if(render::DescribePrograms(),
                                  [](const std::string& line) { return line.find(" SHADOW") != line.npos; }),
            2);
  EXPECT_EQ(kept("NightLight FORWARD"), 1);
  render::Quality().shadows = false;
  const Bitmap unshaded = Picture();
  for (size_t i = 0; i < shaded.size(); ++i) {
    const Vec3 pixel = camera->WorldToScreen(shaded[i]);
    const auto red = [&](const Bitmap& of) { return of.At(ToInt(pixel.x), ToInt(pixel.y)).r; };
    EXPECT_LT(red(picture), red(unshaded) * 0.7f) << kShaders[i] << " " << i;
  }
}

// However many a picture needs are kept; beyond the most, those that have stood unused a little while go before their
// whole while is out, the longest unused first.
TEST_F(Drawing, BeyondTheMostProgramsTheLongestUnusedGoEarly) {
  MeshRenderer& lit = AddBox({-2, 0, 5}, Vec3::kOne, Material::Create("Lit", Color::kGrey));
  MeshRenderer& textured = AddBox({0, 0, 5}, Vec3::kOne, Material::Create("Unlit", Color::kWhite, Texture::White()));
  AddBox({2, 0, 5}, Vec3::kOne, Unlit(Color::kRed));
  const auto seconds = [this](double time) {  // A picture a second.
    for (int i = 0; i < time; ++i) {
      RunFrames(60);
      Picture();
    }
    return render::DescribePrograms();
  };
  using Names = std::vector<std::string>;
  const std::string kLit = "Lit FORWARD | detail 400", kSky = "Sky REFLECTION CLOUDS | detail 400",
                    kUnlit = "Unlit FORWARD FOGGED | detail 400",
                    kTextured = "Unlit FORWARD TEXTURED FOGGED | detail 400";
  EXPECT_EQ(seconds(gl::Drawer::kRecentSeconds + 2), (Names{kLit, kSky, kUnlit, kTextured}));
  render::KeepAtMostPrograms(3);
  EXPECT_EQ(seconds(1), (Names{kLit, kUnlit, kTextured})) << "the sky's, drawn once at the start, went";
  lit.SetEnabled(false);
  seconds(2);
  textured.SetEnabled(false);
  EXPECT_EQ(seconds(gl::Drawer::kRecentSeconds + 1), (Names{kLit, kUnlit, kTextured})) << "no more than the most";
  render::KeepAtMostPrograms(2);
  EXPECT_EQ(seconds(1), (Names{kUnlit, kTextured})) << "the longest unused first";
  render::KeepAtMostPrograms(0);
  EXPECT_EQ(seconds(1), (Names{kUnlit})) << "drawn lately";
  render::KeepAtMostPrograms(gl::Drawer::kMostPrograms);
}

TEST_F(Drawing, SpotLightsItsConeAsFarAsItsRange) {
  render::GetEnvironment().ambient_intensity = 0;
  AddFloor();
  Light& spot = SceneObject::Create("Spot").Add<Light>(LightType::kSpot);
  spot.Object().SetPose({0, 4, 0}, Quat::FromEuler(90, 0, 0));
  spot.color = Color::kGreen;
  for (RenderPath path : kPaths) {
    camera->path = path;
    spot.range = 10;
    EXPECT_GT(ColorAt({1, 0, 0}).g, 0.3f);
    EXPECT_TRUE(Near(ColorAt({2.6f, 0, 0}), Color::kBlack)) << "30 degrees from 4 m up reach 2.3 m";
    spot.range = 3.9f;
    EXPECT_TRUE(Near(ColorAt({0, 0, 0}), Color::kBlack));
  }
}

TEST_F(Drawing, ALampLightsAlikeOnBothPathsToTheEdgeOfWhatItReaches) {
  render::GetEnvironment().ambient_intensity = 0;
  AddFloor();
  // The deferred path lights only inside a volume round each lamp, which must hold all that the lamp reaches; the
  // forward path lights every pixel of the floor.
  const struct {
    LightType type;
    float spot_angle, height, range;
  } lamps[] = {{LightType::kPoint, 0, 0.5f, 4},
               {LightType::kSpot, 100, 2, 6},
               {LightType::kSpot, 140, 1, 4},
               {LightType::kSpot, 150, 3, 6},   // As a street lamp: its range, not its cone, ends its pool.
               {LightType::kPoint, 0, 6, 12}};  // Round the camera.
  for (const auto& [type, spot_angle, height, range] : lamps) {
    Light& lamp = SceneObject::Create("Lamp").Add<Light>(type);
    lamp.Object().SetPose({0, height, 2}, Quat::FromEuler(90, 0, 0));
    lamp.color = Color::kGreen;
    lamp.intensity = 30;  // Bright enough that what a volume too small leaves out would show.
    lamp.range = range;
    lamp.spot_angle = spot_angle;
    Bitmap pictures[2];
    for (int path = 0; path < 2; ++path) {
      camera->path = kPaths[path];
      pictures[path] = Picture();
    }
    // Where the forward path shows light the deferred one must show some too, however faint: it sums in steps of a
    // thousandth of three, so only the faintest of all may be lost.
    int lit = 0, cut_off = 0;
    for (size_t i = 0; i < pictures[0].pixels.size(); ++i) {
      lit += pictures[0].pixels[i].g > 12;
      cut_off += pictures[0].pixels[i].g > 12 && pictures[1].pixels[i].g == 0;
    }
    EXPECT_GT(lit, 300) << spot_angle << " degrees";
    EXPECT_EQ(cut_off, 0) << spot_angle << " degrees";
    lamp.Object().Destroy();
    RunFrames();
  }
}

TEST_F(Drawing, AStreetLampLightsItsPoolWholeFromInsideItsVolumeAndOutside) {
  render::GetEnvironment().ambient_intensity = 0;
  AddFloor();
  // A lamp 6 m up shining down in a 150 degree cone reaches 12.6 m across the floor; 8 m out, its cone's edge is
  // 3.9 m up. The deferred path must light every pixel that the forward one does, drawing the volume's far side
  // while the eye is inside it or so near that the near plane may cut its near side.
  Light& lamp = SceneObject::Create("Lamp").Add<Light>(LightType::kSpot);
  lamp.Object().SetPose({0, 6, 0}, Quat::FromEuler(90, 0, 0));
  lamp.color = Color::kGreen;
  lamp.intensity = 30;
  lamp.range = 14;
  lamp.spot_angle = 150;
  const struct {
    const char* eye;
    Vec3 at;
    bool inside;
  } cases[] = {{"under the lamp", {0, 2, -4}, true},        {"just under its cone", {-8, 3.5f, 0}, true},
               {"just over its cone", {-8, 4.2f, 0}, true}, {"well over its cone", {-8, 5.5f, 0}, false},
               {"over the lamp", {0, 9, -3}, false},        {"beyond its range", {0, 3, -17}, false}};
  for (const auto& [eye, at, inside] : cases) {
    SCOPED_TRACE(eye);
    camera->Object().SetPose(at, Quat::Looking(Vec3{0, 0, 2} - at));
    Bitmap pictures[2];
    for (int path = 0; path < 2; ++path) {
      camera->path = kPaths[path];
      render::TimeDraws(true);
      pictures[path] = Picture();
      const std::vector<DrawTime> times = render::TakeDrawTimes();
      render::TimeDraws(false);
      if (camera->path == RenderPath::kDeferred) {
        EXPECT_EQ(std::ranges::count(times, "engine/Lighting/VOLUMES_AROUND_EYE/", &DrawTime::what), inside ? 1 : 0);
      }
    }
    int lit = 0, cut_off = 0;
    for (size_t i = 0; i < pictures[0].pixels.size(); ++i) {
      lit += pictures[0].pixels[i].g > 12;
      cut_off += pictures[0].pixels[i].g > 12 && pictures[1].pixels[i].g == 0;
    }
    EXPECT_GT(lit, 2000);
    EXPECT_EQ(cut_off, 0);
  }
}

TEST_F(Drawing, AStandInLightsTheForwardPictureAsItsLampLightsTheDeferredOneAndIsNotInIt) {
  render::GetEnvironment().ambient_intensity = 0.15f;  // As dim as a night.
  AddFloor();
  AddBox({0, 1.5f, 4}, {10, 3, 0.2f}, Material::Create("Lit", Color::Hex(0xb05a3c)));
  Light& lamp = SceneObject::Create("Lamp").Add<Light>();
  lamp.Object().SetPosition({0, 2.5f, 2.5f});
  lamp.color = Color::Hex(0xffd9a0);
  lamp.range = 8;
  // On the floor under the lamp and along it, and on the wall behind it.
  const Vec3 points[] = {{0, 0, 1.5f}, {-2.5f, 0, 0}, {3, 0, 2}, {0, 1, 3.85f}, {-3, 2.2f, 3.85f}, {4, 0.5f, 3.85f}};
  camera->path = RenderPath::kDeferred;
  std::vector<Color> by_the_lamp, unlit;
  for (const Vec3& point : points) by_the_lamp.push_back(ColorAt(point));
  lamp.SetEnabled(false);
  for (const Vec3& point : points) unlit.push_back(ColorAt(point));
  lamp.SetEnabled(true);

  lamp.stand_in = true;
  for (size_t i = 0; i < std::size(points); ++i) {
    EXPECT_GT(by_the_lamp[i].r - unlit[i].r, 0.08f) << i;
    EXPECT_TRUE(Near(ColorAt(points[i]), unlit[i])) << i << ": the deferred path has the lamp's own light";
  }
  camera->path = RenderPath::kForward;
  for (size_t i = 0; i < std::size(points); ++i) EXPECT_TRUE(Near(ColorAt(points[i]), by_the_lamp[i], 0.05f)) << i;

  // A lit window of dark glass beside it, which the lamp hardly lights, is not taken for a white wall.
  const std::shared_ptr<Material> glass = Material::Create("Lit", Color::Hex(0x303840));
  glass->SetColor("_Emission", Color::Hex(0xf0d090));
  AddBox({1.5f, 1.2f, 3.85f}, {1, 1, 0.1f}, glass);
  const Vec3 window{1.5f, 1.2f, 3.79f};
  const Color shining = ColorAt(window);
  camera->path = RenderPath::kDeferred;
  EXPECT_TRUE(Near(shining, ColorAt(window), 0.03f));
}

// Leaves take a lamp's light whichever way the faces of a crown turn: on the forward path from the stand-in that
// brightens the finished picture, whose depth shows it only the faces, and on the deferred path from the lamp's own
// volume.
TEST_F(Drawing, ALampLightsLeavesOnTheFacesThatTurnAwayFromItOnEitherPath) {
  render::GetEnvironment().ambient_intensity = 0.15f;
  AddFloor();
  Light& lamp = SceneObject::Create("Lamp").Add<Light>();
  lamp.Object().SetPosition({0, 4, 1.5f});
  lamp.range = 8;
  const Vec3 top{0, 2, 0}, front{0, 1, -1.01f};  // Turned to the lamp, and away from it.
  for (const RenderPath path : kPaths) {
    SCOPED_TRACE(path == RenderPath::kDeferred ? "deferred" : "forward");
    camera->path = path;
    lamp.stand_in = path == RenderPath::kForward;
    const auto gains = [&](bool leafy) {
      const std::shared_ptr<Material> leaves = Material::Create("Lit", Color::Hex(0x6a9a48));
      leaves->SetFloat("_Leafy", leafy ? 1 : 0);
      MeshRenderer& crown = AddBox({0, 1, 0}, {2, 2, 2}, leaves);
      std::pair<float, float> gain;
      lamp.SetEnabled(false);
      const Color dark_top = ColorAt(top), dark_front = ColorAt(front);
      lamp.SetEnabled(true);
      gain = {ColorAt(top).g - dark_top.g, ColorAt(front).g - dark_front.g};
      crown.Object().DestroyNow();
      return gain;
    };
    const auto [plain_top, plain_front] = gains(false);
    const auto [leafy_top, leafy_front] = gains(true);
    EXPECT_GT(plain_top, 0.1f);
    EXPECT_LT(plain_front, 0.02f) << "a plain face turned away takes none of it";
    EXPECT_GT(leafy_front, 0.06f);
    EXPECT_GT(leafy_top, plain_top * 0.7f);
    EXPECT_LT(leafy_top, plain_top * 1.05f);
  }
}

TEST_F(Drawing, AStreetLampLightsTheRoadAlikeInTheHeadlampsBeamAndAtItsEdge) {
  render::GetEnvironment().ambient_intensity = 0.15f;
  AddFloor();
  // The car's own headlamps light the road as it is drawn, the street lamp over it through its stand-in. Where the
  // beam fades out, a road taken for lit by the night alone reads as white, and the lamp's pool ran bright round it.
  Light& headlamp = SceneObject::Create("Headlamp").Add<Light>(LightType::kSpot);
  headlamp.Object().SetPose({-1, 0.8f, -7}, Quat::FromEuler(8, 15, 0));
  headlamp.range = 24;
  headlamp.spot_angle = 70;
  headlamp.foremost = true;
  Light& lamp = SceneObject::Create("Lamp").Add<Light>(LightType::kSpot);
  lamp.Object().SetPose({2, 7.7f, 2}, Quat::FromEuler(90, 0, 0));
  lamp.color = Color::Hex(0xffd9a0);
  lamp.intensity = 2.5f;
  lamp.range = 17;
  lamp.spot_angle = 150;
  Bitmap pictures[2];
  for (int path = 0; path < 2; ++path) {
    camera->path = kPaths[path];
    lamp.stand_in = camera->path == RenderPath::kForward;
    pictures[path] = Picture();
  }
  // The forward path lights the beam itself a little more brightly; the ring was half as bright again.
  int apart = 0;
  for (size_t i = 0; i < pictures[0].pixels.size(); ++i)
    apart += std::abs(pictures[0].pixels[i].g - pictures[1].pixels[i].g) > 32;
  EXPECT_EQ(apart, 0) << "pixels far from the deferred path's";
}

TEST_F(Drawing, TwoCarsHeadlampsLightTheRoadAlikeOnBothPaths) {
  render::GetEnvironment().ambient_intensity = 0;
  AddFloor();
  constexpr float kCars[] = {-3, 3}, kLampsApart = 1.4f;
  for (const float car : kCars) {
    for (const float side : {-kLampsApart / 2, kLampsApart / 2}) {
      Light& lamp = SceneObject::Create("Headlamp").Add<Light>(LightType::kSpot);
      lamp.Object().SetPose({car + side, 4, 0}, Quat::FromEuler(90, 0, 0));
      lamp.color = Color::kGreen;
      lamp.range = 10;
    }
  }
  // The deferred path lights by every lamp; the forward one has room for few, and must still show all four.
  std::vector<float> lit[2];
  for (int path = 0; path < 2; ++path) {
    camera->path = kPaths[path];
    for (const float car : kCars) {
      for (const float side : {-kLampsApart / 2, kLampsApart / 2}) lit[path].push_back(ColorAt({car + side, 0, 0}).g);
    }
  }
  for (size_t i = 0; i < lit[0].size(); ++i) {
    EXPECT_GT(lit[1][i], 0.3f);
    EXPECT_NEAR(lit[0][i], lit[1][i], 0.05f) << i;
  }
}

TEST_F(Drawing, PavingUnderABrightLampKeepsItsShadesOnBothPaths) {
  render::GetEnvironment().ambient_intensity = 0.05f;
  camera->Object().SetPose({0, 8, -8}, Quat::FromEuler(45, 0, 0));
  const Vec3 pale{-1, 0, 0}, darker{1, 0, 0};
  for (const auto& [slab, shade] : {std::pair{pale, 0.8f}, {darker, 0.65f}})
    AddBox(slab + Vec3::kDown * 0.5f, {2, 1, 4}, Material::Create("Lit", Color{shade, shade, shade}));
  Light& lamp = SceneObject::Create("Lamp").Add<Light>(LightType::kSpot);
  lamp.Object().SetPose({0, 3, 0}, Quat::FromEuler(90, 0, 0));
  lamp.range = 10;
  lamp.intensity = 4;
  for (const RenderPath path : kPaths) {
    camera->path = path;
    // Both came to white.
    const float brightest = ColorAt(pale).g;
    EXPECT_LT(brightest, 0.9f) << (path == RenderPath::kForward ? "forward" : "deferred");
    EXPECT_GT(brightest - ColorAt(darker).g, 0.1f) << (path == RenderPath::kForward ? "forward" : "deferred");
  }
}

TEST_F(Drawing, OnTheForwardPathAFartherLampLightsTheFloorWhereNearerLampsShine) {
  render::GetEnvironment().ambient_intensity = 0.15f;
  AddFloor();
  // Two lamps by the eye, which matter more to the forward path than a farther one that lights the same floor, and
  // so are those that light the picture as it is drawn.
  for (const float side : {-1.f, 1.f}) {
    Light& near = SceneObject::Create("Near").Add<Light>();
    near.Object().SetPosition({side * 3, 2, -2});
    near.color = Color::kRed;
    near.range = 12;
    // Bright enough that, taken for lit by the ambient light alone, the floor under them would shine by itself.
    near.intensity = 4;
  }
  Light& far = SceneObject::Create("Far").Add<Light>(LightType::kSpot);
  far.Object().SetPose({0, 3, 3}, Quat::FromEuler(90, 0, 0));
  far.color = Color::kGreen;
  far.range = 8;
  camera->path = RenderPath::kForward;
  const Vec3 floor{0, 0, 2};
  const auto green_of_far = [&] {
    const float lit = ColorAt(floor).g;
    far.SetEnabled(false);
    const float unlit = ColorAt(floor).g;
    far.SetEnabled(true);
    return lit - unlit;
  };
  // When the brightening took the floor lit by the others for a surface that shines by itself, it added nothing.
  EXPECT_GT(green_of_far(), 0.2f) << "left to brighten the finished picture";
  far.foremost = true;
  EXPECT_GT(green_of_far(), 0.2f) << "foremost, lighting the picture as it is drawn";
}

TEST_F(Drawing, NightLightsTheWindows) {
  render::GetEnvironment().ambient_intensity = 0;
  AddBox({0, 0, 4}, Vec3::kOne, Material::Create("Lit")).SharedMaterial()->SetColor("_NightEmission", {0.6f, 0.4f, 0});
  EXPECT_TRUE(Near(ColorAt({0, 0, 4}), Color::kBlack));
  render::Globals().SetFloat("_Night", 1);
  EXPECT_TRUE(Near(ColorAt({0, 0, 4}), {0.6f, 0.4f, 0}));
}

TEST_F(Drawing, ProjectorDarkensOnlyInsideItsBox) {
  AddFloor();
  const float plain = ColorAt({}).g;
  BoxProjector& blob = SceneObject::Create("Blob").Add<BoxProjector>();
  blob.material = Material::Create("BlobShadow");
  blob.aspect = 3;
  blob.Object().SetPose({0, 0.4f, 0}, Quat::FromEuler(90, 0, 0));
  EXPECT_LT(ColorAt({1.2f, 0, 0}).g, plain * 0.7f);
  EXPECT_NEAR(ColorAt({0, 0, 1.2f}).g, plain, 0.01f);
  blob.Object().SetPosition({0, 1.1f, 0});
  EXPECT_NEAR(ColorAt({}).g, plain, 0.01f);
}

TEST_F(Drawing, ProjectorDarkensItsBoxWithTheEyeInsideOrJustOutside) {
  AddFloor();  // The eye is at (0, 8, -8), 0.3 m from its near plane.
  const float plain = ColorAt({}).g;
  const struct {
    const char* eye;
    float top, depth;  // The box's top and how far down it reaches (m); the floor lies halfway.
  } cases[] = {{"inside", 9, 18}, {"0.2 m above its top", 7.8f, 15.6f}, {"far above", 2, 4}};
  for (const auto& [eye, top, depth] : cases) {
    SCOPED_TRACE(eye);
    BoxProjector& blob = SceneObject::Create("Blob").Add<BoxProjector>();
    blob.material = Material::Create("BlobShadow");
    blob.half_height = 12;
    blob.far_plane = depth;
    blob.Object().SetPose({0, top, 0}, Quat::FromEuler(90, 0, 0));
    EXPECT_LT(ColorAt({}).g, plain * 0.6f);
    blob.Object().DestroyNow();
  }
}

TEST_F(Drawing, TimedDrawsAreSummedByShaderPassAndMaterial) {
  const auto near = Unlit(Color::kRed), far = Unlit(Color::kBlue);
  near->name = "Near";
  far->name = "Far";
  AddBox({0, 0, 5}, {2, 2, 1}, near);
  AddBox({0, 0, 9}, {20, 20, 1}, far);
  render::TimeDraws(true);
  Picture();
  Picture();
  const std::vector<DrawTime> times = render::TakeDrawTimes();
  render::TimeDraws(false);
  std::map<std::string, DrawTime> by_name;  // Besides these, the sky that glossy surfaces mirror is drawn once.
  for (const DrawTime& time : times) by_name[time.what] = time;
  ASSERT_TRUE(by_name.contains("Unlit/FORWARD/Near") && by_name.contains("Unlit/FORWARD/Far"));
  const DrawTime &front = by_name["Unlit/FORWARD/Near"], &back = by_name["Unlit/FORWARD/Far"];
  EXPECT_EQ(front.draws, 2);
  EXPECT_EQ(front.triangles, 24);
  EXPECT_GT(front.pixels, 0);
  EXPECT_EQ(back.draws, 2);
  EXPECT_EQ(back.pixels, 2 * kWidth * kHeight - front.pixels);  // Drawn nearer first, the near box hides its middle.
  EXPECT_TRUE(std::ranges::is_sorted(times, std::greater{}, &DrawTime::ms));
  Picture();
  EXPECT_TRUE(render::TakeDrawTimes().empty());
}

TEST_F(Drawing, ParticlesAndFlaresShowUnlessCovered) {
  ParticleSystem& fire = SceneObject::Create("Fire").Add<ParticleSystem>();
  fire.Object().SetPosition({-2, 0, 8});
  fire.material = Material::Create("ParticleAdditive", Color::kRed);
  fire.Emit(1);
  SceneObject::Create("Flare").Add<LensFlare>().Object().SetPosition({2, 0, 8});
  render::Quality().soft_particles = true;
  EXPECT_GT(ColorAt({-2, 0, 8}).r, 0.8f);
  EXPECT_GT(ColorAt({2, 0, 8}).g, 0.3f);

  AddBox({0, 0, 5}, {9, 9, 1}, Unlit(Color::kBlue));
  EXPECT_TRUE(Near(ColorAt({-2, 0, 8}), Color::kBlue));
  EXPECT_TRUE(Near(ColorAt({2, 0, 8}), Color::kBlue));
}

TEST_F(Drawing, AHaloFadesForAnEyeBehindItsLampUnlessItShinesAllRound) {
  SceneObject& lamp = SceneObject::Create("Lamp");
  lamp.SetPosition({0, 0, 8});
  const std::shared_ptr<Material> halo = Material::Create("Glow");
  lamp.Add<MeshRenderer>(Mesh::Quad(), halo);
  const float all_round = ColorAt({0, 0, 8}).r;
  EXPECT_GT(all_round, 0.5f);
  halo->SetFloat("_Facing", 1);
  lamp.SetRotation(Quat::FromEuler(0, 180, 0));  // It shines at the camera.
  EXPECT_NEAR(ColorAt({0, 0, 8}).r, all_round, 0.02f);
  lamp.SetRotation(Quat::FromEuler(0, 90, 0));
  EXPECT_LT(ColorAt({0, 0, 8}).r, all_round * 0.5f);
  lamp.SetRotation({});
  EXPECT_LT(ColorAt({0, 0, 8}).r, 0.02f);
}

}  // namespace
}  // namespace kestro
