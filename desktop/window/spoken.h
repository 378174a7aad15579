// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace qelvaran::ui {

// A text as assistive technology should say it: the spoken form of the texts layer, with
// its final ya dotted and no tatweel.
QString forTheEar(const QString& shown);

}  // namespace qelvaran::ui
