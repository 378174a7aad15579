// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QStringList>
#include <array>
#include <string_view>

#include "core/output_slot.h"
#include "core/reading.h"
#include "texts/entry_words.h"
#include "texts/front_words.h"
#include "texts/hijri_words.h"
#include "texts/reading_text.h"

// What the window looks like: sizes in twips, colours, fonts and the texts of its controls.
namespace qelvaran::ui {

inline constexpr int kTwipsPerPixel = 15;  // 1440 twips an inch at 96 dots per inch

struct Twips {
    int left;
    int top;
    int width;
    int height;
};

// The only place that turns twips into pixels.
constexpr int pixels(int twips) {
    return twips / kTwipsPerPixel;
}
inline QRect pixelRect(Twips box) {
    return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

inline constexpr int kClientWidth = 8970;
inline constexpr int kClientHeight = 7860;

// The controls of the window, in the order they are made: the order of the children and of
// the accessibility tree, which puts the result labels top to bottom.
enum class Control {
    Text1,
    Text2,
    Text3,
    Label1,
    Label2,
    Label3,
    Label4,
    Label6,
    Label5,
    Label7,
    Command1,
    Command2,
    Command3,
};

struct ControlLayout {
    Control control;
    std::string_view name;
    // Tool tip of an entry box, caption of a caption label or a button; a result label's
    // words are in kResultLabels.
    std::string_view text;
    Twips box;
    int maxLength;  // entry boxes only
};

// One row a control, in the order of Control.
// clang-format off
inline constexpr std::array<ControlLayout, 13> kControls{{
    {Control::Text1,    "Text1",    kBoxWords[0].name,       {7260, 120, 615, 750},   2},
    {Control::Text2,    "Text2",    kBoxWords[1].name,       {4140, 120, 615, 750},   2},
    {Control::Text3,    "Text3",    kBoxWords[2].name,       {660, 120, 1095, 750},   4},
    {Control::Label1,   "Label1",   kBoxWords[0].caption,    {6480, 960, 2175, 735},  0},
    {Control::Label2,   "Label2",   kBoxWords[1].caption,    {3360, 960, 2175, 735},  0},
    {Control::Label3,   "Label3",   kBoxWords[2].caption,    {120, 960, 2175, 735},   0},
    {Control::Label4,   "Label4",   "",                       {120, 1560, 8775, 1335}, 0},
    {Control::Label6,   "Label6",   "",                       {120, 3000, 8775, 1335}, 0},
    {Control::Label5,   "Label5",   "",                       {120, 4440, 8775, 975},  0},
    {Control::Label7,   "Label7",   "",                       {120, 5520, 8775, 1335}, 0},
    {Control::Command1, "Command1", kReadCaption,            {6720, 6960, 1695, 855}, 0},
    {Control::Command2, "Command2", kResetCaption,           {3720, 6960, 1695, 855}, 0},
    {Control::Command3, "Command3", "خروج",                   {360, 6960, 1695, 855},  0},
}};
// clang-format on

constexpr bool rowsFollowTheControls() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (static_cast<std::size_t>(kControls[i].control) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsFollowTheControls(), "kControls has one row a control, in their order");

constexpr const ControlLayout& layoutOf(Control control) {
    return kControls[static_cast<std::size_t>(control)];
}

// The entry boxes: the field of the date each holds, the caption under it, which names it,
// and the form it expects, which describes it to assistive technology.
// A refusal's reason is shown under its box: to the right, in the middle or to the left.
// A Hijri date has forms of its own.
struct EntryField {
    Control box;
    DateField field;
    Control caption;
    const BoxWords& words;  // its forms in either calendar among them
    Qt::AlignmentFlag reasonSide;
};
// clang-format off
inline constexpr std::array<EntryField, 3> kEntryFields{{
    {Control::Text1, DateField::Day,   Control::Label1, kBoxWords[0], Qt::AlignRight},
    {Control::Text2, DateField::Month, Control::Label2, kBoxWords[1], Qt::AlignHCenter},
    {Control::Text3, DateField::Year,  Control::Label3, kBoxWords[2], Qt::AlignLeft},
}};
// clang-format on

// The calendar of the boxes' date: a choice in the space the design leaves between the month
// and year boxes, and under it the Gregorian day a Hijri date was read as. Drawn in the
// captions' colour, at most at this size.
inline constexpr Twips kHijriChoiceBox{1815, 30, 2265, 480};
inline constexpr Twips kHijriDateBox{1815, 510, 2265, 420};
inline constexpr double kHijriChoicePoints = 14.0;

// The reason of a refused date: under the captions, at the top of Label4's area, which a
// refusal leaves blank. Drawn as the paragraphs are.
inline constexpr Twips kRefusalReasonBox{120, 1740, 8775, 600};

// The result labels, top to bottom as they stand on screen: the slot each shows, and its
// caption, which no label on screen shows but assistive technology says with the paragraph.
// A slot shows a reading's keys expanded into paragraphs; clearing them in this order clears
// Label6 before Label7, which leaves Label7 its blank marker.
struct ResultLabel {
    Control control;
    OutputSlot OutputSlots::*slot;
    std::string_view caption;
};
// clang-format off
inline constexpr std::array<ResultLabel, 4> kResultLabels{{
    {Control::Label4, kShownSlots[0].slot, kShownSlots[0].caption},
    {Control::Label6, kShownSlots[1].slot, kShownSlots[1].caption},
    {Control::Label5, kShownSlots[2].slot, kShownSlots[2].caption},
    {Control::Label7, kShownSlots[3].slot, kShownSlots[3].caption},
}};
// clang-format on

inline const QColor kWindowBackground{0, 0, 0};
inline const QColor kWindowForeground{224, 224, 224};
inline const QColor kEntryText{0, 0, 64};
inline const QColor kEntryBackground{224, 224, 224};
inline const QColor kCaptionText{255, 128, 0};
inline const QColor kSlotText{255, 255, 0};
inline const QColor kButtonBackground{224, 224, 224};
inline const QColor kEntryFrame{96, 96, 96};
inline const QColor kFaultFrame{230, 0, 0};

struct FontChoice {
    // The face the design names, then the substitutes Debian ships, best first.
    std::array<const char*, 3> families;
    double points;
};
// The face for what the Arabic faces lack (the signs' brackets, the «=» of a Hijri date, Latin
// letters), after every choice: fontconfig's own pick on Linux, carried on Windows, so that
// no face of other line metrics is borrowed there.
inline constexpr const char* kFallbackFamily = "DejaVu Sans";
// Noto Naskh Arabic UI stands in for both faces: of the Arabic fonts Debian ships, it lets the
// longest paragraphs fit their labels at the largest sizes (its compact line height matters
// more than its width).
inline constexpr FontChoice kWindowFont{
    {"Arabic Transparent", "Noto Naskh Arabic UI", "Noto Sans Arabic UI"}, 27.75};
inline constexpr FontChoice kEntryFont{{"Traditional Arabic", "Noto Naskh Arabic UI", "Amiri"},
                                       20.25};
// A result label starts at its slot's size; the slot says the size from then on.
inline constexpr FontChoice kSlotFont{
    {"Arabic Transparent", "Noto Naskh Arabic UI", "Noto Sans Arabic UI"},
    OutputSlot::kInitialFontSize};

struct MenuItem {
    std::string_view name;
    std::string_view caption;
};
inline constexpr MenuItem kHelpMenu{"HELP", kHelpCaption};
inline constexpr MenuItem kAboutMenu{"ABOUT", kAboutCaption};
inline constexpr MenuItem kProgrammeItem{"PROGRAMME", kProgrammeCaption};
inline constexpr MenuItem kEditorItem{"EDITOR", kEditorCaption};
inline constexpr MenuItem kMethodItem{"METHOD", kMethodCaption};
// Said as the Help menu opens: a screen reader says only the item that takes the focus.
inline constexpr std::string_view kHelpMenuOpened = "قائمة مساعدة ، و «عن» قائمة فرعية";

}  // namespace qelvaran::ui
