/*
 * Names the states of a run and the narrow interfaces through which other classes switch that
 * state, read it, or read the level's bullet count and boss flag.
 */
#pragma once

namespace tarvelo::velkin {

enum class LevelState { Start, Running, Shoot, Win, Loose };

class IStateChanger {
public:
    virtual ~IStateChanger() = default;
    virtual void ChangeState(LevelState state) = 0;
};

class ICurrentState {
public:
    virtual ~ICurrentState() = default;
    virtual LevelState CurrentState() const = 0;
};

class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual int BulletsOnLevel() const = 0;
    virtual bool IsBossLevel() const = 0;
};

}  // namespace tarvelo::velkin
