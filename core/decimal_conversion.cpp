// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/decimal_conversion.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#if QELVARAN_FLOAT_CHARCONV
#include <charconv>
#include <system_error>
#endif

namespace qelvaran {

DecimalRead readDecimal(std::string_view text) {
#if QELVARAN_FLOAT_CHARCONV
    return readDecimalByCharconv(text);
#else
    return readDecimalByCLibrary(text);
#endif
}

std::string shortestDecimal(double value) {
#if QELVARAN_FLOAT_CHARCONV
    return shortestDecimalByCharconv(value);
#else
    return shortestDecimalByCLibrary(value);
#endif
}

#if QELVARAN_FLOAT_CHARCONV
DecimalRead readDecimalByCharconv(std::string_view text) {
    DecimalRead read;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read.value,
                                           std::chars_format::fixed);
    read.outOfRange = ec == std::errc::result_out_of_range;
    return read;
}

std::string shortestDecimalByCharconv(double value) {
    std::array<char, 400> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::fixed);
    if (result.ec != std::errc{}) {
        // Only tiny non-integral values need more room in fixed notation.
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    }
    return {buffer.data(), result.ptr};
}
#endif

namespace {

// The C library writes and reads the locale's decimal point: a "." is put in its place.
std::string_view decimalPoint() {
    const char* point = std::localeconv()->decimal_point;
    return point == nullptr || *point == '\0' ? "." : point;
}

// "-d.ddde±x" written out plainly: the digits with the point moved, trailing zeros dropped.
std::string plainOf(const std::string& scientific) {
    const bool negative = scientific.front() == '-';
    const std::size_t exponentAt = scientific.find('e');
    std::string significand = scientific.substr(negative ? 1 : 0, exponentAt - (negative ? 1 : 0));
    significand.erase(std::remove(significand.begin(), significand.end(), '.'), significand.end());
    const int exponent = std::atoi(scientific.c_str() + exponentAt + 1);
    while (significand.size() > 1 && significand.back() == '0') {
        significand.pop_back();
    }
    std::string plain;
    const int integerDigits = exponent + 1;
    if (integerDigits <= 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + significand;
    } else if (static_cast<std::size_t>(integerDigits) >= significand.size()) {
        plain = significand +
                std::string(static_cast<std::size_t>(integerDigits) - significand.size(), '0');
    } else {
        plain = significand.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
                significand.substr(static_cast<std::size_t>(integerDigits));
    }
    return negative ? "-" + plain : plain;
}

}  // namespace

// Clinger's fast path: up to 15 significant digits make an exact double, and so does a power
// of ten up to 10^22, so one division rounds correctly. It spares the web build the C library's
// strtod, which works in software-emulated long doubles there, for every box's number.
std::optional<double> exactlyFast(std::string_view text) {
    constexpr std::array<double, 23> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kExactDigits = 15;
    const bool negative = text.starts_with('-');
    std::uint64_t digits = 0;
    int significant = 0;
    std::size_t fraction = 0;
    bool inFraction = false;
    for (const char c : text.substr(negative ? 1 : 0)) {
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (digits != 0 || c != '0') {
            if (++significant > kExactDigits) {
                return std::nullopt;
            }
        }
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        fraction += inFraction ? 1 : 0;
    }
    if (fraction >= kPowersOfTen.size()) {
        return std::nullopt;
    }
    const double value = static_cast<double>(digits) / kPowersOfTen[fraction];
    return negative ? -value : value;
}

DecimalRead readDecimalByCLibrary(std::string_view text) {
    if (const auto fast = exactlyFast(text)) {
        return {*fast, false};
    }
    std::string local(text);
    if (const std::size_t point = local.find('.'); point != std::string::npos) {
        local.replace(point, 1, decimalPoint());
    }
    DecimalRead read{std::strtod(local.c_str(), nullptr), false};
    // Too large is infinite; too small to be told from zero is zero.
    const bool large = std::isinf(read.value);
    const bool small = read.value == 0 && text.find_first_not_of("0.-") != std::string_view::npos;
    if (large || small) {
        read = {0, true};
    }
    return read;
}

std::string shortestDecimalByCLibrary(double value) {
    const auto print = [](const char* format, int precision, double x) {
        // Room for the 309 digits of the largest double written whole.
        std::array<char, 400> buffer{};
        const int length = std::snprintf(buffer.data(), buffer.size(), format, precision, x);
        const std::string_view printed(
            buffer.data(),
            std::min(static_cast<std::size_t>(std::max(length, 0)), buffer.size() - 1));
        const std::string_view point = decimalPoint();
        const std::size_t at = printed.find(point);
        if (point == "." || at == std::string_view::npos) {
            return std::string(printed);
        }
        std::string text(printed.substr(0, at));
        text += '.';
        text += printed.substr(at + point.size());
        return text;
    };
    if (value == std::trunc(value)) {
        // A whole number is written exactly, as <charconv> does past 2^53 too; below 2^53 an
        // integer conversion does it without printf.
        constexpr double kExactIntegers = 9007199254740992.0;
        return std::abs(value) < kExactIntegers ? std::to_string(static_cast<std::int64_t>(value))
                                                : print("%.*f", 0, value);
    }
    // The fewest significant digits that read back exactly.
    std::string plain;
    for (int digits = 1; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
        plain = plainOf(print("%.*e", digits - 1, value));
        if (readDecimalByCLibrary(plain).value == value) {
            break;
        }
    }
    return plain;
}

}  // namespace qelvaran
