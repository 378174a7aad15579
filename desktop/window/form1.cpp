// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "core/entered_date.h"
#include "desktop/window/accessibility.h"
#include "desktop/window/announcer.h"
#include "desktop/window/artwork.h"
#include "desktop/window/client_area.h"
#include "desktop/window/context_menu.h"
#include "desktop/window/entry_box.h"
#include "desktop/window/fitting.h"
#include "desktop/window/sharing.h"
#include "desktop/window/spoken.h"
#include "desktop/window/styling.h"
#include "desktop/window/window_style.h"
#include "texts/expansion.h"
#include "texts/hijri_words.h"
#include "texts/refusal.h"
#include "texts/spoken_forms.h"

namespace qelvaran::ui {
namespace {

// Orders the tab chain as given, whatever the focus policies are now.
void orderTabs(const std::vector<QWidget*>& order) {
    // Qt orders only widgets that take the focus, and the labels take it only while they show
    // a paragraph: the whole chain takes it while it is ordered.
    std::vector<Qt::FocusPolicy> policies;
    for (QWidget* widget : order) {
        policies.push_back(widget->focusPolicy());
        widget->setFocusPolicy(Qt::TabFocus);
    }
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->setFocusPolicy(policies[i]);
    }
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QMainWindow(parent),
      m_presentMessage(showMessageBox),
      m_assistiveTechnologyActive(&QAccessible::isActive),
      m_clientArea(new ClientArea(this)),
      m_results(m_slots),
      m_announcer(new Announcer(m_clientArea)),
      m_style(new WindowStyle) {
    m_style->setParent(this);
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kTitle));
    setWindowIcon(applicationIcon());
    setLayoutDirection(Qt::RightToLeft);
    // A close box, but no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The window's colours and font belong to its client area; the menu bar and the message
    // boxes keep the desktop's.
    setCentralWidget(m_clientArea);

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
    buildCalendarChoice();
    m_results.build(m_clientArea);
    Command1 = makeButton(Control::Command1, &Form1::Command1_Click);
    Command2 = makeButton(Control::Command2, &Form1::Command2_Click);
    Command3 = makeButton(Control::Command3, &Form1::Command3_Click);
    buildRefusalReason();
    Text1->setNextBox(Text2);
    Text2->setNextBox(Text3);

    // Each caption names its box: assistive technology reads it as the box's label.
    for (const EntryField& field : kEntryFields) {
        control<FittingLabel>(field.caption)->setBuddy(control<EntryBox>(field.box));
    }

    // The paragraphs, while they show, come last: the sighted flows before them are as ever.
    std::vector<QWidget*> tabOrder{Text1,    Text2,    Text3,   m_hijriChoice,
                                   Command1, Command2, Command3};
    tabOrder.insert(tabOrder.end(), m_results.labels().begin(), m_results.labels().end());
    orderTabs(tabOrder);

    for (ParagraphLabel* paragraph : m_results.labels()) {
        connect(paragraph, &ParagraphLabel::dateKeyPressed, this, &Form1::typeIntoTheDay);
    }
    buildCopySelection();

