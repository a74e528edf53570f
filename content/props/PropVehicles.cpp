// Vehicles and other props of the second panel: cars, vans, buses, trucks, rail cars, machines, small
// rides and boats from a few parametric bodies; the flying things; and the leaning book.
// Limited props other than number 1 are placed turned by -90 degrees about x, so their parts sit in an
// upright model that turns them back.

#include <cmath>
#include <string>

#include "content/props/PropBuilder.h"
#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::SceneObject;
using eng::Vector3;
using namespace palette;

// Picks the body parts in BuildVehicle, and also the wheel radius, the number of axles and the
// height used for things on the roof.
enum class Form { Car, Van, Bus, Truck, Rail, Machine, Small };
// A vehicle has one Extra, added after its body and placed by the same width, height and length.
// An Extra can therefore go with different forms: Siren serves both a car and a van.
enum class Extra {
    None,
    Taxi,
    Siren,
    Box,
    Tank,
    Ladder,
    Mixer,
    Blade,
    Fork,
    Boom,
    Stripe,
    Cone,
    Chimney,
    Spoiler
};

// Filled by position from the table in RegisterVehicleProps, so the field order matters. Trailing
// fields may be left out, but a row that sets trim must also write mass, as Police Car does with
// the default 4.
struct Vehicle {
    const char* name;
    Form form;
    Color paint;
    Vector3 size;  // width, body height, length
    Extra extra = Extra::None;
    // When true, the parts go under the model from UprightModel instead of straight on the root.
    bool upright = false;
    float mass = 4;
    // Second colour, read by the rail roof and by several extras. Other combinations ignore it: a
    // car with no extra looks the same whatever its trim.
    Color trim = kWhite;
};

// Spreads the axles evenly over the middle 70 percent of len and puts a wheel with a hub at each
// end. Wheel centres are at height r, so the tyres touch y = 0.
void Wheels(PropBuilder& b, SceneObject at, float w, float len, float r, int axles = 2) {
    for (int a = 0; a < axles; ++a) {
        // Two axles land at -0.35 and 0.35 of len, three add one at 0; for the 6.5 long bus that
        // is -2.275 and 2.275. The single axle case is separate because the division would be zero
        // by zero.
        float z = axles == 1 ? 0 : (-0.5f + a / static_cast<float>(axles - 1)) * len * 0.7f;
        for (float x : {-w * 0.5f, w * 0.5f}) {
            // The 90 degree turn about z lays the cylinder's axis across the vehicle, so the y
            // scale is the tyre's thickness. It stays 0.3 whatever the radius, and half of it
            // stands outside the width w.
            b.Add(at, {PrimitiveType::Cylinder, kTyre, {x, r, z}, {r * 2, 0.3f, r * 2}, {0, 0, 90}}, "Wheel");
            // Half the tyre's diameter, slightly thicker and moved outwards by 3 percent, so that
            // its outer face shows in front of the tyre. At w = 1.7 it stands about 0.03 proud.
            b.Add(at, Detail(PrimitiveType::Cylinder, kGrey, {x * 1.03f, r, z}, {r, 0.31f, r}, {0, 0, 90}),
                  "Hub");
        }
    }
}

