// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>

class QAccessibleTextInterface;

// Controls that draw their text at the largest size, up to their nominal point size, at
// which the whole text fits inside them: a long paragraph shrinks instead of being cut off.
namespace qelvaran::ui {

// How a fitting size is searched for.
struct FitSearch {
    double nominal;                      // the size to keep when the text fits at it
    std::function<bool()> fits;          // whether the text fits at the widget's font size
    std::function<double()> firstGuess;  // a size to try first when the nominal is too big
};

// The largest size in quarter points, at most nominal, at which the text fits: the nominal
// size itself when the text fits at it, otherwise a size s that fits while s + 0.25 does not
// (one point when nothing fits). Starts from the guess and never tests a size twice. Leaves
// the widget's font at that size, and counts every size tested in `passes`.
double applyFittingFont(QWidget& widget, const FitSearch& search, int* passes = nullptr);

// Remembers the fitted sizes: the texts and the controls' geometry are fixed, so each text is
// fitted once per control and font. Keys say all that the fit depends on. A size found is valid
// until the next size is remembered. Only so many are kept, the least lately used going first.
double* findFittedSize(const QString& key);
void rememberFittedSize(const QString& key, double points);
qsizetype fittedSizesKept();
// Forgets every fitted size, so that a benchmark can time the first fit of a text again.
void forgetFittedSizes();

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
    // Layout passes run by the fits since the control was made; for the benchmarks.
    int fittingPasses() const { return m_passes; }
    // Chooses the drawn size anew.
    void fitText() {
        if (m_nominal <= 0) {
            return;
        }
        QFont font = this->font();
        font.setPointSizeF(m_nominal);
        const QString key = QStringLiteral("%1|%2x%3|%4")
                                .arg(font.key())
                                .arg(this->width())
                                .arg(this->height())
                                .arg(fitKey());
        if (const double* known = findFittedSize(key)) {
            font.setPointSizeF(*known);
            this->setFont(font);
            fitted();
            return;
        }
        const double fitted = applyFittingFont(
            *this, {m_nominal, [this] { return textFits(); }, [this] { return firstGuess(); }},
            &m_passes);
        rememberFittedSize(key, fitted);
        this->fitted();
    }

  protected:
    void setNominalPointSize(double points) { m_nominal = points; }
    // What, besides the font and the control's size, the fitted size depends on: the kind of
    // control and its text.
    virtual QString fitKey() const = 0;
    // A size worth trying first when the text does not fit at the nominal size, which the
    // font is at when this is called.
    virtual double firstGuess() const { return m_nominal / 2; }
    // Called once the font is at the fitted size.
    virtual void fitted() {}
    void resizeEvent(QResizeEvent* event) override {
        Widget::resizeEvent(event);
        fitText();
    }

  private:
    double m_nominal = 0;
    int m_passes = 0;
};

// The text as a label draws it: the spaces at which an Arabic line must not break become
// no-break spaces. Those are the space before . ، and ؛, so that no line begins with a mark;
// the space after a و that stands alone and after «يوم», so that neither ends a line apart
// from the word it belongs to; and the space before the last word, so that no paragraph ends
// with a line of one word.
QString withArabicLineBreaks(const QString& text);

// The change a screen reader is told of when a text it hears goes from `before` to `after`:
// an insertion into nothing, a removal of everything, a replacement, or nothing when the text
// is the same.
std::optional<QAccessible::Event> textChangeToTell(const QString& before, const QString& after);

class FittingLabel : public FittingText<QLabel> {
    Q_OBJECT

  public:
    enum class Wrap { Words, None };

    FittingLabel(Wrap wrap, QWidget* parent);

    // Shows the text, broken into lines as Arabic typesetting wants, with the given nominal
    // point size. text() is the drawn text; content() the text as given.
    void setContent(const QString& text, double nominalPoints);
    const QString& content() const { return m_content; }
    // The selected part of the text, as given.
    QString selectedContent() const;
    // The offsets at which the drawn lines begin, once the label has laid its text out for a
    // paint; nothing before. Only a label whose text can be selected lays it out this way.
    QList<int> drawnLineStarts() const;
    // Where the character at the offset is drawn, in the label's coordinates, once laid out as
    // for drawnLineStarts; an empty rectangle before.
    QRect drawnCharacterRect(int offset) const;
    bool textFits() const override;

    // Fits the text as setContent would, without showing it: a twin of this label that is
    // never shown does the work, so that a later setContent finds the size already known. The
    // twin has no parent, so that it stays out of the accessibility tree.
    void prepareContent(const QString& text, double nominalPoints);

    // Actions added below «نسخ» and «تحديد الكل» in the context menu of selectable text.
    void setContextActions(const QList<QAction*>& actions) { m_contextActions = actions; }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QString fitKey() const override;
    double firstGuess() const override;

  private:
    // The label's text interface for assistive technology, while one listens.
    QAccessibleTextInterface* heardAsText();
    QString heardText();
    void quietTextControl();
    void tellTextChange(const QString& heardBefore);

    Wrap m_wrap;
    QString m_content;
    bool m_quietControl = false;  // Qt's text control no longer tells changes itself
    std::unique_ptr<FittingLabel> m_twin;
    QList<QAction*> m_contextActions;
    mutable int m_neededHeight = 0;  // the height the text needed at the last fit
};

class FittingButton : public FittingText<QPushButton> {
    Q_OBJECT

  public:
    FittingButton(const QString& text, double nominalPoints, QWidget* parent);

    bool textFits() const override;

  protected:
    QString fitKey() const override { return QStringLiteral("button|") + text(); }
};

class FittingCheckBox : public FittingText<QCheckBox> {
    Q_OBJECT

  public:
    FittingCheckBox(const QString& text, double nominalPoints, QWidget* parent);

    bool textFits() const override;

  protected:
    QString fitKey() const override { return QStringLiteral("check|") + text(); }
};

}  // namespace qelvaran::ui
