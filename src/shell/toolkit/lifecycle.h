/*
 * Contracts through which an owner sets up components and switches them on and off at chosen
 * moments.
 */
#pragma once

namespace tarvelo::shell {

class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void Initialize() = 0;
};

class IActivable {
public:
    virtual ~IActivable() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace tarvelo::shell
