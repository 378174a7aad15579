// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/sharing.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include "window_support.h"

class SharingTest : public QObject {
    Q_OBJECT

  public:
    static void initMain() { beforeTheTestApplication(); }

  private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void copyPutsTheWholeReadingOnTheClipboard_data();
    void copyPutsTheWholeReadingOnTheClipboard();
    void actionsApplyOnlyWhileAReadingIsShown_data();
    void actionsApplyOnlyWhileAReadingIsShown();
    void savingWritesOnePictureAndNothingElse();
    void aFailedSaveSaysSoAndLeavesNoFile();
    void contextMenusOfferTheActions();
    void savesNeverOverwrite();
    void savesNeverFollowALink();
    void aRelativePicturesFolderMeansTheDefault_data();
    void aRelativePicturesFolderMeansTheDefault();
    void withoutAHomeNothingIsWritten();
    void aFailedWriteSaysWhy();
    void aFailedEncodeLeavesNoFileAndNoFolder();
    void aFailingDiskIsNamedAndLeavesNothing_data();
    void aFailingDiskIsNamedAndLeavesNothing();
    void shortcutsWorkFromTheBoxes();
    void savedPictureShowsNeitherCaretNorSelection();
    void thePictureShowsNoFocusMark_data();
    void thePictureShowsNoFocusMark();
};

namespace {

QAction* action(const StartedWindow& window, const char* name) {
    return window.form->findChild<QAction*>(name);
}

// HOME, and with it the pictures folder, in an empty temporary folder for the life of the
// object.
class TemporaryHome {
  public:
    TemporaryHome()
        : m_home(qgetenv("HOME")),
          m_config(qgetenv("XDG_CONFIG_HOME")),
          m_configSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    TemporaryHome(TemporaryHome&&) = delete;
    TemporaryHome& operator=(TemporaryHome&&) = delete;
    ~TemporaryHome() {
        qputenv("HOME", m_home);
        if (m_configSet) {
            qputenv("XDG_CONFIG_HOME", m_config);
        }
    }

