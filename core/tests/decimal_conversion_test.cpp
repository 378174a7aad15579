// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/decimal_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace qelvaran {
namespace {

// Values where a careless conversion goes wrong: halves, the edges of exact integers, the
// smallest and largest doubles, and the readings' own sums and ninths.
const double kValues[] = {0.1,
                          0.5,
                          2011.5,
                          223.44444444444446,
                          1.0 / 3,
                          9007199254740993.0,
                          9007199254740991.0,
                          1e23,
                          1e300,
                          1.7976931348623157e308,
                          5e-324,
                          2.2250738585072014e-308,
                          1e-300,
                          123456.789,
                          0.000123};

TEST(ShortestDecimalByCLibrary, ReadsBackExactly) {
    for (const double value : kValues) {
        for (const double signed_ : {value, -value}) {
            const std::string text = shortestDecimalByCLibrary(signed_);
            EXPECT_EQ(readDecimalByCLibrary(text).value, signed_) << text;
            EXPECT_EQ(text.find('e'), std::string::npos) << text;
        }
    }
    EXPECT_EQ(shortestDecimalByCLibrary(2011.5), "2011.5");
    EXPECT_EQ(shortestDecimalByCLibrary(-1000), "-1000");
    EXPECT_EQ(shortestDecimalByCLibrary(0.1), "0.1");
    EXPECT_EQ(shortestDecimalByCLibrary(1e20), "100000000000000000000");
}

TEST(ReadDecimalByCLibrary, TellsWhatNoDoubleHolds) {
    EXPECT_TRUE(readDecimalByCLibrary("1" + std::string(400, '0')).outOfRange);
    EXPECT_TRUE(readDecimalByCLibrary("0." + std::string(400, '0') + "1").outOfRange);
    EXPECT_FALSE(readDecimalByCLibrary("15").outOfRange);
    EXPECT_EQ(readDecimalByCLibrary("15").value, 15);
    EXPECT_EQ(readDecimalByCLibrary(".5").value, 0.5);
    EXPECT_EQ(readDecimalByCLibrary("5.").value, 5);
}

#if QELVARAN_FLOAT_CHARCONV
// Where both ways are built, the C library must give exactly what <charconv> gives.
TEST(DecimalConversion, TheCLibraryAgreesWithCharconv) {
    std::mt19937_64 random(1990);
    std::vector<double> values(std::begin(kValues), std::end(kValues));
    for (int i = 0; i < 20000; ++i) {
        const auto value = std::bit_cast<double>(random());
        if (std::isfinite(value) && value != 0) {
            values.push_back(value);
        }
        // Short decimals, as sums and ninths are.
        values.push_back(static_cast<double>(random() % 100000) / 9);
    }
    for (const double value : values) {
        const std::string text = shortestDecimalByCharconv(value);
        ASSERT_EQ(shortestDecimalByCLibrary(value), text) << value;
        const DecimalRead expected = readDecimalByCharconv(text);
        const DecimalRead read = readDecimalByCLibrary(text);
        ASSERT_EQ(read.value, expected.value) << text;
        ASSERT_EQ(read.outOfRange, expected.outOfRange) << text;
    }
    // Texts as boxes and sums give them, at both sides of the exact fast path: up to 15
    // significant digits and 22 fraction digits, and past them.
    for (int i = 0; i < 20000; ++i) {
        const std::string digits = std::to_string(random() % 10000000000000000000ULL);
        const auto point = static_cast<std::size_t>(random() % (digits.size() + 1));
        std::string text;
        if (random() % 3 == 0) {
            text += '-';
        }
        if (random() % 4 == 0) {
            text.append(random() % 20, '0');
        }
        text.append(digits, 0, point);
        text += '.';
        text.append(digits, point);
        const DecimalRead expected = readDecimalByCharconv(text);
        ASSERT_EQ(readDecimalByCLibrary(text).value, expected.value) << text;
    }
    for (const std::string& text : {"1" + std::string(400, '0'), "0." + std::string(400, '0') + "1",
                                    "0." + std::string(320, '0') + "5"}) {
        EXPECT_EQ(readDecimalByCLibrary(text).outOfRange, readDecimalByCharconv(text).outOfRange)
            << text;
        EXPECT_EQ(readDecimalByCLibrary(text).value, readDecimalByCharconv(text).value) << text;
    }
}
#endif

}  // namespace
}  // namespace qelvaran
