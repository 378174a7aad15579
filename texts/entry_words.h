// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// What the entry boxes say of what they refuse.
namespace qelvaran {

// What is said of an entry box marked as the cause of an invalid date, before the reason.
inline constexpr std::string_view kFaultDescription = "قيمة غير صحيحة";
// Shown and said beside a full box that refused a typed character: the year box, and the
// day or month box whose next box holds a text already.
inline constexpr std::string_view kFullBoxMessage =
    "المربع ممتلئ ، حدد ما فيه أو امسح بعضه ثم اكتب";
inline constexpr std::string_view kFullBoxMoveOnMessage =
    "المربع ممتلئ ، انتقل إلى المربع التالى بمفتاح Tab ، أو حدد ما فيه ثم اكتب";
// Shown and said beside a box that refused a typed character that is no digit.
inline constexpr std::string_view kDigitsOnlyMessage = "اكتب أرقاما فقط";
// Shown and said beside a box into which a text was pasted or dropped that holds no date and
// not only digits: the box keeps what it had.
inline constexpr std::string_view kNoDateMessage = "ليس فى هذا النص تاريخ ، اكتب التاريخ أرقاما";

}  // namespace qelvaran