    QString path() const { return m_dir.path(); }
    QString pictures() const { return m_dir.path() + QStringLiteral("/Pictures"); }
    // Writes the desktop's user-dirs file with this line.
    bool setUserDirs(const QByteArray& line) const {
        if (!QDir(m_dir.path()).mkpath(QStringLiteral(".config"))) {
            return false;
        }
        QFile dirs(m_dir.path() + QStringLiteral("/.config/user-dirs.dirs"));
        return dirs.open(QIODevice::WriteOnly) && dirs.write(line + '\n') > 0;
    }
    // Puts the pictures folder below a regular file, where no folder can be made: CI runs as
    // root, for whom a read-only folder is no obstacle.
    bool blockThePicturesFolder() const {
        QFile blocker(m_dir.path() + QStringLiteral("/blocker"));
        return blocker.open(QIODevice::WriteOnly) &&
               setUserDirs("XDG_PICTURES_DIR=\"$HOME/blocker/Pictures\"");
    }
    // Every file below HOME, relative to it.
    QStringList files() const { return below(QDir::Files | QDir::Hidden); }
    // Every file and folder below HOME, hidden ones too, relative to it.
    QStringList entries() const {
        return below(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

  private:
    QStringList below(QDir::Filters filters) const {
        QStringList found;
        QDirIterator it(m_dir.path(), filters, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found << QDir(m_dir.path()).relativeFilePath(it.next());
        }
        return found;
    }

    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    bool m_configSet;
};

QString todaysName() {
    return QStringLiteral("qelvaran-%1-reading-of-15-6-1990.png")
        .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

// Pixels of exactly this colour inside the rectangle.
int pixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

enum class Step { Open, Write, Commit };

// A device that takes nothing, as a full disk takes nothing.
class RefusingDevice : public QIODevice {
  public:
    RefusingDevice() { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }
};

// A picture file on a real disk whose one step fails as the disk would fail it, with the
// system's error and its words; the steps before it succeed for real.
class FailingPictureFile : public qelvaran::ui::PictureFile {
  public:
    FailingPictureFile(const QString& path, Step failing, QFileDevice::FileError error,
                       QString words)
        : m_file(path), m_failing(failing), m_failure(error), m_words(std::move(words)) {}

    bool open() override {
        return m_failing == Step::Open ? fail() : m_file.open(QIODevice::WriteOnly);
    }
    QIODevice& device() override {
        if (m_failing == Step::Write) {
            m_error = m_failure;
            return m_refusing;
        }
        return m_file;
    }
    bool commit() override {
        if (m_failing == Step::Commit) {
            m_file.cancelWriting();  // the real file is then not put in place either
            m_file.commit();
            return fail();
        }
        return m_file.commit();
    }
    QFileDevice::FileError error() const override { return m_error; }
    QString errorString() const override {
        return m_error == QFileDevice::NoError ? QString() : m_words;
    }

  private:
    bool fail() {
        m_error = m_failure;
        return false;
    }

    QSaveFile m_file;
    RefusingDevice m_refusing;
    Step m_failing;
    QFileDevice::FileError m_failure;
    QString m_words;
    QFileDevice::FileError m_error = QFileDevice::NoError;
};

}  // namespace

void SharingTest::copyPutsTheWholeReadingOnTheClipboard_data() {
    QTest::addColumn<QStringList>("date");
    QTest::addColumn<QStringList>("keys");  // top to bottom; the day's left out when blank
    // clang-format off
    QTest::newRow("15/6/1990")                    << QStringList{"15", "6", "1990"} << QStringList{"الجوزاء", "4", "الجمعة", "6"};
    QTest::newRow("9/9/1998, the day's is blank") << QStringList{"9", "9", "1998"}  << QStringList{"العذراء", "9", "الاربعاء"};
    QTest::newRow("Arabic-Indic digits")          << QStringList{"١٥", "٦", "١٩٩٠"} << QStringList{"الجوزاء", "4", "الجمعة", "6"};
    // clang-format on
}

void SharingTest::copyPutsTheWholeReadingOnTheClipboard() {
    QFETCH(QStringList, date);
    QFETCH(QStringList, keys);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read(date[0], date[1], date[2]);
    QGuiApplication::clipboard()->clear();
    QVERIFY(action(window, "copyReading")->isEnabled());
    action(window, "copyReading")->trigger();

    // The date the reading was made from, in Western digits.
    const QString firstLine =
        date[0] == QStringLiteral("١٥")
            ? QStringLiteral("تاريخ الميلاد : 15/6/1990")
            : QStringLiteral("تاريخ الميلاد : %1/%2/%3").arg(date[0], date[1], date[2]);
    QStringList paragraphs{firstLine};
    for (const QString& key : keys) {
        paragraphs << paragraphOf(key.toStdString()).trimmed();
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->text(), paragraphs.join(QStringLiteral("\n\n")));
    QString html = QStringLiteral("<div dir=\"rtl\">");
    for (const QString& paragraph : paragraphs) {
        html += QStringLiteral("<p>") + paragraph + QStringLiteral("</p>");
    }
    QCOMPARE(data->html(), html + QStringLiteral("</div>"));
}

void SharingTest::actionsApplyOnlyWhileAReadingIsShown_data() {
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("enabled");
    // clang-format off
    QTest::newRow("start")                    << "start"        << false;
    QTest::newRow("a reading")                << "reading"      << true;
    QTest::newRow("a reading by Enter")       << "enter"        << true;
    QTest::newRow("the error display")        << "error"        << false;
    QTest::newRow("an invalid date")          << "invalid"      << false;
    QTest::newRow("a look into a box")        << "focus"        << true;
    QTest::newRow("an edit that clears")      << "edit"         << false;
    QTest::newRow("reset")                    << "reset"        << false;
    // clang-format on
}

void SharingTest::actionsApplyOnlyWhileAReadingIsShown() {
    QFETCH(QString, after);
    QFETCH(bool, enabled);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    if (after == QLatin1String("enter")) {
        window.type("15", "6", "1990");
        QTest::keyClick(window.entry("Text3"), Qt::Key_Return);
    } else if (after != QLatin1String("start")) {
        window.read("15", "6", "1990");
    }
    if (after == QLatin1String("error")) {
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
    const TemporaryHome home;
    action(window, "saveReadingPicture")->trigger();

    const QString name = QStringLiteral("qelvaran-%1-reading-of-15-6-1990.png")
                             .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(home.files(), QStringList{QStringLiteral("Pictures/") + name});
    const QString path = home.path() + QStringLiteral("/Pictures/") + name;
    QVERIFY2(window.messages.last().contains(path), qPrintable(window.messages.last()));
    QVERIFY(window.messages.last().startsWith(QStringLiteral("حُفظت")));
    const QImage picture(path);
    const QWidget* client = window.form->centralWidget();
    QCOMPARE(picture.size(), client->size() * client->devicePixelRatioF());

    // Nothing is overwritten: the second picture gets a name of its own.
    action(window, "saveReadingPicture")->trigger();
    const QString second = name.chopped(4) + QStringLiteral("-2.png");
    QVERIFY(window.messages.last().contains(second));
    QStringList files = home.files();
    QStringList expected{QStringLiteral("Pictures/") + name, QStringLiteral("Pictures/") + second};
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

void SharingTest::aFailedSaveSaysSoAndLeavesNoFile() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    const TemporaryHome home;
    QVERIFY(home.blockThePicturesFolder());

    action(window, "saveReadingPicture")->trigger();
    QVERIFY2(window.messages.last().startsWith(QStringLiteral("تعذر حفظ صورة الصفات")),
             qPrintable(window.messages.last()));
    QStringList files = home.files();
    files.sort();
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
    QCoreApplication::sendEvent(sign, &event);
    auto* menu = sign->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QStringList names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(accessible != nullptr);
    for (int i = 0; i < accessible->childCount(); ++i) {
        names << accessible->child(i)->text(QAccessible::Name);
    }
    // Each with its shortcut, which a screen reader says only as part of the name.
    QVERIFY2(names.contains(QStringLiteral("انسخ الصفات\tCtrl+Shift+C")),
             qPrintable(names.join(u'|')));
    QVERIFY2(names.contains(QStringLiteral("احفظ صورة الصفات\tCtrl+S")),
             qPrintable(names.join(u'|')));
    QCOMPARE(menu->actions().first()->text(),
             QCoreApplication::translate("QWidgetTextControl", "&Copy"));
    menu->close();

    // The client area's menu, which the buttons share, holds the two actions.
    QWidget* client = window.form->centralWidget();
    QCOMPARE(client->actions(), (QList<QAction*>{action(window, "copyReading"),
                                                 action(window, "saveReadingPicture")}));
    QPushButton* button = window.button("Command2");
    const QPoint onButton = button->rect().center();
    QContextMenuEvent onTheButton(QContextMenuEvent::Mouse, onButton,
                                  button->mapToGlobal(onButton));
    QCoreApplication::sendEvent(button, &onTheButton);
    auto* clientMenu = client->findChild<QMenu*>();
    QVERIFY(clientMenu != nullptr);
    QCOMPARE(clientMenu->actions(), client->actions());
    clientMenu->close();
}

// Every save gets a name of its own, however many there are; the message names it, isolated
// so that the path runs left to right inside the Arabic sentence.
void SharingTest::savesNeverOverwrite() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    const TemporaryHome home;
    const QString name = todaysName();
    const QStringList expected{name, name.chopped(4) + QStringLiteral("-2.png"),
                               name.chopped(4) + QStringLiteral("-3.png"),
                               name.chopped(4) + QStringLiteral("-4.png")};
    for (const QString& each : expected) {
        action(window, "saveReadingPicture")->trigger();
        const QString path = home.pictures() + QLatin1Char('/') + each;
        QVERIFY2(window.messages.last().contains(QChar(0x2066) + path + QChar(0x2069)),
                 qPrintable(window.messages.last()));
        QVERIFY(!QImage(path).isNull());
    }
    QStringList files = QDir(home.pictures()).entryList(QDir::Files);
    QStringList sorted = expected;
    files.sort();
    sorted.sort();
    QCOMPARE(files, sorted);
}

// A name that a link holds, a dangling one included, is taken: nothing is written where the
// link points.
void SharingTest::savesNeverFollowALink() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    const TemporaryHome home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Pictures")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("elsewhere")));
    const QString name = todaysName();
    const QString target = home.path() + QStringLiteral("/elsewhere/planted.png");
    QVERIFY(QFile::link(target, home.pictures() + QLatin1Char('/') + name));
    QVERIFY(QFile::link(
        target, home.pictures() + QLatin1Char('/') + name.chopped(4) + QStringLiteral("-2.png")));
    action(window, "saveReadingPicture")->trigger();
    QVERIFY(!QFileInfo::exists(target));
    const QString third =
        home.pictures() + QLatin1Char('/') + name.chopped(4) + QStringLiteral("-3.png");
    QVERIFY2(window.messages.last().contains(third), qPrintable(window.messages.last()));
    QVERIFY(!QFileInfo(third).isSymLink());
    QVERIFY(!QImage(third).isNull());
}

void SharingTest::aRelativePicturesFolderMeansTheDefault_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("tilde") << QByteArray("XDG_PICTURES_DIR=\"~/Pictures\"");
    QTest::newRow("relative") << QByteArray("XDG_PICTURES_DIR=\"Pictures-relative\"");
    QTest::newRow("empty") << QByteArray("XDG_PICTURES_DIR=\"\"");
}

// The user-dirs rules allow only absolute paths and $HOME/...: anything else means
// $HOME/Pictures, and nothing is written below the working folder.
void SharingTest::aRelativePicturesFolderMeansTheDefault() {
    QFETCH(QByteArray, line);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    const TemporaryHome home;
    QVERIFY(home.setUserDirs(line));
    const QTemporaryDir working;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    action(window, "saveReadingPicture")->trigger();
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY2(window.messages.last().startsWith(QStringLiteral("حُفظت")),
             qPrintable(window.messages.last()));
    QVERIFY(QFileInfo::exists(home.pictures() + QLatin1Char('/') + todaysName()));
}

// With HOME unset there is no pictures folder: the save fails with its message, and nothing
// is written below the root.
void SharingTest::withoutAHomeNothingIsWritten() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    const QByteArray home = qgetenv("HOME");
    const bool pictureBelowRoot = QFileInfo::exists(QStringLiteral("/Pictures/") + todaysName());
    qunsetenv("HOME");
    action(window, "saveReadingPicture")->trigger();
    qputenv("HOME", home);
    QVERIFY2(window.messages.last().startsWith(QStringLiteral("تعذر حفظ صورة الصفات")),
             qPrintable(window.messages.last()));
    QCOMPARE(QFileInfo::exists(QStringLiteral("/Pictures/") + todaysName()), pictureBelowRoot);
}

