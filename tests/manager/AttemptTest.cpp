// What the player is told when an action fails: the program's own errors as what was being
// done and why, a fault of the program as a fault.
#include "ManagerFixture.h"
#include "manager/ManagerPrompts.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace hq;
using hq::test::FakePrompts;

TEST(AttemptTest, ErrorsAreToldWithWhatWasBeingDone) {
    const struct {
        const char* Name;
        std::function<TResult<>()> Action;
        const char* Kept;
        std::vector<std::string> Errors;
    } cases[] = {
        {"done", [] { return TResult<>(); }, "Nothing lost.", {}},
        {"thrown",
         []() -> TResult<> { throw EFileError("Cannot write file \"a\". Is a directory"); },
         "The file on disk was not changed.",
         {"Saving a: Cannot write file \"a\". Is a directory. The file on disk was not changed."}},
        {"returned",
         [] { return TResult<>(Failure("No room left.")); },
         "",
         {"Saving a: No room left."}},
        {"a report's error",
         []() -> TResult<> { throw EEndOfRep("Read after end of report"); },
         "It stays listed.",
         {"Saving a: Read after end of report. It stays listed."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FakePrompts prompts;
        EXPECT_EQ(Attempt(prompts, "Saving a", c.Action, c.Kept), c.Errors.empty());
        EXPECT_EQ(prompts.errors, c.Errors);
    }
    FakePrompts prompts;
    int runs = 0;
    EXPECT_TRUE(Attempt(prompts, "Counting", [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(prompts.errors.empty());
}

// An index out of range is a bug: it is logged as a fault and never passed off as a file
// problem; the sanitizer build stops at it, so that the test meeting it fails.
TEST(AttemptTest, AFaultIsNoFileProblem) {
    FakePrompts prompts;
    const auto fault = [] { (void)std::vector<int>{}.at(3); };
#ifdef HEXQUIRE_SANITIZE
    EXPECT_DEATH(Attempt(prompts, "Saving a", fault), "fault: Saving a: ");
#else
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Attempt(prompts, "Saving a", fault, "The file on disk was not changed."));
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(logged.rfind("fault: Saving a: ", 0), 0u) << logged;
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0].rfind("Internal fault: Saving a: ", 0), 0u) << prompts.errors[0];
    EXPECT_NE(prompts.errors[0].find("not a problem of your files"), std::string::npos);
    EXPECT_EQ(prompts.errors[0].find("not changed"), std::string::npos) << prompts.errors[0];
#endif
}
