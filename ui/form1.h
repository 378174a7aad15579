#pragma once

#include <QMainWindow>
#include <functional>
#include <string_view>

#include "core/output_slot.h"
#include "core/reading.h"

class QAction;
class QMenu;

namespace qelvaran::ui {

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

    explicit Form1(QWidget* parent = nullptr);

    // Shows the introduction, then the window, centred, with the focus in Text1.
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

  private:
    EntryBox* makeEntryBox(std::string_view name);
    FittingLabel* makeCaption(std::string_view name);
    FittingLabel* makeResultLabel(std::string_view name, OutputSlot& slot);
    FittingButton* makeButton(std::string_view name, void (Form1::*handler)());
    void buildMenu();
    void centreOnScreen();
    void clearResults();
    void markEntryAtFault();
    void showMessage(std::string_view text);

    OutputSlots m_slots;
    ReadingState m_reading;
    MessagePresenter m_presentMessage;
    QWidget* m_canvas;

    EntryBox* Text1;
    EntryBox* Text2;
    EntryBox* Text3;
    FittingLabel* Label1;
    FittingLabel* Label2;
    FittingLabel* Label3;
    FittingLabel* Label4;
    FittingLabel* Label5;
    FittingLabel* Label6;
    FittingLabel* Label7;
    FittingButton* Command1;
    FittingButton* Command2;
    FittingButton* Command3;
    QMenu* HELP = nullptr;
    QMenu* ABOUT = nullptr;
};

}  // namespace qelvaran::ui
