// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "desktop/window/application.h"
#include "desktop/window/message_box.h"
#include "window_support.h"

// Checks the main window against fixed expected values: positions, texts, colours, fonts, menus,
// tab order, icon, centring and scaling. A test that needs the window builds its own, through
// StartedWindow or directly as a Form1, so typed text and focus do not carry over from one test to
// the next. Shared state is limited to the environment set before the application exists and the
// application's own icon, which one test changes and puts back. The same code serves an ordinary
// run and a small-screen run; the last test picks its expectations by QELVARAN_SMALL_SCREEN, while
// others compare unscaled pixel sizes.
class WindowLayoutTest : public QObject {
    Q_OBJECT

  public:
    // Qt Test calls this before it makes the application object.
    static void initMain() {
        beforeTheTestApplication();
        // The small-screen case's scale, given under the program's own name (Wine passes no
        // QT_* variable), before the screens are made.
        const QByteArray scale = qgetenv("QELVARAN_SMALL_SCREEN");
        // An explicit QT_SCALE_FACTOR wins over the program's own variable. qgetenv gives an empty
        // array for an unset variable, so an ordinary run leaves Qt's scaling alone.
        if (!scale.isEmpty() && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
            qputenv("QT_SCALE_FACTOR", scale);
        }
    }

  private Q_SLOTS:
    // Runs once, after the application object exists and before the first test, whereas initMain
    // runs before that object is made.
    void initTestCase() { prepareTestApplication(); }
    void windowHasFixedClientAreaTitleAndCloseBoxOnly();
    // Qt Test pairs a slot with the one of the same name plus _data: the _data slot fills the
    // table, then the test runs once for each row. Renaming one of the two without the other
    // breaks the pairing.
    void controlsHaveTheirNamesPlacesAndTexts_data();
    void controlsHaveTheirNamesPlacesAndTexts();
    void controlsHaveTheirColoursAndFonts();
    void qtsOwnTextsAreArabic();
    void entryBoxesLimitTheirLength_data();
    void entryBoxesLimitTheirLength();
    void entryBoxesStartEmptyWithPlaceholders();
    void tabOrderSkipsTheLabels();
    void menuTreeHasNoShortcuts();
    void selectionStaysVisibleWhenTheFocusLeaves();
    void windowHasItsIconWithoutTheApplications();
    void stripBelowThePictureIsBlack();
    void entryBoxesDrawDarkBlueDigits();
    void messageBoxesOpenCentred_data();
    void messageBoxesOpenCentred();
    void messageBoxesShowTheirTitleWhole();
    void theWholeWindowFitsASmallScreen();
};

void WindowLayoutTest::windowHasFixedClientAreaTitleAndCloseBoxOnly() {
    StartedWindow window;
    // QVERIFY returns from the test on failure, so this check comes before the controls are looked
    // up by name and used without a null check.
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    qelvaran::ui::Form1& form = *window.form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Qelvaran"));
    QCOMPARE(form.centralWidget()->size(), QSize(598, 524));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.layoutDirection(), Qt::RightToLeft);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
    // Centred on the screen.
    const QRect screen = form.screen()->availableGeometry();
    // QRect::center() rounds to whole pixels, so a correctly centred window can be one pixel off
    // on each axis; the check below allows just that.
    const QPoint centre = form.frameGeometry().center();
    QVERIFY2(
        qAbs(centre.x() - screen.center().x()) <= 1 && qAbs(centre.y() - screen.center().y()) <= 1,
        qPrintable(QStringLiteral("window %1,%2 %3x%4 on screen %5x%6")
                       .arg(form.x())
                       .arg(form.y())
                       .arg(form.width())
                       .arg(form.height())
                       .arg(screen.width())
                       .arg(screen.height())));
}

