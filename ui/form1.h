// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <optional>
#include <string_view>

#include "core/output_slot.h"
#include "core/reading.h"
#include "ui/layout.h"

class QAction;
class QMenu;

namespace qelvaran::ui {

class Canvas;
class EntryBox;
class FittingButton;
class FittingLabel;

// The program's only window: three entry boxes for the birth date, four result labels that
// show the reading, three buttons and the Help menu.
class Form1 : public QMainWindow {
    Q_OBJECT

  public:
    // Shows one modal message box; tests put their own in its place.
    using MessagePresenter = std::function<void(QWidget* parent, const QString& text)>;

    // Makes the window itself; its controls are made by start().
    explicit Form1(QWidget* parent = nullptr);

    // Shows the introduction, makes the controls, then shows the window, centred, with the
    // focus in Text1. While the window waits for the first reading, the paragraphs are fitted
    // to their labels ahead, one a turn of the event loop.
    void start();
    void setMessagePresenter(MessagePresenter presenter);
    // The result labels show these slots: assigning a slot shows its text.
    OutputSlots& outputSlots() { return m_slots; }

    void Form_Load();
    void Text1_GotFocus();
    void Text2_GotFocus();
    void Text3_GotFocus();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void PROGRAMME_Click();
    void EDITOR_Click();
    void METHOD_Click();

    // Passing a reading on, while one is on screen: the whole reading to the clipboard, as
    // text and as right-to-left HTML; or a picture of the client area into the pictures
    // folder, with a message that says where it went or that it could not be written.
    void copyReading();
    void saveReadingPicture();

  private:
    // Slot changes within a batch reach their labels once, when the outermost batch ends, so
    // that a reading fits each label once, after the engine has finished with the slots.
    class SlotBatch {
      public:
        explicit SlotBatch(Form1& form);
        ~SlotBatch();
        SlotBatch(const SlotBatch&) = delete;
        SlotBatch& operator=(const SlotBatch&) = delete;
        SlotBatch(SlotBatch&&) = delete;
        SlotBatch& operator=(SlotBatch&&) = delete;

      private:
        Form1& m_form;
    };

    // The controls are made by start(); until then the handlers have nothing to work on.
    void buildControls();
    bool hasEntryBoxes() const;
    void prepareNextParagraph(std::size_t index);
    EntryBox* makeEntryBox(Control which);
    FittingLabel* makeCaption(Control which);
    FittingLabel* makeResultLabel(Control which, OutputSlot& slot);
    FittingButton* makeButton(Control which, void (Form1::*handler)());
    void buildMenu();
    void buildShareActions();
    // The date whose reading the labels show, or nothing: the share actions follow it.
    void setShownReading(std::optional<BirthDate> date);
    void centreOnScreen();
    void clearResults();
    void markEntryAtFault();  // after a reading, so the boxes exist
    void showMessage(std::string_view text);

    OutputSlots m_slots;
    ReadingState m_reading;
    MessagePresenter m_presentMessage;
    Canvas* m_canvas;
    int m_batchDepth = 0;
    QHash<FittingLabel*, std::function<void()>> m_pendingLabels;

    EntryBox* Text1 = nullptr;
    EntryBox* Text2 = nullptr;
    EntryBox* Text3 = nullptr;
    FittingLabel* Label1 = nullptr;
    FittingLabel* Label2 = nullptr;
    FittingLabel* Label3 = nullptr;
    FittingLabel* Label4 = nullptr;
    FittingLabel* Label5 = nullptr;
    FittingLabel* Label6 = nullptr;
    FittingLabel* Label7 = nullptr;
    FittingButton* Command1 = nullptr;
    FittingButton* Command2 = nullptr;
    FittingButton* Command3 = nullptr;
    QMenu* HELP = nullptr;
    QMenu* ABOUT = nullptr;
    QAction* m_copyReading = nullptr;
    QAction* m_saveReading = nullptr;
    std::optional<BirthDate> m_shownReading;
};

}  // namespace qelvaran::ui
