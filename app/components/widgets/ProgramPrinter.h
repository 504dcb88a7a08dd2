// The program's printer: every print of the program goes to it, and the
// printer set-up dialog changes it (a printer or a PDF file, the paper, the
// margins and the orientation), so a set-up holds for the next prints.
#pragma once

#include <QDialog>
#include <QPageSize>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;

namespace corvane {

// The printer of the program's life (made at first use).
QPrinter& programPrinter();
// Shows the printer set-up over `parent`; true when it was accepted (the
// program printer then has its choices).
bool runPrinterSetup(QWidget* parent);
// Whether the program printer can print now: a PDF output without a file
// (as on a machine without a printer) says so and opens the set-up; false
// when the user cancels it.
bool ensurePrinterReady(QWidget* parent);

} // namespace corvane

// "Configuração da Impressora": the destination (the installed printers and
// "Arquivo PDF" with its file), the paper, the orientation and the margins in
// millimetres of a printer, applied to it when accepted.
class TdlgConfiguraImpressora : public QDialog {
    Q_OBJECT
public:
    TdlgConfiguraImpressora(QPrinter& printer, QWidget* parent = nullptr);

    // The destination entry that stands for a PDF file.
    static QString pdfEntry();
    // The text shown when no printer is installed.
    static QString noPrinterText();

    QComboBox* cmbDestino() const { return cmbDestino_; }
    QLineEdit* txtArquivoPdf() const { return txtArquivo_; }
    QComboBox* cmbPapel() const { return cmbPapel_; }
    QRadioButton* rbRetrato() const { return rbRetrato_; }
    QRadioButton* rbPaisagem() const { return rbPaisagem_; }
    // Margins: 0 left, 1 top, 2 right, 3 bottom.
    QDoubleSpinBox* margem(int i) const { return margens_[i]; }
    QLabel* lblSemImpressora() const { return lblSemImpressora_; }

    void accept() override;

private:
    void readPrinter();
    void destinationChanged();
    void browse();

    QPrinter& printer_;
    QComboBox* cmbDestino_;
    QLineEdit* txtArquivo_;
    QWidget* btnArquivo_;
    QComboBox* cmbPapel_;
    QRadioButton *rbRetrato_, *rbPaisagem_;
    QDoubleSpinBox* margens_[4];
    QLabel* lblSemImpressora_;
};