// Places are in client-area pixels, counted from the left even though the window runs right to
// left: Text1, the day, is rightmost at x 484 and Text3, the year, leftmost at x 44. The lowest
// controls end at 464 + 57 = 521, inside the 524 pixel height. Label1 to Label3 reach down to 64 +
// 49 = 113 and so overlap the top of Label4, which starts at 104.
void WindowLayoutTest::controlsHaveTheirNamesPlacesAndTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");  // tool tip of a box, caption of the others
    QTest::newRow("Text1") << "Text1" << QRect(484, 8, 41, 50) << "اليوم";
    QTest::newRow("Text2") << "Text2" << QRect(276, 8, 41, 50) << "الشهر";
    QTest::newRow("Text3") << "Text3" << QRect(44, 8, 73, 50) << "السنة";
    QTest::newRow("Label1") << "Label1" << QRect(432, 64, 145, 49) << "يوم الميلاد";
    QTest::newRow("Label2") << "Label2" << QRect(224, 64, 145, 49) << "شهر الميلاد";
    QTest::newRow("Label3") << "Label3" << QRect(8, 64, 145, 49) << "سنة الميلاد";
    QTest::newRow("Label4") << "Label4" << QRect(8, 104, 585, 89) << "";
    QTest::newRow("Label6") << "Label6" << QRect(8, 200, 585, 89) << "";
    QTest::newRow("Label5") << "Label5" << QRect(8, 296, 585, 65) << "";
    QTest::newRow("Label7") << "Label7" << QRect(8, 368, 585, 89) << "     ";
    QTest::newRow("Command1") << "Command1" << QRect(448, 464, 113, 57) << "الصفات";
    QTest::newRow("Command2") << "Command2" << QRect(248, 464, 113, 57) << "إعادة";
    QTest::newRow("Command3") << "Command3" << QRect(24, 464, 113, 57) << "خروج";
}

void WindowLayoutTest::controlsHaveTheirNamesPlacesAndTexts() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    // geometry() is relative to the parent widget, so the comparison with the table also relies on
    // the control being a direct child of the central widget.
    auto* widget = window.form->centralWidget()->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), place);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(box->toolTip(), text);
        // The mask keeps AlignAbsolute along with the side. Without that flag Qt mirrors
        // AlignRight in a right-to-left widget and the text would land on the left.
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);  // Label7 holds the blank after the first clearing
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
        QCOMPARE(label->layoutDirection(), Qt::RightToLeft);
    } else {
        // Whatever is neither a line edit nor a label is taken to be a push button, so a new row
        // for another kind of widget needs a branch of its own above.
        QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
    }
}

void WindowLayoutTest::controlsHaveTheirColoursAndFonts() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    // QFontInfo reports the face Qt really found, while font().family() would only repeat the name
    // asked for. That is why each list below accepts two faces: the named one or the Noto face
    // used in its place.
    const auto family = [](const QWidget* widget) { return QFontInfo(widget->font()).family(); };
    const QStringList transparentFaces{"Arabic Transparent", "Noto Naskh Arabic UI"};
    const QStringList traditionalFaces{"Traditional Arabic", "Noto Naskh Arabic UI"};

    for (const char* name : {"Label4", "Label5", "Label6", "Label7"}) {
        const qelvaran::ui::FittingLabel* slot = window.label(name);
        QCOMPARE(slot->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        // The nominal size is the design's size; a fitting control can draw its text at another
        // size, so the font's current point size would not be a stable value to compare.
        QCOMPARE(slot->nominalPointSize(), 14.25);
        QVERIFY(slot->font().bold());
        QVERIFY2(transparentFaces.contains(family(slot)), qPrintable(family(slot)));
        QVERIFY(slot->wordWrap());
        // With no background fill, what the client area paints stays visible behind the text.
        QVERIFY(!slot->autoFillBackground());
    }
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const qelvaran::ui::FittingLabel* caption = window.label(name);
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(255, 128, 0));
        QCOMPARE(caption->nominalPointSize(), 27.75);
        QVERIFY(caption->font().bold());
        QVERIFY2(transparentFaces.contains(family(caption)), qPrintable(family(caption)));
    }
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        const qelvaran::ui::FittingButton* button = window.button(name);
        QCOMPARE(button->palette().color(QPalette::Button), QColor(224, 224, 224));
        QCOMPARE(button->nominalPointSize(), 27.75);
        QVERIFY(button->font().bold());
    }
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        qelvaran::ui::EntryBox* box = window.entry(name);
        QCOMPARE(box->font().pointSizeF(), 20.25);
        QVERIFY(box->font().bold());
        QVERIFY2(traditionalFaces.contains(family(box)), qPrintable(family(box)));
        // Dark blue digits on light grey, as drawn.
        const QImage image = box->grab().toImage();
        // Samples the background at mid-width, close to the bottom edge: for a 41 x 50 box that is
        // x 20, y 46, below the placeholder's digits.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 4), QColor(224, 224, 224));
    }
    const QPalette client = window.form->centralWidget()->palette();
    QCOMPARE(client.color(QPalette::Window), QColor(0, 0, 0));
    QCOMPARE(client.color(QPalette::WindowText), QColor(224, 224, 224));
}

