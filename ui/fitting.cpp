/*
 * Fits text by trial: each candidate size is set on the widget itself, which is then asked whether
 * its text fits. Labels and buttons answer through textFits, which measures with the font being
 * tried. A label swaps some spaces for no-break spaces before fitting, since they change where
 * lines break and so the height needed.
 */
#include "ui/fitting.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

namespace qelvaran::ui {

double applyFittingFont(QWidget& widget, double nominal, const std::function<bool()>& fits) {
    QFont font = widget.font();
    const auto tryQuarters = [&](int quarters) {
        font.setPointSizeF(quarters / 4.0);
        widget.setFont(font);
        return fits();
    };
    int high = static_cast<int>(std::floor(nominal * 4));
    if (tryQuarters(high)) {
        font.setPointSizeF(nominal);  // keep a nominal size that is no whole quarter
        widget.setFont(font);
        return nominal;
    }
    int low = 4;  // one point: the floor for a text that fits nowhere
    // Here high has failed, and low has fitted or is the untested floor. From 12 quarters (3
    // points), 8 is tried; if it fits, 10; if that fails, 9.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (tryQuarters(middle) ? low : high) = middle;
    }
    // The last size tried may be one that failed, so the chosen one is set again.
    tryQuarters(low);
    return low / 4.0;
}

QString withArabicLineBreaks(const QString& text) {
    constexpr QChar kNoBreakSpace(0x00A0);
    const QString waw = QStringLiteral("و");
    QString drawn = text;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        if (drawn.at(i) != QLatin1Char(' ')) {
            continue;
        }
        const QChar next = i + 1 < drawn.size() ? drawn.at(i + 1) : QChar();
        const bool beforeMark = next == QLatin1Char('.') || next == QChar(0x060C) ||  // ،
                                next == QChar(0x061B);                                // ؛
        // A space already replaced still counts for isSpace, so changing the text in place hides
        // no word start.
        const bool afterLoneWaw =
            i >= 1 && drawn.at(i - 1) == waw.front() && (i == 1 || drawn.at(i - 2).isSpace());
        if (beforeMark || afterLoneWaw) {
            drawn[i] = kNoBreakSpace;
        }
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
    setNominalPointSize(nominalPoints);
    m_content = text;
    setText(withArabicLineBreaks(text));
    fitText();
}

bool FittingLabel::textFits() const {
    if (m_wrap == Wrap::Words) {
        return heightForWidth(width()) <= height() &&
               minimumSizeHint().width() <= width();  // no word wider than the label
    }
    const QSize needed = sizeHint();
    return needed.width() <= width() && needed.height() <= height();
}

FittingButton::FittingButton(const QString& text, double nominalPoints, QWidget* parent)
    : FittingText(text, parent) {
    // Only stored here: the fit itself comes with a resize or a call of fitText.
    setNominalPointSize(nominalPoints);
}

bool FittingButton::textFits() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // This is the bare text; the style adds the room its frame and margins take.
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize needed = style()->sizeFromContents(QStyle::CT_PushButton, &option, textSize, this);
    return needed.width() <= width() && needed.height() <= height();
}

}  // namespace qelvaran::ui
