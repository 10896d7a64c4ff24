/*
 * Holds the measurements of every cab and hands them out through ShapeOf. A cab starts as a body
 * shell, listed in levels from bottom to top; lamps are added afterwards, because some are placed
 * by asking the finished shell for its surface. Two cabs also have a separate bonnet and wings,
 * while the flat-fronted ones share a recipe that derives the levels from a few numbers. Heights
 * and levels have to agree, since CabShape finds its waist, its back and whether it sits over the
 * engine by looking up the body at the belt.
 */
#include "content/vehicles/cab/CabShape.h"

namespace korvo {
namespace {

// Puts a lamp on the shell's own surface and turns it by the normal there, so it follows when the
// levels change. Lamps with written-out positions stay where they are and have to be moved by
// hand.
Lamp OnFront(const Shell& shell, float x, float y, Vec2 size) {
  Vec2 spot = shell.Front(x, y);
  return {shell.At(spot), Flat(shell.Normal(spot)), size};
}

// Needs the body and the header to be set already, and adds to the markers without clearing them.
// They sit 0.13 above the windows, so the roof has to reach higher than that.
void AddRoofMarkers(CabShape& cab) {
  for (float x : {0.16f, 0.48f, 0.8f}) {
    Vec2 spot = cab.body.Front(x, cab.header + 0.13f);
    cab.lamps.markers.push_back({cab.body.At(spot, 0.03f), kForward, {0.1f, 0.045f}});
  }
}

CabShape Pickup() {
  // A level starts with height, half width, front and back. Belt and header have levels of their
  // own, so the waist is the one at 1.33, with front -0.62 and back -2.31. The last level has no
  // width and closes the roof; Roof() takes its height.
  CabShape cab{
      .body = {{{0.42f, 0.93f, 0.86f, -2.3f},
                {0.62f, 0.98f, 0.92f, -2.32f},
                {1.0f, 0.99f, 0.93f, -2.32f},
                {1.18f, 0.97f, 0.89f, -2.32f},
                {1.26f, 0.94f, 0.72f, -2.32f},
                {1.33f, 0.94f, -0.62f, -2.31f, 0.16f, 0.12f},
                {1.6f, 0.885f, -0.84f, -2.28f, 0.15f, 0.11f},
                {1.87f, 0.81f, -1.08f, -2.25f, 0.14f, 0.1f},
                {1.95f, 0.73f, -1.22f, -2.2f},
                {1.99f, 0, -1.5f, -2.0f}},
               -1.95f,
               0.12f},
      .floor = 0.62f,
      .belt = 1.33f,
      .header = 1.87f,
      .ceiling = 1.94f,
      .wheelRadius = 0.41f,
      .wheelReach = 1.0f,
      .cockpit = 0.86f,
      .grilles = {{0.46f, 0.76f, 1.15f, 0.06f, 2}},
      .badge = 0.955f,
      .bumper = {1.01f, 0.46f, 0.72f, 1.03f, 0.48f},
  };
  cab.lamps.lowBeam = {OnFront(cab.body, 0.67f, 1.04f, {0.32f, 0.15f})};
  cab.lamps.highBeam = {{{0.66f, 0.58f, 0.985f}, kForward, {0.13f, 0}}};
  cab.lamps.blinkers = {OnFront(cab.body, 0.67f, 0.87f, {0.32f, 0.07f})};
  return cab;
}

CabShape Van() {
  // The belt decides more than where the windows start. At 1.08 the front is -0.3, so OverEngine()
  // is false; one level down, at 0.98, it is 0.42, and a belt moved there would give this cab the
  // stripes and shut lines of a flat-fronted truck.
  CabShape cab{
      .body = {{{0.27f, 0.8f, 0.78f, -1.9f, 0.26f, 0.1f},
                {0.5f, 0.85f, 0.84f, -1.9f, 0.26f, 0.1f},
                {0.76f, 0.85f, 0.82f, -1.9f, 0.26f, 0.1f},
                {0.9f, 0.84f, 0.72f, -1.9f, 0.26f, 0.1f},
                {0.98f, 0.82f, 0.42f, -1.9f, 0.26f, 0.1f},
                {1.08f, 0.82f, -0.3f, -1.9f, 0.15f, 0.14f},
                {1.34f, 0.775f, -0.54f, -1.9f, 0.14f, 0.12f},
                {1.6f, 0.71f, -0.8f, -1.9f, 0.13f, 0.1f},
                {1.67f, 0.64f, -0.97f, -1.9f},
                {1.7f, 0, -1.3f, -1.9f}},
               -1.65f,
               0.05f},
      .floor = 0.4f,
      .belt = 1.08f,
      .header = 1.6f,
      .ceiling = 1.65f,
      .wheelRadius = 0.33f,
      .wheelReach = 0.86f,
      .cockpit = 0.84f,
      .grilles = {{0.3f, 0.64f, 0.86f, 0.07f, 0}},
      .badge = 0.75f,
      .bumper = {0.87f, 0.26f, 0.58f, 0.91f, 0.48f},
  };
  cab.lamps.lowBeam = {OnFront(cab.body, 0.5f, 0.75f, {0.28f, 0.13f})};
  cab.lamps.highBeam = {{{0.52f, 0.4f, 0.872f}, kForward, {0.1f, 0}}};
  cab.lamps.blinkers = {OnFront(cab.body, 0.735f, 0.75f, {0.1f, 0.11f})};
  return cab;
}

CabShape Classic() {
  // Once a bonnet is set, Nose() returns it in place of the body. It runs back to -0.7, behind the
  // body's front at -0.52 to -0.62, so the two overlap and leave no gap. Its top at 1.77 stays
  // under the belt at 1.8, clear of the windscreen.
  CabShape cab{
      .body = {{{0.85f, 1.02f, -0.62f, -2.2f},
                {1.2f, 1.08f, -0.55f, -2.24f},
                {1.62f, 1.09f, -0.52f, -2.25f, 0.24f, 0.1f},
                {1.8f, 1.06f, -0.56f, -2.24f, 0.22f, 0.12f},
                {2.5f, 0.97f, -0.78f, -2.18f, 0.2f, 0.12f},
                {2.62f, 0.91f, -0.88f, -2.12f, 0.26f, 0.1f},
                {2.71f, 0.7f, -1.08f, -1.98f, 0.3f},
                {2.75f, 0, -1.35f, -1.75f}},
               -1.85f,
               0.22f},
      .bonnet = Shell({{0.72f, 0.62f, 1.02f, -0.7f, 0.24f},
                       {1.15f, 0.66f, 1.07f, -0.7f, 0.26f},
                       {1.44f, 0.67f, 1.03f, -0.7f, 0.3f},
                       {1.6f, 0.62f, 0.88f, -0.7f, 0.34f},
                       {1.71f, 0.46f, 0.55f, -0.7f, 0.32f},
                       {1.77f, 0, -0.1f, -0.7f}},
                      -0.3f, 0.02f),
      .wing = {{0.93f, 0.7f},
               {0.96f, 1.0f},
               {0.88f, 1.22f},
               {0.62f, 1.37f},
               {0.15f, 1.42f},
               {-0.35f, 1.34f},
               {-0.72f, 1.1f},
               {-0.86f, 0.7f}},
      .floor = 1.12f,
      .belt = 1.8f,
      .header = 2.5f,
      .ceiling = 2.61f,
      .wheelReach = 1.13f,
      .grilles = {{0.5f, 0.86f, 1.43f, 0.2f, 1, true}},
      .badge = 1.53f,
      .bumper = {1.17f, 0.55f, 0.8f, 1.2f, 0.42f},
  };
  cab.lamps.lowBeam = {{{0.85f, 1.06f, 0.98f}, kForward, {0.24f, 0}}};
  cab.lamps.highBeam = {{{0.68f, 0.675f, 1.16f}, kForward, {0.15f, 0}}};
  cab.lamps.blinkers = {{{0.9f, 1.41f, 0.62f}, kForward, {0.09f, 0}}};
  AddRoofMarkers(cab);
  return cab;
}

CabShape Longnose() {
  // The bonnet again ends below the belt, 1.96 against 1.98, and inside the body. The bumper's
  // front, 1.3, has to stay ahead of the bonnet's 1.17, because the livery measures its way round
  // the cab from there.
  CabShape cab{
      .body = {{{0.98f, 1.15f, -0.78f, -2.55f, 0.14f},
                {1.5f, 1.18f, -0.75f, -2.56f, 0.14f},
                {1.98f, 1.17f, -0.75f, -2.56f, 0.15f, 0.08f},
                {2.7f, 1.1f, -0.93f, -2.54f, 0.15f, 0.08f},
                {2.87f, 1.06f, -1.0f, -2.52f, 0.18f},
                {2.95f, 0.92f, -1.16f, -2.42f},
                {2.98f, 0, -1.5f, -2.1f}},
               -2.0f,
               0.12f},
      .bonnet = Shell({{0.75f, 0.66f, 1.17f, -0.85f, 0.1f, 0.04f},
                       {1.68f, 0.68f, 1.1f, -0.85f, 0.1f, 0.04f},
                       {1.79f, 0.65f, 1.02f, -0.85f, 0.12f, 0.04f},
                       {1.85f, 0.6f, 0.6f, -0.85f, 0.12f},
                       {1.95f, 0.5f, -0.6f, -0.85f, 0.05f},
                       {1.96f, 0, -0.7f, -0.85f}},
                      -0.75f, 0.02f),
      .wing = {{1.08f, 0.72f},
               {1.08f, 1.0f},
               {1.05f, 1.27f},
               {0.9f, 1.38f},
               {0.1f, 1.42f},
               {-0.55f, 1.4f},
               {-0.85f, 1.25f},
               {-0.9f, 0.72f}},
      .floor = 1.28f,
      .belt = 1.98f,
      .header = 2.7f,
      .ceiling = 2.84f,
      .wheelReach = 1.2f,
      .grilles = {{0.55f, 0.92f, 1.56f, 0.05f, 5}},
      .badge = 1.645f,
      .bumper = {1.24f, 0.46f, 0.84f, 1.3f, 0.5f},
  };
  cab.lamps.lowBeam = {{{0.9f, 1.02f, 1.08f}, kForward, {0.34f, 0.18f}}};
  cab.lamps.highBeam = {{{0.8f, 0.65f, 1.25f}, kForward, {0.26f, 0.12f}}};
  cab.lamps.blinkers = {{{0.9f, 1.19f, 1.06f}, kForward, {0.34f, 0.07f}}};
  AddRoofMarkers(cab);
  return cab;
}

/// `rise` is the roof's height over the windows.
CabShape CabOver(float halfWidth, float back, float belt, float rise, float rake) {
  constexpr float kFront = 1.42f;
  // The rake pulls only the upper part back: with 0.26 the windscreen leans from 1.40 at the belt
  // to 1.16 at the header.
  float header = belt + 0.78f, brow = kFront - rake, top = header + rise;
  // The levels must keep rising, which limits the arguments: belt above 1.44, so that belt - 0.22
  // clears 1.22, and rise above 0.27, so that top - 0.11 clears header + 0.16. With belt 1.78 and
  // rise 0.3 those last two are 2.75 and 2.72. A higher roof also slopes more: at top - 0.11, rise
  // 0.92 sets the front back by a further 0.31, and 0.3 by nothing.
  CabShape cab{
      .body = {{{0.66f, halfWidth - 0.02f, kFront - 0.02f, back},
                {1.22f, halfWidth, kFront + 0.02f, back},
                {belt - 0.22f, halfWidth, kFront + 0.02f, back},
                {belt, halfWidth - 0.01f, kFront - 0.02f, back, 0.2f, 0.08f},
                {header, halfWidth - 0.06f, brow, back, 0.2f, 0.08f},
                {header + 0.16f, halfWidth - 0.08f, brow - 0.05f, back + 0.01f, 0.22f, 0.08f},
                {top - 0.11f, halfWidth - 0.11f - rise * 0.05f, brow - 0.08f - (rise - 0.3f) * 0.5f,
                 back + 0.03f, 0.26f},
                {top - 0.03f, halfWidth - 0.26f, brow - 0.2f - rise * 0.55f, back + 0.12f, 0.3f},
                {top, 0, 0, back + 0.4f}},
               -0.12f,
               0.1f},
      .floor = std::max(1.22f, belt - 0.72f),
      .belt = belt,
      .header = header,
      .ceiling = header + 0.16f,
      .wheelReach = halfWidth - 0.01f,
      .badge = belt - 0.15f,
      .bumper = {halfWidth + 0.02f, 0.4f, 0.8f, kFront + 0.08f, 0.78f},
  };
  cab.lamps.highBeam = {{{halfWidth - 0.42f, 0.6f, kFront + 0.03f}, kForward, {0.26f, 0.11f}}};
  cab.lamps.lowBeam = {OnFront(cab.body, halfWidth - 0.34f, 0.97f, {0.38f, 0.18f})};
  cab.lamps.blinkers = {OnFront(cab.body, halfWidth - 0.34f, 1.13f, {0.38f, 0.06f})};
  AddRoofMarkers(cab);
  return cab;
}

// CabOver sets no grilles, as the cabs made with it differ in them; they are put in here, on the
// finished shape.
CabShape WithGrilles(CabShape cab, std::vector<Grille> grilles) {
  cab.grilles = std::move(grilles);
  return cab;
}

}  // namespace

Vec3 CabShape::Eye() const {
  Shell::Level waist = Waist();
  // The driver sits left of the middle. For the pickup, half width 0.94, front -0.62 and cockpit
  // 0.86 put the eye at x = -0.45, y = 1.33 + 0.33 = 1.66 and z = -0.62 - 1.01 = -1.63. The height
  // has to stay between belt and header, here 1.33 and 1.87, for a view through the windows.
  return {-waist.halfWidth * 0.48f, belt + 0.38f * cockpit, waist.front - 1.18f * cockpit};
}

const CabShape& ShapeOf(CabKind kind) {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // reference. A kind's number is its index here: the entries must stand in CabKind's order, and a
  // new kind needs its entry at the matching place.
  static const CabShape shapes[] = {
      Pickup(),
      Van(),
      Classic(),
      Longnose(),
      WithGrilles(CabOver(1.12f, -0.78f, 1.78f, 0.3f, 0.26f), {{0.55f, 0.88f, 1.5f, 0.12f, 2}}),
      WithGrilles(CabOver(1.22f, -0.95f, 2.0f, 0.42f, 0.22f),
                  {{0.62f, 0.86f, 1.22f, 0.06f, 1}, {0.9f, 1.28f, 1.72f, 0.1f, 2}}),
      WithGrilles(CabOver(1.25f, -0.95f, 2.22f, 0.92f, 0.15f),
                  {{0.65f, 0.84f, 1.24f, 0.06f, 2}, {0.86f, 1.28f, 1.95f, 0.08f, 4}}),
  };
  return shapes[static_cast<int>(kind)];
}

}  // namespace korvo