// Qt's own texts are Arabic: the system's translation on Linux, the carried one on Windows,
// where the carried faces are also added, since Windows may have no Arabic face of the design.
void WindowLayoutTest::qtsOwnTextsAreArabic() {
    // A plain QMessageBox is used so that the button captions come from Qt's translations and not
    // from the program's own texts.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("حسنًا"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("ألغِ"));
#ifdef Q_OS_WIN
    // Keep this list in sorted order, since the families are sorted before the comparison and
    // QCOMPARE on lists is sensitive to order.
    const QStringList carried{"DejaVu Sans", "Noto Naskh Arabic UI", "Noto Sans Arabic UI"};
#else
    const QStringList carried;
#endif
    QStringList added = qelvaran::ui::carriedFontFamilies();
    added.sort();
    QCOMPARE(added, carried);
}

void WindowLayoutTest::entryBoxesLimitTheirLength_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // clang-format off
    QTest::newRow("day") << "Text1" << "123" << "12";
    QTest::newRow("month") << "Text2" << "123" << "12";
    QTest::newRow("year") << "Text3" << "19901" << "1990";
    // The limit counts characters, not bytes: five Arabic-Indic digits take ten bytes in UTF-8,
    // yet four of them are kept, as with Latin digits.
    QTest::newRow("arabic-indic year") << "Text3" << "١٩٩٠١" << "١٩٩٠";
    // clang-format on
}

void WindowLayoutTest::entryBoxesLimitTheirLength() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    qelvaran::ui::EntryBox* box = window.entry(qPrintable(name));
    // The text goes in as typing because a line edit's length limit is seen at work when input
    // arrives beyond it; what is kept is the beginning, so 19901 leaves 1990.
    typeInto(box, typed);
    QCOMPARE(box->text(), kept);
}

void WindowLayoutTest::entryBoxesStartEmptyWithPlaceholders() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    const std::pair<const char*, const char*> boxes[] = {
        {"Text1", "00"}, {"Text2", "00"}, {"Text3", "0000"}};
    for (const auto& [name, placeholder] : boxes) {
        QCOMPARE(window.entry(name)->text(), QString());
        QCOMPARE(window.entry(name)->placeholderText(), QString::fromLatin1(placeholder));
    }
}

void WindowLayoutTest::tabOrderSkipsTheLabels() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    // QApplication::focusWidget() is null unless a window of the application is active, which is
    // why the activity check above has to pass first.
    QCOMPARE(QApplication::focusWidget(), window.entry("Text1"));
    QStringList order;
    // Seven presses go once round the whole ring: six further stops and then back to Text1. An
    // extra stop anywhere, such as a label, would shift the list and keep Text1 from coming last.
    for (int step = 0; step < 7; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"Text2", "Text3", "hijriChoice", "Command1", "Command2",
                                 "Command3", "Text1"}));
    // Only focus by Tab is ruled out here; a label may still accept focus by a click.
    for (const char* name : {"Label1", "Label4", "Label5", "Label6", "Label7"}) {
        QVERIFY(!(window.label(name)->focusPolicy() & Qt::TabFocus));
    }
}

void WindowLayoutTest::menuTreeHasNoShortcuts() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    const QList<QAction*> top = window.form->menuBar()->actions();
    // The size is checked before first() is called, as first() on an empty list is undefined. The
    // same holds for the Help menu's actions below.
    QCOMPARE(top.size(), 1);
    QMenu* help = top.first()->menu();
    QCOMPARE(help->objectName(), QStringLiteral("HELP"));
    QCOMPARE(help->title(), QStringLiteral("مساعدة"));
    QCOMPARE(help->actions().size(), 1);
    QMenu* about = help->actions().first()->menu();
    QCOMPARE(about->objectName(), QStringLiteral("ABOUT"));
    QCOMPARE(about->title(), QStringLiteral("عن"));
    QStringList names;
    QStringList captions;
    for (const QAction* action : about->actions()) {
        names << action->objectName();
        captions << action->text();
        QVERIFY(action->shortcut().isEmpty());
        // In Qt an ampersand in a caption marks the Alt-key mnemonic, which is separate from
        // shortcut(), so both have to be checked.
        QVERIFY(!action->text().contains(QLatin1Char('&')));
    }
    QCOMPARE(names, (QStringList{"PROGRAMME", "EDITOR", "METHOD"}));
    QCOMPARE(captions, (QStringList{"البرنامج", "المعد", "طريقة الأستخدام"}));
    QVERIFY(!help->title().contains(QLatin1Char('&')) && !about->title().contains('&'));
}

