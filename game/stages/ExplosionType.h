#pragma once
// How an explosive projectile is set off.

namespace game {

enum class ExplosionType {
    /// Explodes on its first contact.
    ExplodeByCollision = 0,
    /// The fuse starts on its first frame.
    ExplodeByTimeAfterAwake = 1,
    /// The fuse starts at its first contact.
    ExplodeByTimeAfterCollision = 2,
};

}  // namespace game
