/*
 * Holds the one printer the program shares and the dialog that sets it up. A caller that wants to
 * print goes through ensurePrinterReady(), which opens the dialog only when the printer has
 * nowhere to print. The dialog works on a reference to that printer: readPrinter() fills the
 * controls from it once they are built and connected, and accept() writes them back, so a
 * cancelled dialog changes nothing. The PDF file is the last destination in the list, and the code
 * recognises it by that position.
 */
#include "ProgramPrinter.h"

#include "MessageDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The papers offered, in their order.
const QPageSize::PageSizeId kPapeis[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter,
                                         QPageSize::Legal};

// The order is that of QMarginsF (left, top, right, bottom) and of margens_, so index 0 is the
// left margin throughout. Each word serves both as the row's label and as the end of the object
// name, as in "spnMargemEsquerda".
const char* const kMargens[] = {"Esquerda", "Superior", "Direita", "Inferior"};

} // namespace

namespace corvane {

QPrinter& programPrinter()
{
    // Kept to the very end: a printer must not outlive the application
    // object in a static's destructor.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

bool runPrinterSetup(QWidget* parent)
{
    TdlgConfiguraImpressora dlg(programPrinter(), parent);
    return dlg.exec() == QDialog::Accepted;
}

bool ensurePrinterReady(QWidget* parent)
{
    QPrinter& p = programPrinter();
    // Qt reports a PDF printer as valid even without a file name, so the missing name needs its
    // own test.
    const bool noFile = p.outputFormat() == QPrinter::PdfFormat && p.outputFileName().isEmpty();
    if (!noFile && p.isValid())
        return true;
    showMessageBox(
        parent, mtInformation,
        (QPrinterInfo::availablePrinterNames().isEmpty() ? TdlgConfiguraImpressora::noPrinterText() + ' ' : QString()) +
            QStringLiteral("Escolha na configuração da impressora onde imprimir."));
    // Cancelling gives false, which printerOrDefault() turns into a null printer.
    return runPrinterSetup(parent);
}

} // namespace corvane

QString TdlgConfiguraImpressora::pdfEntry()
{
    return QStringLiteral("Arquivo PDF");
}

QString TdlgConfiguraImpressora::noPrinterText()
{
    return QStringLiteral("Nenhuma impressora está instalada neste computador: a impressão vai para um arquivo PDF.");
}

TdlgConfiguraImpressora::TdlgConfiguraImpressora(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer)
{
    setObjectName(QStringLiteral("dlgConfiguraImpressora"));
    setWindowTitle(QStringLiteral("Configuração da Impressora"));
    auto* top = new QVBoxLayout(this);

    auto* destino = new QGroupBox(QStringLiteral("Impressora"), this);
    auto* fd = new QFormLayout(destino);
    cmbDestino_ = new QComboBox(destino);
    cmbDestino_->setObjectName(QStringLiteral("cmbDestino"));
    cmbDestino_->addItems(QPrinterInfo::availablePrinterNames());
    // This entry has to stay last: destinationChanged() and accept() take index count() - 1 for
    // the PDF file. With two printers installed it is index 2, with none it is index 0.
    cmbDestino_->addItem(pdfEntry());
    fd->addRow(QStringLiteral("Destino:"), cmbDestino_);
    auto* arquivo = new QHBoxLayout;
    txtArquivo_ = new QLineEdit(destino);
    txtArquivo_->setObjectName(QStringLiteral("txtArquivoPdf"));
    txtArquivo_->setMinimumWidth(txtArquivo_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    auto* procura = new QPushButton(QStringLiteral("..."), destino);
    procura->setObjectName(QStringLiteral("btnArquivoPdf"));
    btnArquivo_ = procura;
    arquivo->addWidget(txtArquivo_, 1);
    arquivo->addWidget(procura);
    fd->addRow(QStringLiteral("Arquivo PDF:"), arquivo);
    lblSemImpressora_ = new QLabel(noPrinterText(), destino);
    lblSemImpressora_->setObjectName(QStringLiteral("lblSemImpressora"));
    lblSemImpressora_->setWordWrap(true);
    // A count of 1 means that the list holds the PDF entry alone, so no printer was found.
    lblSemImpressora_->setVisible(cmbDestino_->count() == 1);
    fd->addRow(lblSemImpressora_);
    top->addWidget(destino);

    auto* papel = new QGroupBox(QStringLiteral("Papel"), this);
    auto* fp = new QFormLayout(papel);
    cmbPapel_ = new QComboBox(papel);
    cmbPapel_->setObjectName(QStringLiteral("cmbPapel"));
    // The page size id travels as item data, so reading and writing the printer depend neither on
    // the shown name nor on the order of the papers.
    for (QPageSize::PageSizeId id : kPapeis)
        cmbPapel_->addItem(QPageSize::name(id), static_cast<int>(id));
    fp->addRow(QStringLiteral("Tamanho:"), cmbPapel_);
    auto* orientacao = new QHBoxLayout;
    rbRetrato_ = new QRadioButton(QStringLiteral("Retrato"), papel);
    rbRetrato_->setObjectName(QStringLiteral("rbRetrato"));
    rbPaisagem_ = new QRadioButton(QStringLiteral("Paisagem"), papel);
    rbPaisagem_->setObjectName(QStringLiteral("rbPaisagem"));
    orientacao->addWidget(rbRetrato_);
    orientacao->addWidget(rbPaisagem_);
    orientacao->addStretch(1);
    fp->addRow(QStringLiteral("Orientação:"), orientacao);
    top->addWidget(papel);

    auto* margens = new QGroupBox(QStringLiteral("Margens (mm)"), this);
    auto* fm = new QFormLayout(margens);
    for (int i = 0; i < 4; ++i) {
        margens_[i] = new QDoubleSpinBox(margens);
        margens_[i]->setObjectName(QStringLiteral("spnMargem%1").arg(QString::fromLatin1(kMargens[i])));
        // The spin box clamps to this range and rounds to one decimal: a printer margin of 12.34
        // mm is shown as 12.3, and that is what accept() writes back.
        margens_[i]->setRange(0, 100);
        margens_[i]->setDecimals(1);
        fm->addRow(QString::fromLatin1(kMargens[i]) + QLatin1Char(':'), margens_[i]);
    }
    top->addWidget(margens);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOk"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancela"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancela"));
    top->addWidget(buttons);
    // The slot is virtual, so OK runs this class's accept(), which may refuse and keep the dialog
    // open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cmbDestino_, &QComboBox::currentIndexChanged, this, [this] { destinationChanged(); });
    connect(procura, &QPushButton::clicked, this, [this] { browse(); });
    // Comes last because it fills controls created above.
    readPrinter();
}

void TdlgConfiguraImpressora::readPrinter()
{
    const bool pdf = printer_.outputFormat() == QPrinter::PdfFormat;
    const int named = cmbDestino_->findText(printer_.printerName());
    // findText() gives -1 for a printer that is no longer listed, and the choice then falls to the
    // PDF entry. With two printers and the PDF entry, a match at 1 selects 1, while PDF output or
    // no match selects 3 - 1 = 2.
    cmbDestino_->setCurrentIndex(!pdf && named >= 0 ? named : cmbDestino_->count() - 1);
    txtArquivo_->setText(printer_.outputFileName());
    const QPageLayout layout = printer_.pageLayout();
    const int paper = cmbPapel_->findData(static_cast<int>(layout.pageSize().id()));
    // A paper that is not among those offered shows as the first one, A4, and accept() then sets
    // A4.
    cmbPapel_->setCurrentIndex(paper >= 0 ? paper : 0);
    (layout.orientation() == QPageLayout::Landscape ? rbPaisagem_ : rbRetrato_)->setChecked(true);
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const double values[] = {m.left(), m.top(), m.right(), m.bottom()};
    for (int i = 0; i < 4; ++i)
        margens_[i]->setValue(values[i]);
    // Called directly because setCurrentIndex() emits nothing when the index does not change: with
    // the PDF entry alone, index 0 is already current and the signal would not set the enabled
    // state.
    destinationChanged();
}

void TdlgConfiguraImpressora::destinationChanged()
{
    const bool pdf = cmbDestino_->currentIndex() == cmbDestino_->count() - 1;
    txtArquivo_->setEnabled(pdf);
    btnArquivo_->setEnabled(pdf);
}

void TdlgConfiguraImpressora::browse()
{
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Arquivo PDF"), txtArquivo_->text(),
                                                      QStringLiteral("Arquivo PDF (*.pdf)"));
    // The file dialog returns an empty string when cancelled; the name typed before is then kept.
    if (!file.isEmpty())
        txtArquivo_->setText(file);
}

void TdlgConfiguraImpressora::accept()
{
    const bool pdf = cmbDestino_->currentIndex() == cmbDestino_->count() - 1;
    QString file = txtArquivo_->text().trimmed();
    // Checked before the first change to the printer, so a refusal leaves its settings as they
    // were and the dialog open for another try.
    if (pdf && file.isEmpty()) {
        corvane::showMessageBox(this, mtWarning, QStringLiteral("Indique o arquivo PDF que receberá a impressão."));
        txtArquivo_->setFocus();
        return;
    }
    // "relatorio" becomes "relatorio.pdf", while "relatorio.PDF" stays as typed because the
    // comparison ignores case.
    if (pdf && !file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    if (pdf) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(file);
    } else {
        // A file name left from an earlier PDF choice would keep sending the output to that file,
        // so it is cleared before the printer is selected.
        printer_.setOutputFileName(QString());
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(cmbDestino_->currentText());
    }
    printer_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(cmbPapel_->currentData().toInt())));
    printer_.setPageOrientation(rbPaisagem_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Set after size and orientation, because Qt checks margins against the page layout in force.
    printer_.setPageMargins(
        QMarginsF(margens_[0]->value(), margens_[1]->value(), margens_[2]->value(), margens_[3]->value()),
        QPageLayout::Millimeter);
    // Closes the dialog with Accepted, the result that runPrinterSetup() reports as true.
    QDialog::accept();
}
