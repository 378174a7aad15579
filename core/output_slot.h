// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace qelvaran {

// One output label: a text, a font size in points and a change handler that runs
// synchronously inside every assignment of the text. A handler may assign again, also to
// its own slot; such nested assignments finish before the outer one returns.
class OutputSlot {
  public:
    static constexpr double kInitialFontSize = 14.25;

    OutputSlot() = default;
    // Handlers and observers hold references to their slots: a slot stays where it is.
    OutputSlot(const OutputSlot&) = delete;
    OutputSlot& operator=(const OutputSlot&) = delete;
    OutputSlot(OutputSlot&&) = delete;
    OutputSlot& operator=(OutputSlot&&) = delete;
    ~OutputSlot() = default;

    // Runs the change handler even when the text is unchanged: a label that reacts to
    // every assignment behaves the same on the first clearing after start-up as on every
    // later one (Label7 then always ends holding its blank marker).
    void assign(std::string text);
    const std::string& text() const noexcept { return m_text; }

    // Changing the font size runs no handler.
    void setFontSize(double points);
    double fontSize() const noexcept { return m_fontSize; }

    void setChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }
    // Told after every change of text or font size, so that a view can show the slot.
    void setObserver(std::function<void()> observer) { m_observer = std::move(observer); }

  private:
    std::string m_text;
    double m_fontSize = kInitialFontSize;
    std::function<void()> m_changeHandler;
    std::function<void()> m_observer;
};

// The four result labels a reading writes to.
struct OutputSlots {
    OutputSlot Label4;  // zodiac sign
    OutputSlot Label5;  // weekday
    OutputSlot Label6;  // number of the whole date
    OutputSlot Label7;  // number of the day, and the error display
};

}  // namespace qelvaran
