/*
 * Checks the core helpers without a scene: callbacks and events tied to the life of an owner,
 * conversions between text and values, and the limits on resource paths.
 */
#include <gmock/gmock.h>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using testing::ElementsAre;

enum class Fruit { Apple, Pear = 3 };

TEST(Core, ACallbackEndsWithItsOwnerEvenFromInsideItself) {
    auto owner = std::make_unique<Object>();
    const Ref<Object> handle = owner.get();
    int calls = 0;
    Callback callback;
    callback = {owner.get(), [&] {
                    // The running callback clears itself and then destroys its owner, yet must
                    // finish its body. The copy finds the owner gone and does nothing, which
                    // leaves one call.
                    callback = {};
                    owner.reset();
                    ++calls;
                }};
    const Callback copy = callback;
    callback();
    copy();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->IsAlive(), DeadReference);
}

TEST(Core, EventsKeepTheirOrderAndTolerateChangesWhileTheyRun) {
    Object first, late;
    auto doomed = std::make_unique<Object>();
    Event<int> event;
    std::vector<int> seen;
    event.Subscribe(&first, [&](int value) {
        seen.push_back(value);
        event.Unsubscribe(&first);
        // Subscribed during the first event, `late` hears only the second, as -2. `doomed` dies
        // before its turn, so 99 is never recorded.
        event.Subscribe(&late, [&](int next) { seen.push_back(-next); });
        doomed.reset();
    });
    event.Subscribe(doomed.get(), [&](int) { seen.push_back(99); });
    event(1);
    event(2);
    EXPECT_THAT(seen, ElementsAre(1, -2));
}

TEST(Core, EnumerationsAndTextsConvert) {
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    EXPECT_EQ(EnumName(Fruit{2}), "");  // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
    EXPECT_EQ(ParseEnum<Fruit>("pear"), Fruit::Pear);
    EXPECT_FALSE(ParseEnum<Fruit>(""));
    EXPECT_EQ(ToUpper("ёж, été, groß"), "ЁЖ, ÉTÉ, GROSS");
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    // A number too large for the type is refused rather than clamped.
    EXPECT_FALSE(ParseNumber<int>("99999999999"));
}

TEST(Core, AResourcePathCannotLeaveTheAssets) {
    // Proves that the file is really there, so the refusal below comes from the path and not from
    // a missing file.
    ASSERT_TRUE(std::filesystem::exists(Resources::Folders().back().parent_path() / "CMakeCache.txt"));
    EXPECT_FALSE(Resources::Exists("../CMakeCache.txt"));
    EXPECT_FALSE(Resources::Exists("../CMakeLists.txt"));
    EXPECT_FALSE(Resources::Exists("/etc/passwd"));
}

}  // namespace
}  // namespace engine
