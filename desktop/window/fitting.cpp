// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/fitting.h"

#include <QAccessible>
#include <QCache>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "desktop/window/context_menu.h"

namespace qelvaran::ui {
namespace {

constexpr int kFloorQuarters = 4;  // one point: the floor for a text that fits nowhere

// The fixed texts need some sixty sizes; the lines made for one date (its Hijri line, a
// refusal that names its month) would add one each for every date read. The sizes used least
// lately go first, so that the cache stays this size however many readings are made.
constexpr qsizetype kFittedSizesKept = 512;

QCache<QString, double>& fittedSizes() {
    static QCache<QString, double> sizes(kFittedSizesKept);
    return sizes;
}

}  // namespace

double* findFittedSize(const QString& key) {
    return fittedSizes().object(key);
}

void rememberFittedSize(const QString& key, double points) {
    fittedSizes().insert(key, new double(points));
}

qsizetype fittedSizesKept() {
    return fittedSizes().size();
}

void forgetFittedSizes() {
    fittedSizes().clear();
}

double applyFittingFont(QWidget& widget, const FitSearch& search, int* passes) {
    QFont font = widget.font();
    const auto setQuarters = [&](int quarters) {
        font.setPointSizeF(quarters / 4.0);
        widget.setFont(font);
    };
    const auto fitsAt = [&](int quarters) {
        setQuarters(quarters);
        if (passes != nullptr) {
            ++*passes;
        }
        return search.fits();
    };

    int high = static_cast<int>(std::floor(search.nominal * 4));
    if (fitsAt(high)) {
        font.setPointSizeF(search.nominal);  // keep a nominal size that is no whole quarter
        widget.setFont(font);
        return search.nominal;
    }
    // From here on: `high` does not fit, and `low` fits or is the floor.
    int low = kFloorQuarters;
    if (high - low > 1) {
        // Gallop from the guess towards the answer, one step, one step, then doubling, and
        // halve what is left.
        int at =
            std::clamp(static_cast<int>(std::floor(search.firstGuess() * 4)), low + 1, high - 1);
        const bool upwards = fitsAt(at);
        (upwards ? low : high) = at;
        for (int step = 1, taken = 0; high - low > 1; step = ++taken < 2 ? 1 : 2 * step) {
            at = upwards ? std::min(low + step, high - 1) : std::max(high - step, low + 1);
            const bool fitsHere = fitsAt(at);
            (fitsHere ? low : high) = at;
            if (fitsHere != upwards) {
                break;  // passed the answer: it lies between low and high
            }
        }
    }
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fitsAt(middle) ? low : high) = middle;
    }
    setQuarters(low);  // tested already, or the floor
    return low / 4.0;
}

QString withArabicLineBreaks(const QString& text) {
    constexpr QChar kNoBreakSpace(0x00A0);
    const QChar waw = QStringLiteral("و").front();
    const QString day = QStringLiteral("يوم");
    const auto isMark = [](QChar c) {
        return c == QLatin1Char('.') || c == QChar(0x060C) || c == QChar(0x061B);  // . ، ؛
    };
    // The word that ends just before position i, or nothing.
    const auto wordBefore = [&text](qsizetype i) {
        qsizetype start = i;
        while (start > 0 && !text.at(start - 1).isSpace()) {
            --start;
        }
        return QStringView(text).mid(start, i - start);
    };
    QString drawn = text;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        if (drawn.at(i) != QLatin1Char(' ')) {
            continue;
        }
        const QChar next = i + 1 < drawn.size() ? drawn.at(i + 1) : QChar();
        const QStringView before = wordBefore(i);
        if (isMark(next) || before == QStringView(&waw, 1) || before == day) {
            drawn[i] = kNoBreakSpace;
        }
    }
    // The last word never stands alone on the last line: it keeps the word before it.
    qsizetype end = drawn.size();
    while (end > 0 && (drawn.at(end - 1).isSpace() || isMark(drawn.at(end - 1)))) {
        --end;
    }
    while (end > 0 && !drawn.at(end - 1).isSpace()) {
        --end;
    }
    if (end > 0 && drawn.at(end - 1) == QLatin1Char(' ')) {
        drawn[end - 1] = kNoBreakSpace;
    }
    return drawn;
}

