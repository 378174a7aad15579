// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "core/reading.h"
#include "texts/catalogue.h"
#include "window_support.h"

class TextFitTest : public QObject {
    Q_OBJECT

  public:
    // Qt Test calls this before it makes the application object.
    static void initMain() { beforeTheTestApplication(); }

  private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void everyParagraphFitsItsLabel();
    void errorDisplayFits();
    void captionsAndButtonsFit();
    void fittingKeepsTheNominalSizeWhenTheTextFits();
    void fittingSearchTestsNoSizeTwice_data();
    void fittingSearchTestsNoSizeTwice();
    void entryBoxesShowTheirWidestText();
    void noLineBeginsWithAMarkOrEndsWithALoneWaw();
    void drawnTextKeepsMarksAndLoneWawOnTheirLine_data();
    void drawnTextKeepsMarksAndLoneWawOnTheirLine();
    void fittingAheadLeavesNoLayoutPassForAFirstReading();
    void fittedSizeFollowsTheFont();
    void fittedSizesAreRememberedAndFoundInFewPasses();
    void fittedSizesStayBoundedAsDatesAreRead();
    void wrappedTextFitsAtTheExactBoundary();
    void buttonsFitTheirHeightToo();
};

using qelvaran::ui::FittingLabel;

namespace {

// The ink of the label's text, laid out by a plain label of the same settings with room to
// spare: what would be drawn were the label not cut off.
QRect inkOf(const FittingLabel& shown) {
    QLabel probe;
    probe.setTextFormat(Qt::PlainText);
    probe.setWordWrap(shown.wordWrap());
    probe.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    probe.setLayoutDirection(shown.layoutDirection());
    probe.setTextInteractionFlags(shown.textInteractionFlags());
    probe.setFont(shown.font());
    probe.setText(shown.text());
    probe.resize(shown.wordWrap() ? shown.width() : 4 * shown.width(), 4 * shown.height() + 400);
    QImage image(probe.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    probe.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The columns and rows that hold ink darker than the background, in an image of one text.
QRect darkInk(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The text drawn in the font with room to spare, dark on light.
QRect freeInk(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(20, 20 + metrics.ascent(), text);
    painter.end();
    return darkInk(image);
}

// The drawn size s is what the plain search chooses: the text fits at s, and s is the nominal
// size or the text does not fit at s + 0.25. A fit that settles for less fails here.
template <typename Control>
void expectLargestFittingSize(Control& control) {
    const double drawn = control.drawnPointSize();
    const QString what = QStringLiteral("%1 at %2 of %3 pt: %4")
                             .arg(control.objectName())
                             .arg(drawn)
                             .arg(control.nominalPointSize())
                             .arg(control.text().left(40));
    QVERIFY2(control.textFits(), qPrintable(what));
    QVERIFY2(drawn <= control.nominalPointSize(), qPrintable(what));
    if (drawn == control.nominalPointSize()) {
        return;
    }
    QVERIFY2(drawn * 4 == std::floor(drawn * 4), qPrintable(what));
    const QFont shown = control.font();
    QFont larger = shown;
    larger.setPointSizeF(drawn + 0.25);
    control.setFont(larger);
    const bool largerFits = control.textFits();
    control.setFont(shown);
    QVERIFY2(!largerFits, qPrintable(QStringLiteral("fits a quarter point larger: ") + what));
}

void expectWhollyInside(FittingLabel& label) {
    expectLargestFittingSize(label);
    QVERIFY2(label.textFits(), qPrintable(label.objectName() + ": " + label.text()));
    QVERIFY(label.drawnPointSize() <= label.nominalPointSize());
    const QRect ink = inkOf(label);
    QVERIFY(ink.isValid());
    QVERIFY2(ink.bottom() < label.height() && ink.width() <= label.width(),
             qPrintable(QStringLiteral("%1 at %2 pt: ink %3x%4 in %5x%6")
                            .arg(label.objectName())
                            .arg(label.drawnPointSize())
                            .arg(ink.width())
                            .arg(ink.bottom() + 1)
                            .arg(label.width())
                            .arg(label.height())));
}

}  // namespace

void TextFitTest::everyParagraphFitsItsLabel() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::OutputSlots& slots = window.form->outputSlots();
    std::map<QString, double> smallest;
    const auto check = [&](const char* labelName, const QString& kind) {
        FittingLabel& label = *window.label(labelName);
        expectWhollyInside(label);
        const double drawn = label.drawnPointSize();
        smallest.try_emplace(kind, drawn);
        smallest[kind] = std::min(smallest[kind], drawn);
    };

    for (const qelvaran::Paragraph& row : qelvaran::signParagraphs()) {
        slots.Label4.assign(std::string(row.key));
        QCOMPARE(window.label("Label4")->content(), QString::fromUtf8(row.text));
        check("Label4", "sign");
    }
    for (const qelvaran::Paragraph& row : qelvaran::weekdayParagraphs()) {
        slots.Label5.assign(std::string(row.key));
        QCOMPARE(window.label("Label5")->content(), QString::fromUtf8(row.text));
        check("Label5", "weekday");
    }
    for (const qelvaran::Paragraph& row : qelvaran::numberParagraphs()) {
        // At 14.25 points until a sign's paragraph sets the number of the date to 14.
        for (const double points : {14.25, 14.0}) {
            slots.Label6.setFontSize(points);
            slots.Label6.assign(std::string(row.key));
            check("Label6", "number of the date");
        }
        slots.Label6.assign("");
        slots.Label7.assign(std::string(row.key));
        QCOMPARE(window.label("Label7")->content(), QString::fromUtf8(row.text));
        check("Label7", "number of the day");
    }
    for (const auto& [kind, points] : smallest) {
        qInfo("smallest drawn size, %s: %.2f pt", qPrintable(kind), points);
    }
}

void TextFitTest::errorDisplayFits() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::showErrorDisplay(window.form->outputSlots().Label7);
    FittingLabel& label = *window.label("Label7");
    QCOMPARE(label.nominalPointSize(), 40.0);
    expectWhollyInside(label);
    qInfo("error display drawn at %.2f pt", label.drawnPointSize());
}

void TextFitTest::captionsAndButtonsFit() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        FittingLabel& caption = *window.label(name);
        expectWhollyInside(caption);
        qInfo("%s drawn at %.2f pt", name, caption.drawnPointSize());
    }
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        qelvaran::ui::FittingButton& button = *window.button(name);
        expectLargestFittingSize(button);
        // Measured apart from the button: the text's ink clears the button's frame.
        const QRect ink = freeInk(button.text(), button.font());
        QVERIFY2(ink.width() <= button.width() - 8 && ink.height() <= button.height() - 8,
                 qPrintable(QStringLiteral("%1: ink %2x%3 in %4x%5")
                                .arg(name)
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(button.width())
                                .arg(button.height())));
        qInfo("%s drawn at %.2f pt", name, button.drawnPointSize());
    }
}