    buildMenu();
    buildShareActions();
    // The window keeps the size of its client area and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

EntryBox* Form1::makeEntryBox(Control which) {
    const ControlLayout& control = layoutOf(which);
    auto* box = new EntryBox(control.maxLength, kEntryFont.points, m_clientArea);
    box->setObjectName(QString::fromUtf8(control.name));
    box->setFont(boldFont(kEntryFont));
    box->setGeometry(pixelRect(control.box));
    box->fitText();
    box->setPlaceholderText(QString(control.maxLength, QLatin1Char('0')));
    const EntryField& field = *std::ranges::find(kEntryFields, which, &EntryField::box);
    box->setAccessibleName(QString::fromUtf8(layoutOf(field.caption).text));
    // Enter runs the reading, as the traits button does.
    connect(box, &QLineEdit::returnPressed, this, &Form1::Command1_Click);
    // Each note stands beside the box that refused, even when a menu has the focus.
    connect(box, &EntryBox::keyRefused, this, [this, box, which] {
        confirm(
            QString::fromUtf8(which == Control::Text3 ? kFullBoxMessage : kFullBoxMoveOnMessage),
            box);
    });
    connect(box, &EntryBox::notADigit, this,
            [this, box] { confirm(QString::fromUtf8(kDigitsOnlyMessage), box); });
    connect(box, &EntryBox::pieceRefused, this,
            [this, box] { confirm(QString::fromUtf8(kNoDateMessage), box); });
    connect(box, &EntryBox::wholeDatePasted, this, &Form1::fillWholeDate);
    // For Ctrl+Z after a whole paste, and Ctrl+C after a selection elsewhere.
    box->installEventFilter(this);
    connect(box, &EntryBox::contentChanged, this, [this] {
        if (!m_fillingEntries) {
            m_beforeWholeDate.reset();  // another change: Ctrl+Z is the box's own again
        }
    });
    // The labels never show a reading beside a date that no longer matches it, whoever
    // changed the text: the user, the accessibility interface or the program. A key refused
    // changes nothing, and keeps the reading.
    connect(box, &EntryBox::contentChanged, this, &Form1::clearResults);
    return box;
}

FittingLabel* Form1::makeCaption(Control which) {
    const ControlLayout& control = layoutOf(which);
    auto* label = new FittingLabel(FittingLabel::Wrap::None, m_clientArea);
    label->setObjectName(QString::fromUtf8(control.name));
    label->setGeometry(pixelRect(control.box));
    setTextColour(*label, QPalette::WindowText, kCaptionText);
    label->setContent(QString::fromUtf8(control.text), kWindowFont.points);
    return label;
}

void Form1::buildCalendarChoice() {
    m_hijriChoice = new FittingCheckBox(QString::fromUtf8(kHijriChoiceCaption), kHijriChoicePoints,
                                        m_clientArea);
    m_hijriChoice->setObjectName(QStringLiteral("hijriChoice"));
    m_hijriChoice->setFont(boldFont(kSlotFont));
    m_hijriChoice->setGeometry(pixelRect(kHijriChoiceBox));
    setTextColour(*m_hijriChoice, QPalette::WindowText, kCaptionText);
    m_hijriChoice->setStyle(m_style);
    m_hijriChoice->fitText();
    m_hijriChoice->setAccessibleName(QString::fromUtf8(kHijriChoiceSpoken));
    m_hijriChoice->setAccessibleDescription(forTheEar(QString::fromUtf8(kHijriChoiceDescription)));
    // Enter reads the date here too, as in the boxes.
    m_hijriChoice->installEventFilter(this);
    connect(m_hijriChoice, &QCheckBox::toggled, this, [this] {
        if (!m_fillingEntries) {
            m_beforeWholeDate.reset();
        }
        describeEntries();
        clearResults();  // a reading of the other calendar no longer matches the boxes
    });

    m_hijriDate = new FittingLabel(FittingLabel::Wrap::None, m_clientArea);
    m_hijriDate->setObjectName(QStringLiteral("hijriDate"));
    m_hijriDate->setGeometry(pixelRect(kHijriDateBox));
    m_hijriDate->setFont(boldFont(kSlotFont));
    m_hijriDate->setAlignment(Qt::AlignCenter);
    setTextColour(*m_hijriDate, QPalette::WindowText, kSlotText);
    m_hijriDate->setContent(QString(), kHijriChoicePoints);
}

void Form1::describeEntries() {
    for (const EntryField& field : kEntryFields) {
        control<EntryBox>(field.box)->setPlainDescriptions(
            QString::fromUtf8(layoutOf(field.box).text),
            QString::fromUtf8(hijriChosen() ? field.words.hijriForm : field.words.form));
    }
}

bool Form1::hijriChosen() const {
    return m_hijriChoice != nullptr && m_hijriChoice->isChecked();
}

void Form1::buildRefusalReason() {
    m_refusalReason = new FittingLabel(FittingLabel::Wrap::Words, m_clientArea);
    m_refusalReason->setObjectName(QStringLiteral("refusalReason"));
    m_refusalReason->setGeometry(pixelRect(kRefusalReasonBox));
    m_refusalReason->setFont(boldFont(kSlotFont));
    setTextColour(*m_refusalReason, QPalette::WindowText, kSlotText);
    m_refusalReason->setContent(QString(), kSlotFont.points);
    m_refusalReason->setAttribute(Qt::WA_TransparentForMouseEvents);
}

FittingButton* Form1::makeButton(Control which, void (Form1::*handler)()) {
    const ControlLayout& control = layoutOf(which);
    auto* button =
        new FittingButton(QString::fromUtf8(control.text), kWindowFont.points, m_clientArea);
    button->setObjectName(QString::fromUtf8(control.name));
    button->setGeometry(pixelRect(control.box));
    setTextColour(*button, QPalette::Button, kButtonBackground);
    button->setStyle(m_style);
    // Enter on a focused button presses it, as Space does; a main window has no default
    // button that would take Enter instead.
    button->setAutoDefault(true);
    button->fitText();
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void Form1::buildMenu() {
    menuBar()->setStyle(m_style);
    HELP = menuBar()->addMenu(QString::fromUtf8(kHelpMenu.caption));
    HELP->setObjectName(QString::fromUtf8(kHelpMenu.name));
    ABOUT = HELP->addMenu(QString::fromUtf8(kAboutMenu.caption));
    ABOUT->setObjectName(QString::fromUtf8(kAboutMenu.name));
    // A menu is named by its title, which a screen reader says as the menu opens; Qt names an
    // open menu by its window title alone.
    for (QMenu* menu : {HELP, ABOUT}) {
        menu->setWindowTitle(menu->title());
    }
    // Escape in the Help menu leaves the menu bar too, back to where the focus was: no third
    // Escape to find.
    HELP->installEventFilter(this);
    // A screen reader says only the item that takes the focus: the menu is said as it opens,
    // and that «عن» opens another.
    connect(HELP, &QMenu::aboutToShow, this,
            [this] { m_announcer->announce(QString::fromUtf8(kHelpMenuOpened)); });
    // Qt moves no focus back to «عن» when its menu closes: it is said all the same, once the
    // menu has closed without a choice. A choice closes the Help menu too, right after.
    connect(ABOUT, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (HELP->isVisible() && !ABOUT->isVisible()) {
                m_announcer->announce(ABOUT->title());
            }
        });
    });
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
    // F10 opens the menu bar's first menu, as on every desktop; Shift+F10 opens the context
    // menu of the focused control, as the Menu key does.
    auto* openMenu = new QAction(this);
    openMenu->setObjectName(QStringLiteral("openMenuBar"));
    openMenu->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openMenu, &QAction::triggered, this, [this] {
        m_focusBeforeMenu = QApplication::focusWidget();
        menuBar()->setActiveAction(HELP->menuAction());
        if (!HELP->actions().isEmpty()) {
            HELP->setActiveAction(HELP->actions().first());
        }
    });
    auto* openContextMenu = new QAction(this);
    openContextMenu->setObjectName(QStringLiteral("openContextMenu"));
    openContextMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    connect(openContextMenu, &QAction::triggered, this, &openContextMenuOfFocus);
    addActions({openMenu, openContextMenu});
}

