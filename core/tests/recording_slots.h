// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "core/output_slot.h"

namespace qelvaran::testing {

// Plain slots that log every assignment as "LabelN=text", in order.
struct RecordingSlots {
    OutputSlots slots;
    std::vector<std::string> log;

    RecordingSlots() {
        record(slots.Label4, "Label4");
        record(slots.Label5, "Label5");
        record(slots.Label6, "Label6");
        record(slots.Label7, "Label7");
    }

  private:
    void record(OutputSlot& slot, const std::string& name) {
        slot.setChangeHandler([this, &slot, name] { log.push_back(name + "=" + slot.text()); });
    }
};

}  // namespace qelvaran::testing
