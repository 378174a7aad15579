// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QFileDevice>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "core/hijri.h"
#include "core/output_slot.h"
#include "core/reading.h"

class QAction;
class QIODevice;
class QWidget;

// A reading passed on whole: as text for the clipboard, or as a picture of the window.
namespace qelvaran::ui {

// "تاريخ الميلاد : d / m / y", then each paragraph shown, top to bottom, trimmed, with a blank
// line between them; the day's paragraph is left out when it is blank. A date given in the
// Hijri calendar is given as both: "تاريخ الميلاد : 21/11/1410 هـ ، يوافق 15/6/1990 م".
QString readingText(const BirthDate& date, const OutputSlots& slots,
                    const std::optional<CalendarDate>& hijri = std::nullopt);
// The same, as right-to-left HTML, so that a rich editor or a chat keeps the direction.
QString readingHtml(const BirthDate& date, const OutputSlots& slots,
                    const std::optional<CalendarDate>& hijri = std::nullopt);

// Puts on the clipboard the text selected in the first of the controls, a box or a paragraph,
// that has a selection; nothing when none has.
void copySelectedText(std::initializer_list<const QWidget*> controls);

// qelvaran-YYYY-MM-DD-reading-of-d-m-y.png, for the day the picture is taken.
QString pictureName(const QDate& today, const BirthDate& date);
// What a picture's file name says in words: «صفات يوم d من الشهر m سنة y», with «رقم n»
// for the n-th picture of that name; nothing for another name.
QString pictureNameInWords(const QString& fileName);

struct SavedPicture {
    bool saved;
    QString path;    // where the picture went, or where it could not go
    QString reason;  // why it could not, in Arabic, with the system's words where it has some
};

// The user's pictures folder: the desktop's, when it is an absolute path; otherwise
// Pictures in the home folder; nothing when there is no home folder.
QString picturesFolder();

// The file a picture is written into. The program's writes through a QSaveFile; a test gives
// one that fails where a disk can.
class PictureFile {
  public:
    PictureFile() = default;
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;
    PictureFile(PictureFile&&) = delete;
    PictureFile& operator=(PictureFile&&) = delete;
    virtual ~PictureFile() = default;

    virtual bool open() = 0;
    // Where the picture is written, once open.
    virtual QIODevice& device() = 0;
    // Puts the file in its place whole; without a commit, nothing of it remains.
    virtual bool commit() = 0;
    // Why the last step failed.
    virtual QFileDevice::FileError error() const = 0;
    virtual QString errorString() const = 0;
};
using MakePictureFile = std::function<std::unique_ptr<PictureFile>(const QString& path)>;

// Saves the picture into `folder`, made if missing, under `name`, or under the name with
// "-2", "-3", ... added before ".png" when anything, a dangling link included, has that
// name: nothing is overwritten and nothing is written through a link. The file appears whole
// or not at all, and a failed save removes the folders it made. The file is `makeFile`'s, by
// default one written through a QSaveFile.
SavedPicture savePicture(const QPixmap& picture, const QString& folder, const QString& name,
                         const MakePictureFile& makeFile = {});

// The area as a picture of the reading: without the caret and the selections, which are
// the moment's and not the reading's.
QPixmap pictureOfReading(QWidget& area);

// The two ways of passing on the reading on screen, as actions with their shortcuts, enabled
// while there is a reading: «انسخ الصفات» puts it on the clipboard, as text and as
// right-to-left HTML; «احفظ صورة الصفات» saves a picture of `pictured` into the pictures
// folder and tells where it went, or that it could not go there.
class ReadingSharer : public QObject {
    Q_OBJECT

  public:
    using Tell = std::function<void(const QString& message)>;

    ReadingSharer(const OutputSlots& slots, QWidget& pictured, Tell tell, QObject* parent);

    QAction* copyAction() const { return m_copy; }
    QAction* saveAction() const { return m_save; }
    // Takes the two shortcuts while no reading is shown, so that they are answered.
    QAction* nothingToShareAction() const { return m_nothing; }
    // The date whose reading the slots show, or nothing; with the Hijri date it was given as.
    void setShownReading(std::optional<BirthDate> date,
                         std::optional<CalendarDate> hijri = std::nullopt);

  Q_SIGNALS:
    // The reading is on the clipboard.
    void readingCopied();
    // A shortcut asked to copy or save while no reading is shown.
    void nothingToShare();

  private:
    void copyReading();
    void saveReadingPicture();

    const OutputSlots& m_slots;
    QWidget& m_pictured;
    Tell m_tell;
    QAction* m_copy;
    QAction* m_save;
    QAction* m_nothing;
    std::optional<BirthDate> m_shown;
    std::optional<CalendarDate> m_shownHijri;
};

}  // namespace qelvaran::ui
