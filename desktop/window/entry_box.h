// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <optional>

#include "core/hijri.h"
#include "desktop/window/fitting.h"

namespace qelvaran::ui {

// What an entry box keeps of a text typed or pasted into it: the format characters no one
// can see are dropped anywhere, and so are the combining marks and variation selectors that
// follow a digit; blanks and line breaks at both ends and a leading plus sign are dropped,
// and at most `limit` code points remain. A blank between two digits, letters and other
// visible characters stay. `cursor` follows the text; when the text is too long, what was
// just inserted before the cursor gives way first, as a box with a maximum length refuses
// the keys that would overfill it.
QString cleanedEntryText(const QString& text, int& cursor, int limit);

class EntryCleaner;

// An entry box of the date: selects its whole text when Tab or a click brings the focus,
// keeps its selection visible without the focus, holds at most `limit` digits and refuses
// aloud a key that is no digit or would overfill it (a digit past a full box goes on into an
// empty next box, and a separator moves on to it), draws its digits at a size at which the
// widest text it can hold fits, and can be marked as the cause of an invalid date.
class EntryBox : public FittingText<QLineEdit> {
    Q_OBJECT

  public:
    EntryBox(int limit, double nominalPoints, QWidget* parent);

    int limit() const { return m_limit; }
    // Marks the box as the cause of an invalid date, or takes the mark away. The reason
    // becomes the box's tool tip and, after «قيمة غير صحيحة», its accessible description;
    // without the mark the box has its own again.
    void setFaultMarked(bool marked, const QString& reason = {});
    bool isFaultMarked() const { return m_faultMarked; }
    // The tool tip and accessible description of the box when it is not marked.
    void setPlainDescriptions(const QString& toolTip, const QString& description);
    // Actions below the box's own in its context menu.
    void setContextActions(const QList<QAction*>& actions) { m_contextActions = actions; }
    // The box a date typed in one go goes on into, and that a separator typed moves on to.
    void setNextBox(EntryBox* next) { m_nextBox = next; }
    // The width its text may take: inside the frame of a marked box, the thicker of the two,
    // and the margins.
    int textRoom() const;
    // Whether `limit` zeros, the widest text the box can hold, fit in that room.
    bool textFits() const override;

  Q_SIGNALS:
    // A character was typed into the full box with nothing selected, and the system beeped.
    void keyRefused();
    // A character that is no digit was typed, and the system beeped.
    void notADigit();
    // A text was pasted or dropped that holds no date and not only digits: the box kept its
    // text.
    void pieceRefused();
    // The box's text is another than before; QLineEdit's textChanged also comes when a change
    // was cleaned away.
    void contentChanged();
    // A whole date was pasted or dropped into the box, which kept its text: the three box
    // texts it gives, and the calendar it names, if it names one.
    void wholeDatePasted(const QString& day, const QString& month, const QString& year,
                         std::optional<qelvaran::Calendar> calendar);

  protected:
    QString fitKey() const override {
        return QStringLiteral("entry|") + QString(m_limit, QLatin1Char('0'));
    }
    void fitted() override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Arabic-Indic and Persian digits are drawn smaller than Western ones in the box's face:
    // a text of them is drawn larger, so that they stand as tall, as far as the box's width
    // allows.
    void drawDigitsAlike();
    // Tells the cleaner where the next change will put its piece.
    void noteInsertion();
    // The focus goes to the next box, whose text is selected.
    void moveOn();

    int m_limit;
    EntryCleaner* m_cleaner = nullptr;
    EntryBox* m_nextBox = nullptr;
    QString m_shownText;
    double m_fittedPoints = 0;  // the size at which the widest Western text fits
    bool m_faultMarked = false;
    bool m_selectOnRelease = false;  // the focus came with a click not yet released
    QString m_plainToolTip;
    QString m_plainDescription;
    QList<QAction*> m_contextActions;
};

}  // namespace qelvaran::ui