void Form1::buildShareActions() {
    m_sharer = new ReadingSharer(
        m_slots, *m_clientArea, [this](const QString& text) { present(text); }, this);
    const QList<QAction*> actions{m_sharer->copyAction(), m_sharer->saveAction()};
    // On the client area they make its context menu and take their shortcuts anywhere in the
    // window; the paragraphs add them to their own menu.
    m_clientArea->addActions(actions);
    m_results.setContextActions(actions);
    for (EntryBox* box : {Text1, Text2, Text3}) {
        box->setContextActions(actions);
    }
    connect(m_sharer, &ReadingSharer::readingCopied, this,
            [this] { confirm(QString::fromUtf8(kCopiedMessage)); });
    addAction(m_sharer->nothingToShareAction());
    connect(m_sharer, &ReadingSharer::nothingToShare, this,
            [this] { confirm(QString::fromUtf8(kNoReadingMessage)); });
}

void Form1::buildCopySelection() {
    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("copyLastSelection"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &Form1::copySelection);
    addAction(copy);
    for (ParagraphLabel* paragraph : m_results.labels()) {
        connect(paragraph, &ParagraphLabel::selectionMade, this,
                [this, paragraph] { m_lastSelection = paragraph; });
        paragraph->installEventFilter(this);
    }
    for (EntryBox* box : {Text1, Text2, Text3}) {
        connect(box, &QLineEdit::selectionChanged, this, [this, box] {
            if (box->hasSelectedText()) {
                m_lastSelection = box;
            }
        });
    }
}

void Form1::fillWholeDate(const QString& day, const QString& month, const QString& year,
                          std::optional<Calendar> calendar) {
    const Entries before = entries();
    const bool hijri =
        calendarAfterPaste(calendar, before.hijri ? Calendar::Hijri : Calendar::Gregorian) ==
        Calendar::Hijri;
    setEntries({{day, month, year}, hijri});
    m_beforeWholeDate = before;
    sayTheEntries(before.hijri);
}

