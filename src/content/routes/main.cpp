/*
 * Turns a place and a radius given on the command line into a square picture of the car routes
 * there. `main` checks the arguments, `Draw` fetches the street plan and the routes computed from
 * it, and `Output` writes the result. `Draw` paints from back to front, so plots, roads and
 * junctions must come before lanes, links and marks. `Sketch` converts positions from world metres
 * to pixels, while line widths reach it in pixels already.
 */
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "content/bake/city/plan/StreetPlan.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"
#include "content/bake/traffic/Routes.h"

namespace kestro::bake {
namespace {

constexpr const char* kUsage = R"(Usage: kestro-routes X Z [RADIUS] [OUT]
Draws the island's car routes within RADIUS metres (40) of X, Z into the PNG file OUT (routes.png), over the road:
each way point with its width, each link as an arrow, forks in red, merges in blue, the lanes as thin lines; x grows
to the right and z upwards.
)";

class Sketch {
 public:
  // Twice the radius spans the picture's side: a radius of 40 m in 1200 pixels gives 15 pixels per
  // metre.
  Sketch(Vec2 centre, float radius, int size) : picture(size, size), centre_(centre), scale_(size / (2 * radius)) {
    picture.FillRect(picture.Area(), Color::Hex(0x4a6b3a));
  }

  Vec2 Pixel(Vec2 world) const { return (world - centre_) * scale_ + Vec2::kOne * (picture.Width() / 2.0f); }
  float Pixels(float metres) const { return metres * scale_; }

  /// Whether any of `points` could show: whether their bounds meet the picture's, grown by a road's width.
  bool Near(std::span<const Vec2> points) const {
    // Half the picture in metres plus 20, so 60 for a radius of 40: a road whose middle line lies
    // outside can still show its edge.
    const float reach = picture.Width() / 2.0f / scale_ + 20;
    // The bounds start inside out, so the first point sets both corners, and an empty list fails
    // the test below and counts as not near.
    Vec2 low = Vec2::kOne * kInfinity, high = -low;
    for (const Vec2 point : points) low = Min(low, point), high = Max(high, point);
    return low.x < centre_.x + reach && high.x > centre_.x - reach && low.y < centre_.y + reach &&
           high.y > centre_.y - reach;
  }

  void Polygon(const Polygon& outline, Color color) {
    if (!Near(outline)) return;
    std::vector<Vec2> pixels;
    for (const Vec2 point : outline) pixels.push_back(Pixel(point));
    picture.FillPolygon(pixels, color);
  }
  void Line(Vec2 from, Vec2 to, float width, Color color) { picture.Line(Pixel(from), Pixel(to), width, color); }
  void Path(const Polyline& path, float width, Color color) {
    if (!Near(path.Points())) return;
    for (size_t i = 1; i < path.Points().size(); ++i) Line(path.Points()[i - 1], path.Points()[i], width, color);
  }
  void Arrow(Vec2 from, Vec2 to, Color color) {
    Line(from, to, 2, color);
    // The head takes a third of a short link and stops growing at 1.5 m: 1 m for a 3 m link, 1.5 m
    // for a 10 m one.
    const Vec2 back = (from - to).Normalized() * std::min(1.5f, (to - from).Length() / 3);
    const Vec2 side = RightOf(back) * 0.5f;
    Line(to, to + back + side, 2, color);
    Line(to, to + back - side, 2, color);
  }

  Painter picture;

 private:
  Vec2 centre_;
  float scale_;
};

Painter Draw(Vec2 centre, float radius) {
  const StreetPlan& plan = StreetPlan::Island();
  const WayPointsBinary::Contents routes = CarRoutes(plan);
  Sketch sketch(centre, radius, 1200);
  const Color asphalt = Color::Hex(0x555555);
  for (const Block& block : plan.blocks) {
    if (block.district != District::kCoast) sketch.Polygon(block.plot, Color::Hex(0x8a7f70));
  }
  for (const Road& road : plan.roads) sketch.Path(road.middle, sketch.Pixels(2 * road.Profile().half_width), asphalt);
  for (const Junction& junction : plan.junctions) sketch.Polygon(junction.outline, asphalt);
  for (const Lane& lane : plan.lanes) sketch.Path(lane.path, 1, Color::Hex(0xdddddd));

  // Links are read from their starting point, so all must be counted before the first mark is
  // drawn; `next` is an index into `routes.items`.
  std::vector<int> incoming(routes.items.size());
  for (const auto& item : routes.items) {
    for (const int next : item.connect_to) ++incoming[next];
  }
  for (size_t i = 0; i < routes.items.size(); ++i) {
    const auto& item = routes.items[i];
    const Vec2 at = item.pos.XZ();
    // The picture's corners lie about 1.41 radii from the centre, so 1.5 keeps each point that can
    // show.
    if ((at - centre).Length() > radius * 1.5f) continue;
    sketch.Line(item.GetLeft(0).XZ(), item.GetRight(0).XZ(), 1, Color::Hex(0xffcc00, 0.8f));
    for (const int next : item.connect_to) {
      sketch.Arrow(at, routes.items[next].pos.XZ(), item.connect_to.size() > 1 ? Color::kRed : Color::kWhite);
    }
    const Color mark = item.connect_to.size() > 1 ? Color::kRed : incoming[i] > 1 ? Color::kBlue : Color::kYellow;
    sketch.picture.FillCircle(sketch.Pixel(at), incoming[i] > 1 || item.connect_to.size() > 1 ? 5 : 3, mark);
  }
  sketch.picture.FillCircle(sketch.Pixel(centre), 4, Color::kGreen);
  // A member is not moved implicitly on return, so without `std::move` this would ask for a copy
  // of the picture.
  return std::move(sketch.picture);
}

// The whole text has to be a number: "40m" stops at the "m" and throws, as does an empty argument.
float Number(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument(std::string(text));
  return value;
}

}  // namespace
}  // namespace kestro::bake

int main(int argc, char** argv) {
  using namespace kestro::bake;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() < 2 || arguments.size() > 4) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    const float radius = arguments.size() > 2 ? Number(arguments[2]) : 40;
    // Written as a negation so that NaN, which `from_chars` can read, is refused too.
    if (!(radius > 0)) throw std::invalid_argument("the radius must be above 0");
    const std::string out = arguments.size() > 3 ? std::string(arguments[3]) : "routes.png";
    Output(std::filesystem::current_path()).WriteImage(out, Draw({Number(arguments[0]), Number(arguments[1])}, radius));
  } catch (const std::exception& error) {
    std::cerr << "kestro-routes: " << error.what() << "\n" << kUsage;
    return 1;
  }
  return 0;
}
