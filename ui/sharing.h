// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

#include "core/output_slot.h"
#include "core/reading.h"

class QPixmap;

// A reading passed on whole: as text for the clipboard, or as a picture of the window.
namespace qelvaran::ui {

// "تاريخ الميلاد : d / m / y", then each paragraph shown, top to bottom, trimmed, with a blank
// line between them; the day's paragraph is left out when it is blank.
QString readingText(const BirthDate& date, const OutputSlots& slots);
// The same, as right-to-left HTML, so that a rich editor or a chat keeps the direction.
QString readingHtml(const BirthDate& date, const OutputSlots& slots);

// qelvaran-YYYY-MM-DD-reading-of-d-m-y.png, for the day the picture is taken.
QString pictureName(const QDate& today, const BirthDate& date);

struct SavedPicture {
    bool saved;
    QString path;  // where the picture went, or where it could not go
};

// Saves the picture into `folder`, made if missing, under `name`, or under the name with
// "-2", "-3", ... added before ".png" when a file has that name: nothing is overwritten. The
// file appears whole or not at all.
SavedPicture savePicture(const QPixmap& picture, const QString& folder, const QString& name);

}  // namespace qelvaran::ui