void Form1::sayTheEntries(bool hijriBefore) {
    QStringList read;
    for (const EntryField& field : kEntryFields) {
        read << QString::fromUtf8(layoutOf(field.caption).text) + QLatin1Char(' ') +
                    control<EntryBox>(field.box)->text();
    }
    if (hijriChosen() != hijriBefore) {
        read << QString::fromUtf8(hijriChosen() ? kHijriChoiceSpoken : kGregorianChosenSpoken);
    }
    m_announcer->announce(read.join(QStringLiteral(" ، ")));
}

Form1::Entries Form1::entries() const {
    return {{Text1->text(), Text2->text(), Text3->text()}, hijriChosen()};
}

void Form1::setEntries(const Entries& entries) {
    m_fillingEntries = true;
    m_hijriChoice->setChecked(entries.hijri);
    const std::array<EntryBox*, 3> boxes{Text1, Text2, Text3};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(entries.texts[i]);
    }
    m_fillingEntries = false;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && m_beforeWholeDate &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        const Entries pasted = entries();
        const Entries before = *m_beforeWholeDate;
        m_beforeWholeDate.reset();
        setEntries(before);
        // A screen reader says only «undo»: what the boxes hold again is said, as after the paste.
        sayTheEntries(pasted.hijri);
        return true;
    }
    if (watched == HELP && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Once the menu has closed and handed the keyboard back to the menu bar.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(menuBar(), &escape);
                // Without a window manager nothing hands the activation back from the menu.
                activateWindow();
                // The menu bar gives the focus back when Alt took it there; after F10, the
                // window does.
                QWidget* focus = QApplication::focusWidget();
                if ((focus == nullptr || focus == menuBar()) && m_focusBeforeMenu != nullptr) {
                    m_focusBeforeMenu->setFocus(Qt::MenuBarFocusReason);
                }
            },
            Qt::QueuedConnection);
    }
    if (watched == m_hijriChoice && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
        // A digit typed right after the choice was ticked is the date's, as on a paragraph.
        if (ParagraphLabel::isDigitKey(*key)) {
            typeIntoTheDay(*key);
            return true;
        }
    }
    // A focused box or paragraph claims Ctrl+C for its own selection; the window's copy takes
    // it when the last selection was made elsewhere.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && m_lastSelection != nullptr &&
        m_lastSelection != watched) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::copySelection() {
    copySelectedText({m_lastSelection.data(), QApplication::focusWidget()});
}

void Form1::setAssistiveTechnologyCheck(std::function<bool()> check) {
    m_assistiveTechnologyActive = std::move(check);
}

void Form1::confirm(const QString& text, QWidget* beside) {
    m_announcer->announce(text);
    if (beside == nullptr) {
        beside = QApplication::focusWidget();
    }
    if (beside != nullptr) {
        QToolTip::showText(beside->mapToGlobal(beside->rect().center()), text, beside);
        // Qt keeps a tip on the screen only: beside the day box, the right-most, it would
        // run out of the window.
        const QRect window = frameGeometry();
        for (QWidget* tip : QApplication::topLevelWidgets()) {
            if (tip->inherits("QTipLabel") && tip->isVisible()) {
                tip->ensurePolished();
                tip->adjustSize();  // its size once laid out, before it is shown
                QRect placed = tip->frameGeometry();
                placed.moveRight(std::min(placed.right(), window.right()));
                placed.moveLeft(std::max(placed.left(), window.left()));
                tip->move(placed.topLeft());
            }
        }
    }
}

void Form1::setMessagePresenter(MessagePresenter presenter) {
    m_presentMessage = std::move(presenter);
}

void Form1::showMessage(std::string_view text) {
    present(QString::fromUtf8(text));
}

void Form1::present(const QString& text) {
    // A message stands over the window once it is shown. Before that (the introduction) it
    // stands alone: as the owner of a box, the hidden window would be made first, and a first
    // top-level window costs Wine about 0.4 s before the box could show.
    m_presentMessage(isVisible() ? this : nullptr, text);
    // Without a window manager nothing hands the activation back when a message closes, and
    // the window's shortcuts and keys would go nowhere.
    if (isVisible()) {
        activateWindow();
    }
}