// A failed save says why, in Arabic, with the system's own words where it has some.
void SharingTest::aFailedWriteSaysWhy() {
    const QPixmap picture(8, 8);
    const qelvaran::ui::SavedPicture result =
        qelvaran::ui::savePicture(picture, QStringLiteral("/proc/self"), todaysName());
    QVERIFY(!result.saved);
    QVERIFY2(result.reason.contains(QLatin1Char('(')) &&
                 result.reason.front().script() == QChar::Script_Arabic,
             qPrintable(result.reason));

    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    const TemporaryHome home;
    QVERIFY(home.blockThePicturesFolder());
    action(window, "saveReadingPicture")->trigger();
    QCOMPARE(window.messages.last().split(QLatin1Char('\n')).last(),
             QStringLiteral("تعذر إنشاء المجلد"));
}

// A picture that cannot be encoded leaves neither a file nor the folders made for it.
void SharingTest::aFailedEncodeLeavesNoFileAndNoFolder() {
    const TemporaryHome home;
    const qelvaran::ui::SavedPicture result = qelvaran::ui::savePicture(
        QPixmap(), home.pictures() + QStringLiteral("/new/deeper"), todaysName());
    QVERIFY(!result.saved);
    QVERIFY(!result.reason.isEmpty());
    QVERIFY2(home.entries().isEmpty(), qPrintable(home.entries().join(QStringLiteral(", "))));
}

