/*
 * Declares the checks that texts fit their places; Qt Test runs the private slots in order, a
 * _data slot supplying rows.
 */
#pragma once

#include <QObject>

class TextFitTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyParagraphFitsItsLabel();
    void errorDisplayFits();
    void captionsAndButtonsFit();
    void fittingKeepsTheNominalSizeWhenTheTextFits();
    void fittingSearchTestsNoSizeTwice_data();
    void fittingSearchTestsNoSizeTwice();
    void entryBoxesShowTheirWidestText();
    void noLineBeginsWithAMarkOrEndsWithALoneWaw();
};
