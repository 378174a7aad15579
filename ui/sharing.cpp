// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sharing.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QStringList>

namespace qelvaran::ui {
namespace {

QString number(double value) {
    return QString::number(static_cast<long long>(value));
}

// The paragraphs shown, top to bottom, trimmed; blank ones left out.
QStringList shownParagraphs(const OutputSlots& slots) {
    QStringList paragraphs;
    for (const OutputSlot* slot : {&slots.Label4, &slots.Label6, &slots.Label5, &slots.Label7}) {
        const QString text = QString::fromStdString(slot->text()).trimmed();
        if (!text.isEmpty()) {
            paragraphs << text;
        }
    }
    return paragraphs;
}

QString dateLine(const BirthDate& date) {
    return QStringLiteral("تاريخ الميلاد : %1 / %2 / %3")
        .arg(number(date.day), number(date.month), number(date.year));
}

// The date line, then the paragraphs.
QStringList readingParts(const BirthDate& date, const OutputSlots& slots) {
    return QStringList{dateLine(date)} + shownParagraphs(slots);
}

}  // namespace

QString readingText(const BirthDate& date, const OutputSlots& slots) {
    return readingParts(date, slots).join(QStringLiteral("\n\n"));
}

QString readingHtml(const BirthDate& date, const OutputSlots& slots) {
    QString html = QStringLiteral("<div dir=\"rtl\">");
    for (const QString& paragraph : readingParts(date, slots)) {
        html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html + QStringLiteral("</div>");
}

QString pictureName(const QDate& today, const BirthDate& date) {
    return QStringLiteral("qelvaran-%1-reading-of-%2-%3-%4.png")
        .arg(today.toString(Qt::ISODate), number(date.day), number(date.month), number(date.year));
}

SavedPicture savePicture(const QPixmap& picture, const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        return {false, dir.filePath(name)};
    }
    QString path = dir.filePath(name);
    const QString stem = QFileInfo(name).completeBaseName();
    for (int copy = 2; QFileInfo::exists(path); ++copy) {
        path = dir.filePath(QStringLiteral("%1-%2.png").arg(stem).arg(copy));
    }
    QSaveFile file(path);
    const bool saved =
        file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
    return {saved, path};
}

}  // namespace qelvaran::ui
