// Toys, balls, gems and decorations: the bowling ball and the beach ball that are thrown, the gem
// variants, and the glowing shells that now and then wrap a placed prop.

#include "content/props/PropBuilder.h"
#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"
#include "engine_api/MeshEffect.h"
#include "engine_api/Physics.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace palette;

// Both balls are centred on their own origin, with an empty position, unlike the toys below, whose
// parts are stacked upwards from about y = 0.
void Balls(PropBuilder& b) {
    eng::SceneObject bowling = b.Begin("Bowling Ball", 6);
    b.Add(bowling, {PrimitiveType::Sphere, {0.15f, 0.12f, 0.45f, 1}, {}, {0.9f, 0.9f, 0.9f}}, "Ball");
    // Puts the holes at x = -0.1, 0 and 0.1. The middle one gets 0.04 more z, so the centres lie
    // about 0.44 to 0.45 from the origin, close to the ball's radius of 0.45. The -45 degree turn
    // points their thin axis outwards.
    for (int i = 0; i < 3; ++i)
        b.Add(bowling,
              Detail(PrimitiveType::Sphere, kBlack, {-0.1f + i * 0.1f, 0.3f, 0.3f + (i == 1 ? 0.04f : 0)},
                     {0.1f, 0.1f, 0.06f}, {-45, 0, 0}),
              "Hole");
    // The component is used without a null check, so Begin must already have attached a Rigidbody.
    // Interpolation smooths the drawn motion between physics steps.
    bowling.GetComponent<eng::Rigidbody>()->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);

    eng::SceneObject beach = b.Begin("Beach Ball", 0.3f);
    b.Add(beach, {PrimitiveType::Sphere, kWhite, {}, {1.4f, 1.4f, 1.4f}}, "Ball");
    const Color stripes[] = {kRed, kYellow, kBlue};
    // Each stripe is a flattened sphere 1.42 across, so its rim stands 0.01 out of the 1.4 ball. A
    // disc shows on both sides, so turns of 0, 60 and 120 degrees give six evenly spaced bands.
    for (int i = 0; i < 3; ++i)
        b.Add(beach, Detail(PrimitiveType::Sphere, stripes[i], {}, {1.42f, 1.42f, 0.3f}, {0, i * 60.0f, 0}),
              "Stripe");
}

void Toys(PropBuilder& b) {
    eng::SceneObject teddy = b.Begin("Teddy Bear", 0.5f);
    const Color fur{0.72f, 0.5f, 0.3f, 1};
    b.Add(teddy, {PrimitiveType::Sphere, fur, {0, 0.6f, 0}, {0.9f, 1.0f, 0.8f}}, "Body");
    b.Add(teddy, Detail(PrimitiveType::Sphere, kBrown, {0, 0.58f, 0.3f}, {0.5f, 0.6f, 0.3f}), "Belly");
    b.Add(teddy, {PrimitiveType::Sphere, fur, {0, 1.3f, 0}, {0.7f, 0.65f, 0.65f}}, "Head");
    b.Add(teddy, Detail(PrimitiveType::Sphere, kBrown, {0, 1.24f, 0.3f}, {0.28f, 0.22f, 0.2f}), "Muzzle");
    // Mirrors the paired parts about x = 0. The other offsets are multiples of the ear's x: 0.26
    // gives eyes at 0.13 and arms at 0.468.
    for (float x : {-0.26f, 0.26f}) {
        b.Add(teddy, Detail(PrimitiveType::Sphere, fur, {x, 1.6f, 0}, {0.26f, 0.26f, 0.14f}), "Ear");
        b.Add(teddy, Detail(PrimitiveType::Sphere, kBlack, {x * 0.5f, 1.38f, 0.3f}, {0.08f, 0.08f, 0.05f}),
              "Eye");
        b.Add(teddy, Detail(PrimitiveType::Sphere, fur, {x * 1.8f, 0.75f, 0.1f}, {0.28f, 0.5f, 0.28f}),
              "Arm");
        b.Add(teddy, Detail(PrimitiveType::Sphere, fur, {x, 0.15f, 0.2f}, {0.32f, 0.3f, 0.45f}), "Leg");
    }
    b.Add(teddy, Detail(PrimitiveType::Cube, kRed, {0, 1.0f, 0.28f}, {0.36f, 0.14f, 0.08f}), "Bow");

    eng::SceneObject rocket = b.Begin("Toy Rocket", 1);
    b.Add(rocket, {PrimitiveType::Cylinder, kWhite, {0, 1.3f, 0}, {0.7f, 2.0f, 0.7f}}, "Body");
    b.Add(rocket, {PrimitiveType::Cone, kRed, {0, 2.65f, 0}, {0.7f, 0.7f, 0.7f}}, "Nose");
    b.Add(rocket, Detail(PrimitiveType::Cylinder, kGlass, {0, 1.8f, 0.33f}, {0.3f, 0.04f, 0.3f}, {90, 0, 0}),
          "Window");
    // The fins share one centre on the rocket's axis and differ by 120 degree turns about y. Only
    // the first passes true for the last field.
    for (int i = 0; i < 3; ++i)
        b.Add(rocket,
              {PrimitiveType::Wedge, kRed, {0, 0.45f, 0}, {0.08f, 0.9f, 1.2f}, {0, i * 120.0f, 0}, i == 0},
              "Fin");

    eng::SceneObject dice = b.Begin("Giant Dice", 2);
    b.Add(dice, {PrimitiveType::Cube, kWhite, {0, 0.75f, 0}, {1.5f, 1.5f, 1.5f}}, "Cube");
    // The cube spans -0.75 to 0.75 in x and z and 0 to 1.5 in y. Pip centres lie 0.01 outside a
    // face, hence 0.76 and 1.51, so resizing the cube means changing these by hand.
    const Vector3 pips[] = {{0, 0.75f, 0.76f}, {0.76f, 1.1f, -0.35f},  {0.76f, 0.4f, 0.35f},
                            {0, 1.51f, 0},     {-0.35f, 1.51f, 0.35f}, {0.35f, 1.51f, -0.35f},
                            {-0.76f, 0.75f, 0}};
    for (const Vector3& p : pips)
        b.Add(dice, Detail(PrimitiveType::Sphere, kBlack, p, {0.25f, 0.25f, 0.25f}), "Pip");

    eng::SceneObject top = b.Begin("Spinning Top", 0.6f);
    // Turned over so that the tip rests at y = 0 and the wide end is at 0.7, where the rim, 0.1
    // thick around y = 0.75, begins.
    b.Add(top, {PrimitiveType::Cone, kPurple, {0, 0.35f, 0}, {1.0f, 0.7f, 1.0f}, {180, 0, 0}}, "Cone");
    b.Add(top, {PrimitiveType::Cylinder, kYellow, {0, 0.75f, 0}, {1.0f, 0.1f, 1.0f}}, "Rim");
    b.Add(top, Detail(PrimitiveType::Cylinder, kRed, {0, 0.95f, 0}, {0.14f, 0.4f, 0.14f}), "Handle");

    eng::SceneObject duck = b.Begin("Rubber Duck", 0.3f);
    b.Add(duck, {PrimitiveType::Sphere, kYellow, {0, 0.45f, 0}, {1.0f, 0.8f, 1.2f}}, "Body");
    b.Add(duck, {PrimitiveType::Sphere, kYellow, {0, 1.05f, 0.3f}, {0.65f, 0.65f, 0.65f}}, "Head");
    b.Add(duck, Detail(PrimitiveType::Cube, kOrange, {0, 1.0f, 0.7f}, {0.35f, 0.1f, 0.3f}), "Beak");
    for (float x : {-0.17f, 0.17f})
        b.Add(duck, Detail(PrimitiveType::Sphere, kBlack, {x, 1.15f, 0.58f}, {0.1f, 0.1f, 0.05f}), "Eye");
    b.Add(duck, Detail(PrimitiveType::Cone, kYellow, {0, 0.7f, -0.62f}, {0.3f, 0.3f, 0.3f}, {-60, 0, 0}),
          "Tail");
}