// Builds one table row in a fixed sequence: wheels, body by form, lights, then the extra. Sizes
// are mostly fractions of w, h and l, so one body shape serves many rows; z runs forwards and y =
// 0 is the ground.
void BuildVehicle(PropBuilder& b, const Vehicle& v) {
    SceneObject root = b.Begin(v.name, v.mass);
    // Every part below must be added to m, not root, or it would miss the turn that the upright
    // model applies.
    SceneObject m = v.upright ? b.UprightModel(root) : root;
    const float w = v.size.x, h = v.size.y, l = v.size.z;
    const float r = v.form == Form::Small                          ? 0.25f
                    : v.form == Form::Bus || v.form == Form::Truck ? 0.5f
                                                                   : 0.4f;
    // Underside of the body, which the heights below start from. With r = 0.4 it is 0.44 while the
    // tyres reach 0.8, so the wheels overlap the lower body.
    const float base = r * 1.1f;
    Wheels(b, m, w, l, r, v.form == Form::Rail ? 3 : 2);
    // There is no default case. A new Form without a case here would still get wheels, lights and
    // its extra, but no body.
    switch (v.form) {
        case Form::Car: {
            b.Add(m, {PrimitiveType::Cube, v.paint, {0, base + h * 0.5f, 0}, {w, h, l}}, "Body");
            // The cabin runs from 0.95h to 1.65h above base, sinking slightly into the body so no
            // gap shows. The upper figure is repeated where top is worked out, so change both
            // together.
            b.Add(m,
                  {PrimitiveType::Cube,
                   v.paint,
                   {0, base + h * 1.3f, -l * 0.05f},
                   {w * 0.9f, h * 0.7f, l * 0.5f}},
                  "Cabin");
            // The cabin's front face is at -0.05l + 0.25l = 0.2l. Adding 0.01, half the glass
            // thickness, sets the pane against that face.
            b.Add(m,
                  Detail(PrimitiveType::Cube, kGlass, {0, base + h * 1.3f, l * 0.2f + 0.01f},
                         {w * 0.84f, h * 0.5f, 0.02f}),
                  "Windscreen");
            // One glass block makes the windows on both sides. It is wider than the cabin, 0.92w
            // against 0.9w, but shorter and lower, so it breaks through the side walls and nowhere
            // else.
            b.Add(m,
                  Detail(PrimitiveType::Cube, kGlass, {0, base + h * 1.3f, -l * 0.05f},
                         {w * 0.92f, h * 0.45f, l * 0.42f}),
                  "Windows");
            break;
        }
        case Form::Van:
        // Vans and buses share this shape; the bus differs by its larger wheels and the sizes in
        // its row.
        case Form::Bus: {
            b.Add(m, {PrimitiveType::Cube, v.paint, {0, base + h * 0.5f, 0}, {w, h, l}}, "Body");
            float wy = base + h * 0.68f;
            b.Add(m, Detail(PrimitiveType::Cube, kGlass, {0, wy, 0}, {w * 1.01f, h * 0.26f, l * 0.8f}),
                  "Windows");
            b.Add(
                m,
                Detail(PrimitiveType::Cube, kGlass, {0, wy, l * 0.5f + 0.01f}, {w * 0.86f, h * 0.3f, 0.02f}),
                "Windscreen");
            break;
        }
        case Form::Truck: {
            // The cab fills 0.22l to 0.5l and the chassis -0.5l to 0.22l, so they meet behind the
            // cab. The bed stays bare here, and a load such as Box or Ladder comes from the extra.
            b.Add(m,
                  {PrimitiveType::Cube, v.paint, {0, base + h * 0.55f, l * 0.36f}, {w, h * 1.1f, l * 0.28f}},
                  "Cab");
            b.Add(m,
                  Detail(PrimitiveType::Cube, kGlass, {0, base + h * 0.8f, l * 0.5f + 0.01f},
                         {w * 0.86f, h * 0.35f, 0.02f}),
                  "Windscreen");
            b.Add(m,
                  {PrimitiveType::Cube, kDarkGrey, {0, base + 0.1f, -l * 0.14f}, {w * 0.9f, 0.2f, l * 0.72f}},
                  "Chassis");
            break;
        }
        case Form::Rail: {
            b.Add(m, {PrimitiveType::Cube, v.paint, {0, base + h * 0.5f, 0}, {w, h, l}}, "Body");
            b.Add(m, {PrimitiveType::Cube, v.trim, {0, base + h + 0.06f, 0}, {w * 1.05f, 0.12f, l * 1.02f}},
                  "Roof");
            // Window centres are at -0.36, -0.12, 0.12 and 0.36 of l. Each is 0.16l long, leaving
            // 0.08l of wall between neighbours. Each block passes through the car and shows on
            // both sides.
            for (int i = 0; i < 4; ++i)
                b.Add(m,
                      Detail(PrimitiveType::Cube, kGlass, {0, base + h * 0.62f, (-0.36f + i * 0.24f) * l},
                             {w * 1.01f, h * 0.3f, l * 0.16f}),
                      "Window");
            break;
        }
        case Form::Machine: {
            // The body is 0.8l long and shifted back by 0.1l, so it ends at 0.3l. That leaves room
            // in front for the blade, the fork or the boom. The cab starts at its top, 0.8h.
            b.Add(m, {PrimitiveType::Cube, v.paint, {0, base + h * 0.4f, -l * 0.1f}, {w, h * 0.8f, l * 0.8f}},
                  "Body");
            b.Add(m,
                  {PrimitiveType::Cube,
                   kGlass,
                   {0, base + h * 1.15f, -l * 0.2f},
                   {w * 0.6f, h * 0.7f, l * 0.35f}},
                  "Cab");
            b.Add(m,
                  Detail(PrimitiveType::Cube, v.paint, {0, base + h * 1.52f, -l * 0.2f},
                         {w * 0.66f, 0.08f, l * 0.4f}),
                  "Roof");
            break;
        }
        case Form::Small: {
            b.Add(m, {PrimitiveType::Cube, v.paint, {0, base + h * 0.5f, 0}, {w, h, l}}, "Body");
            break;
        }
    }
    // Lights at the front and back.
    for (float x : {-w * 0.32f, w * 0.32f}) {
        b.Add(m,
              Glowing(PrimitiveType::Cube, {1, 0.95f, 0.7f, 1}, {x, base + h * 0.55f, l * 0.5f + 0.01f},
                      {w * 0.16f, h * 0.14f, 0.03f}),
              "Headlight");
        b.Add(m,
              Detail(PrimitiveType::Cube, kRed, {x, base + h * 0.55f, -l * 0.5f - 0.01f},
                     {w * 0.14f, h * 0.12f, 0.03f}),
              "TailLight");
    }
    // Height of the roof for the taxi sign, the siren and the ice cream cone; the other extras
    // work from base and h. A taxi gives 0.44 + 0.6 * 1.65 = 1.43, while the ambulance gives 0.44
    // + 1.8 = 2.24.
    const float top = base + h * (v.form == Form::Car ? 1.65f : 1.0f);
    switch (v.extra) {
        case Extra::Taxi:
            b.Add(m, Glowing(PrimitiveType::Cube, kYellow, {0, top + 0.1f, 0}, {0.5f, 0.2f, 0.25f}), "Sign");
            b.Add(m,
                  Detail(PrimitiveType::Cube, kBlack, {0, base + h * 0.5f, 0}, {w * 1.01f, 0.12f, l * 0.8f}),
                  "Checks");
            break;
        case Extra::Siren:
            // The two lamps are 0.3 wide and centred 0.15 either side of the middle, so they meet
            // at x = 0. Their lift of 0.08 is half their height, which rests them on the roof.
            b.Add(m, Glowing(PrimitiveType::Cube, kRed, {-0.15f, top + 0.08f, 0}, {0.3f, 0.16f, 0.2f}),
                  "Siren");
            b.Add(m, Glowing(PrimitiveType::Cube, kBlue, {0.15f, top + 0.08f, 0}, {0.3f, 0.16f, 0.2f}),
                  "Siren");
            b.Add(m,
                  Detail(PrimitiveType::Cube, v.trim, {0, base + h * 0.45f, 0},
                         {w * 1.01f, h * 0.25f, l * 0.9f}),
                  "Stripe");
            break;
        // Slightly larger than the body in both width and length, so the band also shows on the
        // front and back. The siren's stripe is only 0.9l long and stays on the sides.
        case Extra::Stripe:
            b.Add(m,
                  Detail(PrimitiveType::Cube, v.trim, {0, base + h * 0.3f, 0},
                         {w * 1.01f, h * 0.12f, l * 1.005f}),
                  "Stripe");
            break;
        case Extra::Box:
            // Spans -0.48l to 0.2l, leaving a gap of 0.02l behind the cab, about 0.1 on the
            // delivery truck. It starts 0.05h above base, and its top at 1.45h stands above the
            // cab's 1.1h.
            b.Add(m,
                  {PrimitiveType::Cube,
                   v.trim,
                   {0, base + h * 0.75f, -l * 0.14f},
                   {w * 1.02f, h * 1.4f, l * 0.68f}},
                  "Box");
            break;
        case Extra::Tank:
            b.Add(m,
                  {PrimitiveType::Cylinder,
                   v.trim,
                   {0, base + h * 0.7f, -l * 0.14f},
                   {w * 0.95f, l * 0.66f, h * 1.2f},
                   {90, 0, 0}},
                  "Tank");
            break;
        case Extra::Mixer:
            // The y scale is the drum's length, because the turn about x lays the cone down with
            // its point to the rear. The 10 degrees beyond a right angle tip that point slightly
            // downwards.
            b.Add(m,
                  {PrimitiveType::Cone,
                   v.trim,
                   {0, base + h * 0.9f, -l * 0.16f},
                   {w * 0.95f, l * 0.66f, w * 0.95f},
                   {-100, 0, 0}},
                  "Drum");
            break;
        case Extra::Ladder:
            // Covers the bare chassis from just behind the cab almost to the rear. Its top is at
            // 1.1h, level with the cab roof, and the ladder lies above it.
            b.Add(m,
                  {PrimitiveType::Cube, v.paint, {0, base + h * 0.6f, -l * 0.14f}, {w, h * 1.0f, l * 0.7f}},
                  "Body");
            for (float x : {-0.3f, 0.3f})
                b.Add(m,
                      Detail(PrimitiveType::Cube, kWhite, {x, base + h * 1.25f, -l * 0.1f},
                             {0.06f, 0.06f, l * 0.85f}, {-8, 0, 0}),
                      "Rail");
            // The factor i - 4 runs from -4 to 3, so the rungs go from -0.5l to 0.2l and climb
            // 0.045 a step towards the front. On the fire truck they rise from about 2.0 to 2.31.
            for (int i = 0; i < 8; ++i)
                b.Add(m,
                      Detail(PrimitiveType::Cube, kWhite,
                             {0, base + h * 1.25f + (i - 4) * 0.045f, -l * 0.1f + (i - 4) * l * 0.1f},
                             {0.6f, 0.05f, 0.05f}),
                      "Rung");
            break;
        case Extra::Blade:
            b.Add(m,
                  {PrimitiveType::Cube,
                   kDarkGrey,
                   {0, base + 0.2f, l * 0.55f},
                   {w * 1.2f, h * 0.8f, 0.15f},
                   {-10, 0, 0}},
                  "Blade");
            break;
        case Extra::Fork:
            // The height is a fixed 0.1 instead of one taken from base, which keeps the forks near
            // the ground. They run from 0.35l to 0.85l, so their rear ends meet the mast at 0.36l.
            for (float x : {-0.25f, 0.25f})
                b.Add(m, {PrimitiveType::Cube, kDarkGrey, {x, 0.1f, l * 0.6f}, {0.1f, 0.06f, l * 0.5f}},
                      "Fork");
            b.Add(
                m,
                {PrimitiveType::Cube, kDarkGrey, {0, base + h * 0.8f, l * 0.36f}, {w * 0.8f, h * 1.8f, 0.1f}},
                "Mast");
            break;
        case Extra::Boom:
            b.Add(m,
                  {PrimitiveType::Cube,
                   kYellow,
                   {0, base + h * 2.4f, l * 0.4f},
                   {0.3f, 0.3f, l * 1.6f},
                   {-35, 0, 0}},
                  "Boom");
            // The cable has a fixed length of 1.6, so its lower end is at base + 2.6h - 0.8. That
            // equals the hook's base + 1.8h when h is 1, as for the crane; another height would
            // part them.
            b.Add(m,
                  Detail(PrimitiveType::Cylinder, kDarkGrey, {0, base + h * 2.6f, l * 1.0f},
                         {0.04f, 1.6f, 0.04f}),
                  "Cable");
            b.Add(m,
                  Detail(PrimitiveType::Cube, kDarkGrey, {0, base + h * 1.8f, l * 1.0f}, {0.3f, 0.3f, 0.1f}),
                  "Hook");
            break;
        case Extra::Cone:
            // Turned point down with its tip on the roof: 1.0 high and centred at top + 0.5, it
            // ends at top + 1. The scoop at top + 1.05 therefore sits in its open end.
            b.Add(m,
                  Detail(PrimitiveType::Cone, kPink, {0, top + 0.5f, l * 0.2f}, {0.5f, 1.0f, 0.5f},
                         {180, 0, 0}),
                  "Cone");
            b.Add(m, Detail(PrimitiveType::Sphere, kWhite, {0, top + 1.05f, l * 0.2f}, {0.6f, 0.6f, 0.6f}),
                  "Scoop");
            break;
        case Extra::Chimney:
            b.Add(m,
                  {PrimitiveType::Cylinder, kBlack, {0, base + h * 1.2f, l * 0.3f}, {0.4f, h * 0.6f, 0.4f}},
                  "Chimney");
            // Turned to lie along the vehicle, so the y scale is its length and the other two its
            // diameter. It is thick enough to rise above the body of the locomotive.
            b.Add(m,
                  {PrimitiveType::Cylinder,
                   kBlack,
                   {0, base + h * 0.6f, l * 0.15f},
                   {w * 0.9f, l * 0.6f, w * 0.9f},
                   {90, 0, 0}},
                  "Boiler");
            break;
        case Extra::Spoiler:
            b.Add(m, {PrimitiveType::Cube, kBlack, {0, base + h * 1.6f, -l * 0.45f}, {w, 0.06f, 0.4f}},
                  "Spoiler");
            // The strip is centred 0.01h above the body's top and is 0.02 thick, so on the race
            // car it is partly sunk and about 0.015 shows.
            b.Add(m, Detail(PrimitiveType::Cube, kWhite, {0, base + h * 1.01f, 0}, {0.3f, 0.02f, l}),
                  "Stripe");
            break;
        case Extra::None:
            break;
    }
}

