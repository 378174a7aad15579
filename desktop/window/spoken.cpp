// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/spoken.h"

#include "texts/spoken_forms.h"

namespace qelvaran::ui {

QString forTheEar(const QString& shown) {
    return QString::fromStdString(spokenText(shown.toStdString()));
}

}  // namespace qelvaran::ui
