#pragma once

#include <QLabel>
#include <QPushButton>
#include <functional>

// Controls that draw their text at the largest size, up to their nominal point size, at
// which the whole text fits inside them: a long paragraph shrinks instead of being cut off.
namespace qelvaran::ui {

// Sets the widget's font to the largest size in quarter points, at most nominal, at which
// fits() holds, and returns that size. Falls back to one point when nothing fits.
double applyFittingFont(QWidget& widget, double nominal, const std::function<bool()>& fits);

// What the fitting label and button share: the nominal size, and fitting anew after every
// change of text or size.
template <typename Widget>
class FittingText : public Widget {
  public:
    using Widget::Widget;

    double nominalPointSize() const { return m_nominal; }
    double drawnPointSize() const { return this->font().pointSizeF(); }
    // Whether the text, at the size drawn, lies wholly inside the control.
    virtual bool textFits() const = 0;
    // Chooses the drawn size anew.
    void fitText() {
        if (m_nominal > 0) {
            applyFittingFont(*this, m_nominal, [this] { return textFits(); });
        }
    }

  protected:
    void setNominalPointSize(double points) { m_nominal = points; }
    void resizeEvent(QResizeEvent* event) override {
        Widget::resizeEvent(event);
        fitText();
    }

  private:
    double m_nominal = 0;
};

// The text as a label draws it: the spaces at which an Arabic line must not break become
// no-break spaces. Those are the space before . ، and ؛, so that no line begins with a mark,
// and the space after a و that stands alone, so that no line ends with it.
QString withArabicLineBreaks(const QString& text);

class FittingLabel : public FittingText<QLabel> {
  public:
    enum class Wrap { Words, None };

    FittingLabel(Wrap wrap, QWidget* parent);

    // Shows the text, broken into lines as Arabic typesetting wants, with the given nominal
    // point size. text() is the drawn text; content() the text as given.
    void setContent(const QString& text, double nominalPoints);
    const QString& content() const { return m_content; }
    bool textFits() const override;

  private:
    Wrap m_wrap;
    QString m_content;
};

class FittingButton : public FittingText<QPushButton> {
  public:
    FittingButton(const QString& text, double nominalPoints, QWidget* parent);

    bool textFits() const override;
};

}  // namespace qelvaran::ui
