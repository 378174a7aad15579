// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>

#include "texts/catalogue.h"
#include "texts/expansion.h"
#include "ui/artwork.h"
#include "ui/entry_box.h"
#include "ui/fitting.h"
#include "ui/layout.h"
#include "ui/sharing.h"

namespace qelvaran::ui {

// The client area: the background picture at the top-left, black below it. The picture is
// painted, not kept: an image of it would hold a megabyte for the life of the window.
class Canvas : public QWidget {
  public:
    explicit Canvas(QWidget* parent) : QWidget(parent) {
        setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    }

    // Runs once, from the event loop, after the first paint.
    void setAfterFirstPaint(std::function<void()> task) { m_afterFirstPaint = std::move(task); }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), kWindowBackground);
        paintBackgroundPicture(painter);
        if (m_afterFirstPaint) {
            QTimer::singleShot(0, this, std::exchange(m_afterFirstPaint, nullptr));
        }
    }

  private:
    std::function<void()> m_afterFirstPaint;
};

namespace {

QFont boldFont(const FontChoice& choice) {
    QStringList families;
    for (const char* family : choice.families) {
        families << QString::fromUtf8(family);
    }
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(choice.points);
    font.setBold(true);
    return font;
}

void setTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

// A message box that opens centred over its window, or on the screen while the window is not
// shown yet. Qt places a dialog before a message box has its final size, and a desktop
// without a window manager's placement then shows it off-centre.
class CentredMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        QRect frame = frameGeometry();
        if (over != nullptr && over->isVisible()) {
            frame.moveCenter(over->frameGeometry().center());
        } else if (const QScreen* screen = this->screen()) {
            frame.moveCenter(screen->availableGeometry().center());
        }
        move(frame.topLeft());
    }
};

void defaultPresenter(QWidget* parent, const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitle), text, QMessageBox::Ok,
                          parent);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // no icon anywhere in the box
    box.exec();
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QMainWindow(parent), m_presentMessage(defaultPresenter), m_canvas(new Canvas(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kTitle));
    setWindowIcon(applicationIcon());
    setLayoutDirection(Qt::RightToLeft);
    // A close box, but no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The window's colours and font belong to its client area; the menu bar and the message
    // boxes keep the desktop's.
    QPalette palette = m_canvas->palette();
    palette.setColor(QPalette::Window, kWindowBackground);
    palette.setColor(QPalette::WindowText, kWindowForeground);
    m_canvas->setPalette(palette);
    m_canvas->setFont(boldFont(kWindowFont));
    setCentralWidget(m_canvas);

    connectKeyExpansion(m_slots);
}