void TextFitTest::fittingKeepsTheNominalSizeWhenTheTextFits() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.form->outputSlots().Label4.assign("قصير");
    QCOMPARE(window.label("Label4")->drawnPointSize(), 14.25);
    // A label that only just fits at a size does not fit a quarter point above it.
    window.form->outputSlots().Label4.assign(std::string(qelvaran::signParagraph("الجوزاء")));
    FittingLabel& label = *window.label("Label4");
    const double drawn = label.drawnPointSize();
    QVERIFY(drawn < 14.25);
    QFont larger = label.font();
    larger.setPointSizeF(drawn + 0.25);
    label.setFont(larger);
    QVERIFY(!label.textFits());
}

void TextFitTest::fittingSearchTestsNoSizeTwice_data() {
    QTest::addColumn<double>("nominal");
    QTest::addColumn<double>("largestFitting");  // a text fits up to this size
    QTest::addColumn<double>("guess");
    QTest::addColumn<double>("chosen");
    QTest::addColumn<int>("mostPasses");
    // clang-format off
    QTest::newRow("fits at the nominal size") << 14.25 << 20.0  << 10.0 << 14.25 << 1;
    QTest::newRow("guess a little small")     << 14.25 << 12.3  << 12.0 << 12.25 << 4;
    QTest::newRow("guess right")              << 14.25 << 12.25 << 12.25 << 12.25 << 3;
    QTest::newRow("guess a little large")     << 14.25 << 12.3  << 12.5 << 12.25 << 3;
    QTest::newRow("guess far too small")      << 14.25 << 12.3  << 2.0  << 12.25 << 13;
    QTest::newRow("guess above the nominal")  << 14.25 << 12.3  << 30.0 << 12.25 << 9;
    QTest::newRow("nothing fits")             << 14.25 << 0.5   << 3.0  << 1.0   << 9;
    QTest::newRow("only the floor fits")      << 14.25 << 1.0   << 1.0  << 1.0   << 9;
    QTest::newRow("error display")            << 40.0  << 27.6  << 27.0 << 27.5  << 6;
    QTest::newRow("nominal of no quarter")    << 14.1  << 13.0  << 13.0 << 13.0  << 4;
    // clang-format on
}

