#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "driver/driver.h"
#include "engine/core/world.h"

namespace tarvelo {

namespace engine {
void PrintTo(Vec2 vector, std::ostream* stream);
}

/// A running engine without a scene. The test fails if an error is logged that it does not take.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    void TearDown() override;

    /// Writes a file that hides the shipped one of that name, unless that has been read already.
    void WriteContent(const std::string& name, const std::string& text) const;

    /// Instantiates the objects that the YAML describes.
    engine::Ref<engine::GameObject> Make(const std::string& yaml);

    /// Takes the logged errors, and succeeds if there is exactly one and it contains `text`.
    ::testing::AssertionResult TakeError(const std::string& text);

    /// The first active one in the world.
    template <class T>
    static engine::Ref<T> Find() {
        return engine::Objects().Find<T>();
    }

    template <class T>
    static int Count() {
        return static_cast<int>(engine::Objects().FindAll<T>().size());
    }

private:
    engine::TemporaryFolder _content;
    int _madeCount = 0;

protected:
    driver::Driver player;
};

::testing::AssertionResult IsNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-3F);

}  // namespace tarvelo
