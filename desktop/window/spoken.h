// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace qelvaran::ui {

// A text as assistive technology should say it: the spoken form of the texts layer, with
// its final ya dotted and no tatweel.
QString forTheEar(const QString& shown);

// Where each offset of a shown text falls in its spoken form, which adds vowel marks, drops
// tatweels and changes letters one for one: a list of shown.size() + 1 offsets, rising.
QList<int> spokenOffsets(const QString& shown, const QString& spoken);

}  // namespace qelvaran::ui
