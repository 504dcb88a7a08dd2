/*
 * Opens a netCDF file of ERA-Interim or ERA5 reanalysis and writes the chosen variables, for a box
 * of grid rows and a span of times, to one file or to one per station. abreArquivo() loads leitor_
 * and fills the lists from it; gera() turns the current rows into a request to the same reader, so
 * a file has to be opened first and the lists must keep the reader's order. The per-station check
 * box decides which output field is shown and which one gera() requires.
 */
#include "TfrmImportaReanaliseVento.h"

#include "CheckComboBox.h"
#include "ControlesFerramentas.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "NetcdfAccess.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "RotformUi.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>

using namespace corvane::netcdf;

namespace {

// Adding the rows moves both widgets into the group box, which becomes their parent in place of
// the window they were created with.
QGroupBox* pairGroup(const QString& title, const QString& a, QWidget* wa, const QString& b, QWidget* wb,
                     QWidget* parent)
{
    auto* g = new TGroupBoxZv(parent);
    g->setTitle(title);
    auto* f = new QFormLayout(g);
    f->addRow(a, wa);
    f->addRow(b, wb);
    return g;
}

} // namespace

TfrmImportaReanaliseVento::TfrmImportaReanaliseVento(QWidget* owner) : TFormZv(owner)
{
    setObjectName("frmImportaReanaliseVento");
    setWindowTitle("Dados de Reanálise do ERA-Interim & ERA5");
    buildControls();
}

TfrmImportaReanaliseVento::~TfrmImportaReanaliseVento()
{
    libera();
}

