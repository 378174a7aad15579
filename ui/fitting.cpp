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
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (tryQuarters(middle) ? low : high) = middle;
    }
    tryQuarters(low);
    return low / 4.0;
}

FittingLabel::FittingLabel(Wrap wrap, QWidget* parent) : QLabel(parent), m_wrap(wrap) {
    setTextFormat(Qt::PlainText);
    setWordWrap(wrap == Wrap::Words);
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    setLayoutDirection(Qt::RightToLeft);
}

void FittingLabel::setContent(const QString& text, double nominalPoints) {
    m_nominal = nominalPoints;
    setText(text);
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

void FittingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitText();
}

void FittingLabel::fitText() {
    if (m_nominal > 0) {
        applyFittingFont(*this, m_nominal, [this] { return textFits(); });
    }
}

FittingButton::FittingButton(const QString& text, double nominalPoints, QWidget* parent)
    : QPushButton(text, parent), m_nominal(nominalPoints) {}

bool FittingButton::textFits() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize needed = style()->sizeFromContents(QStyle::CT_PushButton, &option, textSize, this);
    return needed.width() <= width() && needed.height() <= height();
}

void FittingButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    fitText();
}

void FittingButton::fitText() {
    applyFittingFont(*this, m_nominal, [this] { return textFits(); });
}

}  // namespace qelvaran::ui
