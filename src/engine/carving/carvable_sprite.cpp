/*
 * Gives a sprite pixels of its own at the first mark and keeps them in step with marks, atlas and
 * colliders. A mark comes in through `Take`, which either presses it or counts what a plan has
 * pressed already: `PlanMark` sets the plan up, `PressBand` works it off. Sprite and plan point at
 * each other, and `GiveUpPlan` cuts both ties after putting the pixels back, so it comes before
 * drawing or replacing them. `_edition` shows whether a plan is stale, and `_changed` gathers the
 * texels that the atlas lacks until the next drawing.
 */
#include "engine/carving/carvable_sprite.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/carving/affine_inverse.h"
#include "engine/carving/carving.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"

namespace tarvelo::engine {

namespace {

// The largest cells are 1 << 4 = 16 texels wide.
constexpr int MaxCoarseness = 4;

// Outlines are convex and the pieces are not, so at full size neighbours would start deep inside each other.
constexpr float OutlineScale = 0.9F;

bool IsSolid(Ref<Collider> collider) { return collider->IsEnabled() && !collider->IsTrigger(); }

// Compares bytes, not numbers, so 0 and -0 differ. A needless mismatch costs no more than a second
// pressing. Padding in `Plain` would be compared too, so it must have none.
template <class Plain>
bool IsSameToTheBit(const Plain& a, const Plain& b) {
    return std::memcmp(&a, &b, sizeof(Plain)) == 0;
}

}  // namespace

CarvableSprite::CarvableSprite() = default;
CarvableSprite::~CarvableSprite() { GiveUpPlan(); }

void CarvableSprite::Describe(Fields& fields) {
    SpriteRenderer::Describe(fields);
    fields.Optional("coarseness", _coarseness);
    fields.Optional("markScale", _markScale);
}

void CarvableSprite::ListPicturesToRasterise(std::vector<engine::Sprite>& pictures) const {
    if (Sprite()) pictures.push_back(Sprite());
}

void CarvableSprite::OnLoaded() {
    // Rasterised by now, with the rest of the file's pictures; one that could not be fails the load here.
    if (Sprite()) Prepare();
}

void CarvableSprite::OnEnable() {
    SpriteRenderer::OnEnable();
    Carvables().Join(*this, _carvableSeat);
}

void CarvableSprite::OnDestroy() {
    GiveUpPlan();
    ReleaseRegion();
}

void CarvableSprite::OnDisable() {
    SpriteRenderer::OnDisable();
    Carvables().Leave(_carvableSeat);
}

float CarvableSprite::AlphaRatio() const { return IsCarved() ? _carving->AlphaRatio() : 1; }

// A coarseness out of range is clamped: 2 gives cells of 4 texels, 7 gives 16 and -1 gives 1.
int CarvableSprite::CellSize() const { return 1 << std::clamp(_coarseness, 0, MaxCoarseness); }

Vec2 CarvableSprite::Centre() const { return PictureToWorld().Point(PictureArea().Centre()); }

// The reference holds until `Adopt` puts another carving in place.
const Carving& CarvableSprite::OwnPixels() {
    GiveUpPlan();
    if (!IsCarved()) Adopt(Carving(Sprite().Pixels()));
    return *_carving;
}

// Each band has its own rows, its own stretch of `Before` and its own entry in `Gained`, so bands
// share nothing that they write. An area of 40 rows has three: 0 to 15, 16 to 31 and 32 to 39.
void MarkAhead::PressBand(int band) {
    const int top = band * BandRows;
    const PixelRect rows{Area.X, Area.Y + top, Area.Width, std::min(BandRows, Area.Height - top)};
    std::byte* const before = Before == nullptr ? nullptr : Before + sizeof(Rgba) * Area.Width * top;
    Gained[band] = Pixels->PressAhead(Mark, TexelsToWorld, rows, before);
}

// `PlanMark` leaves the area of a fresh plan empty, so `BandCount()` is 0 and `Pixels` null until
// this has run.
void MarkAhead::CopyFresh() {
    Fresh = std::make_unique<Carving>(*Picture);
    Pixels = Fresh.get();
    Area = Fresh->Reach(Mark, TexelsToWorld);
    Gained.assign(BandCount(), 0);
}

// A mark that misses the picture returns before anything changes, the plan included.
void CarvableSprite::Take(StampMark mark, const Affine& markToWorld, MarkAhead* plan) {
    if (!LiesUnder(markToWorld)) return;
    if (_ahead != plan) GiveUpPlan();
    // `PlanMark` scales its copy of the mark in the same way, so the sizes can be compared to the
    // bit.
    mark.Size *= _markScale;
    if (_ahead != nullptr && _ahead->IsFresh()) {
        // Good while it still has no pixels of its own, and the same picture.
        MarkAhead& fresh = *std::exchange(_ahead, nullptr);
        // The sprite lets go of a fresh plan whether it holds or not. A stale one needs no
        // undoing, since it pressed a copy.
        fresh.Sprite = nullptr;
        if (!IsCarved() && fresh.IsPressed && fresh.Fresh && fresh.Edition == _edition &&
            fresh.Picture == &Sprite().Pixels() &&
            IsSameToTheBit(fresh.TexelsToWorld, PictureToWorld() * TexelsToPicture(*fresh.Picture)) &&
            IsSameToTheBit(fresh.Mark.Size, mark.Size)) {
            Adopt(std::move(*fresh.Fresh));
            // `PressAhead` returns what it gained without counting it, so the adopted copy still
            // has the count from before the mark.
            for (const int gained : fresh.Gained) _carving->Count(gained);
            _changed = Union(_changed, fresh.Area);
            ++_edition;
            return Modified();
        }
    }
    if (!IsCarved()) Adopt(Carving(Sprite().Pixels()));
    const Affine texelsToWorld = PictureToWorld() * TexelsToPicture();
    // Position, paint and colour of the mark are not compared: the caller must pass the mark that
    // it planned.
    const bool holds = _ahead != nullptr && _ahead->IsPressed && _ahead->Edition == _edition &&
                       IsSameToTheBit(_ahead->TexelsToWorld, texelsToWorld) &&
                       IsSameToTheBit(_ahead->Mark.Size, mark.Size);
    if (holds) {
        for (const int gained : _ahead->Gained) _carving->Count(gained);
        _changed = Union(_changed, _ahead->Area);
        std::exchange(_ahead, nullptr)->Sprite = nullptr;
    } else {
        // The old texels have to be back before the mark is pressed anew, or it would land twice.
        GiveUpPlan();
        _changed = Union(_changed, _carving->Press(mark, texelsToWorld));
    }
    ++_edition;
    Modified();
}

bool CarvableSprite::CanPlanMark(const Affine& markToWorld) const {
    if (!LiesUnder(markToWorld)) return false;
    if (IsCarved()) return true;
    try {
        Sprite().Pixels();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Presses nothing yet. On false, both `plan` and a plan already held stay as they were.
bool CarvableSprite::PlanMark(const StampMark& mark, const Affine& markToWorld, MarkAhead& plan) {
    if (!CanPlanMark(markToWorld)) return false;
    GiveUpPlan();
    // Cleared only after the old plan is given up, which may be this same object: its area and
    // `Before` are needed to restore the pixels.
    plan = MarkAhead{};
    plan.Sprite = this;
    plan.Edition = _edition;
    plan.Mark = mark;
    plan.Mark.Size *= _markScale;
    if (IsCarved()) {
        plan.Pixels = _carving.get();
        plan.TexelsToWorld = PictureToWorld() * TexelsToPicture();
        plan.Area = _carving->Reach(plan.Mark, plan.TexelsToWorld);
        plan.Gained.assign(plan.BandCount(), 0);
    } else {
        plan.Picture = &Sprite().Pixels();
        plan.TexelsToWorld = PictureToWorld() * TexelsToPicture(*plan.Picture);
    }
    _ahead = &plan;
    return true;
}

void CarvableSprite::GiveUpPlan() {
    if (_ahead == nullptr) return;
    // Looks at `IsPressed` alone, so a plan must not be given up while its bands are under way.
    if (_ahead->IsPressed && !_ahead->IsFresh()) _carving->Restore(_ahead->Area, _ahead->Before);
    std::exchange(_ahead, nullptr)->Sprite = nullptr;
}

bool CarvableSprite::LiesUnder(const Affine& markToWorld) const {
    const Affine toWorld = PictureToWorld();
    if (!Sprite() || !IsInvertible(toWorld) || !IsInvertible(markToWorld)) return false;
    // Tests the bounding box of the turned mark, so a true may still end in a mark that changes no
    // texel.
    return (Inverse(toWorld) * markToWorld).Bounds(Rect::Around({}, {1, 1})).Overlaps(PictureArea());
}

// This object keeps `pieces[0]`, which is the largest if they come from `Carving::Divide`.
std::vector<Ref<CarvableSprite>> CarvableSprite::BreakInto(std::vector<Carving> pieces) {
    std::vector<Ref<CarvableSprite>> copies;
    if (pieces.empty()) return copies;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const Ref<CarvableSprite> copy = Instantiate(Object(), Object().Parent())->GetComponent<CarvableSprite>();
        copy->Adopt(std::move(pieces[i]));
        copy->FitCollider();
        copies.push_back(copy);
    }
    Adopt(std::move(pieces.front()));
    if (HasSolidCollider()) FitCollider();
    // Told last, when this object and each copy have their pixels and colliders.
    for (const Ref<CarvableSprite>& copy : copies) Split(*copy);
    return copies;
}

void CarvableSprite::DrawPicture(const Painter& painter, const Paint& paint) {
    GiveUpPlan();
    if (!IsCarved()) return SpriteRenderer::DrawPicture(painter, paint);
    const Pixmap& pixels = _carving->Pixels();
    if (!_region) {
        _region = Textures().Allocate(pixels.Width, pixels.Height);
        // A new region has none of the texels yet, so the whole window counts as changed.
        _changed = {0, 0, pixels.Width, pixels.Height};
    }
    Textures().Write(_region, pixels, std::exchange(_changed, {}));
    painter.Quad(_region, PictureArea(), paint);
}

// The plan goes first, while the carving that it restores is still there. `_carvedSprite` ties the
// pixels to the present sprite: once another is set, `IsCarved` is false.
void CarvableSprite::Adopt(Carving carving) {
    GiveUpPlan();
    ReleaseRegion();
    _carving = std::make_unique<Carving>(std::move(carving));
    ++_edition;
    _carvedSprite = Sprite();
}

void CarvableSprite::ReleaseRegion() { Textures().Free(std::exchange(_region, {})); }

bool CarvableSprite::HasSolidCollider() const {
    return std::ranges::any_of(Object().GetComponents<Collider>(), IsSolid);
}

void CarvableSprite::FitCollider() {
    const Affine toObject = Affine::Scaling(FlipScale()) * TexelsToPicture();
    const Vec2 centre = PictureArea().Centre() * FlipScale();
    std::vector<Vec2> outline = _carving->Outline(CellSize());
    for (Vec2& corner : outline) corner = Lerp(centre, toObject.Point(corner), OutlineScale);

    // The old ones are only switched off, since others may hold on to them.
    for (const Ref<Collider>& collider : Object().GetComponents<Collider>()) {
        if (IsSolid(collider)) collider->SetEnabled(false);
    }
    // No row that `Outline` looked at had a solid texel. The old colliders stay off and none is
    // added.
    if (outline.empty()) return;
    Object().AddComponent<PolygonCollider>([&](PolygonCollider& collider) { collider.SetPoints(std::move(outline)); });
}

Affine CarvableSprite::TexelsToPicture() const { return TexelsToPicture(_carving->Whole()); }

// Texel rows run down while the picture's Y runs up, hence the negative height and the top left
// corner. 100 by 50 texels over 2 by 1 units give steps of 0.02 and -0.02.
Affine CarvableSprite::TexelsToPicture(const Pixmap& whole) const {
    const Rect bounds = LocalBounds();
    const Vec2 texels{static_cast<float>(whole.Width), -static_cast<float>(whole.Height)};
    return Affine::Scaling(bounds.Size() / texels, {bounds.Min.X, bounds.Max.Y});
}

Rect CarvableSprite::PictureArea() const {
    if (!IsCarved()) return LocalBounds();
    const PixelRect window = _carving->Window();
    const Vec2 corner{static_cast<float>(window.X), static_cast<float>(window.Y)};
    const Vec2 size{static_cast<float>(window.Width), static_cast<float>(window.Height)};
    return TexelsToPicture().Bounds({corner, corner + size});
}

Affine CarvableSprite::PictureToWorld() const { return Object().WorldPose().Matrix() * Affine::Scaling(FlipScale()); }

}  // namespace tarvelo::engine
