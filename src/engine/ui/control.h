#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"

namespace tarvelo::engine {

/// Base of what a player operates. It is touched through a graphic on or under its object.
/// Fields: `interactable`, `disabledTint`, `pressedTint`, `sink` (how far it is drawn lower while pressed),
/// `pressSound`.
class Control : public CanvasFilter, public IPressListener {
public:
    void Describe(Fields& fields) override;
    Painter Filtered(const Painter& world) const override;

    /// Its own flag.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Whether it would answer a finger now: enabled, interactable, and in no group that is not.
    bool IsOperable() const;
    bool IsPressed() const { return _fingerCount > 0; }

protected:
    explicit Control(float sink) : _sink(sink) {}

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    bool _isInteractable = true;
    Color _disabledTint{0.62F, 0.62F, 0.66F};
    Color _pressedTint{0.88F, 0.88F, 0.9F};
    float _sink;
    AudioClip _pressSound;
    int _fingerCount = 0;
};

}  // namespace tarvelo::engine
