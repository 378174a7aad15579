// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's memory over many readings: its resident size at the start and after 1,000 and
// 10,000 readings, each of another date, half of them Hijri, with a refusal among every ten.
// Flat figures mean that nothing grows with the readings. On Qt's offscreen platform unless
// QT_QPA_PLATFORM names another.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "desktop/window/form1.h"
#include "quiet_window.h"

namespace {

// The resident set in KiB, as Linux tells it.
long residentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

void read(const qelvaran::ui::Form1& form, int reading) {
    // Dates walk on by a day; the Hijri ones through the Hijri years the window takes.
    const bool hijri = reading % 2 == 1;
    const int day = 1 + reading % 28;
    const int month = 1 + (reading / 28) % 12;
    const int year = hijri ? 1320 + (reading / 336) % 110 : 1900 + (reading / 336) % 111;
    const bool refused = reading % 10 == 9;
    form.findChild<QCheckBox*>(QStringLiteral("hijriChoice"))->setChecked(hijri);
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))
        ->setText(QString::number(refused ? 30 + day % 2 : day));
    form.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QString::number(month));
    form.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QString::number(year));
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    qelvaran::bench::useOffscreenUnlessAsked();
    QApplication application(argc, argv);
    qelvaran::ui::Form1 form;
    qelvaran::bench::startQuietly(application, form);
    QCoreApplication::processEvents();

    int done = 0;
    // Warm up: the paragraphs, fonts and glyphs every reading draws are all met once.
    for (; done < 100; ++done) {
        read(form, done);
    }
    const long start = residentKib();
    std::printf("resident after %5d readings: %6ld KiB\n", done, start);
    long last = start;
    for (const int until : {1000, 10000}) {
        for (; done < until; ++done) {
            read(form, done);
        }
        last = residentKib();
        std::printf("resident after %5d readings: %6ld KiB\n", done, last);
    }
    std::printf("growth per reading from 100 to %d: %.3f KiB\n", done,
                double(last - start) / (done - 100));
    return 0;
}
