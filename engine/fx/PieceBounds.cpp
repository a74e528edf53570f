/*
 * Reduces the solid colliders of a piece to one axis-aligned box in a structure's local space,
 * then compares such boxes to find which meet face to face. Points travel from piece space through
 * world space into structure space and widen a running box there. The adjacency lists use the same
 * indices as the box list, so a caller that keeps its pieces in box order can use them directly,
 * as RigidDemolition::EnsureGraph does.
 */
#include "engine/fx/PieceBounds.h"

#include <algorithm>
#include <numeric>

#include "engine_api/Physics.h"

namespace eng::fx {

namespace {

// The first point seeds both corners, so the origin is not pulled into a box that lies away from
// it; `any` must start false and stay paired with the same box.
void Grow(Box& b, bool& any, Vector3 p) {
    if (!any) {
        b.min = b.max = p;
        any = true;
        return;
    }
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
}

/// Adds the eight corners of a local box of `piece` (centre, half size, turn), seen from `structure`.
void AddLocalBox(Box& b, bool& any, SceneObject piece, SceneObject structure, Vector3 center, Vector3 half,
                 Quaternion turn = Quaternion::Identity()) {
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs. A turn can make any corner the extreme one: a unit square
        // turned by 45 degrees spans about 0.707 to each side, not 0.5.
        Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        Grow(b, any, structure.InverseTransformPoint(piece.TransformPoint(center + turn * corner)));
    }
}

}  // namespace

Box PieceBoundsIn(SceneObject piece, SceneObject structure) {
    Box b;
    bool any = false;
    for (const Ref<Collider>& ref : piece.GetComponents<Collider>()) {
        Collider* c = ref.get();
        if (!c || c->isTrigger()) continue;
        if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            AddLocalBox(b, any, piece, structure, box->center(), box->size() * 0.5f, box->orientation());
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
            float r = sphere->radius();
            AddLocalBox(b, any, piece, structure, sphere->center(), {r, r, r});
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
            // The half length never drops below the radius: radius 0.5 with height 0.6 gives 0.5,
            // not 0.3.
            float r = capsule->radius(), h = std::max(capsule->height() * 0.5f, r);
            Vector3 half{r, r, r};
            half[capsule->direction()] = h;
            AddLocalBox(b, any, piece, structure, capsule->center(), half);
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
            for (Vector3 v : mesh->vertices())
                Grow(b, any, structure.InverseTransformPoint(piece.TransformPoint(v)));
        }
    }
    // Also reached when the colliders are all triggers or a mesh has no vertices.
    if (!any) AddLocalBox(b, any, piece, structure, {}, {0.5f, 0.5f, 0.5f});
    return b;
}

std::vector<std::vector<int>> FaceAdjacency(const std::vector<Box>& boxes, float tolerance) {
    const int n = static_cast<int>(boxes.size());
    std::vector<std::vector<int>> adjacency(n);
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return boxes[a].min.x < boxes[b].min.x; });
    for (int oi = 0; oi < n; ++oi) {
        const Box& a = boxes[order[oi]];
        for (int oj = oi + 1; oj < n; ++oj) {
            const Box& b = boxes[order[oj]];
            // Boxes are sorted by min.x, so once one starts too far along x, the later ones do
            // too.
            if (b.min.x > a.max.x + tolerance) break;
            int wide = 0;
            bool touching = true;
            for (int axis = 0; axis < 3 && touching; ++axis) {
                // Negative means a gap. Unit cubes side by side overlap by 0, 1 and 1, so two axes
                // are wide and they touch; cubes sharing just an edge give 0, 0 and 1 and do not.
                float overlap = std::min(a.max[axis], b.max[axis]) - std::max(a.min[axis], b.min[axis]);
                if (overlap < -tolerance) touching = false;
                if (overlap > tolerance) ++wide;
            }
            if (touching && wide >= 2) {
                adjacency[order[oi]].push_back(order[oj]);
                adjacency[order[oj]].push_back(order[oi]);
            }
        }
    }
    return adjacency;
}

}  // namespace eng::fx
