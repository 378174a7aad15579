// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays calls of the C surface read from standard input and prints each answer on a line, so
// that the native engine and its WebAssembly modules can be given the same raw bytes
// (random_differential.mjs). A call is a byte naming it (0 answer, 1 piece, 2 key), five
// numbers as 32-bit little-endian integers, then three texts, each a 32-bit little-endian
// length and its bytes.
#include <array>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "api/qelvaran.h"

namespace {

class Input {
  public:
    explicit Input(std::string bytes) : m_bytes(std::move(bytes)) {}

    bool atEnd() const { return m_at >= m_bytes.size(); }

    std::optional<std::uint32_t> word() {
        if (m_bytes.size() - m_at < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int k = 3; k >= 0; --k) {
            value = (value << 8U) | static_cast<unsigned char>(m_bytes[m_at + std::size_t(k)]);
        }
        m_at += 4;
        return value;
    }

    std::optional<std::uint8_t> byte() {
        if (atEnd()) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(m_bytes[m_at++]);
    }

    std::optional<std::string_view> text() {
        const auto length = word();
        if (!length || m_bytes.size() - m_at < *length) {
            return std::nullopt;
        }
        const std::string_view bytes = std::string_view(m_bytes).substr(m_at, *length);
        m_at += *length;
        return bytes;
    }

  private:
    std::string m_bytes;
    std::size_t m_at = 0;
};

}  // namespace

int main() {
    std::cin >> std::noskipws;
    Input input(std::string(std::istreambuf_iterator<char>(std::cin), {}));
    while (!input.atEnd()) {
        const auto call = input.byte();
        std::array<int, 5> numbers{};
        for (int& number : numbers) {
            const auto word = input.word();
            if (!word) {
                std::cerr << "engine_replay: a call is cut short\n";
                return 1;
            }
            number = static_cast<int>(*word);
        }
        std::array<std::string_view, 3> texts;
        for (std::string_view& text : texts) {
            const auto read = input.text();
            if (!read) {
                std::cerr << "engine_replay: a text is cut short\n";
                return 1;
            }
            text = *read;
        }
        const char* answer = nullptr;
        switch (*call) {
            case 0:
                answer =
                    qelvaran_answer(texts[0].data(), texts[0].size(), texts[1].data(),
                                    texts[1].size(), texts[2].data(), texts[2].size(), numbers[0]);
                break;
            case 1:
                answer = qelvaran_judge_piece(texts[0].data(), texts[0].size(), numbers[0]);
                break;
            case 2:
                answer = qelvaran_judge_key(texts[0].data(), texts[0].size(), numbers[0],
                                            numbers[1], numbers[2], numbers[3], numbers[4]);
                break;
            default:
                std::cerr << "engine_replay: no call " << int(*call) << '\n';
                return 1;
        }
        std::cout << answer << '\n';
    }
    return 0;
}