void SharingTest::aFailingDiskIsNamedAndLeavesNothing_data() {
    QTest::addColumn<Step>("failing");
    QTest::addColumn<QFileDevice::FileError>("error");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("open, no permission")   << Step::Open   << QFileDevice::PermissionsError << "Permission denied"       << "لا إذن بالكتابة فى هذا المجلد";
    QTest::newRow("write, disk full")      << Step::Write  << QFileDevice::ResourceError    << "No space left on device" << "لا مساحة كافية على القرص";
    QTest::newRow("commit, disk full")     << Step::Commit << QFileDevice::ResourceError    << "No space left on device" << "لا مساحة كافية على القرص";
    QTest::newRow("commit, other failure") << Step::Commit << QFileDevice::RenameError      << "Input/output error"      << "تعذرت كتابة الملف (Input/output error)";
    // clang-format on
}

// A write that the disk refuses at any step is not called saved: the reason says why, with the
// system's own words where they add to it (not for a refused permission or a full disk, which
// Qt's Arabic texts would only repeat), and neither the file nor the folders made for it remain.
void SharingTest::aFailingDiskIsNamedAndLeavesNothing() {
    QFETCH(Step, failing);
    QFETCH(QFileDevice::FileError, error);
    QFETCH(QString, words);
    QFETCH(QString, reason);
    const TemporaryHome home;
    const QString folder = home.pictures() + QStringLiteral("/new");
    QPixmap picture(64, 64);
    picture.fill(Qt::darkYellow);
    const qelvaran::ui::SavedPicture result =
        qelvaran::ui::savePicture(picture, folder, todaysName(), [&](const QString& path) {
            return std::make_unique<FailingPictureFile>(path, failing, error, words);
        });
    QVERIFY(!result.saved);
    QCOMPARE(result.path, folder + QLatin1Char('/') + todaysName());
    QCOMPARE(result.reason, reason);
    QVERIFY2(home.entries().isEmpty(), qPrintable(home.entries().join(QStringLiteral(", "))));
}