// The search chooses the largest quarter point that fits, tests each size at most once, and
// needs few tests from a good guess.
void TextFitTest::fittingSearchTestsNoSizeTwice() {
    QFETCH(double, nominal);
    QFETCH(double, largestFitting);
    QFETCH(double, guess);
    QFETCH(double, chosen);
    QFETCH(int, mostPasses);
    QWidget widget;
    std::multiset<double> tested;
    const auto fits = [&] {
        tested.insert(widget.font().pointSizeF());
        return widget.font().pointSizeF() <= largestFitting;
    };
    int passes = 0;
    const double result =
        qelvaran::ui::applyFittingFont(widget, {nominal, fits, [guess] { return guess; }}, &passes);
    QCOMPARE(result, chosen);
    QCOMPARE(widget.font().pointSizeF(), chosen);
    QCOMPARE(passes, static_cast<int>(tested.size()));
    for (const double size : tested) {
        QVERIFY2(tested.count(size) == 1, qPrintable(QString::number(size)));
    }
    QVERIFY2(passes <= mostPasses, qPrintable(QString::number(passes)));
}

// The widest text a box can hold is drawn whole: its ink in the box, marked or not, is the
// ink of the same text drawn with room to spare.
void TextFitTest::entryBoxesShowTheirWidestText() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.button("Command1")->setFocus();  // no text cursor in the pictures
    const std::pair<const char*, QString> boxes[] = {
        {"Text1", "00"}, {"Text2", "00"}, {"Text3", "0000"}};
    for (const auto& [name, widest] : boxes) {
        qelvaran::ui::EntryBox& box = *window.entry(name);
        box.setText(widest);
        expectLargestFittingSize(box);
        const double drawn = box.font().pointSizeF();
        const QRect free = freeInk(widest, box.font());
        for (const bool marked : {false, true}) {
            box.setFaultMarked(marked);
            const QImage image = box.grab().toImage();
            // The frame is drawn too: count only the ink inside it.
            const QRect inside = image.rect().adjusted(4, 4, -4, -4);
            const QRect ink = darkInk(image.copy(inside));
            QVERIFY2(
                ink.width() == free.width(),
                qPrintable(QStringLiteral("%1 at %2 pt, marked %3: ink %4 px wide, whole text %5")
                               .arg(name)
                               .arg(drawn)
                               .arg(marked)
                               .arg(ink.width())
                               .arg(free.width())));
            QVERIFY(ink.left() > 0 && ink.right() < inside.width() - 1);
        }
        qInfo("%s drawn at %.2f pt", name, drawn);
        box.setFaultMarked(false);
    }
}

