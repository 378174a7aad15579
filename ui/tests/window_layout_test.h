/*
 * Declares the Qt Test cases for how the window looks and is laid out, apart from its behaviour in
 * use; private slots are the tests, and those ending in _data feed rows to their namesakes.
 */
#pragma once

#include <QObject>

class WindowLayoutTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void windowHasFixedClientAreaTitleAndCloseBoxOnly();
    void controlsHaveTheirNamesPlacesAndTexts_data();
    void controlsHaveTheirNamesPlacesAndTexts();
    void controlsHaveTheirColoursAndFonts();
    void entryBoxesLimitTheirLength_data();
    void entryBoxesLimitTheirLength();
    void entryBoxesStartEmptyWithPlaceholders();
    void tabOrderSkipsTheLabels();
    void menuTreeHasNoShortcuts();
    void selectionStaysVisibleWhenTheFocusLeaves();
    void windowHasItsIconWithoutTheApplications();
    void stripBelowThePictureIsBlack();
    void entryBoxesDrawDarkBlueDigits();
    void messageBoxesOpenCentred_data();
    void messageBoxesOpenCentred();
};