void Gems(PropBuilder& b) {
    struct Gem {
        const char* name;
        Color color;
    };
    for (const Gem& g :
         {Gem{"Gem Ruby", {0.95f, 0.1f, 0.25f, 1}}, Gem{"Gem Emerald", {0.1f, 0.9f, 0.4f, 1}},
          Gem{"Gem Sapphire", {0.15f, 0.35f, 1, 1}}, Gem{"Gem Amethyst", {0.7f, 0.3f, 0.95f, 1}},
          Gem{"Gem Diamond", {0.85f, 0.95f, 1, 1}}}) {
        eng::SceneObject gem = b.Begin(g.name, 1);
        // The inverted cone reaches from y = 0 to 1.1. The crown, 0.5 high around 1.35, starts at
        // that same 1.1 with the same 1.3 width, so a change to one cone needs a matching change
        // to the other.
        b.Add(gem,
              Glowing(PrimitiveType::Cone, g.color, {0, 0.55f, 0}, {1.3f, 1.1f, 1.3f}, {180, 0, 0}, true),
              "Pavilion");
        b.Add(gem, {PrimitiveType::Cone, g.color, {0, 1.35f, 0}, {1.3f, 0.5f, 1.3f}, {}, true}, "Crown");
    }
}

void Decorations(PropBuilder& b) {
    struct Shell {
        const char* name;
        Color color;
        PrimitiveType type;
    };
    for (const Shell& s : {Shell{"Aura Gold", {1, 0.85f, 0.3f, 0.28f}, PrimitiveType::Sphere},
                           Shell{"Aura Rainbow", {0.6f, 0.4f, 1, 0.25f}, PrimitiveType::Sphere},
                           Shell{"Aura Frost", {0.6f, 0.9f, 1, 0.3f}, PrimitiveType::Cube}}) {
        // Shells start with BeginLoose and get their renderer by hand instead of through Add.
        // Their colours carry an alpha of 0.25 to 0.3, so that a wrapped prop can show through.
        eng::SceneObject shell = b.BeginLoose(s.name);
        auto r = shell.AddComponent<eng::MeshRenderer>();
        r->mesh = b.engine().graphics().Primitive(s.type);
        r->sharedMaterial = b.Material(s.color, nullptr, true);
        // Without this the shell could cast a shadow of its own around the prop it wraps.
        r->castShadows = false;
        shell.AddComponent<eng::MeshEffect>();
    }
}

}  // namespace

// One builder serves the four groups and ends with this call. Nothing here guards against a second
// call, which would begin the same names again.
void RegisterToyProps(eng::Engine& e) {
    PropBuilder b(e);
    Balls(b);
    Toys(b);
    Gems(b);
    Decorations(b);
}

}  // namespace content
