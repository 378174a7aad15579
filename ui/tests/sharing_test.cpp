// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include "window_support.h"

// Tests the two actions on a shown reading, copying it and saving it as a picture. A test starts
// its own window, brings it to the state it needs, finds the actions by name, and looks for the
// outcome on the clipboard, in the files below a temporary home, or in the messages the window
// gave.
class SharingTest : public QObject {
    Q_OBJECT

  public:
    // QTEST_MAIN calls this before it makes the application object. The platform plugin is picked
    // when that object is made, so a later choice would have no effect.
    static void initMain() { useOffscreenUnlessAskedOtherwise(); }

  private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void copyPutsTheWholeReadingOnTheClipboard_data();
    void copyPutsTheWholeReadingOnTheClipboard();
    void actionsApplyOnlyWhileAReadingIsShown_data();
    void actionsApplyOnlyWhileAReadingIsShown();
    void savingWritesOnePictureAndNothingElse();
    void aFailedSaveSaysSoAndLeavesNoFile();
    void contextMenusOfferTheActions();
};

namespace {

// Finds an action by its object name, at any depth below the form. An unknown name gives null, so
// the names used here must match those set on the form.
QAction* action(const StartedWindow& window, const char* name) {
    return window.form->findChild<QAction*>(name);
}

// HOME, and with it the pictures folder, in an empty temporary folder for the life of the
// object.
class TemporaryHome {
  public:
    // The initialisers save the old values before the body replaces them. XDG_CONFIG_HOME has to
    // go too: while it is set, Qt looks there, and not in HOME/.config, for the file that names
    // the pictures folder, and a save could land in the user's own folder.
    TemporaryHome()
        : m_home(qgetenv("HOME")),
          m_config(qgetenv("XDG_CONFIG_HOME")),
          m_configSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    // One object restores the environment once; a copy or a moved-from object would restore it a
    // second time, perhaps while the other still counts on the temporary home.
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    TemporaryHome(TemporaryHome&&) = delete;
    TemporaryHome& operator=(TemporaryHome&&) = delete;
    // Runs before m_dir is destroyed, so HOME no longer names the folder when it is removed. A
    // variable that was unset stays unset instead of coming back empty, which m_configSet decides.
    ~TemporaryHome() {
        qputenv("HOME", m_home);
        if (m_configSet) {
            qputenv("XDG_CONFIG_HOME", m_config);
        }
    }

    QString path() const { return m_dir.path(); }
    // Every file below HOME, relative to it.
    QStringList files() const {
        QStringList found;
        // Without QDir::Hidden the walk would pass over .config and what lies in it. Folders are
        // walked but not listed, and the order is the file system's, so a caller that expects
        // several files sorts them first.
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found << QDir(m_dir.path()).relativeFilePath(it.next());
        }
        return found;
    }

  private:
    // Removes the folder and its content when the object goes. As the first member it is made
    // first and destroyed last.
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    bool m_configSet;
};

}  // namespace

void SharingTest::copyPutsTheWholeReadingOnTheClipboard_data() {
    QTest::addColumn<QStringList>("date");
    QTest::addColumn<QStringList>("keys");  // top to bottom; the day's left out when blank
    // clang-format off
    QTest::newRow("15/6/1990")                    << QStringList{"15", "6", "1990"} << QStringList{"الجوزاء", "4", "الجمعة", "6"};
    // The digits 9+9+1+9+9+8 give 45 and then 9, the same as the day's number, so the day's
    // paragraph is blank and three keys stand here instead of four.
    QTest::newRow("9/9/1998, the day's is blank") << QStringList{"9", "9", "1998"}  << QStringList{"العذراء", "9", "الاربعاء"};
    // The same keys as the first row: the script the date is typed in must make no difference to
    // what is copied.
    QTest::newRow("Arabic-Indic digits")          << QStringList{"١٥", "٦", "١٩٩٠"} << QStringList{"الجوزاء", "4", "الجمعة", "6"};
    // clang-format on
}

