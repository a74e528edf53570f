/*
 * Checks how floats, ranged integers and booleans become saved text and are read back, whatever
 * locale the process uses. One table of floats drives a shared helper that formats, parses and
 * formats again; it runs under the normal locale and under a fixture that switches to decimal
 * commas. The float and integer parsing tests also check that a failed parse leaves the output
 * variable alone. The last test takes the same path through StorageContainer.
 */
#include "game/storage/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "game/storage/StorageContainer.h"

namespace game {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct FormatCase {
    float value;
    const char* text;
};

// The form changes at both ends of the fixed range: 0.0001 and 9999999 are written out, while
// 0.00001 and 1e7 get an exponent of at least two digits. Digits past the seventh are rounded, so
// 1234567.5 becomes 1234568, and negative zero loses its sign.
const FormatCase kFormatCases[] = {
    {0.00001f, "1E-05"},
    {0.0001f, "0.0001"},
    {0.000099999996f, "0.0001"},  // rounds up to the fixed-form boundary
    {0.000012345f, "1.2345E-05"},
    {1e7f, "1E+07"},
    {9999999.0f, "9999999"},
    {123456789.0f, "1.234568E+08"},
    {1234567.5f, "1234568"},
    {1.23456789f, "1.234568"},
    {1.0f / 3.0f, "0.3333333"},
    {0.7071068f, "0.7071068"},
    {0.5f, "0.5"},
    {2.0f, "2"},
    {-1.5f, "-1.5"},
    {0.1f, "0.1"},
    {0.0f, "0"},
    {-0.0f, "0"},
    {std::numeric_limits<float>::max(), "3.402823E+38"},
    {std::numeric_limits<float>::lowest(), "-3.402823E+38"},
    {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
};

// Values that are not numbers are never written: they would not read back.
TEST(NumberText, NeverWritesNaNOrInfinity) {
    EXPECT_EQ(NumberText::FormatFloat(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(NumberText::FormatFloat(kInf), "3.402823E+38");
    EXPECT_EQ(NumberText::FormatFloat(-kInf), "-3.402823E+38");
}

// Formats every case and reads it back; used with and without a "," decimal locale.
void ExpectFormatTable() {
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(NumberText::FormatFloat(c.value), c.text) << "value " << c.value;
        // The value read back is not compared with c.value, because seven digits can lose part of
        // it: 1234567.5 returns as 1234568. Only the text has to be stable.
        float back = 0;
        ASSERT_EQ(NumberText::ParseFloat(c.text, back), StorageError::None) << c.text;
        EXPECT_EQ(NumberText::FormatFloat(back), c.text) << "reads back to the same text";
    }
}

TEST(NumberText, FormatsSevenSignificantDigitsWithExponentOutsideFixedRange) {
    ExpectFormatTable();
}

TEST(NumberText, FormattedTextReadsBackToSevenDigits) {
    // Sweeps every normal binade; the read-back value differs by at most half a unit in the
    // 7th digit plus the float's own rounding.
    for (int exponent = -37; exponent <= 38; ++exponent) {
        for (float mantissa : {1.0f, 1.2345678f, 3.1415927f, 5.0000005f, 9.9999994f}) {
            float value = mantissa * std::pow(10.0f, static_cast<float>(exponent));
            // At exponent 38 the mantissas 5.0000005 and 9.9999994 overflow to infinity, which has
            // no round trip to measure, so they are skipped.
            if (!std::isfinite(value) || value < std::numeric_limits<float>::min()) continue;
            float back = 0;
            std::string text = NumberText::FormatFloat(value);
            ASSERT_EQ(NumberText::ParseFloat(text, back), StorageError::None) << text;
            // Rounding to seven digits costs most for a mantissa near 1, up to 5e-7 of the value,
            // and the float's own rounding adds about 6e-8, so 6e-7 covers both.
            EXPECT_LE(std::fabs(back - value), 6e-7f * value) << text;
            EXPECT_EQ(NumberText::FormatFloat(back), text) << "re-formatting is stable";
        }
    }
}

struct ParseFloatCase {
    const char* text;
    StorageError error;
    float value;
};

TEST(NumberText, ParsesFloatsInTheCultureIndependentFormOnly) {
    // Blanks around the number, a leading plus and a missing digit on one side of the point are
    // accepted; a decimal comma, hexadecimal and the named non-numbers are not. Too small and too
    // large differ: 1E-50 quietly becomes 0, while 1E+39 is an overflow error.
    const ParseFloatCase cases[] = {
        {"1.5", StorageError::None, 1.5f},      {" -2.25\t", StorageError::None, -2.25f},
        {"+3", StorageError::None, 3.0f},       {"1E-05", StorageError::None, 0.00001f},
        {"1e5", StorageError::None, 100000.0f}, {".5", StorageError::None, 0.5f},
        {"5.", StorageError::None, 5.0f},       {"1E-50", StorageError::None, 0.0f},
        {"-Infinity", StorageError::Parse, 0},  {"infinity", StorageError::Parse, 0},
        {"Infinity", StorageError::Parse, 0},   {"NaN", StorageError::Parse, 0},
        {" -nan ", StorageError::Parse, 0},     {"", StorageError::Parse, 0},
        {"  ", StorageError::Parse, 0},         {"1,5", StorageError::Parse, 0},
        {"abc", StorageError::Parse, 0},        {"1.5x", StorageError::Parse, 0},
        {"1 5", StorageError::Parse, 0},        {"--1", StorageError::Parse, 0},
        {"+-1", StorageError::Parse, 0},        {"inf", StorageError::Parse, 0},
        {"nan(1)", StorageError::Parse, 0},     {"0x10", StorageError::Parse, 0},
        {"1e", StorageError::Parse, 0},         {"1E+39", StorageError::Overflow, 0},
    };
    for (const ParseFloatCase& c : cases) {
        // Starts at a value no case expects, so the second check can tell an output left untouched
        // after an error from one reset to 0.
        float out = 42.0f;
        EXPECT_EQ(NumberText::ParseFloat(c.text, out), c.error) << '"' << c.text << '"';
        EXPECT_EQ(out, c.error == StorageError::None ? c.value : 42.0f) << '"' << c.text << '"';
    }
    // Equality treats -0 and 0 as the same, so the sign bit is checked too. Parsing keeps the sign
    // although FormatFloat would write it as 0.
    float negativeZero = 1;
    EXPECT_EQ(NumberText::ParseFloat("-0", negativeZero), StorageError::None);
    EXPECT_TRUE(negativeZero == 0 && std::signbit(negativeZero));
}

struct ParseIntCase {
    const char* text;
    std::int64_t min, max;
    StorageError error;
    std::int64_t value;
};

TEST(NumberText, ParsesDecimalIntegersWithinTheKindsRange) {
    constexpr std::int64_t s16 = -32768, m16 = 32767, s32 = INT32_MIN, m32 = INT32_MAX;
    const ParseIntCase cases[] = {
        {"42", s32, m32, StorageError::None, 42},
        {" -7 ", s32, m32, StorageError::None, -7},
        {"+5", s32, m32, StorageError::None, 5},
        {"-0", s32, m32, StorageError::None, 0},
        {"-32768", s16, m16, StorageError::None, -32768},
        {"32767", s16, m16, StorageError::None, 32767},
        {"32768", s16, m16, StorageError::Overflow, 0},
        {"-32769", s16, m16, StorageError::Overflow, 0},
        {"-2147483648", s32, m32, StorageError::None, INT32_MIN},
        {"2147483648", s32, m32, StorageError::Overflow, 0},
        {"99999999999999999999999", s32, m32, StorageError::Overflow, 0},
        {"1.5", s32, m32, StorageError::Parse, 0},
        {"", s32, m32, StorageError::Parse, 0},
        {"12a", s32, m32, StorageError::Parse, 0},
        {"0x1F", s32, m32, StorageError::Parse, 0},
        {"- 1", s32, m32, StorageError::Parse, 0},
    };
    for (const ParseIntCase& c : cases) {
        std::int64_t out = 99;
        EXPECT_EQ(NumberText::ParseInt(c.text, c.min, c.max, out), c.error) << '"' << c.text << '"';
        EXPECT_EQ(out, c.error == StorageError::None ? c.value : 99) << '"' << c.text << '"';
    }
}

TEST(NumberText, ParsesBooleansInAnyCaseAndNothingElse) {
    // 1 means true, 0 false and -1 a text that must be refused; for refused texts only the error
    // is checked, not what out holds.
    const std::pair<const char*, int> cases[] = {{"True", 1},  {"false", 0},  {" TRUE\n", 1},
                                                 {"fAlSe", 0}, {"1", -1},     {"yes", -1},
                                                 {"", -1},     {"Truee", -1}, {"T rue", -1}};
    for (auto [text, expected] : cases) {
        bool out = false;
        StorageError error = NumberText::ParseBool(text, out);
        EXPECT_EQ(error, expected < 0 ? StorageError::Parse : StorageError::None) << text;
        if (expected >= 0) {
            EXPECT_EQ(out, expected == 1) << text;
        }
    }
    EXPECT_EQ(NumberText::FormatBool(true), "True");
    EXPECT_EQ(NumberText::FormatBool(false), "False");
}

// Switches the process to a locale whose decimal separator is "," for the test's duration.
class CommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        // Copied into a string at once, because later setlocale calls may overwrite the buffer the
        // returned pointer refers to.
        oldC_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                try {
                    oldCpp_ = std::locale::global(std::locale(name));
                } catch (const std::runtime_error&) {
                    // The C locale was accepted but the C++ library refused the name, so the next
                    // spelling is tried. Unless one works for both, active_ stays false and
                    // TearDown restores only the C locale.
                    continue;
                }
                active_ = true;
                break;
            }
        }
        if (!active_ || std::string(std::localeconv()->decimal_point) != ",")
            GTEST_SKIP() << "locale de_DE.UTF-8 is not available";
    }
    void TearDown() override {
        std::setlocale(LC_ALL, oldC_.c_str());
        if (active_) std::locale::global(oldCpp_);
    }

  private:
    std::string oldC_;
    std::locale oldCpp_;
    bool active_ = false;
};

TEST_F(CommaLocale, NumbersKeepPointDecimals) {
    ASSERT_EQ(std::to_string(1.5), "1,500000") << "the locale is really active";
    ExpectFormatTable();
}

TEST_F(CommaLocale, VectorIsWrittenWithPointsAndReadBackUnchanged) {
    StorageContainer c;
    // Commas also separate the components, so decimal commas would give 1,5,-0,25,1234,5, which
    // cannot be split back into three numbers. The values are exact in binary and fit in seven
    // digits, so they can be compared for equality.
    c.AddVector3("pos", {1.5f, -0.25f, 1234.5f});
    c.AddFloat("f", 0.125f);
    EXPECT_EQ(c.Find("pos")->Value(), "1.5,-0.25,1234.5");
    EXPECT_EQ(c.GetVector3("pos"), eng::Vector3(1.5f, -0.25f, 1234.5f));
    EXPECT_EQ(c.GetFloat("f"), 0.125f);
    EXPECT_EQ(c.Error(), StorageError::None);
}

}  // namespace
}  // namespace game
