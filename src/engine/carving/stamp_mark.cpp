#include "engine/carving/stamp_mark.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/carving/carvable_sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/workers.h"

namespace tarvelo::engine {

namespace {

/// The plans of the layers that the mark lies on, pressed side by side. Those that the layers have not taken when it
/// goes are given up.
class MarksAhead {
public:
    template <class IsMarked>
    MarksAhead(const StampMark& mark, const Affine& markToWorld, const IsMarked& isMarked) {
        if (WorkerThreads().ThreadCount() == 0 || !mark.Shape) return;
        // Rasterised here, if it has to be, and not on the other threads.
        mark.Shape.Pixels();
        std::vector<CarvableSprite*> planners;
        Carvables().ForEach([&](CarvableSprite& sprite) {
            if (isMarked(sprite) && sprite.CanPlanMark(markToWorld)) planners.push_back(&sprite);
        });
        if (planners.size() < 2) return;
        try {
            // The plans must not move once made.
            _plans.resize(planners.size());
            std::size_t bytes = 0;
            for (std::size_t i = 0; i < planners.size(); ++i) {
                planners[i]->PlanMark(mark, markToWorld, _plans[i]);
                bytes += _plans[i].Bytes();
            }
            _before = std::make_unique_for_overwrite<std::byte[]>(bytes);
            // A fresh copy is the longest piece, so the copies go first and the other layers' bands beside them. The
            // bands of the fresh copies follow, spread out in turn.
            std::vector<Piece> pieces;
            for (std::size_t plan = 0; plan < _plans.size(); ++plan) {
                if (_plans[plan].IsFresh()) pieces.push_back({plan, WholePlan});
            }
            for (std::size_t plan = 0, at = 0; plan < _plans.size(); at += _plans[plan++].Bytes()) {
                if (_plans[plan].IsFresh()) continue;
                _plans[plan].Before = _before.get() + at;
                AddBands(plan, pieces);
            }
            Press(pieces);
            pieces.clear();
            for (std::size_t plan = 0; plan < _plans.size(); ++plan) {
                if (_plans[plan].Fresh) AddBands(plan, pieces);
            }
            Press(pieces);
        } catch (...) {
            GiveUp();
            throw;
        }
        for (MarkAhead& plan : _plans) plan.IsPressed = true;
    }

    MarksAhead(const MarksAhead&) = delete;
    MarksAhead& operator=(const MarksAhead&) = delete;

    ~MarksAhead() { GiveUp(); }

    /// The sprite's, while it holds it. The sprites come in the order of the plans.
    MarkAhead* For(const CarvableSprite& sprite) {
        for (std::size_t i = _next; i < _plans.size(); ++i) {
            if (_plans[i].Sprite != &sprite) continue;
            _next = i + 1;
            return &_plans[i];
        }
        return nullptr;
    }

private:
    static constexpr int WholePlan = -1;

    /// A band of a plan, or its whole plan: a fresh copy.
    struct Piece {
        std::size_t Plan = 0;
        int Band = WholePlan;
    };

    void AddBands(std::size_t plan, std::vector<Piece>& pieces) const {
        for (int band = 0; band < _plans[plan].BandCount(); ++band) pieces.push_back({plan, band});
    }

    void Press(const std::vector<Piece>& pieces) {
        WorkerThreads().Share(pieces.size(), [&](std::size_t i) {
            MarkAhead& plan = _plans[pieces[i].Plan];
            if (pieces[i].Band != WholePlan) return plan.PressBand(pieces[i].Band);
            // A copy that cannot be made is left to the layer's turn, which fails as it always did.
            try {
                plan.CopyFresh();
            } catch (const std::exception&) {
                plan.Fresh.reset();
                plan.Pixels = nullptr;
            }
        });
    }

    void GiveUp() {
        for (MarkAhead& plan : _plans) {
            if (plan.Sprite != nullptr) plan.Sprite->GiveUpPlan();
        }
    }

    std::vector<MarkAhead> _plans;
    std::unique_ptr<std::byte[]> _before;
    std::size_t _next = 0;
};

}  // namespace

Affine MarkToWorld(const StampMark& mark) { return Pose::From(mark.Position, mark.Angle, mark.Size).Matrix(); }

void StampAll(const StampMark& mark, LayerMask layers, std::span<const Ref<GameObject>> exclusions) {
    const auto isMarked = [&](const CarvableSprite& sprite) {
        const GameObject& object = sprite.Object();
        const auto covers = [&](const Ref<GameObject>& excluded) { return excluded && object.IsUnder(*excluded); };
        return layers.Contains(object.Layer()) && std::ranges::none_of(exclusions, covers);
    };

    // Pressing is the slow part, and each layer's pixels are its own, so the presses are done ahead, side by side.
    // Then each layer takes the mark in turn as before, and whatever reacts to it sees what it always saw.
    const Affine markToWorld = MarkToWorld(mark);
    MarksAhead ahead(mark, markToWorld, isMarked);
    Carvables().ForEach([&](CarvableSprite& sprite) {
        if (isMarked(sprite)) sprite.Take(mark, markToWorld, ahead.For(sprite));
    });
}

}  // namespace tarvelo::engine