namespace {

// The lines of the label's text as the label lays them out for drawing.
QStringList drawnLines(FittingLabel& label) {
    label.grab();  // lays the text out as a paint does
    const auto* document = label.findChild<QTextDocument*>();
    if (document == nullptr) {
        return {};
    }
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

}  // namespace

// Arabic typesetting: a line never begins with . ، ؛ nor ends with a و cut off from its word
// or with «يوم» cut off from its name; no paragraph ends with a line of one word; none is drawn
// below 11.5 points. Only the drawn text may differ from the slot's, and only by where a line
// may break.
void TextFitTest::noLineBeginsWithAMarkOrEndsWithALoneWaw() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::OutputSlots& slots = window.form->outputSlots();
    struct Placement {
        const char* label;
        qelvaran::OutputSlot* slot;
        std::span<const qelvaran::Paragraph> paragraphs;
        double nominal;  // the number of the date is drawn at 14.25 points until a sign sets 14
    };
    const Placement placements[] = {
        {"Label4", &slots.Label4, qelvaran::signParagraphs(), 14.25},
        {"Label5", &slots.Label5, qelvaran::weekdayParagraphs(), 14.25},
        {"Label6", &slots.Label6, qelvaran::numberParagraphs(), 14.25},
        {"Label6", &slots.Label6, qelvaran::numberParagraphs(), 14},
        {"Label7", &slots.Label7, qelvaran::numberParagraphs(), 14},
    };
    int lineCount = 0;
    int placementCount = 0;
    QStringList faults;
    for (const Placement& placement : placements) {
        FittingLabel& label = *window.label(placement.label);
        for (const qelvaran::Paragraph& row : placement.paragraphs) {
            slots.Label6.assign("");
            placement.slot->setFontSize(placement.nominal);
            placement.slot->assign(std::string(row.key));
            QCOMPARE(placement.slot->text(), std::string(row.text));
            QVERIFY(label.accessibleName().endsWith(spokenParagraphOf(row.key).trimmed()));
            // The drawn text is the slot's text but for spaces that do not break.
            QString unbroken = label.text();
            unbroken.replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060));
            QCOMPARE(unbroken, QString::fromUtf8(row.text));

            const QStringList lines = drawnLines(label);
            QVERIFY(lines.size() >= 2);
            ++placementCount;
            lineCount += static_cast<int>(lines.size());
            for (int i = 0; i < lines.size(); ++i) {
                const QString line = lines[i].simplified();  // no-break spaces are blanks too
                const QString where = QStringLiteral("%1 at %2 pt, %3, line %4: %5")
                                          .arg(placement.label)
                                          .arg(label.drawnPointSize())
                                          .arg(QString::fromUtf8(row.key))
                                          .arg(i + 1)
                                          .arg(line);
                if (line.startsWith(QLatin1Char('.')) || line.startsWith(QChar(0x060C)) ||
                    line.startsWith(QChar(0x061B))) {
                    faults << QStringLiteral("begins with a mark: ") + where;
                }
                if (line == QStringLiteral("و") || line.endsWith(QStringLiteral(" و"))) {
                    faults << QStringLiteral("ends with a lone waw: ") + where;
                }
                if (line == QStringLiteral("يوم") || line.endsWith(QStringLiteral(" يوم"))) {
                    faults << QStringLiteral("ends with «يوم» apart from its name: ") + where;
                }
                QString words = line;
                words.remove(QRegularExpression(QStringLiteral("[.،؛]")));
                if (i == lines.size() - 1 && !words.simplified().contains(QLatin1Char(' '))) {
                    faults << QStringLiteral("last line of one word: ") + where;
                }
            }
            qInfo("%s %s: %.2f pt, %d lines", placement.label, row.key.data(),
                  label.drawnPointSize(), static_cast<int>(lines.size()));
            if (label.drawnPointSize() < 11.5) {
                faults << QStringLiteral("drawn below 11.5 pt: %1 %2 at %3 pt")
                              .arg(placement.label, QString::fromUtf8(row.key))
                              .arg(label.drawnPointSize());
            }
        }
    }
    qInfo("%d lines in %d paragraph placements", lineCount, placementCount);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TextFitTest::drawnTextKeepsMarksAndLoneWawOnTheirLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawn");  // '_' stands for a no-break space
    // clang-format off
    QTest::newRow("full stop")             << "أنت شجاع . تحب الذهب"   << "أنت شجاع_. تحب_الذهب";
    QTest::newRow("Arabic comma")          << "الحمل ، الثور و الحوت"  << "الحمل_، الثور و_الحوت";
    QTest::newRow("Arabic semicolon")      << "عاطفى ؛ رقيق جدا"       << "عاطفى_؛ رقيق_جدا";
    QTest::newRow("lone waw")              << "صبور و عميق التفكير"    << "صبور و_عميق_التفكير";
    QTest::newRow("lone waw first")        << "و كوكبك هو المريخ"      << "و_كوكبك هو_المريخ";
    QTest::newRow("word ending in waw")    << "الدلو الهوائى هنا"      << "الدلو الهوائى_هنا";
    QTest::newRow("waw ending a word")     << "هو صبور جدا"            << "هو صبور_جدا";
    QTest::newRow("mark then lone waw")    << "قوة . و صبر دائم"       << "قوة_. و_صبر_دائم";
    QTest::newRow("day and its name")      << "مواليد يوم الجمعة كرماء" << "مواليد يوم_الجمعة_كرماء";
    QTest::newRow("day inside a word")     << "اليوم الجمعة هنا"       << "اليوم الجمعة_هنا";
    QTest::newRow("last word, full stop")  << "أنت تحب الحياة ."       << "أنت تحب_الحياة_.";
    QTest::newRow("last word, spaces")     << "زواجك يوم الأحد  "      << "زواجك يوم_الأحد  ";
    QTest::newRow("one word")              << "قصير"                   << "قصير";
    // clang-format on
}

