/*
 * Declares the Qt Test cases for using the window, from the introduction through reading, clearing
 * and messages to closing. Qt Test finds the private slots through the meta-object and runs them
 * in declaration order. The class has no fields and no init or cleanup slot, so a case gets
 * nothing from the one before it through this object.
 */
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
    /* A slot ending in _data is not run as a test: it supplies the rows for the slot with the same
       name less the suffix. Rename both together, or the rows no longer reach their test. */
    void focusOnAnEntryBoxClearsTheResults_data();
    void focusOnAnEntryBoxClearsTheResults();
    void resetEmptiesTheBoxesAndClears();
    void errorDisplayStaysAtFortyPointsUntilTheNextReading();
    void helpCommandsShowTheirMessages_data();
    void helpCommandsShowTheirMessages();
    void exitClosesTheWindow();
    void exitButtonAndCloseBoxEndTheEventLoop_data();
    void exitButtonAndCloseBoxEndTheEventLoop();
    void enterFromEveryBoxRunsTheReading_data();
    void enterFromEveryBoxRunsTheReading();
    void enterOnAFocusedButtonPressesIt();
    void enterClearsTheOldReadingFirst();
    void enterAfterTheErrorDisplayMarksTheBox();
    void editingABoxClearsTheReading();
    void focusTheUserDidNotMoveKeepsTheReading_data();
    void focusTheUserDidNotMoveKeepsTheReading();
    void resetRemovesTheMarkOfAnEmptyBox();
    void resetClearsAlsoWhenTheWindowIsNotActive();
    void pastedTextIsCleanedBeforeTheLimit_data();
    void pastedTextIsCleanedBeforeTheLimit();
    void everyWayInIsCleaned_data();
    void everyWayInIsCleaned();
    void pastedBlankDoesNotChangeTheDay();
    void noSessionBusMeansNoneIsStarted();
    void invalidDateMarksTheBoxAtFault_data();
    void invalidDateMarksTheBoxAtFault();
    void editingOrResetRemovesTheMark();
    void controlsHaveAccessibleNamesAndParagraphs();
    void qtSpeaksArabic();
    void rendersTheReadingToPng();
};
