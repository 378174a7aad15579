// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/decimal_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <ios>
#include <limits>
#include <locale>
#include <sstream>
#if QELVARAN_FLOAT_CHARCONV
#include <charconv>
#include <system_error>
#endif

namespace qelvaran {

DecimalRead readDecimal(std::string_view text) {
#if QELVARAN_FLOAT_CHARCONV
    return readDecimalByCharconv(text);
#else
    return readDecimalByStreams(text);
#endif
}

std::string shortestDecimal(double value) {
#if QELVARAN_FLOAT_CHARCONV
    return shortestDecimalByCharconv(value);
#else
    return shortestDecimalByStreams(value);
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

DecimalRead readDecimalByStreams(std::string_view text) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    DecimalRead read;
    in >> read.value;
    // Streams differ in how they report a value no double holds; the value itself tells: too
    // large is infinite or the largest double, too small to be told from zero is zero.
    const bool large = std::isinf(read.value) ||
                       (in.fail() && std::abs(read.value) == std::numeric_limits<double>::max());
    const bool small =
        read.value == 0 && text.find_first_not_of("0.-") != std::string_view::npos;
    if (large || small) {
        read = {0, true};
    }
    return read;
}

std::string shortestDecimalByStreams(double value) {
    if (value == std::trunc(value)) {
        // A whole number is written exactly, as <charconv> does past 2^53 too.
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::fixed << std::setprecision(0) << value;
        return out.str();
    }
    // The fewest significant digits that read back exactly, in scientific notation...
    std::string scientific;
    for (int digits = 1; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::scientific << std::setprecision(digits - 1) << value;
        scientific = out.str();
        if (readDecimalByStreams(scientific).value == value) {
            break;
        }
    }
    // ... then written out plainly: "-d.ddde±x" becomes the digits with the point moved.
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

}  // namespace qelvaran