void Form1::buildControls() {
    if (Text1 != nullptr) {
        return;
    }
    // Created in the order of the layout table: the order of the children and of the
    // accessibility tree.
    Text1 = makeEntryBox(Control::Text1);
    Text2 = makeEntryBox(Control::Text2);
    Text3 = makeEntryBox(Control::Text3);
    Label1 = makeCaption(Control::Label1);
    Label2 = makeCaption(Control::Label2);
    Label3 = makeCaption(Control::Label3);
    Label4 = makeResultLabel(Control::Label4, m_slots.Label4);
    Label6 = makeResultLabel(Control::Label6, m_slots.Label6);
    Label5 = makeResultLabel(Control::Label5, m_slots.Label5);
    Label7 = makeResultLabel(Control::Label7, m_slots.Label7);
    Command1 = makeButton(Control::Command1, &Form1::Command1_Click);
    Command2 = makeButton(Control::Command2, &Form1::Command2_Click);
    Command3 = makeButton(Control::Command3, &Form1::Command3_Click);

    connect(Text1, &EntryBox::gotFocus, this, &Form1::Text1_GotFocus);
    connect(Text2, &EntryBox::gotFocus, this, &Form1::Text2_GotFocus);
    connect(Text3, &EntryBox::gotFocus, this, &Form1::Text3_GotFocus);

    QWidget::setTabOrder(Text1, Text2);
    QWidget::setTabOrder(Text2, Text3);
    QWidget::setTabOrder(Text3, Command1);
    QWidget::setTabOrder(Command1, Command2);
    QWidget::setTabOrder(Command2, Command3);

    buildMenu();
    buildShareActions();
    // The window keeps the size of its client area and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

EntryBox* Form1::makeEntryBox(Control which) {
    const ControlLayout& control = layoutOf(which);
    auto* box = new EntryBox(control.maxLength, kEntryFont.points, m_canvas);
    box->setObjectName(QString::fromUtf8(control.name));
    box->setFont(boldFont(kEntryFont));
    box->setGeometry(pixelRect(control.box));
    box->fitText();
    box->setPlaceholderText(QString(control.maxLength, QLatin1Char('0')));
    box->setToolTip(QString::fromUtf8(control.text));
    box->setAccessibleName(QString::fromUtf8(control.text));
    // Enter runs the reading, as the traits button does; the focus stays in the box, so the
    // labels are cleared here as a focus on the box would clear them.
    connect(box, &QLineEdit::returnPressed, this, [this] {
        const SlotBatch batch(*this);
        clearResults();
        Command1_Click();
    });
    // The labels never show a reading beside a date that no longer matches it.
    connect(box, &QLineEdit::textEdited, this, &Form1::clearResults);
    return box;
}

FittingLabel* Form1::makeCaption(Control which) {
    const ControlLayout& control = layoutOf(which);
    auto* label = new FittingLabel(FittingLabel::Wrap::None, m_canvas);
    label->setObjectName(QString::fromUtf8(control.name));
    label->setGeometry(pixelRect(control.box));
    setTextColour(*label, QPalette::WindowText, kCaptionText);
    label->setContent(QString::fromUtf8(control.text), kWindowFont.points);
    return label;
}

FittingLabel* Form1::makeResultLabel(Control which, OutputSlot& slot) {
    const ControlLayout& control = layoutOf(which);
    auto* label = new FittingLabel(FittingLabel::Wrap::Words, m_canvas);
    label->setObjectName(QString::fromUtf8(control.name));
    label->setGeometry(pixelRect(control.box));
    label->setFont(boldFont(kSlotFont));
    setTextColour(*label, QPalette::WindowText, kSlotText);
    // Paragraphs can be selected and copied; the label still stays out of the tab order.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleName(QString::fromUtf8(control.text));

    const auto show = [label, &slot] {
        const QString text = QString::fromStdString(slot.text());
        label->setContent(text, slot.fontSize());
        label->setAccessibleDescription(text);
    };
    // Within a batch the label is shown once, when the batch ends.
    slot.setObserver([this, label, show] {
        if (m_batchDepth > 0) {
            m_pendingLabels.insert(label, show);
        } else {
            show();
        }
    });
    show();
    return label;
}

FittingButton* Form1::makeButton(Control which, void (Form1::*handler)()) {
    const ControlLayout& control = layoutOf(which);
    auto* button = new FittingButton(QString::fromUtf8(control.text), kWindowFont.points, m_canvas);
    button->setObjectName(QString::fromUtf8(control.name));
    button->setGeometry(pixelRect(control.box));
    setTextColour(*button, QPalette::Button, kButtonBackground);
    // Enter on a focused button presses it, as Space does; a main window has no default
    // button that would take Enter instead.
    button->setAutoDefault(true);
    button->fitText();
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void Form1::buildMenu() {
    HELP = menuBar()->addMenu(QString::fromUtf8(kHelpMenu.caption));
    HELP->setObjectName(QString::fromUtf8(kHelpMenu.name));
    ABOUT = HELP->addMenu(QString::fromUtf8(kAboutMenu.caption));
    ABOUT->setObjectName(QString::fromUtf8(kAboutMenu.name));
    struct HelpCommand {
        const MenuItem& item;
        void (Form1::*handler)();
    };
    const std::array<HelpCommand, 3> commands{{
        {kProgrammeItem, &Form1::PROGRAMME_Click},
        {kEditorItem, &Form1::EDITOR_Click},
        {kMethodItem, &Form1::METHOD_Click},
    }};
    for (const HelpCommand& command : commands) {
        QAction* action = ABOUT->addAction(QString::fromUtf8(command.item.caption));
        action->setObjectName(QString::fromUtf8(command.item.name));
        connect(action, &QAction::triggered, this, command.handler);
    }
}

void Form1::buildShareActions() {
    const auto makeAction = [this](std::string_view text, std::string_view name,
                                   const QKeySequence& shortcut, void (Form1::*handler)()) {
        auto* action = new QAction(QString::fromUtf8(text), this);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_copyReading = makeAction("نسخ القراءة", "copyReading",
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &Form1::copyReading);
    m_saveReading = makeAction("حفظ القراءة كصورة", "saveReadingPicture",
                               QKeySequence(Qt::CTRL | Qt::Key_S), &Form1::saveReadingPicture);
    // On the client area they make its context menu and take their shortcuts anywhere in the
    // window; the paragraphs add them to their own menu.
    m_canvas->addActions({m_copyReading, m_saveReading});
    m_canvas->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (FittingLabel* label : {Label4, Label6, Label5, Label7}) {
        label->setContextActions({m_copyReading, m_saveReading});
    }
}

void Form1::setShownReading(std::optional<BirthDate> date) {
    m_shownReading = date;
    for (QAction* action : {m_copyReading, m_saveReading}) {
        if (action != nullptr) {
            action->setEnabled(date.has_value());
        }
    }
}

void Form1::copyReading() {
    if (!m_shownReading) {
        return;
    }
    auto* reading = new QMimeData;
    reading->setText(readingText(*m_shownReading, m_slots));
    reading->setHtml(readingHtml(*m_shownReading, m_slots));
    QGuiApplication::clipboard()->setMimeData(reading);
}

void Form1::saveReadingPicture() {
    if (!m_shownReading) {
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const SavedPicture result =
        savePicture(m_canvas->grab(), folder, pictureName(QDate::currentDate(), *m_shownReading));
    // The path runs left to right inside the Arabic sentence.
    const QString path = QChar(0x2066) + QDir::toNativeSeparators(result.path) + QChar(0x2069);
    m_presentMessage(this, (result.saved ? QStringLiteral("حُفظت صورة القراءة في :\n")
                                         : QStringLiteral("تعذّر حفظ صورة القراءة في :\n")) +
                               path);
}

void Form1::setMessagePresenter(MessagePresenter presenter) {
    m_presentMessage = std::move(presenter);
}

void Form1::showMessage(std::string_view text) {
    m_presentMessage(this, QString::fromUtf8(text));
}

void Form1::start() {
    Form_Load();
    // Built after the introduction, so that nothing delays its first paint.
    buildControls();
    m_canvas->setAfterFirstPaint([this] { prepareNextParagraph(0); });
    adjustSize();
    centreOnScreen();
    show();
    centreOnScreen();  // again, now that the frame around the window is known
    activateWindow();
    Text1->setFocus(Qt::ActiveWindowFocusReason);
    // Focus that comes with the window is no move of the user's, and the box ignores it; the
    // window starts from a clean slate all the same.
    Text1_GotFocus();
}

void Form1::centreOnScreen() {
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void Form1::Form_Load() {
    showMessage(kIntroductionMessage);
}

Form1::SlotBatch::SlotBatch(Form1& form) : m_form(form) {
    ++m_form.m_batchDepth;
}

Form1::SlotBatch::~SlotBatch() {
    if (--m_form.m_batchDepth > 0) {
        return;
    }
    // Top to bottom, as the labels are created.
    for (FittingLabel* label : {m_form.Label4, m_form.Label6, m_form.Label5, m_form.Label7}) {
        if (const auto pending = m_form.m_pendingLabels.find(label);
            pending != m_form.m_pendingLabels.end()) {
            pending.value()();
        }
    }
    m_form.m_pendingLabels.clear();
}

// Every paragraph a label can show, at the size it is shown at: the sign in Label4, the
// weekday in Label5, the numbers in Label6 and Label7 once a reading has set them to 14.
void Form1::prepareNextParagraph(std::size_t index) {
    struct Placement {
        FittingLabel* label;
        std::span<const Paragraph> paragraphs;
        double points;
    };
    const std::array<Placement, 4> placements{{
        {Label4, signParagraphs(), OutputSlot::kInitialFontSize},
        {Label5, weekdayParagraphs(), OutputSlot::kInitialFontSize},
        {Label6, numberParagraphs(), kParagraphFontSize},
        {Label7, numberParagraphs(), kParagraphFontSize},
    }};
    std::size_t first = 0;
    for (const Placement& placement : placements) {
        if (index < first + placement.paragraphs.size()) {
            const Paragraph& paragraph = placement.paragraphs[index - first];
            placement.label->prepareContent(QString::fromUtf8(paragraph.text), placement.points);
            // One paragraph a turn of the event loop, so that a key pressed meanwhile waits
            // for one fit at most.
            QTimer::singleShot(0, this, [this, index] { prepareNextParagraph(index + 1); });
            return;
        }
        first += placement.paragraphs.size();
    }
}

void Form1::clearResults() {
    setShownReading(std::nullopt);
    const SlotBatch batch(*this);
    for (OutputSlot* slot : {&m_slots.Label4, &m_slots.Label6, &m_slots.Label7, &m_slots.Label5}) {
        slot->assign("");
    }
}

void Form1::Text1_GotFocus() {
    clearResults();
}
void Form1::Text2_GotFocus() {
    clearResults();
}
void Form1::Text3_GotFocus() {
    clearResults();
}

bool Form1::hasEntryBoxes() const {
    return Text1 != nullptr && Text2 != nullptr && Text3 != nullptr;
}

void Form1::Command1_Click() {
    if (!hasEntryBoxes()) {
        return;  // before start() there is no entry to read
    }
    const SlotBatch batch(*this);
    performReading(Text1->text().toStdString(), Text2->text().toStdString(),
                   Text3->text().toStdString(), m_slots, m_reading);
    markEntryAtFault();
    const bool shown = m_reading.brokenRule == ValidityRule::None && !m_reading.errorDisplayed;
    setShownReading(shown ? std::optional(m_reading.birthDate) : std::nullopt);
}

// An invalid date that shows no error display would leave the window silent: the box at
// fault gets a red frame instead.
void Form1::markEntryAtFault() {
    const ValidityRule rule = m_reading.errorDisplayed ? ValidityRule::None : m_reading.brokenRule;
    // A month outside 1 to 12 shows the error display, so the month box is never marked. Every
    // rule but the ranges of month and year concerns the day: outside 1 to 31 or its month.
    const bool yearAtFault = rule == ValidityRule::YearRange;
    const bool dayAtFault = rule != ValidityRule::None && rule != ValidityRule::MonthRange &&
                            rule != ValidityRule::YearRange;
    Text1->setFaultMarked(dayAtFault);
    Text2->setFaultMarked(false);
    Text3->setFaultMarked(yearAtFault);
}

void Form1::Command2_Click() {
    if (!hasEntryBoxes()) {
        return;
    }
    const SlotBatch batch(*this);
    for (EntryBox* box : {Text1, Text2, Text3}) {
        box->setText(QString());
        box->setFaultMarked(false);  // an empty box emits no change that would unmark it
    }
    m_slots.Label5.assign("");
    // Moving the focus runs Text1_GotFocus. Should the focus not move now, run the handler all
    // the same: Text1 may hold it already (a click through assistive technology does not move
    // it), or the window may not be active, and then the focus only arrives with activation.
    const bool focusedAlready = Text1->hasFocus();
    Text1->setFocus(Qt::OtherFocusReason);
    if (focusedAlready || !Text1->hasFocus()) {
        Text1_GotFocus();
    }
}

void Form1::Command3_Click() {
    close();
}

void Form1::PROGRAMME_Click() {
    showMessage(kProgrammeMessage);
}
void Form1::EDITOR_Click() {
    showMessage(kEditorMessage);
}
void Form1::METHOD_Click() {
    showMessage(kMethodMessage);
}

}  // namespace qelvaran::ui
