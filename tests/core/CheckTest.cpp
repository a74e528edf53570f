// ENG_CHECK: a failed check stops a debug build (the sanitizer test build) and hands back the safe
// value in a release build.

#include <gtest/gtest.h>

#include "engine_api/Check.h"

namespace {

int HalfOfEven(int x) {
    ENG_CHECK(x % 2 == 0, -1);
    return x / 2;
}

void CountEven(int x, int& count) {
    ENG_CHECK(x % 2 == 0);
    ++count;
}

TEST(CheckTest, PassingChecksFallThrough) {
    int count = 0;
    CountEven(4, count);
    EXPECT_EQ(HalfOfEven(8), 4);
    EXPECT_EQ(count, 1);
}

#ifdef NDEBUG
TEST(CheckTest, ReleaseLogsAndReturnsTheSafeValue) {
    int count = 0;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(HalfOfEven(3), -1);
    CountEven(3, count);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count, 0);
    EXPECT_NE(err.find("check failed: x % 2 == 0"), std::string::npos) << err;
    EXPECT_NE(err.find("CheckTest.cpp"), std::string::npos) << err;
}
#else
TEST(CheckTest, DebugAbortsAtTheFailedCheck) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(HalfOfEven(3), "check failed: x % 2 == 0");
}
#endif

}  // namespace