// The rule of the drawn text itself: no-break spaces before the marks and after a lone waw,
// and nowhere else.
void TextFitTest::drawnTextKeepsMarksAndLoneWawOnTheirLine() {
    QFETCH(QString, text);
    QFETCH(QString, drawn);
    QCOMPARE(qelvaran::ui::withArabicLineBreaks(text),
             QString(drawn).replace(QLatin1Char('_'), QChar(0x00A0)));
}

// After the window has been idle, the first reading of any paragraph in any label finds its
// size known: fitting ahead prepared each at the size a reading shows it at.
void TextFitTest::fittingAheadLeavesNoLayoutPassForAFirstReading() {
    qelvaran::ui::forgetFittedSizes();
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QTRY_VERIFY_WITH_TIMEOUT(window.form->paragraphsFittedAhead(), 60000);
    const char* labels[] = {"Label4", "Label5", "Label6", "Label7"};
    std::set<std::pair<QString, QString>> seen;  // label, paragraph
    const int wanted = 12 + 7 + 9 + 9;
    const auto allSeen = [&seen, wanted] { return static_cast<int>(seen.size()) == wanted; };
    for (int year = 1990; year <= 1999 && !allSeen(); ++year) {
        for (int month = 1; month <= 12 && !allSeen(); ++month) {
            for (int day = 1; day <= 28 && !allSeen(); ++day) {
                for (const char* box : {"Text1", "Text2", "Text3"}) {
                    window.entry(box)->clear();
                }
                window.type(QString::number(day), QString::number(month), QString::number(year));
                std::map<QString, int> before;  // typing cleared the labels, which may fit
                for (const char* name : labels) {
                    before[name] = window.label(name)->fittingPasses();
                }
                QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
                for (const char* name : labels) {
                    FittingLabel& label = *window.label(name);
                    if (label.content().trimmed().isEmpty()) {
                        continue;  // a blank Label7 is no paragraph
                    }
                    const bool first = seen.emplace(name, label.content()).second;
                    QVERIFY2(!first || label.fittingPasses() == before[name],
                             qPrintable(QStringLiteral("%1, first reading of %2/%3/%4: %5 passes")
                                            .arg(name)
                                            .arg(day)
                                            .arg(month)
                                            .arg(year)
                                            .arg(label.fittingPasses() - before[name])));
                }
            }
        }
    }
    QCOMPARE(static_cast<int>(seen.size()), wanted);
}

