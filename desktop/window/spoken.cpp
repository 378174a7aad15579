// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/spoken.h"

#include <algorithm>

#include "texts/spoken_forms.h"

namespace qelvaran::ui {

QString forTheEar(const QString& shown) {
    return QString::fromStdString(spokenText(shown.toStdString()));
}

QList<int> spokenOffsets(const QString& shown, const QString& spoken) {
    constexpr QChar kTatweel(0x0640);
    QList<int> offsets;
    offsets.reserve(shown.size() + 1);
    qsizetype at = 0;
    for (const QChar character : shown) {
        if (character == kTatweel && (at >= spoken.size() || spoken[at] != kTatweel)) {
            offsets << static_cast<int>(at);  // dropped for the ear
            continue;
        }
        // The marks the ear's form adds after the letter before.
        while (at < spoken.size() && spoken[at].isMark() && spoken[at] != character) {
            ++at;
        }
        offsets << static_cast<int>(at);
        at = std::min(at + 1, spoken.size());
    }
    offsets << static_cast<int>(spoken.size());
    return offsets;
}

}  // namespace qelvaran::ui
