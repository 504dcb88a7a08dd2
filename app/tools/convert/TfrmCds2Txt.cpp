/*
 * Runs the result export window: it builds the controls in code, lists the files of a folder that
 * fit the chosen type and converts the marked ones one after another. The conversion loop runs on
 * the window's own thread and calls processEvents between files, which is how the progress shows
 * and a cancel request gets in. Meanwhile the choice controls are disabled and the notebook shows
 * its second page. Each showing of the window resets some choices and then looks for a result file
 * among the program's parameters; if there is one, it is converted without questions and the
 * window closes.
 */
#include "TfrmCds2Txt.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "RotformUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <cmath>

using namespace corvane;
using namespace corvane::convert;

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

TEditNumKqz* inteiro(const char* name, double value, QWidget* parent)
{
    auto* e = new TEditNumKqz(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setDecimalPlaces(0);
    e->setValue(value);
    return e;
}

TBitBtnZv* botao(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new TBitBtnZv(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    return b;
}

// Same order as the entries of cmbSeparador, since formato() uses the combo's index here.
const QChar kSeparadores[] = {QLatin1Char('\t'), QLatin1Char(' '), QLatin1Char(','), QLatin1Char(';')};

} // namespace

TfrmCds2Txt::TfrmCds2Txt(QWidget* owner) : TformCorvane(txt("CDS para ASCII"), owner)
{
    setObjectName(QStringLiteral("frmCds2Txt"));
    setWindowTitle(txt("CDS para ASCII"));
    // Without the program's own name. The parameters are not used until the window is shown, so
    // setParametros can still replace them before that.
    parametros_ = QCoreApplication::arguments().mid(1);
    buildControls();
    // Needs the controls, so it comes after buildControls.
    setDiretorio(QDir::currentPath());
}

void TfrmCds2Txt::buildControls()
{
    auto* main = new QVBoxLayout(this);
    auto* arquivos = new TGroupBoxZv(this);
    arquivos->setTitle(txt("Arquivos CDS"));
    auto* grid = new QGridLayout(arquivos);
    auto* lblDir = new TLabelZv(arquivos);
    lblDir->setText(txt("Diretório"));
    auto* lblArq = new TLabelZv(arquivos);
    lblArq->setText(txt("Arquivos"));
    pastas_ = new QFileSystemModel(this);
    pastas_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    pastas_->setRootPath(QDir::rootPath());
    selDir = new QTreeView(arquivos);
    selDir->setObjectName(QStringLiteral("selDir"));
    selDir->setModel(pastas_);
    // Column 0 holds the folder name; the others are hidden.
    for (int c = 1; c < pastas_->columnCount(); ++c)
        selDir->hideColumn(c);
    selDir->header()->hide();
    selDir->setMinimumSize(260, 200);
    fileList = new QListWidget(arquivos);
    fileList->setObjectName(QStringLiteral("fileList"));
    // A plain click marks or unmarks a file without touching the other marks.
    fileList->setSelectionMode(QAbstractItemView::MultiSelection);
    fileList->setMinimumSize(200, 200);
    auto* lblFiltro = new TLabelZv(arquivos);
    lblFiltro->setText(txt("Tipo de Resultado"));
    filtro = new TComboBoxZv(arquivos);
    filtro->setObjectName(QStringLiteral("filtro"));
    // One entry per filter in the same order, because listaArquivos looks the masks up by the
    // combo's index.
    for (const FiltroResultado& f : FiltrosResultado())
        filtro->addItem(f.nome);
    grid->addWidget(lblDir, 0, 0);
    grid->addWidget(lblArq, 0, 1);
    grid->addWidget(selDir, 1, 0);
    grid->addWidget(fileList, 1, 1);
    grid->addWidget(lblFiltro, 2, 0);
    grid->addWidget(filtro, 2, 1);
    main->addWidget(arquivos);

    auto* form = new QFormLayout;
    txtDirOrigem = new TEditZv(this);
    txtDirOrigem->setObjectName(QStringLiteral("txtDirOrigem"));
    txtDirOrigem->setReadOnly(true);
    form->addRow(txt("Arquivos a serem convertidos"), txtDirOrigem);
    auto* destino = new QHBoxLayout;
    txtDirDestino = new TEditZv(this);
    txtDirDestino->setObjectName(QStringLiteral("txtDirDestino"));
    btnAbreDirDestino = botao("btnAbreDirDestino", QStringLiteral("..."), this);
    destino->addWidget(txtDirDestino);
    destino->addWidget(btnAbreDirDestino);
    form->addRow(txt("Diretório com os Arquivos Convertidos (*.txt)"), destino);
    main->addLayout(form);

    auto* numeros = new TGroupBoxZv(this);
    numeros->setTitle(txt("Formato dos Números"));
    auto* numRow = new QHBoxLayout(numeros);
    auto* reais = new TGroupBoxZv(numeros);
    reais->setTitle(txt("Reais"));
    auto* reaisForm = new QFormLayout(reais);
    cmbFormato = new TComboBoxZv(reais);
    cmbFormato->setObjectName(QStringLiteral("cmbFormato"));
    cmbFormato->addItems({txt("Exponencial"), txt("Fixo")});
    txtPrecisao = inteiro("txtPrecisao", 4, reais);
    txtLarguraReal = inteiro("txtLarguraReal", 12, reais);
    reaisForm->addRow(txt("Formato"), cmbFormato);
    reaisForm->addRow(txt("Decimais"), txtPrecisao);
    reaisForm->addRow(txt("Tamanho"), txtLarguraReal);
    auto* inteiros = new TGroupBoxZv(numeros);
    inteiros->setTitle(txt("Inteiros"));
    auto* intForm = new QFormLayout(inteiros);
    txtLarguraInt = inteiro("txtLarguraInt", 5, inteiros);
    intForm->addRow(txt("Tamanho"), txtLarguraInt);
    numRow->addWidget(reais);
    numRow->addWidget(inteiros);
    auto* sepForm = new QFormLayout;
    cmbSeparador = new TComboBoxZv(numeros);
    cmbSeparador->setObjectName(QStringLiteral("cmbSeparador"));
    cmbSeparador->addItems({txt("Tab"), txt("Espaço"), txt("Virgula"), txt("Ponto e Virgula")});
    sepForm->addRow(txt("Separador"), cmbSeparador);
    numRow->addLayout(sepForm);
    main->addWidget(numeros);

    // Page 0 carries OK and Cancela, page 1 the progress and Cancelar. The two cancel buttons
    // differ: btnCancel closes the window, btnCancelar asks to stop a running conversion.
    bokBotoes = new TNotebookZv(this);
    bokBotoes->setObjectName(QStringLiteral("bokBotoes"));
    auto* tabInicio = new QWidget(bokBotoes);
    auto* inicioRow = new QHBoxLayout(tabInicio);
    inicioRow->addStretch();
    btnOK = botao("btnOK", txt("OK"), tabInicio);
    btnCancel = botao("btnCancel", txt("Cancela"), tabInicio);
    inicioRow->addWidget(btnOK);
    inicioRow->addWidget(btnCancel);
    auto* tabConversao = new QWidget(bokBotoes);
    auto* conversaoRow = new QHBoxLayout(tabConversao);
    gauAndamento = new QProgressBar(tabConversao);
    gauAndamento->setObjectName(QStringLiteral("gauAndamento"));
    lblStatus = new TLabelZv(tabConversao);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    btnCancelar = botao("btnCancelar", txt("Cancelar"), tabConversao);
    conversaoRow->addWidget(gauAndamento, 1);
    conversaoRow->addWidget(lblStatus, 1);
    conversaoRow->addWidget(btnCancelar);
    bokBotoes->addWidget(tabInicio);
    bokBotoes->addWidget(tabConversao);
    main->addWidget(bokBotoes);

    // Connected only now that the controls exist. Filling `filtro` already changes its current
    // index, and a handler run at that point would reach txtDirOrigem before it was created.
    connect(selDir, &QTreeView::clicked, this, [this](const QModelIndex& i) { setDiretorio(pastas_->filePath(i)); });
    connect(filtro, &QComboBox::currentIndexChanged, this, [this] { listaArquivos(); });
    connect(fileList, &QListWidget::itemSelectionChanged, this, [this] { fileListClick(); });
    connect(btnAbreDirDestino, &QPushButton::clicked, this, [this] { btnAbreDirDestinoClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // btnOKClick reports its refusals by throwing; they are shown here because an exception
        // must not travel through Qt's signal delivery.
        try {
            btnOKClick();
        } catch (const std::exception& e) {
            showException(this, e);
        }
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

// Also the handler of a click in the tree. Setting the current index in code does not emit
// clicked, so it does not call itself again. A folder the model cannot find leaves the tree as it
// is but is still listed.
void TfrmCds2Txt::setDiretorio(const QString& dir)
{
    diretorio_ = dir;
    const QModelIndex i = pastas_->index(dir);
    if (i.isValid()) {
        selDir->setCurrentIndex(i);
        selDir->scrollTo(i);
    }
    selDirChange();
    listaArquivos();
}

void TfrmCds2Txt::listaArquivos()
{
    fileList->clear();
    // With no filter chosen the index is -1, and the first entry is used.
    const int f = std::max(0, filtro->currentIndex());
    const QStringList mascaras = FiltrosResultado()[static_cast<std::size_t>(f)].mascaras;
    const QStringList nomes = QDir(diretorio_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& nome : nomes)
        if (CasaMascara(nome, mascaras))
            fileList->addItem(nome);
    // The new list has no marks, so the names shown above the target folder are refreshed too.
    fileListClick();
}

void TfrmCds2Txt::selDirChange()
{
    txtDirOrigem->clear();
}

void TfrmCds2Txt::fileListClick()
{
    QString nomes;
    // Walks the rows instead of selectedItems() to keep the names in list order; the result reads
    // "E01.CDS; E02.CDS; ".
    for (int i = 0; i < fileList->count(); ++i)
        if (fileList->item(i)->isSelected())
            nomes += fileList->item(i)->text() + QStringLiteral("; ");
    txtDirOrigem->setText(nomes);
}

void TfrmCds2Txt::btnAbreDirDestinoClick()
{
    // The dialog starts at the target folder if that exists, otherwise at the source folder. An
    // empty field counts as not existing.
    QString dir = QFileInfo(txtDirDestino->text()).isDir() ? txtDirDestino->text() : diretorio_;
    if (SelectDirectoryDlg(dir, sdAllowCreate | sdPerformCreate | sdPrompt))
        txtDirDestino->setText(dir);
}

// Only raises the flag. converteMarcados reads it before the next file, so the file being written
// is completed.
void TfrmCds2Txt::btnCancelarClick()
{
    if (MessageDlg(txt("Deseja cancelar a conversão?"), mtConfirmation, mbYes | mbNo) == mrYes)
        cancelar = true;
}

FormatoNumeros TfrmCds2Txt::formato() const
{
    FormatoNumeros f;
    // Anything but the second entry, even no choice at all, means exponent form.
    f.exponencial = cmbFormato->currentIndex() != 1;
    // The edits hold floating-point values, hence the rounding. The widths and the precision are
    // not checked here; btnOKClick passes the result to VerificaFormato.
    f.precisao = static_cast<int>(Round(txtPrecisao->Value()));
    f.larguraReal = static_cast<int>(Round(txtLarguraReal->Value()));
    f.larguraInteiro = static_cast<int>(Round(txtLarguraInt->Value()));
    // No choice (-1) is clamped to 0, the tab.
    f.separador = kSeparadores[std::clamp(cmbSeparador->currentIndex(), 0, 3)];
    return f;
}

void TfrmCds2Txt::showEvent(QShowEvent* e)
{
    TformCorvane::showEvent(e);
    FormZvShow();
}

void TfrmCds2Txt::FormZvShow()
{
    // Set before the command-line conversion, which reads the controls through formato(). The
    // precision and the widths keep what they hold.
    cmbFormato->setCurrentIndex(0);
    cmbSeparador->setCurrentIndex(0);
    bokBotoes->setCurrentIndex(0);
    conversaoDaLinhaDeComando();
}

void TfrmCds2Txt::conversaoDaLinhaDeComando()
{
    const QString cds = ResultadoDaLinhaDeComando(parametros_);
    if (cds.isEmpty())
        return;
    // Precision and integer and real widths come from the window, while exponent form and the
    // comma are imposed. The final `false` below leaves out the NO column.
    FormatoNumeros f = formato();
    f.exponencial = true;
    f.separador = QLatin1Char(',');
    try {
        ConverteResultadoParaTexto(cds, NomeArquivoTexto(cds), f, false);
    } catch (const std::exception& e) {
        showException(this, e);
    }
    // Posted rather than called, because this code runs inside showEvent: the window closes once
    // the event loop is reached. It closes after an error as well, when the message has been
    // dismissed.
    QTimer::singleShot(0, this, &QDialog::reject);
}

void TfrmCds2Txt::habilitaEscolha(bool on)
{
    // converteMarcados walks fileList by row while processEvents lets input through; a change of
    // folder or filter in between would empty the list under it. btnCancelar is not among these,
    // so it stays usable.
    for (QWidget* w :
         std::initializer_list<QWidget*>{fileList, selDir, filtro, txtDirDestino, btnAbreDirDestino, cmbFormato,
                                         txtPrecisao, txtLarguraReal, txtLarguraInt, cmbSeparador})
        w->setEnabled(on);
}

// The checks come first and throw before anything is switched, so a refusal leaves the window
// ready for another try.
void TfrmCds2Txt::btnOKClick()
{
    if (fileList->selectedItems().isEmpty())
        throw ComponentError(txt("Não foi selecionado nenhum arquivo CDS (*.CDS) no diretório especificado."));
    if (!QFileInfo(txtDirDestino->text()).isDir())
        throw ComponentError(txt("O diretório que irá conter os arquivos texto não existe."));
    const FormatoNumeros f = formato();
    try {
        // The field to focus follows the order of the checks: widths 12 and 1 select the integer
        // width, widths 3 and 1 the real width, and a precision of 12 with widths 12 and 5 again
        // the real width.
        VerificaFormato(f);
    } catch (const std::exception&) {
        (f.larguraReal > 3 && f.larguraInteiro <= 1 ? txtLarguraInt : txtLarguraReal)->setFocus();
        throw;
    }
    HourGlass(true);
    // Cleared before the loop, or a cancel from an earlier run would stop this one at its first
    // file.
    cancelar = false;
    lblStatus->clear();
    habilitaEscolha(false);
    bokBotoes->setCurrentIndex(1);
    try {
        converteMarcados();
    } catch (...) {
        // Undoes the same three changes as the normal end below, then passes the error on to the
        // handler in buildControls. Files already converted have lost their marks, so pressing OK
        // again goes on with the rest.
        HourGlass(false);
        habilitaEscolha(true);
        bokBotoes->setCurrentIndex(0);
        throw;
    }
    HourGlass(false);
    habilitaEscolha(true);
    bokBotoes->setCurrentIndex(0);
}

void TfrmCds2Txt::converteMarcados()
{
    const FormatoNumeros f = formato();
    // Taken once before the loop, because the selection shrinks as files are converted.
    const int marcados = static_cast<int>(fileList->selectedItems().size());
    // The bar ends at one less than the number of files: with 3 it goes 0, 1, 2 and the last step
    // is held at 2 by the minimum further down. With a single file the range is 0 to 0, which Qt
    // draws as a busy bar.
    gauAndamento->setRange(0, std::max(0, marcados - 1));
    gauAndamento->setValue(0);
    const QDir destino(txtDirDestino->text());
    int convertidos = 0;
    for (int i = 0; i < fileList->count(); ++i) {
        QListWidgetItem* item = fileList->item(i);
        if (!item->isSelected())
            continue;
        // The running number counts converted files, so one whose overwriting was declined does
        // not raise it.
        lblStatus->setText(Format(txt("Convertendo o arquivo %s. %d/%d"), {item->text(), convertidos + 1, marcados}));
        // Lets the label be painted and a pending click on btnCancelar arrive before the flag is
        // read.
        QCoreApplication::processEvents();
        // Only the bare name is kept and joined to the target folder: "E01.CDS" with target
        // "/saida" gives "/saida/E01.TXT".
        const QString texto = destino.filePath(QFileInfo(NomeArquivoTexto(item->text())).fileName());
        if (QFileInfo::exists(texto) &&
            MessageDlg(Format(txt("O arquivo %s já existe. Deseja sobrescreve-lo?"), {texto}), mtConfirmation,
                       mbYes | mbNo) != mrYes)
            continue;
        if (cancelar) {
            MessageDlg(Format(txt("Conversão Cancelada. Formam convertidos %d arquivos."), {convertidos}),
                       mtInformation, mbOK);
            return;
        }
        ConverteResultadoParaTexto(QDir(diretorio_).filePath(item->text()), texto, f);
        ++convertidos;
        // Removes the mark but not the row, so the loop's indexes stay valid; the selection signal
        // also takes the name out of txtDirOrigem.
        item->setSelected(false);
        gauAndamento->setValue(std::min(gauAndamento->maximum(), gauAndamento->value() + 1));
        QCoreApplication::processEvents();
    }
    MessageDlg(Format(txt("Conversão Concluída. Foram convertidos %d arquivos."), {convertidos}), mtInformation, mbOK);
}