FittingLabel::FittingLabel(Wrap wrap, QWidget* parent) : FittingText(parent), m_wrap(wrap) {
    setTextFormat(Qt::PlainText);
    setWordWrap(wrap == Wrap::Words);
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    setLayoutDirection(Qt::RightToLeft);
}

void FittingLabel::setContent(const QString& text, double nominalPoints) {
    const QString heardBefore = heardText();
    setNominalPointSize(nominalPoints);
    m_content = text;
    // Line breaking matters only where lines break.
    setText(m_wrap == Wrap::Words ? withArabicLineBreaks(text) : text);
    quietTextControl();
    fitText();
    tellTextChange(heardBefore);
}

QAccessibleTextInterface* FittingLabel::heardAsText() {
    if (!QAccessible::isActive()) {
        return nullptr;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(this);
    return accessible != nullptr ? accessible->textInterface() : nullptr;
}

QString FittingLabel::heardText() {
    QAccessibleTextInterface* heard = heardAsText();
    return heard != nullptr ? heard->text(0, heard->characterCount()) : QString();
}

// Qt's text control tells assistive technology of every change of the label's document: the
// new text, and each new font or layout while the text is fitted, so that a screen reader took
// several changes of each paragraph before the focus reached the first. The label tells the
// change of its text itself, once.
void FittingLabel::quietTextControl() {
    auto* document = m_quietControl ? nullptr : findChild<QTextDocument*>();
    if (document != nullptr && document->parent() != nullptr) {
        // The control hears of a change with its place only to tell it.
        m_quietControl = QObject::disconnect(document, &QTextDocument::contentsChange,
                                             document->parent(), nullptr);
    }
}

std::optional<QAccessible::Event> textChangeToTell(const QString& before, const QString& after) {
    if (after == before) {
        return std::nullopt;
    }
    if (before.isEmpty()) {
        return QAccessible::TextInserted;
    }
    return after.isEmpty() ? QAccessible::TextRemoved : QAccessible::TextUpdated;
}

void FittingLabel::tellTextChange(const QString& heardBefore) {
    if (heardAsText() == nullptr) {
        return;
    }
    const QString heard = heardText();
    const std::optional<QAccessible::Event> change = textChangeToTell(heardBefore, heard);
    if (!change) {
        return;
    }
    if (*change == QAccessible::TextInserted) {
        QAccessibleTextInsertEvent inserted(this, 0, heard);
        QAccessible::updateAccessibility(&inserted);
    } else if (*change == QAccessible::TextRemoved) {
        QAccessibleTextRemoveEvent removed(this, 0, heardBefore);
        QAccessible::updateAccessibility(&removed);
    } else {
        QAccessibleTextUpdateEvent replaced(this, 0, heardBefore, heard);
        QAccessible::updateAccessibility(&replaced);
    }
}

void FittingLabel::prepareContent(const QString& text, double nominalPoints) {
    if (!m_twin) {
        m_twin = std::make_unique<FittingLabel>(m_wrap, nullptr);
    }
    QFont font = this->font();
    font.setPointSizeF(nominalPoints);
    m_twin->setFont(font);
    m_twin->setTextInteractionFlags(textInteractionFlags());
    m_twin->resize(size());
    m_twin->ensurePolished();
    m_twin->setContent(text, nominalPoints);
}

// Qt's labels offer a context menu for links only; a paragraph gets the menu of selectable
// text, with Qt's own texts, and the label's extra actions below.
QString FittingLabel::selectedContent() const {
    // The text as given: the no-break spaces only steer where the drawn lines break.
    return selectedText().replace(QChar(0x00A0), QLatin1Char(' '));
}

QList<int> FittingLabel::drawnLineStarts() const {
    QList<int> starts;
    const auto* document = findChild<QTextDocument*>();
    if (document == nullptr) {
        return starts;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
            starts << block.position() + layout->lineAt(i).textStart();
        }
    }
    return starts;
}