// These props use fixed measurements instead of the parametric body, and their parts go straight
// on the root without an upright model.
void Rides(PropBuilder& b) {
    SceneObject bike = b.Begin("Bicycle", 0.6f);
    // Radius and height are both 0.4, so the tyres touch the ground. A new wheel size must change
    // the y position as well.
    for (float z : {-0.55f, 0.55f})
        b.Add(bike, {PrimitiveType::Cylinder, kTyre, {0, 0.4f, z}, {0.8f, 0.06f, 0.8f}, {0, 0, 90}}, "Wheel");
    b.Add(bike, {PrimitiveType::Cube, kRed, {0, 0.65f, 0}, {0.06f, 0.06f, 1.0f}, {-10, 0, 0}}, "Frame");
    b.Add(bike, Detail(PrimitiveType::Cube, kRed, {0, 0.62f, -0.2f}, {0.06f, 0.55f, 0.06f}, {15, 0, 0}),
          "Seat Tube");
    b.Add(bike, Detail(PrimitiveType::Cube, kBlack, {0, 0.95f, -0.25f}, {0.16f, 0.06f, 0.3f}), "Saddle");
    b.Add(bike, Detail(PrimitiveType::Cube, kDarkGrey, {0, 1.0f, 0.45f}, {0.6f, 0.05f, 0.05f}), "Bars");

    SceneObject scooter = b.Begin("Scooter", 0.5f);
    for (float z : {-0.4f, 0.4f})
        b.Add(scooter, {PrimitiveType::Cylinder, kTyre, {0, 0.12f, z}, {0.24f, 0.08f, 0.24f}, {0, 0, 90}},
              "Wheel");
    b.Add(scooter, {PrimitiveType::Cube, kBlue, {0, 0.18f, 0}, {0.22f, 0.06f, 0.8f}}, "Deck");
    b.Add(scooter, {PrimitiveType::Cube, kBlue, {0, 0.6f, 0.42f}, {0.06f, 0.9f, 0.06f}}, "Stem");
    b.Add(scooter, Detail(PrimitiveType::Cube, kBlack, {0, 1.05f, 0.42f}, {0.5f, 0.06f, 0.06f}), "Bars");

    SceneObject boat = b.Begin("Sailboat", 2);
    b.Add(boat, {PrimitiveType::Cube, kWhite, {0, 0.3f, 0}, {1.0f, 0.5f, 2.6f}}, "Hull");
    // The turn points the cone forwards: its y scale becomes the length and its z scale the
    // height, which matches the hull's 0.5. It starts at z = 1.25, inside the hull's end at 1.3,
    // so no gap shows.
    b.Add(boat, Detail(PrimitiveType::Cone, kWhite, {0, 0.3f, 1.55f}, {1.0f, 0.6f, 0.5f}, {90, 0, 0}), "Bow");
    b.Add(boat, Detail(PrimitiveType::Cube, kBlue, {0, 0.5f, 0}, {1.02f, 0.1f, 2.62f}), "Stripe");
    b.Add(boat, {PrimitiveType::Cylinder, kBrown, {0, 1.8f, 0.2f}, {0.08f, 2.6f, 0.08f}}, "Mast");
    b.Add(boat, Detail(PrimitiveType::Wedge, kWhite, {0, 1.9f, -0.35f}, {0.04f, 2.2f, 1.0f}, {0, 180, 0}),
          "Sail");

    SceneObject canoe = b.Begin("Canoe", 1);
    // After the turn, the scales read as width 0.7, length and height 0.5. Half that height equals
    // the 0.25 lift, so the hull rests on y = 0.
    b.Add(canoe, {PrimitiveType::Capsule, kOrange, {0, 0.25f, 0}, {0.7f, 3.0f, 0.5f}, {90, 0, 0}}, "Hull");
    b.Add(canoe, Detail(PrimitiveType::Cube, kBrown, {0.4f, 0.5f, 0.3f}, {0.06f, 0.04f, 1.6f}, {0, 10, 0}),
          "Paddle");

    SceneObject board = b.Begin("Skateboard", 0.4f);
    b.Add(board, {PrimitiveType::Cube, kPurple, {0, 0.16f, 0}, {0.4f, 0.05f, 1.3f}}, "Deck");
    for (float z : {-0.45f, 0.45f})
        for (float x : {-0.14f, 0.14f})
            b.Add(board, {PrimitiveType::Cylinder, kYellow, {x, 0.07f, z}, {0.12f, 0.08f, 0.12f}, {0, 0, 90}},
                  "Wheel");

    SceneObject cart = b.Begin("Shopping Cart", 1);
    b.Add(cart, {PrimitiveType::Cube, kGrey, {0, 0.75f, 0}, {0.8f, 0.6f, 1.1f}}, "Basket");
    b.Add(cart, Detail(PrimitiveType::Cube, kRed, {0, 1.1f, -0.6f}, {0.8f, 0.06f, 0.06f}), "Handle");
    // Reuses the vehicle wheels with two axles by default, giving wheels at x and z of -0.35 and
    // 0.35. Their thickness stays at 0.3, more than the 0.2 diameter asked for here.
    Wheels(b, cart, 0.7f, 1.0f, 0.1f);

    SceneObject barrow = b.Begin("Wheelbarrow", 1);
    b.Add(barrow, {PrimitiveType::Wedge, kGreen, {0, 0.55f, 0.1f}, {0.8f, 0.45f, 1.0f}, {0, 180, 0}}, "Tray");
    b.Add(barrow, {PrimitiveType::Cylinder, kTyre, {0, 0.22f, 0.65f}, {0.44f, 0.1f, 0.44f}, {0, 0, 90}},
          "Wheel");
    for (float x : {-0.3f, 0.3f})
        b.Add(barrow,
              Detail(PrimitiveType::Cube, kBrown, {x, 0.45f, -0.5f}, {0.06f, 0.06f, 1.0f}, {-10, 0, 0}),
              "Handle");

    SceneObject sled = b.Begin("Sled", 0.8f);
    // Fields are filled in order, so the empty rotation and the flag must be written out to reach
    // the texture name at the end.
    b.Add(sled, {PrimitiveType::Cube, kRed, {0, 0.35f, 0}, {0.8f, 0.1f, 1.5f}, {}, true, "Wood"}, "Seat");
    for (float x : {-0.35f, 0.35f})
        b.Add(sled, {PrimitiveType::Cube, kDarkGrey, {x, 0.1f, 0}, {0.06f, 0.06f, 1.7f}}, "Runner");
}

