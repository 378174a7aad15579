// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/sharing.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "desktop/window/fitting.h"
#include "desktop/window/focus_mark.h"
#include "desktop/window/layout.h"
#include "texts/front_words.h"
#include "texts/reading_text.h"

namespace qelvaran::ui {
namespace {

// A double in fixed form without its fraction: the cast cuts towards zero, so 15.0 gives "15". The
// value must fit a long long.
QString number(double value) {
    return QString::number(static_cast<long long>(value));
}

}  // namespace

// copyText composes the whole text as UTF-8, which is what fromStdString decodes.
QString readingText(const BirthDate& date, const OutputSlots& slots,
                    const std::optional<CalendarDate>& hijri) {
    return QString::fromStdString(copyText(date, slots, hijri));
}

// The parts come from readingParts with the same arguments as the plain text. Each is escaped on
// its own before the tags go round it, so a "<" or "&" in a paragraph stays text; the one dir on
// the outer element covers every paragraph.
QString readingHtml(const BirthDate& date, const OutputSlots& slots,
                    const std::optional<CalendarDate>& hijri) {
    QString html = QStringLiteral("<div dir=\"rtl\">");
    for (const std::string& part : readingParts(date, slots, hijri)) {
        html += QStringLiteral("<p>") + QString::fromStdString(part).toHtmlEscaped() +
                QStringLiteral("</p>");
    }
    return html + QStringLiteral("</div>");
}

// The order of the controls is their priority: the first non-empty selection ends the search. A
// null pointer or a widget of another kind fails both casts, leaves `selected` empty and is passed
// over. With no selection at all the clipboard keeps what it had.
void copySelectedText(std::initializer_list<const QWidget*> controls) {
    for (const QWidget* control : controls) {
        QString selected;
        if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            selected = box->selectedText();
        } else if (const auto* label = qobject_cast<const FittingLabel*>(control)) {
            selected = label->selectedContent();
        }
        if (!selected.isEmpty()) {
            QGuiApplication::clipboard()->setText(selected);
            return;
        }
    }
}

// A picture taken on 13 December 2026 for 15/6/1990 is named
// qelvaran-2026-12-13-reading-of-15-6-1990.png; day and month are not padded. pictureNameInWords
// matches exactly this shape, so the two patterns must change together.
QString pictureName(const QDate& today, const BirthDate& date) {
    return QStringLiteral("qelvaran-%1-reading-of-%2-%3-%4.png")
        .arg(today.toString(Qt::ISODate), number(date.day), number(date.month), number(date.year));
}

// The reverse of pictureName, with the number that savePicture may add. A name ending in
// 15-6-1990-2.png yields 15, 6, 1990 and 2; the day the picture was taken is checked for its shape
// but not said.
QString pictureNameInWords(const QString& fileName) {
    static const QRegularExpression kName(QStringLiteral(
        R"(^qelvaran-\d{4}-\d{2}-\d{2}-reading-of-(\d+)-(\d+)-(\d+)(?:-(\d+))?\.png$)"));
    const QRegularExpressionMatch match = kName.match(fileName);
    if (!match.hasMatch()) {
        return {};
    }
    QString words = QStringLiteral("صفات يوم %1 من الشهر %2 سنة %3")
                        .arg(match.captured(1), match.captured(2), match.captured(3));
    // The fourth group is optional: the first picture of a name has no number, and none is said
    // for it.
    if (match.hasCaptured(4)) {
        words += QStringLiteral(" رقم ") + match.captured(4);
    }
    return words;
}

namespace {

// A name is taken by anything that stands there, a dangling symbolic link included: a save
// never writes through a link.
bool isTaken(const QString& path) {
    // exists() follows a link and so is false for a dangling one; isSymLink() looks at the link
    // itself.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Why a file could not be written, in Arabic; the system's own words follow where they say
// more than the reason (Qt's Arabic texts repeat a refused permission or a full disk).
QString writeFailure(const PictureFile& file) {
    QString why;
    switch (file.error()) {
        case QFileDevice::PermissionsError:
            why = QStringLiteral("لا إذن بالكتابة فى هذا المجلد");
            break;
        case QFileDevice::ResourceError:
            why = QStringLiteral("لا مساحة كافية على القرص");
            break;
        default:
            why = QStringLiteral("تعذرت كتابة الملف");
            break;
    }
    // These two reasons stand alone. Any other error gets the general sentence with the system's
    // words in brackets, or without brackets when the system has none.
    const bool said =
        file.error() == QFileDevice::PermissionsError || file.error() == QFileDevice::ResourceError;
    return said || file.errorString().isEmpty()
               ? why
               : why + QStringLiteral(" (") + file.errorString() + QLatin1Char(')');
}

// A QSaveFile writes to a temporary file beside the target and renames it into place on commit;
// destroyed before that, it discards the temporary file. This is what makes the picture appear
// whole or not at all.
class SaveFilePicture : public PictureFile {
  public:
    explicit SaveFilePicture(const QString& path) : m_file(path) {}

    bool open() override { return m_file.open(QIODevice::WriteOnly); }
    QIODevice& device() override { return m_file; }
    bool commit() override { return m_file.commit(); }
    QFileDevice::FileError error() const override { return m_file.error(); }
    QString errorString() const override { return m_file.errorString(); }

  private:
    QSaveFile m_file;
};

// The folders of `path` that do not exist yet, deepest first.
QStringList missingFolders(const QString& path) {
    // With /home/u in place, /home/u/Pictures/a gives /home/u/Pictures/a, then /home/u/Pictures.
    // cleanPath matters here: after a trailing slash, path() would return the same folder again
    // instead of its parent.
    QStringList missing;
    // isTaken also stops the climb at a dangling link, so a link is not listed as a folder to be
    // made and later removed.
    for (QString folder = QDir::cleanPath(path); !folder.isEmpty() && !isTaken(folder);) {
        missing << folder;
        const QString parent = QFileInfo(folder).path();
        // A root is its own parent; without this stop a root that does not exist, such as an
        // absent drive, would loop forever.
        if (parent == folder) {
            break;
        }
        folder = parent;
    }
    return missing;
}

}  // namespace

// Only works out the path: the folder may not exist yet, and savePicture makes it.
QString picturesFolder() {
    const QString home = QDir::homePath();
    if (home.isEmpty() || QDir(home).isRoot()) {
        return {};  // no home, and nothing is written under the root instead
    }
    // The user-dirs rules allow an absolute path or one below $HOME; anything else, such as
    // "~/Pictures", means the default.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        return QDir(home).filePath(QStringLiteral("Pictures"));
    }
    return folder;
}