QRect FittingLabel::drawnCharacterRect(int offset) const {
    const auto* document = findChild<QTextDocument*>();
    const QTextBlock block = document != nullptr ? document->findBlock(offset) : QTextBlock();
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (layout == nullptr) {
        return {};
    }
    const int inBlock = offset - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid()) {
        return {};
    }
    // Its edges are the caret's places before and after it; right to left, the second lies left.
    const qreal before = line.cursorToX(inBlock);
    const qreal after = line.cursorToX(inBlock + 1);
    QRectF drawn(QPointF(std::min(before, after), line.y()),
                 QPointF(std::max(before, after), line.y() + line.height()));
    // The label draws its text at the top of its contents, within its margin.
    drawn.translate(layout->position() + contentsRect().topLeft() + QPoint(margin(), margin()));
    return drawn.toAlignedRect();
}

void FittingLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (!(textInteractionFlags() & Qt::TextSelectableByMouse)) {
        event->ignore();  // the window's menu, if any
        return;
    }
    auto* menu = new QMenu(this);
    QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"));
    copy->setObjectName(QStringLiteral("copySelection"));
    copy->setShortcut(QKeySequence::Copy);  // shown as a hint, as in Qt's own menus
    copy->setEnabled(hasSelectedText());
    // The text as given: the no-break spaces only steer where the drawn lines break.
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(selectedContent()); });
    QAction* all = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"));
    all->setObjectName(QStringLiteral("selectAll"));
    all->setEnabled(!text().trimmed().isEmpty());
    connect(all, &QAction::triggered, this,
            [this] { setSelection(0, static_cast<int>(text().size())); });
    if (!m_contextActions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_contextActions);
    }
    // From the keyboard, with nothing selected, the paragraph's menu offers the reading first.
    popUpContextMenu(*menu, *event,
                     hasSelectedText() ? nullptr : m_contextActions.value(0, nullptr));
}

QString FittingLabel::fitKey() const {
    return (m_wrap == Wrap::Words ? QStringLiteral("label|words|")
                                  : QStringLiteral("label|line|")) +
           text();
}

double FittingLabel::firstGuess() const {
    // Text area grows with the square of the size: scale by the root of room over need.
    if (m_wrap == Wrap::Words) {
        const int needed = m_neededHeight;  // measured by the fit at the nominal size
        return needed > 0 ? nominalPointSize() * std::sqrt(double(height()) / needed) : 1;
    }
    const QSize needed = sizeHint();
    return nominalPointSize() * std::min(double(width()) / std::max(1, needed.width()),
                                         double(height()) / std::max(1, needed.height()));
}

bool FittingLabel::textFits() const {
    if (m_wrap == Wrap::Words) {
        m_neededHeight = heightForWidth(width());
        return m_neededHeight <= height() &&
               minimumSizeHint().width() <= width();  // no word wider than the label
    }
    const QSize needed = sizeHint();
    return needed.width() <= width() && needed.height() <= height();
}

FittingButton::FittingButton(const QString& text, double nominalPoints, QWidget* parent)
    : FittingText(text, parent) {
    setNominalPointSize(nominalPoints);
}

FittingCheckBox::FittingCheckBox(const QString& text, double nominalPoints, QWidget* parent)
    : FittingText(text, parent) {
    setNominalPointSize(nominalPoints);
}

bool FittingCheckBox::textFits() const {
    const QSize needed = sizeHint();
    return needed.width() <= width() && needed.height() <= height();
}

bool FittingButton::textFits() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The room around the text, without the least width some styles give a button with a
    // text (Fusion's 80 pixels): the design drawn small has narrower buttons.
    option.text.clear();
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize needed = style()->sizeFromContents(QStyle::CT_PushButton, &option, textSize, this);
    return needed.width() <= width() && needed.height() <= height();
}

}  // namespace qelvaran::ui
