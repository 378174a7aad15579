// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sharing.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include "ui/layout.h"

namespace qelvaran::ui {
namespace {

// Passes a shown reading on, as text and HTML on the clipboard or as a PNG of a widget. Both text
// forms come from one list of parts, the date line and then the paragraphs, so they agree in
// content and order. ReadingSharer holds the two actions and the date given to setShownReading();
// without a date the actions are disabled and their handlers do nothing.
QString number(double value) {
    // The cast drops any fraction, so 5.0 gives "5".
    return QString::number(static_cast<long long>(value));
}

// The paragraphs shown, top to bottom, trimmed; blank ones left out.
QStringList shownParagraphs(const OutputSlots& slots) {
    QStringList paragraphs;
    for (const ResultLabel& result : kResultLabels) {
        const QString text = QString::fromStdString((slots.*result.slot).text()).trimmed();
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
        // Escaping keeps a "<" or "&" in a paragraph as a visible character instead of markup.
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
    // Makes the folder with any missing parents, and succeeds if it exists already. On failure the
    // intended path is still returned, for the message.
    if (!dir.mkpath(QStringLiteral("."))) {
        return {false, dir.filePath(name)};
    }
    QString path = dir.filePath(name);
    const QString stem = QFileInfo(name).completeBaseName();
    // An existing picture is never chosen as the target: if a.png is taken, a-2.png is tried, then
    // a-3.png. The stem comes from the original name, so the numbers don't pile up.
    for (int copy = 2; QFileInfo::exists(path); ++copy) {
        path = dir.filePath(QStringLiteral("%1-%2.png").arg(stem).arg(copy));
    }
    QSaveFile file(path);
    // QSaveFile puts the file under its final name only in commit(). If opening or encoding fails,
    // commit() isn't reached and no partial picture is left at the path.
    const bool saved =
        file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
    return {saved, path};
}

ReadingSharer::ReadingSharer(const OutputSlots& slots, QWidget& pictured, Tell tell,
                             QObject* parent)
    : QObject(parent), m_slots(slots), m_pictured(pictured), m_tell(std::move(tell)) {
    const auto makeAction = [this](const QString& text, const QString& name,
                                   const QKeySequence& shortcut, void (ReadingSharer::*handler)()
                                                                     const) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // With this context the shortcut answers once the action has been added to a widget, and
        // while that widget's window is active.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_copy = makeAction(QStringLiteral("نسخ القراءة"), QStringLiteral("copyReading"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &ReadingSharer::copyReading);
    m_save = makeAction(QStringLiteral("حفظ القراءة كصورة"), QStringLiteral("saveReadingPicture"),
                        QKeySequence(Qt::CTRL | Qt::Key_S), &ReadingSharer::saveReadingPicture);
}

void ReadingSharer::setShownReading(std::optional<BirthDate> date) {
    m_shown = date;
    m_copy->setEnabled(date.has_value());
    m_save->setEnabled(date.has_value());
}

void ReadingSharer::copyReading() const {
    // A direct call doesn't pass through the disabled action, and *m_shown needs a value.
    if (!m_shown) {
        return;
    }
    auto* reading = new QMimeData;
    reading->setText(readingText(*m_shown, m_slots));
    reading->setHtml(readingHtml(*m_shown, m_slots));
    // The clipboard takes ownership of the data, so it is neither given a parent nor deleted here.
    QGuiApplication::clipboard()->setMimeData(reading);
}

void ReadingSharer::saveReadingPicture() const {
    if (!m_shown) {
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const SavedPicture result =
        savePicture(m_pictured.grab(), folder, pictureName(QDate::currentDate(), *m_shown));
    // The path runs left to right inside the Arabic sentence.
    const QString path = QChar(0x2066) + QDir::toNativeSeparators(result.path) + QChar(0x2069);
    // The path is the one savePicture() settled on, with its number if the plain name was taken.
    m_tell((result.saved ? QStringLiteral("حُفظت صورة القراءة في :\n")
                         : QStringLiteral("تعذّر حفظ صورة القراءة في :\n")) +
           path);
}

}  // namespace qelvaran::ui