void TfrmImportaReanaliseVento::buildControls()
{
    auto* main = new QVBoxLayout(this);

    // The file and folder fields show what their "..." dialogs chose and
    // take no typing; one mode's label and field at a time, in the same row
    // and cell, the field beside the button that fills it.
    auto* input = new QGridLayout;
    auto* lblArquivo = new TLabelZv(this);
    lblArquivo->setText("Arquivo de reanálise (netCDF)");
    input->addWidget(lblArquivo, 0, 0);
    txtArquivoReanalise = campoDeEscolha("txtArquivoReanalise", this);
    txtArquivoReanalise->setMinimumWidth(360);
    input->addWidget(txtArquivoReanalise, 1, 0);
    btnAbreArquivoSurfer = new TBitBtnZv(this);
    btnAbreArquivoSurfer->setText("...");
    btnAbreArquivoSurfer->setToolTip("Seleciona o arquivo de reanálise");
    input->addWidget(btnAbreArquivoSurfer, 1, 1);

    chkGeraArquivoParaCadaEstacao = new TCheckBoxZv(this);
    chkGeraArquivoParaCadaEstacao->setText("Gera um arquivo para cada estação ");
    input->addWidget(chkGeraArquivoParaCadaEstacao, 2, 0, 1, 2);

    lblNomeArquivoReanalise = new TLabelZv(this);
    lblNomeArquivoReanalise->setText("Nome do arquivo que conterá os dados de reanálise");
    input->addWidget(lblNomeArquivoReanalise, 3, 0);
    lblNomeDiretorio = new TLabelZv(this);
    lblNomeDiretorio->setText("Nome do diretório que conterá os arquivos de reanálise gerados");
    input->addWidget(lblNomeDiretorio, 3, 0);
    txtArquivoGerado = campoDeEscolha("txtArquivoGerado", this);
    input->addWidget(txtArquivoGerado, 4, 0);
    txtNomeDiretorio = campoDeEscolha("txtNomeDiretorio", this);
    input->addWidget(txtNomeDiretorio, 4, 0);
    BitBtnZv1 = new TBitBtnZv(this);
    BitBtnZv1->setText("...");
    input->addWidget(BitBtnZv1, 4, 1);
    main->addLayout(input);

    cmbLongitudeLeste = listaDeLimite("cmbLongitudeLeste", this, 12);
    cmbLongitudeOeste = listaDeLimite("cmbLongitudeOeste", this, 12);
    cmbLatitudeNorte = listaDeLimite("cmbLatitudeNorte", this, 12);
    cmbLatitudeSul = listaDeLimite("cmbLatitudeSul", this, 12);
    cmbTempoInicial = listaDeLimite("cmbTempoInicial", this, 19);
    cmbTempoFinal = listaDeLimite("cmbTempoFinal", this, 19);
    auto* groups = new QHBoxLayout;
    groups->addWidget(pairGroup("Longitude", "Leste", cmbLongitudeLeste, "Oeste", cmbLongitudeOeste, this));
    groups->addWidget(pairGroup("Latitude", "Norte", cmbLatitudeNorte, "Sul", cmbLatitudeSul, this));
    groups->addWidget(pairGroup("Tempo", "Inicial", cmbTempoInicial, "Final", cmbTempoFinal, this));
    main->addLayout(groups);

    auto* choices = new QFormLayout;
    cmbAtributos = new TcxCheckComboBox(this);
    cmbAtributos->setObjectName("cmbAtributos");
    cmbAtributos->setMinimumContentsLength(30);
    choices->addRow("Váriavel", cmbAtributos);
    txtFuso = campoFuso(this);
    choices->addRow("Fuso GMT (h)", txtFuso);
    main->addLayout(choices);

    MemoZv1 = new TMemoZv(this);
    MemoZv1->setReadOnly(true);
    MemoZv1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoZv1->setPlainText("Os dados de reanálise estão em UTC (GMT+0). O fuso -3 é o da costa brasileira.");
    MemoZv1->setMaximumHeight(60);
    main->addWidget(MemoZv1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnGeraArquivo = new QPushButton("Gera Arquivo", this);
    btnGeraArquivo->setObjectName("btnGeraArquivo");
    buttons->addWidget(btnGeraArquivo);
    main->addLayout(buttons);

    // Return pressed in a field must not set off one of these buttons, as Qt's auto-default would
    // do in a dialog.
    for (QPushButton* b : std::initializer_list<QPushButton*>{btnAbreArquivoSurfer, BitBtnZv1, btnGeraArquivo})
        b->setAutoDefault(false);
    connect(btnAbreArquivoSurfer, &QPushButton::clicked, this, [this] { btnAbreArquivoSurferClick(); });
    connect(chkGeraArquivoParaCadaEstacao, &QCheckBox::toggled, this, [this] { chkGeraArquivoParaCadaEstacaoClick(); });
    connect(BitBtnZv1, &QPushButton::clicked, this, [this] { BitBtnZv1Click(); });
    connect(btnGeraArquivo, &QPushButton::clicked, this, [this] { btnGeraArquivoClick(); });
    // toggled is emitted only on a change, so the starting mode has to be applied by hand; until
    // then both labels and both fields share their cells.
    chkGeraArquivoParaCadaEstacaoClick();
}

void TfrmImportaReanaliseVento::showEvent(QShowEvent* e)
{
    TFormZv::showEvent(e);
    chkGeraArquivoParaCadaEstacaoClick();
}

void TfrmImportaReanaliseVento::closeEvent(QCloseEvent* e)
{
    // The base class may refuse the close, and then the file stays open for the window still in
    // use.
    TFormZv::closeEvent(e);
    if (e->isAccepted())
        libera();
}

// Closes the file before releasing the library. It runs on an accepted close and again in the
// destructor, so both calls have to accept being repeated.
void TfrmImportaReanaliseVento::libera()
{
    leitor_.fecha();
    LiberaNetcdf();
}

void TfrmImportaReanaliseVento::btnAbreArquivoSurferClick()
{
    TFileDialogZv& dlg = corvane::dmResources().dlgAbreArquivo;
    // The dialog is shared with other users of dmResources(), so its filters and index are saved
    // here and put back whether or not a file was chosen.
    const QStringList before = dlg.Filters();
    const int index = dlg.FilterIndex();
    dlg.setFilters(before + QStringList{"Arquivos NetCDF (*.nc)"});
    // The filter index counts from 1: with three filters already there, the netCDF one is the
    // fourth and gets index 4.
    dlg.setFilterIndex(static_cast<int>(before.size()) + 1);
    const bool chosen = dlg.Execute(this);
    dlg.setFilters(before);
    dlg.setFilterIndex(index);
    if (chosen)
        abreArquivo(dlg.FileName());
}

bool TfrmImportaReanaliseVento::abreArquivo(const QString& path)
{
    // Emptied before the file is opened, so that rows of the previous file are not left beside a
    // new one, and because preencheListas() only appends.
    for (TComboBoxcxZv* c :
         {cmbLatitudeNorte, cmbLatitudeSul, cmbLongitudeLeste, cmbLongitudeOeste, cmbTempoInicial, cmbTempoFinal})
        c->clear();
    cmbAtributos->ClearItems();
    HourGlass(true);
    try {
        leitor_.abre(path);
        preencheListas();
    } catch (const std::exception& e) {
        // Reached when opening fails and also when filling the lists does. The cursor is restored
        // first, so the error box does not open under an hourglass.
        HourGlass(false);
        // A file refused is not shown as the one chosen.
        txtArquivoReanalise->clear();
        corvane::showException(this, e);
        return false;
    }
    // The path is shown only once the file has been opened and the lists are filled.
    txtArquivoReanalise->setText(path);
    HourGlass(false);
    return true;
}

// Keeps the reader's order in each list, since gera() sends back row numbers and not the texts
// shown.
void TfrmImportaReanaliseVento::preencheListas()
{
    QStringList lat, lon, times;
    for (double x : leitor_.latitudes())
        lat << textoCoordenada("%12.4f", x);
    // Longitudes are shown as stored, without folding those above 180: 310 stays 310.
    for (double x : leitor_.longitudes())
        lon << textoCoordenada("%12.4f", x);
    for (const QDateTime& t : leitor_.tempos())
        times << textoInstante(t);
    cmbLatitudeNorte->addItems(lat);
    cmbLatitudeSul->addItems(lat);
    cmbLongitudeLeste->addItems(lon);
    cmbLongitudeOeste->addItems(lon);
    cmbTempoInicial->addItems(times);
    cmbTempoFinal->addItems(times);
    // The opening choice takes the first latitude as the north and the last as the south. For an
    // empty list the last row works out as -1, which means no selection.
    cmbLatitudeNorte->setCurrentIndex(0);
    cmbLatitudeSul->setCurrentIndex(static_cast<int>(lat.size()) - 1);
    const std::vector<double>& l = leitor_.longitudes();
    // Longitudes may run either way, and the west goes to the smaller end. For -30, -40, -50 the
    // last is below the first, so the west is row 2 and the east row 0; for 300, 310, 320 the west
    // is row 0 and the east row 2. An empty vector is tested first because front() and back() need
    // an element.
    const bool descending = !l.empty() && l.back() < l.front();
    cmbLongitudeOeste->setCurrentIndex(descending ? static_cast<int>(lon.size()) - 1 : 0);
    cmbLongitudeLeste->setCurrentIndex(descending ? 0 : static_cast<int>(lon.size()) - 1);
    cmbTempoInicial->setCurrentIndex(0);
    cmbTempoFinal->setCurrentIndex(static_cast<int>(times.size()) - 1);
    // A variable without a description is listed by its name, so no row is blank for lack of one.
    for (const VariavelReanalise& v : leitor_.variaveis())
        cmbAtributos->AddItem(v.descricao.isEmpty() ? v.nome : v.descricao, v.nome);
}

void TfrmImportaReanaliseVento::chkGeraArquivoParaCadaEstacaoClick()
{
    mostraModoSaida(chkGeraArquivoParaCadaEstacao->isChecked(), txtNomeDiretorio, lblNomeDiretorio, txtArquivoGerado,
                    lblNomeArquivoReanalise);
}

void TfrmImportaReanaliseVento::BitBtnZv1Click()
{
    escolheSaida(this, chkGeraArquivoParaCadaEstacao->isChecked(), txtNomeDiretorio, txtArquivoGerado);
}

void TfrmImportaReanaliseVento::btnGeraArquivoClick()
{
    try {
        gera();
    } catch (const std::exception& e) {
        // gera() does not catch, so an exception from escreve() arrives with the hourglass still
        // on.
        HourGlass(false);
        corvane::showException(this, e);
    }
}

void TfrmImportaReanaliseVento::gera()
{
    const bool perStation = chkGeraArquivoParaCadaEstacao->isChecked();
    const QString arquivo = txtArquivoGerado->text();
    const QString diretorio = txtNomeDiretorio->text();
    // The checks return before the hourglass is set and anything is written, so a refusal leaves
    // the window as it was.
    if (!leitor_.aberto())
        return (void)MessageDlg("Defina um arquivo de reanalise de vento para ser lido", mtWarning, mbOK);
    if (perStation && diretorio.isEmpty())
        return (void)MessageDlg("Selecione o diretório onde serão escritos os valores extraídos", mtWarning, mbOK);
    if (!perStation && arquivo.isEmpty())
        return (void)MessageDlg("Selecione um arquivo onde serão escritos os valores extraídos", mtWarning, mbOK);
    // Asked only for the single output file; the per-station mode goes on without this question.
    if (!perStation && QFileInfo::exists(arquivo) &&
        MessageDlg(QString("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(arquivo), mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    if (cmbAtributos->Value().empty())
        return (void)MessageDlg("Escolha pelo menos um variável a ser extraída", mtWarning, mbOK);

    // Limits are passed as list rows, valid only for the file now open in leitor_. North and west
    // need not be the lower rows, as the opening choice for longitudes shows.
    PedidoReanalise p;
    p.latitude1 = cmbLatitudeNorte->currentIndex();
    p.latitude2 = cmbLatitudeSul->currentIndex();
    p.longitude1 = cmbLongitudeLeste->currentIndex();
    p.longitude2 = cmbLongitudeOeste->currentIndex();
    p.tempoInicial = cmbTempoInicial->currentIndex();
    p.tempoFinal = cmbTempoFinal->currentIndex();
    p.variaveis = cmbAtributos->Value();
    // Rounded to whole hours, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    p.fuso = static_cast<int>(std::lround(txtFuso->Value()));
    // Both paths go along, and this flag tells which one counts; the other may be empty or left
    // from an earlier choice, as only the current mode's field was checked.
    p.porEstacao = perStation;
    p.arquivo = arquivo;
    p.diretorio = diretorio;
    HourGlass(true);
    // Runs with no progress or cancel callback, unlike the HYCOM window's extraction; the success
    // message is reached only if nothing was thrown.
    leitor_.escreve(p);
    HourGlass(false);
    MessageDlg("Arquivo gerado com sucesso.", mtInformation, mbOK);
}