// The helicopter and the balloon hang their parts on an upright model; the UFO and the space
// rocket add theirs straight to the root.
void Flyers(PropBuilder& b) {
    SceneObject heli = b.Begin("Helicopter", 5);
    SceneObject m = b.UprightModel(heli);
    b.Add(m, {PrimitiveType::Sphere, kRed, {0, 1.1f, 0.3f}, {1.6f, 1.5f, 2.2f}}, "Cabin");
    b.Add(m, Detail(PrimitiveType::Sphere, kGlass, {0, 1.25f, 0.9f}, {1.2f, 0.9f, 1.0f}), "Canopy");
    b.Add(m, {PrimitiveType::Cube, kRed, {0, 1.3f, -1.6f}, {0.25f, 0.3f, 2.2f}}, "Tail");
    b.Add(m, Detail(PrimitiveType::Cube, kDarkGrey, {0.15f, 1.6f, -2.6f}, {0.04f, 0.9f, 0.15f}), "TailRotor");
    // The two bars share one centre, and their turns of 30 and -60 degrees are a right angle
    // apart, so they form a four-bladed cross.
    b.Add(m, Detail(PrimitiveType::Cube, kDarkGrey, {0, 2.0f, 0.2f}, {0.2f, 0.04f, 4.2f}, {0, 30, 0}),
          "Rotor");
    b.Add(m, Detail(PrimitiveType::Cube, kDarkGrey, {0, 2.0f, 0.2f}, {0.2f, 0.04f, 4.2f}, {0, -60, 0}),
          "Rotor");
    for (float x : {-0.6f, 0.6f})
        b.Add(m, {PrimitiveType::Cube, kDarkGrey, {x, 0.1f, 0.2f}, {0.1f, 0.1f, 2.0f}}, "Skid");

    SceneObject balloon = b.Begin("Hot Air Balloon", 2);
    // The variable is reused, so from here on m means the balloon's model. Helicopter parts must
    // be added above this line.
    m = b.UprightModel(balloon);
    b.Add(m, {PrimitiveType::Cube, kBrown, {0, 0.4f, 0}, {1.0f, 0.8f, 1.0f}, {}, true, "Wood"}, "Basket");
    b.Add(m, {PrimitiveType::Sphere, kRed, {0, 3.4f, 0}, {3.0f, 3.4f, 3.0f}}, "Envelope");
    // A little wider than the envelope, 3.03 against 3.0, but lower and much thinner from front to
    // back. It shows just around the middle of the left and right sides.
    b.Add(m, Detail(PrimitiveType::Sphere, kYellow, {0, 3.4f, 0}, {3.03f, 3.0f, 0.8f}), "Band");
    b.Add(m, Detail(PrimitiveType::Cone, kRed, {0, 1.55f, 0}, {1.4f, 1.0f, 1.4f}, {180, 0, 0}), "Skirt");

    SceneObject ufo = b.Begin("UFO", 4);
    b.Add(ufo, {PrimitiveType::Sphere, kGrey, {0, 0.5f, 0}, {3.2f, 0.6f, 3.2f}}, "Saucer");
    b.Add(ufo, Glowing(PrimitiveType::Sphere, {0.5f, 1, 0.6f, 0.7f}, {0, 0.85f, 0}, {1.3f, 1.0f, 1.3f}),
          "Dome");
    // The angle step of 1.047 is about a third of pi, so six lights make a full ring of radius 1.4
    // inside the saucer's 1.6. The sine and cosine take radians, while part rotations are in
    // degrees.
    for (int i = 0; i < 6; ++i)
        b.Add(ufo,
              Glowing(PrimitiveType::Sphere, kYellow,
                      {1.4f * std::cos(i * 1.047f), 0.45f, 1.4f * std::sin(i * 1.047f)}, {0.2f, 0.2f, 0.2f}),
              "Light");

    SceneObject rocket = b.Begin("Space Rocket", 6);
    b.Add(rocket, {PrimitiveType::Cylinder, kWhite, {0, 2.5f, 0}, {1.2f, 4.0f, 1.2f}}, "Body");
    b.Add(rocket, {PrimitiveType::Cone, kRed, {0, 5.1f, 0}, {1.2f, 1.2f, 1.2f}}, "Nose");
    b.Add(rocket, {PrimitiveType::Cylinder, kDarkGrey, {0, 0.3f, 0}, {0.9f, 0.6f, 0.9f}}, "Engine");
    // Each wedge is centred on the axis and 2.2 long, so it passes through the body of radius 0.6
    // and sticks out. Quarter turns spread the four evenly.
    for (int i = 0; i < 4; ++i)
        b.Add(rocket, Detail(PrimitiveType::Wedge, kRed, {0, 1.0f, 0}, {0.1f, 1.5f, 2.2f}, {0, i * 90.0f, 0}),
              "Fin");
    b.Add(rocket, Detail(PrimitiveType::Cylinder, kBlue, {0, 3.5f, 0.58f}, {0.45f, 0.04f, 0.45f}, {90, 0, 0}),
          "Window");
}