void WindowLayoutTest::selectionStaysVisibleWhenTheFocusLeaves() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    qelvaran::ui::EntryBox* day = window.entry("Text1");
    typeInto(day, QStringLiteral("15"));
    day->selectAll();
    // Tab is the case that matters: a stock QLineEdit drops its selection when the focus leaves
    // this way, so the check passes only if the entry box keeps it.
    QTest::keyClick(day, Qt::Key_Tab);
    QVERIFY(!day->hasFocus());
    QCOMPARE(day->selectedText(), QStringLiteral("15"));
}

// The window carries its own icon, and the application sets it for every window: checked
// while the application has none, so that the window's cannot fall back on the application's.
void WindowLayoutTest::windowHasItsIconWithoutTheApplications() {
    const QIcon applications = QGuiApplication::windowIcon();
    QVERIFY(applications.availableSizes().contains(QSize(32, 32)));
    QGuiApplication::setWindowIcon(QIcon());
    const qelvaran::ui::Form1 form;
    // The result is stored, not verified on the spot, because a failing QVERIFY would return
    // before the application's icon is put back and the later tests would run without it.
    const bool hasIcon =
        !form.windowIcon().isNull() && form.windowIcon().availableSizes().contains(QSize(32, 32));
    QGuiApplication::setWindowIcon(applications);
    QVERIFY(hasIcon);
}

void WindowLayoutTest::stripBelowThePictureIsBlack() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QWidget* client = window.form->centralWidget();
    const QImage image = client->grab().toImage();
    // Besides the size, this shows that one image pixel equals one widget unit, on which the
    // comparison of image points with control geometry below depends.
    QCOMPARE(image.height(), 524);
    QRegion controls;
    // Only direct children count: a deeper widget's geometry is relative to its own parent and
    // would mask the wrong area.
    for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls += child->geometry();
    }
    int checked = 0;
    for (int y = 450; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!controls.contains(QPoint(x, y))) {
                QCOMPARE(image.pixelColor(x, y), QColor(0, 0, 0));
                ++checked;
            }
        }
    }
    // Keeps the loop from passing with next to nothing examined: more than ten full rows' worth,
    // 5980 pixels, must have been compared. The strip has 74 x 598 = 44252 pixels, of which the
    // three buttons cover 3 x 113 x 57 = 19323 and the end of Label7 7 x 585 = 4095.
    QVERIFY(checked > 598 * 10);
    // The picture above it is not plain black.
    QVERIFY(image.pixelColor(300, 440) != QColor(0, 0, 0));
}

void WindowLayoutTest::entryBoxesDrawDarkBlueDigits() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        qelvaran::ui::EntryBox* box = window.entry(name);
        box->setText(QStringLiteral("88"));
        const QImage image = box->grab().toImage();
        int darkBlue = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Only exact matches count. Smoothed glyph edges blend into the grey and are
                // skipped, so the threshold of 20 asks for solid strokes in the right colour.
                if (image.pixelColor(x, y) == QColor(0, 0, 64)) {
                    ++darkBlue;
                }
            }
        }
        QVERIFY2(darkBlue > 20, name);
    }
}

// The two rows cover both ways of placing a box: centred on the screen while its parent is still
// hidden, and centred on the parent once that is shown.
void WindowLayoutTest::messageBoxesOpenCentred_data() {
    QTest::addColumn<bool>("windowShown");
    QTest::newRow("introduction, before the window") << false;
    QTest::newRow("Help message, over the window") << true;
}

void WindowLayoutTest::messageBoxesOpenCentred() {
    QFETCH(bool, windowShown);
    qelvaran::ui::Form1 form;  // with its own message boxes
    if (windowShown) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    QRect box;
    // The timer is set before the call that opens the box, since that call does not return until
    // the box closes. It fires in the box's own event loop, notes the frame while the box is still
    // open, then closes it so the test can go on.
    QTimer::singleShot(0, &form, [&box] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            box = modal->frameGeometry();
            modal->close();
        }
    });
    qelvaran::ui::showMessageBox(&form, QStringLiteral("يقوم هذا البرنامج بتحديد الصفات"));
    // A default QRect is invalid, so this fails if the timer found no modal widget.
    QVERIFY(box.isValid());
    const QPoint centre =
        windowShown ? form.frameGeometry().center() : form.screen()->availableGeometry().center();
    // manhattanLength() adds the two distances: one pixel off on both axes passes, two on one and
    // one on the other does not. Both centres are already rounded to whole pixels.
    QVERIFY2((box.center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4, centre wanted at %5,%6")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(centre.x())
                            .arg(centre.y())));
}

