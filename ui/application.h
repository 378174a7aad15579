#pragma once

class QApplication;
class QCoreApplication;

namespace qelvaran::ui {

inline constexpr const char* kApplicationId = "org.qelvaran.Qelvaran";

// Style, reading direction, names and translation of the whole program.
void prepareApplication(QApplication& application);

// Loads Qt's own Arabic texts (OK buttons, context menus) when they are installed. Returns
// whether they were found.
bool installArabicTranslation(QCoreApplication& application);

}  // namespace qelvaran::ui
