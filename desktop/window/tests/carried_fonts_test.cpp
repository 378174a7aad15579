// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QRawFont>
#include <QtTest>
#include <algorithm>
#include <set>

#include "core/hijri.h"
#include "core/reading.h"
#include "texts/catalogue.h"
#include "texts/hijri_words.h"
#include "texts/refusal.h"
#include "window_support.h"

// The faces the Windows build carries draw every character of the program's texts, so that no
// face of the system, with other line metrics, is borrowed for one of them.
class CarriedFontsTest : public QObject {
    Q_OBJECT

  public:
    // QTEST_MAIN calls this before it constructs the application object; initTestCase runs only
    // once that object exists.
    static void initMain() { beforeTheTestApplication(); }

  private Q_SLOTS:
    void initTestCase() { prepareTestApplication(); }
    void everyDrawnCharacterIsInACarriedFace();
    void theFallbackFaceIsCarried();
};

namespace {

std::vector<QRawFont> carriedFaces() {
    std::vector<QRawFont> faces;
    // The macro is one string of font paths joined by '|', so no path may contain that character.
    // A path that cannot be loaded still yields an entry, an invalid face, which the character
    // test reports.
    for (const QString& path : QStringLiteral(QELVARAN_CARRIED_FONTS).split(QLatin1Char('|'))) {
        // The constructor needs a pixel size, but neither the characters a face covers nor its
        // family name depend on it.
        faces.emplace_back(path, 12);
    }
    return faces;
}

// Every text the window draws in its own faces, each made as the program makes it.
std::vector<QString> drawnTexts() {
    std::vector<QString> texts;
    for (const std::string_view text : fixedWindowTexts()) {
        texts.push_back(QString::fromUtf8(text));
    }
    for (const auto& paragraphs : {qelvaran::signParagraphs(), qelvaran::weekdayParagraphs(),
                                   qelvaran::numberParagraphs()}) {
        for (const qelvaran::Paragraph& paragraph : paragraphs) {
            texts.push_back(QString::fromUtf8(paragraph.text));
        }
    }
    using qelvaran::ValidityRule;
    for (const ValidityRule rule :
         {ValidityRule::DayRange, ValidityRule::MonthRange, ValidityRule::YearRange,
          ValidityRule::FebruaryDays, ValidityRule::AprilThirtyFirst, ValidityRule::JuneThirtyFirst,
          ValidityRule::SeptemberThirtyFirst, ValidityRule::NovemberThirtyFirst,
          ValidityRule::LeapDay}) {
        // One impossible date goes with each of the nine rules, so a text that quotes the date
        // brings its digits in too.
        texts.push_back(QString::fromStdString(qelvaran::refusalReason(rule, {32, 13, 1899})));
    }
    using qelvaran::HijriRule;
    // Five refusals and one date line for each month make 72 texts. These Hijri values are written
    // year first, unlike the day-first date above.
    for (int month = 1; month <= 12; ++month) {
        for (const HijriRule rule :
             {HijriRule::DayRange, HijriRule::MonthRange, HijriRule::YearRange,
              HijriRule::MonthLength, HijriRule::OutsideYears}) {
            texts.push_back(
                QString::fromStdString(qelvaran::refusalReason(rule, {1410, month, 30})));
        }
        // The second date stays fixed while the Hijri month runs, so the two need not be the same
        // day: the wording is what counts here.
        texts.push_back(
            QString::fromStdString(qelvaran::hijriDateLine({1410, month, 21}, {1990, 6, 15})));
    }
    return texts;
}

}  // namespace

void CarriedFontsTest::everyDrawnCharacterIsInACarriedFace() {
    const std::vector<QRawFont> faces = carriedFaces();
    // An unloadable face supports no character. Without this check first, a wrong path would show
    // up only as a long list of missing characters.
    for (const QRawFont& face : faces) {
        QVERIFY2(face.isValid(), qPrintable(face.familyName()));
    }
    // The set names a character once however many texts use it, in code point order.
    std::set<char32_t> missing;
    for (const QString& text : drawnTexts()) {
        // UTF-16 would split a character above U+FFFF into two surrogates, neither of which a face
        // can be asked about; UCS-4 keeps it whole.
        for (const char32_t character : text.toUcs4()) {
            const bool drawn = std::any_of(faces.begin(), faces.end(), [&](const QRawFont& face) {
                return face.supportsCharacter(character);
            });
            // Direction marks and joiners are not drawn.
            if (!drawn && QChar::isPrint(character)) {
                missing.insert(character);
            }
        }
    }
    QString shown;
    for (const char32_t character : missing) {
        // At least four hexadecimal digits, padded with zeros: 0x641 gives "U+0641 ".
        shown += QStringLiteral("U+%1 ").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'));
    }
    QVERIFY2(missing.empty(), qPrintable(shown));
}

void CarriedFontsTest::theFallbackFaceIsCarried() {
    const std::vector<QRawFont> faces = carriedFaces();
    // The name is read from the font file itself and must equal the constant exactly. One match
    // among the faces is enough.
    QVERIFY(std::any_of(faces.begin(), faces.end(), [](const QRawFont& face) {
        return face.familyName() == QString::fromUtf8(qelvaran::ui::kFallbackFamily);
    }));
}

QTEST_MAIN(CarriedFontsTest)
#include "carried_fonts_test.moc"
