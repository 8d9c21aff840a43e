/*
 * Checks that a float kept in the preferences reads back exactly, whole or fractional, and that
 * text which is not one finite number from end to end reads as no value, like a key never stored.
 */
#include "engine/storage/preferences.h"

#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

class PreferencesTest : public EngineTest {};

TEST_F(PreferencesTest, AFloatComesBackAndAnUnreadableOneCountsAsAbsent) {
    Preferences().SetFloat("level", 4);
    EXPECT_EQ(Preferences().GetFloat("level"), 4);
    Preferences().SetFloat("level", 2.5F);
    EXPECT_EQ(Preferences().GetFloat("level"), 2.5F);

    for (const char* text : {"", "four", "4 levels", "nan", "inf"}) {
        Preferences().SetString("level", text);
        EXPECT_FALSE(Preferences().GetFloat("level")) << text;
    }
    EXPECT_FALSE(Preferences().GetFloat("never stored"));
}

}  // namespace
}  // namespace tarvelo::engine
