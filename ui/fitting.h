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

class FittingLabel : public QLabel {
  public:
    enum class Wrap { Words, None };

    FittingLabel(Wrap wrap, QWidget* parent);

    // Shows the text with the given nominal point size.
    void setContent(const QString& text, double nominalPoints);
    double nominalPointSize() const { return m_nominal; }
    double drawnPointSize() const { return font().pointSizeF(); }
    // Whether the text, at the size drawn, lies wholly inside the label.
    bool textFits() const;
    // Chooses the drawn size anew, as after a change of text or size.
    void fitText();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    Wrap m_wrap;
    double m_nominal = 0;
};

class FittingButton : public QPushButton {
  public:
    FittingButton(const QString& text, double nominalPoints, QWidget* parent);

    double nominalPointSize() const { return m_nominal; }
    double drawnPointSize() const { return font().pointSizeF(); }
    bool textFits() const;
    void fitText();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    double m_nominal;
};

}  // namespace qelvaran::ui
