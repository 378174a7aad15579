#pragma once

class QApplication;

namespace qelvaran::ui {

inline constexpr const char* kApplicationId = "org.qelvaran.Qelvaran";

// Style, reading direction, names and translation of the whole program.
void prepareApplication(QApplication& application);

}  // namespace qelvaran::ui
