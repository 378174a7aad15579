#pragma once

#include <QObject>

class WindowFlowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void introductionComesBeforeTheWindow();
    void readingShowsFourParagraphs();
    void enterInAnEntryBoxRunsTheReading();
    void arabicIndicDigitsAreRead();
    void repeatedDayNumberShowsBlank();
    void focusOnAnEntryBoxClearsTheResults_data();
    void focusOnAnEntryBoxClearsTheResults();
    void resetEmptiesTheBoxesAndClears();
    void errorDisplayStaysAtFortyPointsUntilTheNextReading();
    void helpCommandsShowTheirMessages_data();
    void helpCommandsShowTheirMessages();
    void exitClosesTheWindow();
    void invalidDateMarksTheBoxAtFault_data();
    void invalidDateMarksTheBoxAtFault();
    void editingOrResetRemovesTheMark();
    void controlsHaveAccessibleNamesAndParagraphs();
    void qtSpeaksArabic();
    void rendersTheReadingToPng();
};
