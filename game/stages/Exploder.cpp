/*
 * Carries a projectile from its trigger to its removal. A fuse begun in Start, a fuse begun on
 * contact or the contact itself leads to Explode, which spawns the effect, pushes bodies, places
 * the decal and calls DestroyExploder, in that order. _startExplode admits one fuse and
 * _isAlreadyExplode one blast. Leaving the world bounds is the other way out, and it lowers the
 * shared object count too.
 */
#include "game/stages/Exploder.h"

#include <cmath>
#include <cstdio>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "game/core/createCube.h"
#include "game/timecontrol/UndoHistory.h"

namespace game {

namespace {

// The tagged object is only a fallback and may yield no camera, so the caller tests the result.
eng::Ref<eng::Camera> MainCamera(eng::Engine& e) {
    if (auto c = e.graphics().mainCamera()) return c;
    return e.FindWithTag("MainCamera").GetComponent<eng::Camera>();
}

}  // namespace

void Exploder::Start() {
    // Drawn before the coroutine starts, since PrepareToExplode reads it.
    _timeBeforeExplode = engine().random().Range(MinTimeBeforeExplode, MaxTimeBeforeExplode);
    if (Canvas && ShowTimerCanvas) _text = Canvas.GetComponentInChildren<eng::Text>(true);
    if (CurrentExplosionType == ExplosionType::ExplodeByTimeAfterAwake) StartCoroutine(PrepareToExplode());
}

void Exploder::OnCollisionEnter(const eng::Collision&) {
    switch (CurrentExplosionType) {
        case ExplosionType::ExplodeByTimeAfterCollision:
            StartCoroutine(PrepareToExplode());
            break;
        case ExplosionType::ExplodeByCollision:
            Explode();
            break;
        default:
            break;
    }
}

eng::Coroutine Exploder::PrepareToExplode() {
    // Each new contact starts this coroutine again; while a fuse burns, the later ones end here. A
    // fuse of 0 or less sets no flag and goes straight to Explode, which has its own guard.
    if (_startExplode) co_return;
    if (_timeBeforeExplode > 0) {
        _startExplode = true;
        _time = static_cast<float>(engine().time().time());
        // Real seconds: the fuse burns the same at any game speed.
        co_await eng::WaitForSecondsRealtime{_timeBeforeExplode};
    }
    Explode();
}

void Exploder::Update() {
    ShowingCanvas();
}

void Exploder::ShowingCanvas() {
    if (!Canvas) return;
    bool show = ShowTimerCanvas && _startExplode && !_isAlreadyExplode;
    Canvas.SetActive(show);
    if (!show) return;
    Canvas.SetPosition(transform().position() + eng::Vector3{0, kCanvasHeight, 0});
    if (auto cam = MainCamera(engine())) Canvas.LookAt(cam->gameObject().position(), eng::Vector3::Up());
    if (_text) {
        float left = _timeBeforeExplode - (static_cast<float>(engine().time().time()) - _time);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", left);
        _text->text = buf;
    }
}

void Exploder::FixedUpdate() {
    // A projectile whose fuse runs from its first frame is not checked, as the fuse removes it.
    if (CurrentExplosionType != ExplosionType::ExplodeByTimeAfterAwake) CheckOutOfBounds();
}

void Exploder::CheckOutOfBounds() {
    // Both cases have already been taken off the count, or will be by whatever removes the object;
    // a collapsing projectile, for one, lives on after its blast.
    if (_isAlreadyExplode || gameObject().isDestroying()) return;
    eng::Vector3 p = transform().position();
    // Each axis is tested alone: with bounds of 1000, (900, 900, 900) stays and (0, -1001, 0)
    // goes.
    if (std::fabs(p.x) > _bounds || std::fabs(p.y) > _bounds || std::fabs(p.z) > _bounds) {
        // The projectile was counted when it was made; leaving the world takes it off the count once.
        --createCube::materialCounter;
        engine().Destroy(gameObject());
    }
}

bool Exploder::CanExplode() const {
    return !_isAlreadyExplode && !gameObject().isDestroying();
}

void Exploder::Explode() {
    if (!CanExplode()) return;
    // Set before anything else happens, so a call arriving during the blast returns at the guard.
    _isAlreadyExplode = true;
    eng::Engine& e = engine();
    // The blast joins the open blast step (or opens one) so that undo puts back what it throws.
    if (auto undo = UndoHistory::Of(e)) undo->NoteBlast();
    const eng::Vector3 at = transform().position();
    if (ExplosionEffect) {
        _usedExpEffect = e.Instantiate(ExplosionEffect, at, eng::Quaternion::Identity());
        _usedExpEffect.SetActive(true);
    }
    // Kept as a member because a derived class may need the list after the blast, as
    // EnergyExploder does.
    BlownUpObjects = e.physics().OverlapSphere(at, ExplosionRadius);
    for (const eng::Ref<eng::Collider>& c : BlownUpObjects) {
        eng::Ref<eng::Rigidbody> body = c.gameObject().GetComponent<eng::Rigidbody>();
        if (body) body->AddExplosionForce(ExplosionForce, at, ExplosionRadius, 1, eng::ForceMode::Impulse);
    }
    PlaceDecal();
    // Comes last, since the steps above still use the projectile's transform; the call is virtual,
    // so a derived class decides whether the object goes now.
    DestroyExploder();
}

void Exploder::DestroyExploder() {
    --createCube::materialCounter;
    engine().Destroy(gameObject());
}

void Exploder::PlaceDecal() {
    if (!_usedExpEffect) return;
    eng::Physics& physics = engine().physics();
    const eng::Vector3 at = transform().position();
    eng::RaycastHit below, aim;
    eng::SceneObject surface;
    // The first ray finds the surface straight below, the second runs against its normal to the
    // nearest point on it. From 0.8 above a 45 degree slope, the second hit lies about 0.57 away.
    // Both must hit within one unit.
    if (physics.Raycast({at, eng::Vector3::Down()}, below, 1, ShowDecalOnLayer) &&
        physics.Raycast({at, -below.normal}, aim, 1, ShowDecalOnLayer))
        surface = aim.gameObject();
    eng::Ref<eng::DecalProjector> projector =
        _usedExpEffect.GetComponentInChildren<eng::DecalProjector>(true);
    if (!projector) return;
    eng::SceneObject p = projector.gameObject();
    if (!surface) {
        p.SetActive(false);
        return;
    }
    // Reparenting takes the projector out of the effect's hierarchy, so the scorch does not go
    // when the effect is destroyed.
    p.SetParent(surface);
    p.LookAt(aim.point, eng::Vector3::Up());
    projector->receiveLayers = ShowDecalOnLayer;
}

void Exploder::RemapReferences(const eng::CloneMap& map) {
    Canvas = map.Map(Canvas);
}

}  // namespace game
