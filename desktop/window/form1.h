// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/entered_date.h"
#include "core/hijri.h"
#include "core/output_slot.h"
#include "core/reading.h"
#include "desktop/window/layout.h"
#include "desktop/window/message_box.h"
#include "desktop/window/result_labels.h"

class QMenu;

namespace qelvaran::ui {

class Announcer;
class ClientArea;
class EntryBox;
class FittingButton;
class FittingCheckBox;
class FittingLabel;
class ReadingSharer;
class WindowStyle;

// The program's only window: three entry boxes for the birth date, four result labels that
// show the reading, three buttons and the Help menu.
class Form1 : public QMainWindow {
    Q_OBJECT

  public:
    using MessagePresenter = ui::MessagePresenter;

    // Makes the window itself; its controls are made by start().
    explicit Form1(QWidget* parent = nullptr);

    // Shows the introduction, makes the controls, then shows the window, centred, with the
    // focus in Text1. While the window waits for the first reading, the paragraphs are fitted
    // to their labels ahead.
    void start();
    void setMessagePresenter(MessagePresenter presenter);
    // Whether assistive technology listens; the desktop's word by default, a test's in tests.
    // With it, a reading takes the focus to its first paragraph, where it is spoken.
    void setAssistiveTechnologyCheck(std::function<bool()> check);
    // The result labels show these slots: assigning a slot shows its text.
    OutputSlots& outputSlots() { return m_slots; }
    // Whether every paragraph has been fitted ahead; for tests and benchmarks.
    bool paragraphsFittedAhead() const { return m_results.isPreparedAhead(); }

  private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void PROGRAMME_Click();
    void EDITOR_Click();
    void METHOD_Click();

    // The controls are made by start(); until then the handlers have nothing to work on.
    void buildControls();
    bool hasEntryBoxes() const;
    EntryBox* makeEntryBox(Control which);
    FittingLabel* makeCaption(Control which);
    FittingButton* makeButton(Control which, void (Form1::*handler)());
    void buildMenu();
    void buildShareActions();
    // Ctrl+C copies the selection the user made last, in a box or a paragraph, wherever the
    // focus is; a box would copy its own.
    void buildCopySelection();
    void copySelection();
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void centreOnScreen();
    // The whole window fits the screen's available room: the design is drawn at the scale,
    // at most 1, at which it does.
    void fitTheDesign(const QRect& available);
    void clearResults();
    void buildRefusalReason();
    // The choice of the calendar, and the line that tells which Gregorian day a Hijri date
    // was read as.
    void buildCalendarChoice();
    // The boxes say the forms of the calendar chosen.
    void describeEntries();
    bool hijriChosen() const;
    // Keeps what the reading of the boxes' date refused, if anything, in m_refusal, and shows
    // the Gregorian day a Hijri date was read as.
    void noteTheReading(const EnteredDate& entered);
    // After a reading, so the boxes exist: the box at fault is marked, and the reason shown
    // under it.
    void showRefusal();
    // The control of the layout table's row, once the controls are made.
    template <typename Widget>
    Widget* control(Control which) const {
        return findChild<Widget*>(QString::fromUtf8(layoutOf(which).name));
    }
    EntryBox* entryAtFault() const;
    // After a reading, once the labels show it: the refusal is said, and with assistive
    // technology listening the focus goes to the first paragraph.
    void tellTheReading();
    // A whole date pasted into any box goes into the three boxes, which say what they read;
    // Ctrl+Z in a box, before any other change, takes the whole paste back.
    // A date that names its calendar chooses it.
    void fillWholeDate(const QString& day, const QString& month, const QString& year,
                       std::optional<Calendar> calendar);
    struct Entries {
        std::array<QString, 3> texts;
        bool hijri;
    };
    Entries entries() const;
    // Says what the three boxes hold, and the calendar when it is another than before.
    void sayTheEntries(bool hijriBefore);
    void setEntries(const Entries& entries);
    // A date key pressed on a paragraph goes to the day box, whose text it replaces, as after
    // Tab: no key is lost when a reading has taken the focus to its paragraphs.
    void typeIntoTheDay(const QKeyEvent& event);
    void showMessage(std::string_view text);
    void present(const QString& text);
    // Says the text to the ear and shows it beside the widget, the focus by default.
    void confirm(const QString& text, QWidget* beside = nullptr);

    // First, so that they hold their values before any event reaches the window: making the
    // client area already sends one.
    bool m_placedWithoutFrame = false;  // shown, but the window manager's frame not yet known
    bool m_fillingEntries = false;      // the program fills the boxes, as after a whole paste
    OutputSlots m_slots;
    ReadingState m_reading;
    MessagePresenter m_presentMessage;
    std::function<bool()> m_assistiveTechnologyActive;
    ClientArea* m_clientArea;
    ResultLabels m_results;
    ReadingSharer* m_sharer = nullptr;
    QPointer<QWidget> m_lastSelection;
    QPointer<QWidget> m_focusBeforeMenu;       // where F10 found the focus
    std::optional<Entries> m_beforeWholeDate;  // the boxes before a whole paste
    // Why the last reading refused the date: the box at fault and what to type, under which
    // the reason shows, and any other box whose number is out of its range, with its own.
    struct BoxFault {
        DateField field;
        QString reason;
    };
    struct Refusal {
        DateField field = DateField::None;
        QString reason;
        std::vector<BoxFault> others;
    };
    Refusal m_refusal;
    std::optional<CalendarDate> m_hijriRead;  // the Hijri date the last reading read
    Announcer* m_announcer;
    WindowStyle* m_style;

    EntryBox* Text1 = nullptr;
    EntryBox* Text2 = nullptr;
    EntryBox* Text3 = nullptr;
    FittingLabel* Label1 = nullptr;
    FittingLabel* Label2 = nullptr;
    FittingLabel* Label3 = nullptr;
    FittingLabel* m_refusalReason = nullptr;
    FittingCheckBox* m_hijriChoice = nullptr;
    FittingLabel* m_hijriDate = nullptr;
    FittingButton* Command1 = nullptr;
    FittingButton* Command2 = nullptr;
    FittingButton* Command3 = nullptr;
    QMenu* HELP = nullptr;
    QMenu* ABOUT = nullptr;
};

}  // namespace qelvaran::ui
