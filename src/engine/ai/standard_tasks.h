#pragma once

#include "engine/ai/task.h"

namespace tarvelo::engine {

/// When a composite keeps asking the conditions that it has run. If one changes its answer, whatever is running is
/// aborted and the tree goes back.
enum class AbortType {
    None,
    Self,           // while a later child of its own runs; back to that condition
    LowerPriority,  // while a later sibling runs; back to the start of this composite
    Both,
};

/// Runs its children in order, within one frame as far as it can, for as long as they answer as it wants.
class SerialComposite : public Composite {
public:
    void Describe(Fields& fields) override;
    bool Interrupts(bool isWatched) override;

protected:
    explicit SerialComposite(bool goesOnAfterSuccess) : _goesOnAfterSuccess(goesOnAfterSuccess) {}

private:
    void OnStart() override { _current = 0; }
    TaskStatus OnUpdate() override;

    void GoBackIfInterrupted();

    bool _goesOnAfterSuccess;
    AbortType _abort = AbortType::None;
    int _current = 0;  // afterwards, the last that ran
};

/// Fails with the first child that fails.
class Sequence : public SerialComposite {
public:
    Sequence() : SerialComposite(true) {}
};

/// Succeeds with the first child that succeeds.
class Selector : public SerialComposite {
public:
    Selector() : SerialComposite(false) {}
};

/// Runs its children side by side, until one fails or all have succeeded; with `race`, until any has ended.
class Parallel : public Composite {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { _isStarting = true; }
    TaskStatus OnUpdate() override;

    bool _isRace = false;
    bool _isStarting = false;
};

/// Runs each child again and again whatever it answers, at most once a frame. It never ends.
class Repeater : public Composite {
private:
    TaskStatus OnUpdate() override;
};

/// Fails when its first child succeeds, and succeeds when that fails.
class Inverter : public Composite {
private:
    TaskStatus OnUpdate() override;
};

/// Succeeds once `time` seconds of game time have passed. The time may change during the wait.
class WaitTask : public Task {
public:
    void Describe(Fields& fields) override;
    void SetWaitTime(float seconds) { _waitTime = seconds; }

private:
    void OnStart() override;
    TaskStatus OnUpdate() override;

    float _waitTime = 1;
    double _startedAt = 0;
};

}  // namespace tarvelo::engine