void Others(PropBuilder& b) {
    // No part is turned here: the book is built standing straight on y = 0.
    SceneObject book = b.Begin("Leaning Book", 0.5f);
    b.Add(book, {PrimitiveType::Cube, kBlue, {0, 0.9f, 0}, {1.2f, 1.8f, 0.3f}}, "Cover");
    // Smaller than the cover in width and height but moved forwards by 0.02. It reaches z = 0.175
    // against the cover's 0.15 and stays inside it at the back, so the pages show on the front
    // alone.
    b.Add(book, Detail(PrimitiveType::Cube, kWhite, {0, 0.9f, 0.02f}, {1.1f, 1.7f, 0.31f}), "Pages");
    b.Add(book, Detail(PrimitiveType::Cube, kYellow, {-0.6f, 0.9f, 0}, {0.03f, 1.8f, 0.32f}), "Spine");

    SceneObject fire = b.Begin("Campfire", 3);
    // The logs cross at the centre, so four logs at 45 degree steps make eight spokes. A tilt of
    // 80 degrees instead of 90 lifts one end of each. Only the first log sets the flag before the
    // texture name.
    for (int i = 0; i < 4; ++i)
        b.Add(fire,
              {PrimitiveType::Cylinder,
               kBrown,
               {0, 0.15f, 0},
               {0.22f, 1.3f, 0.22f},
               {80, i * 45.0f, 0},
               i == 0,
               "Wood"},
              "Log");
    b.Add(fire, Glowing(PrimitiveType::Cone, kOrange, {0, 0.6f, 0}, {0.7f, 1.0f, 0.7f}), "Flame");
    b.Add(fire, Glowing(PrimitiveType::Cone, kYellow, {0, 0.5f, 0}, {0.4f, 0.7f, 0.4f}), "Core");
    // The step of 0.785 radians is about a quarter of pi, so eight stones close a ring of radius
    // 0.75, just beyond the log ends at about 0.64.
    for (int i = 0; i < 8; ++i)
        b.Add(fire,
              Detail(PrimitiveType::Sphere, kGrey,
                     {0.75f * std::cos(i * 0.785f), 0.1f, 0.75f * std::sin(i * 0.785f)}, {0.3f, 0.22f, 0.3f}),
              "Stone");
}

}  // namespace