// Ctrl+S and Ctrl+Shift+C work wherever the focus is in the window, an entry box included.
void SharingTest::shortcutsWorkFromTheBoxes() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    QVERIFY(window.active);
    window.type("15", "6", "1990");
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    year->setFocus(Qt::TabFocusReason);
    QTest::keyClick(year, Qt::Key_Return);
    const TemporaryHome home;
    QTest::keyClick(year, Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(window.messages.last().startsWith(QStringLiteral("حُفظت")),
             qPrintable(window.messages.last()));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(year, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("تاريخ الميلاد")));
}

// The saved picture is of the reading: no caret blinks in it and no selection shows, while
// the window keeps both.
void SharingTest::savedPictureShowsNeitherCaretNorSelection() {
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.type("15", "6", "1990");
    qelvaran::ui::EntryBox* year = window.entry("Text3");
    year->setFocus(Qt::TabFocusReason);
    qelvaran::ui::FittingLabel* sign = window.label("Label4");
    const QRect signArea = sign->geometry();
    const QColor highlight = sign->palette().color(QPalette::Highlight);
    const TemporaryHome home;
    QTest::keyClick(year, Qt::Key_Return);
    sign->setSelection(0, static_cast<int>(sign->text().size()));
    QVERIFY(pixelsOf(window.form->centralWidget()->grab().toImage(), signArea, highlight) > 0);
    QTest::keyClick(year, Qt::Key_End);  // the caret shows again after a key
    QTest::keyClick(year, Qt::Key_S, Qt::ControlModifier);
    const QImage withFocus(home.pictures() + QLatin1Char('/') + todaysName());
    QVERIFY(!withFocus.isNull());
    QCOMPARE(pixelsOf(withFocus, signArea, highlight), 0);
    QVERIFY(sign->hasSelectedText());
    QVERIFY(year->hasFocus());

    // The same box without the focus, and so without a caret, looks the same inside the frame
    // that marks the focus.
    QTest::keyClick(year, Qt::Key_Tab);
    QVERIFY(!year->hasFocus());
    action(window, "saveReadingPicture")->trigger();
    const QImage withoutFocus(home.pictures() + QLatin1Char('/') + todaysName().chopped(4) +
                              QStringLiteral("-2.png"));
    QVERIFY(!withoutFocus.isNull());
    const QRect inside = year->geometry().adjusted(4, 4, -4, -4);
    QCOMPARE(withFocus.copy(inside), withoutFocus.copy(inside));
}

void SharingTest::thePictureShowsNoFocusMark_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("a box") << "Text3";
    QTest::newRow("a refused box") << "Text1";
    QTest::newRow("a button") << "Command1";
    QTest::newRow("a paragraph") << "Label4";
}

// The picture is of the reading, not of where the keyboard was: wherever the focus is, it is
// the picture of the window with no focus at all. A refusal's mark is part of the reading.
void SharingTest::thePictureShowsNoFocusMark() {
    QFETCH(QString, focus);
    StartedWindow window;
    QVERIFY(window.hasEveryControl());
    window.read("15", "6", "1990");
    if (focus == QLatin1String("Text1")) {
        window.form->outputSlots().Label4.assign("الحمل");  // a reading beside a refusal
        window.entry("Text1")->setFaultMarked(true, QStringLiteral("reason"));
    }
    QWidget& area = *window.form->centralWidget();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!area.isAncestorOf(QApplication::focusWidget()));
    const QImage unfocused = qelvaran::ui::pictureOfReading(area).toImage();
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    auto* control = area.findChild<QWidget*>(focus);
    control->setFocusPolicy(Qt::StrongFocus);
    control->setFocus(Qt::OtherFocusReason);
    QVERIFY(control->hasFocus());
    // The control does draw its focus mark on screen.
    const QImage marked = control->grab().toImage();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(control->grab().toImage() != marked);
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    QVERIFY(control->hasFocus());
    QCOMPARE(qelvaran::ui::pictureOfReading(area).toImage(), unfocused);
}

QTEST_MAIN(SharingTest)
#include "sharing_test.moc"
