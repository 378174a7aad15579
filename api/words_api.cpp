// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words around a reading, apart from the answers: a page has them written in at its
// build, and its module goes without them.

#include <string>
#include <string_view>

#include "api/json_answer.h"
#include "api/qelvaran.h"
#include "core/entry_text.h"
#include "texts/entry_words.h"
#include "texts/front_words.h"
#include "texts/hijri_words.h"
#include "texts/reading_text.h"
#include "texts/spoken_forms.h"

namespace qelvaran {
namespace {

// The same messages, shown or for the ear.
template <typename Form>
std::string messagesJson(Form form) {
    // The keys are written once and only the form varies, so the shown and the spoken object
    // cannot drift apart: a message added here reaches both. The form is called once for each
    // message and returns the text to write.
    return json::Object()
        .field("introduction", form(kIntroductionMessage))
        .field("programme", form(kProgrammeMessage))
        .field("editor", form(kEditorMessage))
        .field("method", form(kMethodMessage))
        .field("noReading", form(kNoReadingMessage))
        .field("copied", form(kCopiedMessage))
        .done();
}

// Built from the inside out: each nested object or array is finished with done() and then put in
// with raw, which takes it as JSON. Through field it would be written as a quoted string.
std::string wordsJson() {
    json::Array boxes;
    // The boxes keep the order of kBoxWords, and a page reads them in that order: day, month,
    // year. The limit goes out as a bare number, 4 for the year.
    for (const BoxWords& box : kBoxWords) {
        boxes.raw(json::Object()
                      .field("box", json::boxName(box.field))
                      .field("name", box.name)
                      .field("caption", box.caption)
                      .field("form", box.form)
                      .field("hijriForm", box.hijriForm)
                      .field("limit", static_cast<int>(entryLimit(box.field)))
                      .done());
    }
    const std::string help = json::Object()
                                 .field("menu", kHelpCaption)
                                 .field("about", kAboutCaption)
                                 .field("programme", kProgrammeCaption)
                                 .field("editor", kEditorCaption)
                                 .field("method", kMethodCaption)
                                 .done();
    // Captions follow kShownSlots, the order an answer's paragraphs have too, so the caption at an
    // index belongs to the paragraph at that index.
    json::Array captions;
    for (const ShownSlot& shown : kShownSlots) {
        captions.string(shown.caption);
    }
    const std::string page = json::Object()
                                 .field("description", kDescription)
                                 .field("copy", kCopyCaption)
                                 .field("share", kShareCaption)
                                 .field("ok", kOkCaption)
                                 .field("unstarted", kUnstartedMessage)
                                 .done();
    // Some keys occur at more than one level: "method" is a caption inside "help" and the message
    // itself inside "messages" and "spokenMessages". The nesting is what tells them apart, so
    // these objects cannot be merged into one.
    return json::Object()
        .field("title", kTitle)
        .raw("captions", captions.done())
        .raw("boxes", boxes.done())
        .field("read", kReadCaption)
        .field("reset", kResetCaption)
        .field("hijriChoice", kHijriChoiceCaption)
        .field("hijriChoiceSpoken", kHijriChoiceSpoken)
        .field("gregorianChosenSpoken", kGregorianChosenSpoken)
        .field("faultDescription", kFaultDescription)
        .raw("help", help)
        .raw("page", page)
        .raw("messages", messagesJson([](std::string_view text) { return std::string(text); }))
        .raw("spokenMessages", messagesJson([](std::string_view text) { return spokenText(text); }))
        .done();
}

}  // namespace
}  // namespace qelvaran

extern "C" {

// The pointer refers to a string this function keeps, so the caller does not free it and copies
// the text if it is needed past the next call. Calls must not overlap between threads, since each
// one writes that string.
const char* qelvaran_words(void) {
    using namespace qelvaran;
    static std::string words;
    // Assigned apart from the declaration, so the words are built anew at each call; as the
    // static's initialiser this would run only once.
    words = wordsJson();
    return words.c_str();
}
}