void RegisterVehicleProps(eng::Engine& e) {
    PropBuilder b(e);
    // Each row follows the field order of Vehicle, and fields left out take its defaults. Bus and
    // Go-Kart pass false for upright, so their parts go straight on the root.
    const Vehicle vehicles[] = {
        {"Bus", Form::Bus, kYellow, {2.2f, 2.0f, 6.5f}, Extra::Stripe, false, 12, kBlack},
        {"Red Car", Form::Car, kRed, {1.7f, 0.6f, 3.6f}, Extra::None, true},
        {"Taxi", Form::Car, kYellow, {1.7f, 0.6f, 3.6f}, Extra::Taxi, true},
        {"Police Car", Form::Car, kWhite, {1.7f, 0.6f, 3.7f}, Extra::Siren, true, 4, kNavy},
        {"Fire Truck", Form::Truck, kRed, {2.0f, 1.3f, 5.4f}, Extra::Ladder, true, 10},
        {"Delivery Truck", Form::Truck, kBlue, {2.0f, 1.2f, 5.2f}, Extra::Box, true, 10, kWhite},
        {"Pickup", Form::Car, kGreen, {1.8f, 0.7f, 4.0f}, Extra::None, true, 5},
        {"Van", Form::Van, kWhite, {1.9f, 1.6f, 4.2f}, Extra::Stripe, true, 6, kBlue},
        {"Ice Cream Truck", Form::Van, kPink, {1.9f, 1.6f, 4.2f}, Extra::Cone, true, 6},
        {"Train Car", Form::Rail, {0.2f, 0.45f, 0.3f, 1}, {2.2f, 1.8f, 6.0f}, Extra::None, true, 12, kYellow},
        {"Locomotive", Form::Rail, kDarkGrey, {2.2f, 1.2f, 5.0f}, Extra::Chimney, true, 16, kRed},
        {"Tractor", Form::Machine, kGreen, {1.6f, 1.0f, 2.6f}, Extra::None, true, 6},
        {"Bulldozer", Form::Machine, kYellow, {2.0f, 1.0f, 3.0f}, Extra::Blade, true, 10},
        {"Race Car", Form::Car, {0.1f, 0.55f, 0.95f, 1}, {1.8f, 0.45f, 4.2f}, Extra::Spoiler, true},
        {"Jeep", Form::Car, {0.45f, 0.5f, 0.3f, 1}, {1.8f, 0.8f, 3.4f}, Extra::None, true},
        {"Motorbike", Form::Small, kBlack, {0.3f, 0.5f, 1.8f}, Extra::None, true, 2},
        {"Camper Van",
         Form::Van,
         {0.95f, 0.9f, 0.8f, 1},
         {2.0f, 1.8f, 5.0f},
         Extra::Stripe,
         true,
         8,
         kOrange},
        {"Limousine", Form::Car, kBlack, {1.8f, 0.6f, 6.0f}, Extra::None, true, 6},
        {"Garbage Truck", Form::Truck, kGreen, {2.1f, 1.3f, 5.4f}, Extra::Box, true, 10, kGrey},
        {"Cement Mixer", Form::Truck, kOrange, {2.1f, 1.3f, 5.4f}, Extra::Mixer, true, 12, kGrey},
        {"Forklift", Form::Machine, kOrange, {1.2f, 0.8f, 1.8f}, Extra::Fork, true, 4},
        {"Go-Kart", Form::Small, kRed, {1.0f, 0.25f, 1.6f}, Extra::None, false, 1},
        {"Golf Cart", Form::Car, kWhite, {1.3f, 0.5f, 2.3f}, Extra::None, true, 2},
        {"Ambulance", Form::Van, kWhite, {2.0f, 1.8f, 4.6f}, Extra::Siren, true, 6, kRed},
        {"School Bus", Form::Bus, kOrange, {2.2f, 2.0f, 7.0f}, Extra::Stripe, true, 12, kBlack},
        {"Crane", Form::Machine, kYellow, {2.2f, 1.0f, 4.0f}, Extra::Boom, true, 14},
    };
    // A new vehicle that fits an existing form and extra needs just a table row. The hand-built
    // props follow, using the same builder.
    for (const Vehicle& v : vehicles) BuildVehicle(b, v);
    Rides(b);
    Flyers(b);
    Others(b);
}

}  // namespace content
