// The list of the tidal constituents the project database knows, read-only:
// name, frequency, period, amplitude, phase correction and whether analyses
// and predictions use the constituent.
#pragma once

#include "formCorvane.h"

class QTableWidget;

class TfrmConstantesHarmonicas : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmConstantesHarmonicas(QWidget* owner = nullptr);

    // The single window (through the application control), shown modally.
    static void Mostra();

    // Reads the constituents into the grid (on showing), and empties it.
    void formCorvaneShow();
    void formCorvaneClose();

    QTableWidget* grdConstantes;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};