namespace {

QString longestSign() {
    return QString::fromUtf8(qelvaran::signParagraph("الجوزاء"));
}

// A label of the sign's size, on its own, in Noto Naskh Arabic UI or in another face.
std::unique_ptr<FittingLabel> signSizedLabel(bool naskh = true) {
    auto label = std::make_unique<FittingLabel>(FittingLabel::Wrap::Words, nullptr);
    label->resize(585, 89);
    QFont font(naskh ? QStringLiteral("Noto Naskh Arabic UI")
                     : QStringLiteral("Noto Sans Arabic UI"));
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// A size is remembered for the font it was fitted in: the same text in another font is
// fitted anew.
void TextFitTest::fittedSizeFollowsTheFont() {
    qelvaran::ui::forgetFittedSizes();
    auto naskh = signSizedLabel();
    naskh->setContent(longestSign(), 14.25);
    const double naskhSize = naskh->drawnPointSize();

    auto changed = signSizedLabel();
    changed->setContent(longestSign(), 14.25);
    changed->setFont(signSizedLabel(false)->font());
    changed->setContent(longestSign(), 14.25);

    qelvaran::ui::forgetFittedSizes();
    auto fresh = signSizedLabel(false);
    fresh->setContent(longestSign(), 14.25);
    QVERIFY2(fresh->drawnPointSize() != naskhSize, "the two faces need different sizes");
    QCOMPARE(changed->drawnPointSize(), fresh->drawnPointSize());
}

// The first fit of a paragraph starts from an estimate close to its size; every later fit of
// the same text, font and size runs no layout pass.
// Every Hijri reading shows a line of its own date, which is fitted too: the sizes remembered
// must not grow with the dates read, or the window's memory grows with every reading.
void TextFitTest::fittedSizesStayBoundedAsDatesAreRead() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.hijriChoice()->setChecked(true);
    QList<qsizetype> kept;
    for (int reading = 0; reading < 900; ++reading) {
        window.read(QString::number(1 + reading % 28), QString::number(1 + (reading / 28) % 12),
                    QString::number(1320 + reading % 100));
        if (reading % 300 == 299) {
            kept.append(qelvaran::ui::fittedSizesKept());
        }
    }
    auto* line = window.form->findChild<FittingLabel*>(QStringLiteral("hijriDate"));
    QVERIFY(line != nullptr && !line->text().isEmpty());
    expectWhollyInside(*line);
    QCOMPARE(kept.size(), 3);
    QVERIFY2(kept.last() == kept[1] && kept.last() <= 600,
             qPrintable(QStringLiteral("sizes kept after 300, 600, 900 readings: %1, %2, %3")
                            .arg(kept[0])
                            .arg(kept[1])
                            .arg(kept[2])));
}

void TextFitTest::fittedSizesAreRememberedAndFoundInFewPasses() {
    int most = 0;
    int total = 0;
    for (const auto table : {qelvaran::signParagraphs(), qelvaran::weekdayParagraphs(),
                             qelvaran::numberParagraphs()}) {
        for (const qelvaran::Paragraph& row : table) {
            qelvaran::ui::forgetFittedSizes();
            auto first = signSizedLabel();
            first->setContent(QString::fromUtf8(row.text), 14.25);
            most = std::max(most, first->fittingPasses());
            total += first->fittingPasses();
            auto again = signSizedLabel();
            again->setContent(QString::fromUtf8(row.text), 14.25);
            QCOMPARE(again->fittingPasses(), 0);
            QCOMPARE(again->drawnPointSize(), first->drawnPointSize());
        }
    }
    qInfo("layout passes for the first fits of 28 paragraphs: %d, at most %d", total, most);
    QVERIFY2(most <= 6 && total <= 170, qPrintable(QStringLiteral("%1, %2").arg(total).arg(most)));
}

// A wrapped text that needs exactly the label's height fits; a pixel less and it does not.
void TextFitTest::wrappedTextFitsAtTheExactBoundary() {
    auto label = signSizedLabel();
    label->setContent(longestSign(), 14.25);
    const int needed = label->heightForWidth(label->width());
    label->resize(label->width(), needed);
    QCOMPARE(label->heightForWidth(label->width()), needed);
    QVERIFY(label->textFits());
    label->resize(label->width(), needed - 1);
    QVERIFY(!label->textFits());
}

// A button wide enough for its text but low shrinks the text to its height.
void TextFitTest::buttonsFitTheirHeightToo() {
    qelvaran::ui::forgetFittedSizes();
    QFont font(QStringLiteral("Noto Naskh Arabic UI"));
    font.setBold(true);
    font.setPointSizeF(27.75);
    qelvaran::ui::FittingButton button(QStringLiteral("الصفات"), 27.75, nullptr);
    button.setFont(font);
    button.resize(600, 40);
    button.fitText();
    QVERIFY(button.drawnPointSize() < 27.75);
    QVERIFY2(QFontMetrics(button.font()).height() <= button.height(),
             qPrintable(QString::number(button.drawnPointSize())));
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
