/*
 * Feeds clicks, moves and keys into an InputState, where BeginFrame makes what was reported since
 * the last call visible.
 */
#include <gtest/gtest.h>

#include "engine/input/mouse_fingers.h"

namespace tarvelo::engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    InputState input;
    MouseFingers mouse{input};
};

TEST_F(InputTest, AClickWithinOneFrameShowsBothEnds) {
    mouse.SetLeftButton(true);
    mouse.SetLeftButton(false);
    // Press and release were reported together, yet they show one frame apart; the finger is gone
    // in the third.
    input.BeginFrame();
    EXPECT_TRUE(input.WasPointerPressed());
    input.BeginFrame();
    EXPECT_TRUE(input.WasPointerReleased());
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, TheRightButtonPinsTheFirstFingerAndLosingFocusEndsBoth) {
    mouse.Move({10, 10});
    mouse.SetLeftButton(true);
    mouse.SetRightButton(true);
    input.ReportKey(Key::A, true);
    input.BeginFrame();
    mouse.Move({50, 10});
    input.BeginFrame();

    ASSERT_EQ(input.Touches().size(), 2U);
    EXPECT_EQ(input.Touches()[0].Position.X, 10);
    // The second finger went from 10 to 50, while the pinned one stayed at 10.
    EXPECT_EQ(input.Touches()[1].Delta.X, 40);

    input.ReportFocusLost();
    input.BeginFrame();
    EXPECT_TRUE(input.Touches()[0].IsOver() && input.Touches()[1].IsOver());
    EXPECT_FALSE(input.IsHeld(Key::A));
}

}  // namespace
}  // namespace tarvelo::engine