void SharingTest::copyPutsTheWholeReadingOnTheClipboard() {
    QFETCH(QStringList, date);
    QFETCH(QStringList, keys);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read(date[0], date[1], date[2]);
    // Empties the clipboard, so that a text left there by an earlier row cannot pass for this
    // row's copy; two of the rows expect the same text.
    QGuiApplication::clipboard()->clear();
    // A disabled action ignores trigger(), so this check tells a wrongly disabled action from a
    // copy that went wrong.
    QVERIFY(action(window, "copyReading")->isEnabled());
    action(window, "copyReading")->trigger();

    // The date the reading was made from, in Western digits.
    const QString firstLine =
        date[0] == QStringLiteral("١٥")
            ? QStringLiteral("تاريخ الميلاد : 15 / 6 / 1990")
            : QStringLiteral("تاريخ الميلاد : %1 / %2 / %3").arg(date[0], date[1], date[2]);
    QStringList paragraphs{firstLine};
    for (const QString& key : keys) {
        // Trimmed because the copied text drops the blanks around each paragraph, which the
        // label's own text may keep.
        paragraphs << paragraphOf(key.toStdString()).trimmed();
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    // The separator stands between paragraphs only: no blank line at the end, and none for a day's
    // paragraph left out.
    QCOMPARE(data->text(), paragraphs.join(QStringLiteral("\n\n")));
    // The HTML is compared as one string, so the direction attribute, the order of the paragraphs
    // and the lack of line breaks between the elements are all part of what is checked.
    QString html = QStringLiteral("<div dir=\"rtl\">");
    for (const QString& paragraph : paragraphs) {
        html += QStringLiteral("<p>") + paragraph + QStringLiteral("</p>");
    }
    QCOMPARE(data->html(), html + QStringLiteral("</div>"));
}

void SharingTest::actionsApplyOnlyWhileAReadingIsShown_data() {
    // A word in this column picks the steps of the test below. It must be one the test compares
    // with: any other word would act like "reading".
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("enabled");
    // clang-format off
    QTest::newRow("start")                    << "start"        << false;
    QTest::newRow("a reading")                << "reading"      << true;
    QTest::newRow("a reading by Enter")       << "enter"        << true;
    QTest::newRow("the error display")        << "error"        << false;
    QTest::newRow("an invalid date")          << "invalid"      << false;
    QTest::newRow("a focus that clears")      << "focus"        << false;
    QTest::newRow("an edit that clears")      << "edit"         << false;
    QTest::newRow("reset")                    << "reset"        << false;
    // clang-format on
}

void SharingTest::actionsApplyOnlyWhileAReadingIsShown() {
    QFETCH(QString, after);
    QFETCH(bool, enabled);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    // First a reading is shown, by Enter or by read(), except for "start"; the second chain then
    // does what should take the reading away again.
    if (after == QLatin1String("enter")) {
        window.type("15", "6", "1990");
        QTest::keyClick(window.entry("Text3"), Qt::Key_Return);
    } else if (after != QLatin1String("start")) {
        window.read("15", "6", "1990");
    }
    if (after == QLatin1String("error")) {
        // Month 13 leads to the error display, while 31 April below marks the day box and shows no
        // error text: two separate ways of having no reading.
        window.read("15", "13", "1990");
    } else if (after == QLatin1String("invalid")) {
        window.read("31", "4", "1990");
    } else if (after == QLatin1String("focus")) {
        QTest::mouseClick(window.entry("Text2"), Qt::LeftButton);
    } else if (after == QLatin1String("edit")) {
        window.entry("Text3")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.entry("Text3"), Qt::Key_Backspace);
    } else if (after == QLatin1String("reset")) {
        QTest::mouseClick(window.button("Command2"), Qt::LeftButton);
    }
    QCOMPARE(action(window, "copyReading")->isEnabled(), enabled);
    QCOMPARE(action(window, "saveReadingPicture")->isEnabled(), enabled);
}