// The narrowest message, the author credit, is still wide enough for a title bar to show the
// title whole beside an icon and three buttons, each about two lines of the title's text wide.
void WindowLayoutTest::messageBoxesShowTheirTitleWhole() {
    qelvaran::ui::Form1 form;
    QFont titleFont = QApplication::font();
    // Bold text is wider, so measuring in bold makes the demand stricter than the plain
    // application font would.
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    int width = 0;
    QTimer::singleShot(0, &form, [&width] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            width = modal->frameGeometry().width();
            modal->close();
        }
    });
    qelvaran::ui::showMessageBox(&form, QStringLiteral("مهندس \\ Dervallo ."));
    // The factor 8 is four items, the icon and three buttons, at two line heights each. With a
    // title 60 pixels wide and lines of 20, the frame must be at least 60 + 160 = 220 wide. A box
    // that was not found leaves the width at 0 and fails here.
    QVERIFY2(width >= title.horizontalAdvance(QStringLiteral("Qelvaran")) + 8 * title.height(),
             qPrintable(QString::number(width)));
}

// On a screen smaller than the design (run with a scale factor that makes it so), the whole
// window stays on the screen: the design is drawn smaller, every control in its place, and
// the buttons at the bottom are on the screen too.
void WindowLayoutTest::theWholeWindowFitsASmallScreen() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    const QRect available = window.form->screen()->availableGeometry();
    const QRect frame = window.form->frameGeometry();
    const QWidget* area = window.form->centralWidget();
    const QSize design(qelvaran::ui::pixels(qelvaran::ui::kClientWidth),
                       qelvaran::ui::pixels(qelvaran::ui::kClientHeight));
    if (qEnvironmentVariableIsSet("QELVARAN_SMALL_SCREEN")) {
        // Guards the set-up: if the scale factor left the screen large enough, the checks below
        // would prove nothing about shrinking. One dimension too large is enough.
        QVERIFY2(design.height() > available.height() || design.width() > available.width(),
                 qPrintable(QStringLiteral("the screen (%1x%2) is not smaller than the design")
                                .arg(available.width())
                                .arg(available.height())));
        // Both sides must shrink even if only one was too large, because the design keeps its
        // proportions.
        QVERIFY(area->width() < design.width() && area->height() < design.height());
    } else {
        QCOMPARE(area->size(), design);
    }
    // The frame includes the title bar and borders, so it needs more room than the client area
    // alone.
    QVERIFY2(available.contains(frame),
             qPrintable(QStringLiteral("frame %1x%2 at %3,%4 on a screen of %5x%6 at %7,%8")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(available.width())
                            .arg(available.height())
                            .arg(available.x())
                            .arg(available.y())));
    // The design's proportions hold: each control is where the design puts it, times the
    // scale, within a pixel of rounding.
    const double scale = static_cast<double>(area->width()) / design.width();
    for (const auto& control : qelvaran::ui::kControls) {
        const QString name = QString::fromUtf8(control.name);
        const auto* widget = area->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        const QRect expected = qelvaran::ui::pixelRect(control.box);
        QVERIFY2(std::abs(widget->x() - expected.x() * scale) <= 1 &&
                     std::abs(widget->y() - expected.y() * scale) <= 1 &&
                     std::abs(widget->width() - expected.width() * scale) <= 1 &&
                     std::abs(widget->height() - expected.height() * scale) <= 1,
                 qPrintable(name));
        // The one-pixel tolerance above could let a control stick out at the edge; this requires
        // it to lie wholly inside the client area.
        QVERIFY2(area->rect().contains(widget->geometry()), qPrintable(name));
    }
    // The buttons take their text to their smaller size, and still show all of it.
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        QVERIFY2(window.button(name)->textFits(),
                 qPrintable(QStringLiteral("%1 %2x%3 at %4 pt")
                                .arg(name)
                                .arg(window.button(name)->width())
                                .arg(window.button(name)->height())
                                .arg(window.button(name)->drawnPointSize())));
        // mapToGlobal gives the button's place in the same global coordinates as the screen's
        // available area, which need not start at 0,0.
        const QRect onScreen(window.button(name)->mapToGlobal(QPoint(0, 0)),
                             window.button(name)->size());
        QVERIFY2(available.contains(onScreen), name);
    }
}

// QTEST_MAIN makes a QApplication, which widgets need, and calls initMain first. The class with
// Q_OBJECT is declared in a .cpp file, so its moc output has to be included after it here.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