void Form1::start() {
    Form_Load();
    // Built after the introduction, so that nothing delays its first paint.
    buildControls();
    m_clientArea->setAfterFirstPaint([this] { m_results.prepareAhead(); });
    adjustSize();
    centreOnScreen();
    show();
    // A window manager frames the window only after it is shown, and its title bar would
    // stand above a screen smaller than the window: placed again once the frame is known.
    m_placedWithoutFrame = frameGeometry() == geometry();
    centreOnScreen();
    activateWindow();
    Text1->setFocus(Qt::ActiveWindowFocusReason);
    describeEntries();
    clearResults();  // the clean slate the window starts from
}

bool Form1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if ((event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) &&
        m_placedWithoutFrame && frameGeometry() != geometry()) {
        m_placedWithoutFrame = false;
        centreOnScreen();
    }
    return handled;
}

void Form1::centreOnScreen() {
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        fitTheDesign(available);
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        // On a screen smaller than the window, the title bar and the menu stay on it.
        frame.moveTop(std::max(frame.top(), available.top()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        move(frame.topLeft());
    }
}

void Form1::fitTheDesign(const QRect& available) {
    // The window around the client area: the menu bar, and the frame once the window manager
    // has drawn it (until then, a title bar as tall as the style's).
    const bool framed = frameGeometry() != geometry();
    const int frameHeight = framed ? frameGeometry().height() - geometry().height()
                                   : style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int frameWidth = frameGeometry().width() - geometry().width();
    const int aroundHeight = frameHeight + menuBar()->sizeHint().height();
    const double room =
        std::min(static_cast<double>(available.height() - aroundHeight) / pixels(kClientHeight),
                 static_cast<double>(available.width() - frameWidth) / pixels(kClientWidth));
    // Below half its size the design is no longer readable: the title bar then stays on the
    // screen and the rest runs off it.
    constexpr double kSmallestScale = 0.5;
    const double scale = std::clamp(std::floor(room * 100) / 100, kSmallestScale, 1.0);
    if (scale != m_clientArea->designScale()) {
        m_clientArea->setDesignScale(scale);
        adjustSize();
    }
}

void Form1::Form_Load() {
    showMessage(kIntroductionMessage);
}

void Form1::clearResults() {
    if (m_sharer != nullptr) {
        m_sharer->setShownReading(std::nullopt);
    }
    m_refusal = {};
    m_hijriRead.reset();
    if (m_hijriDate != nullptr) {
        m_hijriDate->setContent(QString(), kHijriChoicePoints);
        m_hijriDate->setAccessibleName(QString());
    }
    // A refusal's mark and reason belong to the reading that refused the date, and go with it.
    if (hasEntryBoxes()) {
        for (EntryBox* box : {Text1, Text2, Text3}) {
            box->setFaultMarked(false);
        }
        m_refusalReason->setContent(QString(), kSlotFont.points);
        m_refusalReason->setAccessibleName(QString());
        m_refusalReason->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const ResultLabels::Batch batch(m_results);
    for (const ResultLabel& result : kResultLabels) {
        (m_slots.*result.slot).assign("");
    }
}

bool Form1::hasEntryBoxes() const {
    return Text1 != nullptr && Text2 != nullptr && Text3 != nullptr;
}

void Form1::Command1_Click() {
    if (!hasEntryBoxes()) {
        return;  // before start() there is no entry to read
    }
    const ResultLabels::Batch batch(m_results);
    // A new reading starts from a clean slate: the old one, or its refusal, goes first.
    clearResults();
    const EnteredDate entered = readEnteredDate(
        {Text1->text().toStdString(), Text2->text().toStdString(), Text3->text().toStdString()},
        hijriChosen() ? Calendar::Hijri : Calendar::Gregorian, m_slots);
    noteTheReading(entered);
    showRefusal();
    m_sharer->setShownReading(entered.read() ? std::optional(m_reading.birthDate) : std::nullopt,
                              m_hijriRead);
    // Once the labels show the reading: Enter shows them only when its handler ends.
    QMetaObject::invokeMethod(this, &Form1::tellTheReading, Qt::QueuedConnection);
}

void Form1::noteTheReading(const EnteredDate& entered) {
    m_reading = entered.state;
    if (!entered.read()) {
        const auto reasonOf = [&entered](const Fault& fault) {
            return QString::fromStdString(refusalReason(fault, entered));
        };
        const Fault& first = entered.faults.front();
        m_refusal = {first.field, reasonOf(first), {}};
        for (auto other = entered.faults.begin() + 1; other != entered.faults.end(); ++other) {
            m_refusal.others.push_back({other->field, reasonOf(*other)});
        }
        return;
    }
    if (entered.hijri) {
        const CalendarDate read{static_cast<int>(m_reading.birthDate.year),
                                static_cast<int>(m_reading.birthDate.month),
                                static_cast<int>(m_reading.birthDate.day)};
        m_hijriRead = entered.hijri;
        m_hijriDate->setContent(QString::fromStdString(gregorianDayLine(read)), kHijriChoicePoints);
        m_hijriDate->setAccessibleName(
            QString::fromStdString(spokenHijriDateLine(*entered.hijri, read)));
    }
}

void Form1::tellTheReading() {
    if (const EntryBox* box = entryAtFault()) {
        // The error display as the text it shows, then the box at fault as it would be read.
        const QString errorDisplay =
            m_reading.errorDisplayed
                ? QString::fromUtf8(spokenSlotText(m_slots.Label7.text())) + QStringLiteral(" ، ")
                : QString();
        QString said = errorDisplay + box->accessibleName() + QStringLiteral(" ، ") +
                       box->accessibleDescription();
        // Every other box at fault, in the order of the boxes.
        for (const EntryField& entry : kEntryFields) {
            const auto* const other = control<EntryBox>(entry.box);
            if (other != box && other->isFaultMarked()) {
                said += QStringLiteral(" ، ") + other->accessibleName() + QStringLiteral(" ، ") +
                        other->accessibleDescription();
            }
        }
        m_announcer->announce(said);
        return;
    }
    // Which Gregorian day a Hijri date was read as, before its paragraphs.
    if (m_hijriRead) {
        m_announcer->announce(m_hijriDate->accessibleName());
    }
    if (m_assistiveTechnologyActive()) {
        if (ParagraphLabel* first = m_results.firstParagraph()) {
            first->setFocus(Qt::OtherFocusReason);
        }
    }
}

EntryBox* Form1::entryAtFault() const {
    const auto* const atFault =
        std::ranges::find(kEntryFields, m_refusal.field, &EntryField::field);
    return atFault == kEntryFields.end() ? nullptr : control<EntryBox>(atFault->box);
}

// A refused date is never met with silence: the box at fault is marked, and the reason, which
// says what to type, shows under it until the date changes.
void Form1::showRefusal() {
    const DateField field = m_refusal.field;
    const QString& reason = m_refusal.reason;
    for (const EntryField& entry : kEntryFields) {
        const auto other = std::ranges::find(m_refusal.others, entry.field, &BoxFault::field);
        auto* box = control<EntryBox>(entry.box);
        if (entry.field == field) {
            box->setFaultMarked(true, reason);
            m_refusalReason->setAlignment(entry.reasonSide | Qt::AlignAbsolute | Qt::AlignTop);
        } else {
            box->setFaultMarked(other != m_refusal.others.end(),
                                other != m_refusal.others.end() ? other->reason : QString());
        }
    }
    m_refusalReason->setContent(reason, kSlotFont.points);
    m_refusalReason->setAccessibleName(forTheEar(reason));
    // Empty, it would lie over the lines of the sign's paragraph and take their clicks.
    m_refusalReason->setAttribute(Qt::WA_TransparentForMouseEvents, reason.isEmpty());
}

void Form1::typeIntoTheDay(const QKeyEvent& event) {
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
    QKeyEvent again(event.type(), event.key(), event.modifiers(), event.text(),
                    event.isAutoRepeat());
    QCoreApplication::sendEvent(Text1, &again);
}

void Form1::Command2_Click() {
    if (!hasEntryBoxes()) {
        return;
    }
    const ResultLabels::Batch batch(m_results);
    // The focus moves before the boxes are emptied: a screen reader that heard the day box
    // change while the focus was still on the button would take the box as focused already,
    // and never say where the focus went.
    Text1->setFocus(Qt::OtherFocusReason);
    clearResults();
    for (EntryBox* box : {Text1, Text2, Text3}) {
        box->setText(QString());
    }
    // A fresh start is a Gregorian one, as the window starts.
    m_hijriChoice->setChecked(false);
    m_slots.Label5.assign("");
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
