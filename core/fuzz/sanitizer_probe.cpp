// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Overflows a signed integer, which UndefinedBehaviorSanitizer reports: built as the fuzz
// targets are, this must end in failure.
#include <climits>

int main(int argc, char** /*argv*/) {
    int largest = INT_MAX - 1;
    largest += argc + 1;  // the count of arguments keeps the compiler from folding it away
    return largest == 0 ? 2 : 0;
}