// The steps depend on their order: note the missing folders, make them, find a free name, open,
// encode, commit. Once the missing folders are noted, every failure leaves through `failed`, which
// undoes what was done.
SavedPicture savePicture(const QPixmap& picture, const QString& folder, const QString& name,
                         const MakePictureFile& makeFile) {
    // An empty path would make QDir mean the current directory, and the picture would land there.
    if (folder.isEmpty()) {
        return {false, name, QStringLiteral("لا يُعرف مجلد الصور")};
    }
    const QDir dir(folder);
    // Must be listed before mkpath: afterwards nothing is missing, and a failed save could not
    // tell its own folders from those that were there.
    const QStringList made = missingFolders(dir.absolutePath());
    std::unique_ptr<PictureFile> file;
    // Captures `file` by reference because it is still null here and is set further down;
    // resetting it while null does nothing. rmdir refuses a folder that is not empty, so anything
    // put there meanwhile stays.
    const auto failed = [&made, &file](const QString& path, const QString& why) {
        // The file first: a temporary file of its own (named, on Windows) would keep its
        // folder from going.
        file.reset();
        for (const QString& folderMade : made) {  // deepest first; only empty ones go
            QDir().rmdir(folderMade);
        }
        return SavedPicture{false, path, why};
    };
    // mkpath may make some of the parents before it fails; `failed` takes those away too.
    if (!dir.mkpath(QStringLiteral("."))) {
        return failed(dir.filePath(name), QStringLiteral("تعذر إنشاء المجلد"));
    }
    QString path = dir.filePath(name);
    const QString stem = QFileInfo(name).completeBaseName();
    // Counting starts at 2 because the plain name is the first. If x.png and x-2.png are taken,
    // the picture becomes x-3.png.
    for (int copy = 2; isTaken(path); ++copy) {
        path = dir.filePath(QStringLiteral("%1-%2.png").arg(stem).arg(copy));
    }
    // An empty std::function counts as false, which selects the QSaveFile.
    file = makeFile ? makeFile(path) : std::make_unique<SaveFilePicture>(path);
    if (!file->open()) {
        // The reason is worked out as an argument, before `failed` destroys the file it is read
        // from. The calls below rely on the same order.
        return failed(path, writeFailure(*file));
    }
    if (!picture.save(&file->device(), "PNG")) {
        // A write refused by the disk fails the encoder too: the file's error tells which.
        return failed(path, file->error() != QFileDevice::NoError
                                ? writeFailure(*file)
                                : QStringLiteral("تعذر إنشاء الصورة"));
    }
    // Data still in a buffer reaches the disk only now, so a full disk may first show here, after
    // the encoder has succeeded.
    if (!file->commit()) {
        return failed(path, writeFailure(*file));
    }
    return {true, path, {}};
}