void SharingTest::savingWritesOnePictureAndNothingElse() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    // Made after the window has started and shown its reading, so the list of files holds what the
    // save wrote and nothing from the start. It is also destroyed before the window, which puts
    // HOME back.
    const TemporaryHome home;
    action(window, "saveReadingPicture")->trigger();

    const QString name = QStringLiteral("qelvaran-%1-reading-of-15-6-1990.png")
                             .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The home was empty, so this one comparison shows that the Pictures folder was made, that the
    // name is right and that no temporary file stayed behind.
    QCOMPARE(home.files(), QStringList{QStringLiteral("Pictures/") + name});
    const QString path = home.path() + QStringLiteral("/Pictures/") + name;
    QVERIFY2(window.messages.last().contains(path), qPrintable(window.messages.last()));
    QVERIFY(window.messages.last().startsWith(QStringLiteral("حُفظت")));
    const QImage picture(path);
    const QWidget* client = window.form->centralWidget();
    // The picture holds the client area without the title bar, in device pixels: at a ratio of 2,
    // an area of 400 by 300 gives a picture of 800 by 600.
    QCOMPARE(picture.size(), client->size() * client->devicePixelRatioF());

    // Nothing is overwritten: the second picture gets a name of its own.
    action(window, "saveReadingPicture")->trigger();
    // chopped(4) takes off ".png", so the number goes before the suffix. Counting starts at 2, the
    // first picture being number one without saying so.
    const QString second = name.chopped(4) + QStringLiteral("-2.png");
    QVERIFY(window.messages.last().contains(second));
    QStringList files = home.files();
    QStringList expected{QStringLiteral("Pictures/") + name, QStringLiteral("Pictures/") + second};
    // Both lists are sorted, the expected one too: "-" comes before "." in character order, so the
    // "-2" name sorts ahead of the plain one.
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

// CI runs as root, for whom a read-only folder is no obstacle: the pictures folder lies below
// a regular file instead.
void SharingTest::aFailedSaveSaysSoAndLeavesNoFile() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    const TemporaryHome home;
    QFile blocker(home.path() + QStringLiteral("/blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config")));
    QFile dirs(home.path() + QStringLiteral("/.config/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    // Qt reads this file to find the pictures folder and puts the home folder in place of $HOME.
    // The folder then lies below the regular file "blocker", where no folder can be made.
    dirs.write("XDG_PICTURES_DIR=\"$HOME/blocker/Pictures\"\n");
    // Closing writes the buffered line to disk; the action reads the file by its path and would
    // otherwise find it empty.
    dirs.close();

    action(window, "saveReadingPicture")->trigger();
    QVERIFY2(window.messages.last().startsWith(QStringLiteral("تعذّر حفظ صورة القراءة")),
             qPrintable(window.messages.last()));
    QStringList files = home.files();
    files.sort();
    // Just the two files the test itself made: no picture, whole or partial. They are listed in
    // sorted order, "." before "b".
    QCOMPARE(files,
             (QStringList{QStringLiteral(".config/user-dirs.dirs"), QStringLiteral("blocker")}));
}

void SharingTest::contextMenusOfferTheActions() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    QCOMPARE(action(window, "copyReading")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(action(window, "saveReadingPicture")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+S")));

    // A paragraph's menu: Qt's copy and select all, then the two actions.
    qelvaran::ui::FittingLabel* sign = window.label("Label4");
    const QPoint inside(sign->width() / 2, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, sign->mapToGlobal(inside));
    // The event is delivered at once and the call returns with the menu still open. A menu run by
    // exec() would hold the test here until somebody closed it.
    QCoreApplication::sendEvent(sign, &event);
    // The menu is found only as a child of the label, so the label has to be its parent.
    auto* menu = sign->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QStringList names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(accessible != nullptr);
    // The names are read as a screen reader gets them. The checks below ask only that the two
    // actions are among them, so separators and Qt's own entries may vary.
    for (int i = 0; i < accessible->childCount(); ++i) {
        names << accessible->child(i)->text(QAccessible::Name);
    }
    QVERIFY2(names.contains(QStringLiteral("نسخ القراءة")), qPrintable(names.join(u'|')));
    QVERIFY2(names.contains(QStringLiteral("حفظ القراءة كصورة")), qPrintable(names.join(u'|')));
    // Both sides go through Qt's translation, so the check holds whatever language the entry is
    // shown in.
    QCOMPARE(menu->actions().first()->text(),
             QCoreApplication::translate("QWidgetTextControl", "&Copy"));
    menu->close();

    // The client area's menu holds the two actions.
    const QWidget* client = window.form->centralWidget();
    // Under this policy Qt builds the menu from the widget's own actions, so the list, with its
    // order, can be checked without opening a menu.
    QCOMPARE(client->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(client->actions(), (QList<QAction*>{action(window, "copyReading"),
                                                 action(window, "saveReadingPicture")}));
}

QTEST_MAIN(SharingTest)
#include "sharing_test.moc"