// Changes the live widgets for the length of one grab and puts them back: selections are noted and
// cleared, the caret is hidden, the area is drawn, then all of it is restored. A return added in
// between would leave the window altered.
QPixmap pictureOfReading(QWidget& area) {
    struct Selection {
        QLineEdit* box;
        int start;
        int length;
        // A box's selection can have its cursor at either end, and start and length alone do not
        // tell which.
        bool cursorAtStart;
    };
    std::vector<Selection> boxes;
    for (QLineEdit* box : area.findChildren<QLineEdit*>()) {
        if (box->hasSelectedText()) {
            boxes.push_back({box, box->selectionStart(), box->selectionLength(),
                             box->cursorPosition() == box->selectionStart()});
            box->deselect();
        }
    }
    std::vector<std::pair<QLabel*, std::pair<int, int>>> labels;
    for (QLabel* label : area.findChildren<QLabel*>()) {
        if (label->hasSelectedText()) {
            labels.push_back(
                {label, {label->selectionStart(), static_cast<int>(label->selectedText().size())}});
            label->setSelection(0, 0);
        }
    }
    // A read-only box draws no caret.
    auto* focused = qobject_cast<QLineEdit*>(area.focusWidget());
    // Only a box that was writable is switched, so restoring it to writable below cannot unlock
    // one that was read-only before. Without a focused box the cast gives null and nothing is
    // touched.
    const bool caretHidden = focused != nullptr && !focused->isReadOnly();
    if (caretHidden) {
        focused->setReadOnly(true);
    }

    QPixmap picture;
    {
        // The inner block ends this object's life right after the grab, before the selections come
        // back.
        const FocusMarksHidden hidden(area);
        picture = area.grab();
    }

    if (caretHidden) {
        focused->setReadOnly(false);
    }
    for (const auto& [label, selection] : labels) {
        label->setSelection(selection.first, selection.second);
    }
    for (const Selection& kept : boxes) {
        // A negative length selects backwards and leaves the cursor at the start: for start 0 and
        // length 4, setSelection(4, -4) selects the same four characters with the cursor at 0.
        // Otherwise Shift with an arrow key would extend the wrong end.
        if (kept.cursorAtStart) {
            kept.box->setSelection(kept.start + kept.length, -kept.length);
        } else {
            kept.box->setSelection(kept.start, kept.length);
        }
    }
    return picture;
}

// Keeps references to the slots and the pictured widget, so both must outlive this object. The
// actions are its children and go with it.
ReadingSharer::ReadingSharer(const OutputSlots& slots, QWidget& pictured, Tell tell,
                             QObject* parent)
    : QObject(parent),
      m_slots(slots),
      m_pictured(pictured),
      m_tell(std::move(tell)),
      m_nothing(new QAction(this)) {
    const auto makeAction = [this](const QString& text, const QString& name,
                                   const QKeySequence& shortcut, void (ReadingSharer::*handler)()) {
        // The shortcut is part of the text, as in Qt's own menu items: a screen reader reads a
        // menu item's text, not its shortcut, and the menu draws what follows the tab as one.
        auto* action = new QAction(
            text + QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText), this);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        // Copy and save start disabled while m_nothing stays enabled, which matches m_shown being
        // empty until setShownReading is called.
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_copy =
        makeAction(QString::fromUtf8(kCopyCaption), QStringLiteral("copyReading"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &ReadingSharer::copyReading);
    m_save = makeAction(QStringLiteral("احفظ صورة الصفات"), QStringLiteral("saveReadingPicture"),
                        QKeySequence(Qt::CTRL | Qt::Key_S), &ReadingSharer::saveReadingPicture);
    // Only one of them is enabled at a time, so the shortcuts are never ambiguous.
    m_nothing->setObjectName(QStringLiteral("nothingToShare"));
    // Takes the keys from the two actions themselves, so they must be made first, and a changed
    // shortcut carries over.
    m_nothing->setShortcuts({m_copy->shortcut(), m_save->shortcut()});
    m_nothing->setShortcutContext(Qt::WindowShortcut);
    connect(m_nothing, &QAction::triggered, this, &ReadingSharer::nothingToShare);
}

// Stores only the dates: the paragraphs are read from the slots at the moment of copying, so call
// this whenever the slots come to show another reading or none.
void ReadingSharer::setShownReading(std::optional<BirthDate> date,
                                    std::optional<CalendarDate> hijri) {
    m_shown = date;
    // A Hijri date without a birth date is dropped, so none is left over from an earlier reading.
    m_shownHijri = date ? hijri : std::nullopt;
    m_copy->setEnabled(date.has_value());
    m_save->setEnabled(date.has_value());
    m_nothing->setEnabled(!date.has_value());
}

void ReadingSharer::copyReading() {
    if (!m_shown) {
        return;
    }
    // The clipboard takes ownership in setMimeData, so it is not deleted here.
    auto* reading = new QMimeData;
    reading->setText(readingText(*m_shown, m_slots, m_shownHijri));
    reading->setHtml(readingHtml(*m_shown, m_slots, m_shownHijri));
    QGuiApplication::clipboard()->setMimeData(reading);
    Q_EMIT readingCopied();
}

void ReadingSharer::saveReadingPicture() {
    if (!m_shown) {
        return;
    }
    const SavedPicture result = savePicture(pictureOfReading(m_pictured), picturesFolder(),
                                            pictureName(QDate::currentDate(), *m_shown));
    // The path runs left to right inside the Arabic sentence.
    const QString path = QChar(0x2066) + QDir::toNativeSeparators(result.path) + QChar(0x2069);
    if (result.saved) {
        m_tell(QStringLiteral("حُفظت صورة الصفات :\n") + path);
    } else {
        // The reason goes on a line of its own after the path. When no pictures folder is known,
        // the path is just the file name.
        m_tell(QStringLiteral("تعذر حفظ صورة الصفات :\n") + path + QLatin1Char('\n') +
               result.reason);
    }
}

}  // namespace qelvaran::ui
