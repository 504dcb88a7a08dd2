/*
 * Loads the description of the HYCOM dataset picked in a radio group, fills the variable and limit
 * lists from it, and extracts the chosen subset into a text file. One reader, leitor_, serves both
 * stages: descreve() loads it, and extrai() hands it to extraiHycom() with row numbers taken from
 * the lists, so the lists have to match what the reader holds. The run keeps the window's thread
 * and calls back to move the progress bar and handle waiting events. Through those events a click
 * on Cancela can clear executando_, which a further callback reports to the run.
 */
#include "TfrmExtraiElevHycom.h"

#include "CatalogoHycom.h"
#include "CheckComboBox.h"
#include "ControlesFerramentas.h"
#include "DBControls.h"
#include "EditNum.h"
#include "ExtensaoLimites.h"
#include "FileDialogs.h"
#include "NetcdfAccess.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SecurityZV.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TAppControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

using namespace corvane::netcdf;

namespace {

const char* const kZero = "Cerca de 0 Km";

// Runs `exit` when the list loses the focus or a row is chosen.
void onExit(TComboBoxcxZv* c, std::function<void()> exit)
{
    // activated is emitted for a choice made by the user, not for setCurrentIndex(), so a handler
    // can move the other list of its pair without setting off that list's handler.
    QObject::connect(c, qOverload<int>(&QComboBox::activated), c, [exit](int) { exit(); });
}

} // namespace

TfrmExtraiElevHycom::TfrmExtraiElevHycom(QWidget* owner)
    : TformCorvane("Extrai informações de Análises Globais do HYCOM", owner)
{
    setObjectName("frmExtraiElevHycom");
    // Handles waiting events between the steps of a run; without it a click on Cancela would wait
    // until the run was over.
    processaMensagens = [] { QApplication::processEvents(); };
    buildControls();
}

TfrmExtraiElevHycom::~TfrmExtraiElevHycom()
{
    // The reader closes before the library is released. closeEvent() makes the same two calls, so
    // a window closed and then destroyed runs them twice, and both have to accept that.
    leitor_.fecha();
    LiberaNetcdf();
}

void TfrmExtraiElevHycom::buildControls()
{
    auto* central = new QWidget(this);
    auto* main = new QVBoxLayout(central);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(central, 1);
    outer->addWidget(statusBar());

    rgrDataFile = new TRadioGroupZv(central);
    rgrDataFile->setObjectName("rgrDataFile");
    rgrDataFile->setTitle("Dados Diponíveis");
    QStringList items;
    // Items go in by entry number, so a row of the group is also the entry passed to
    // leitor_.descreve().
    for (int i = 0; i < kEntradasHycom; ++i)
        items << entradaHycom(i).texto;
    rgrDataFile->setColumns(2);
    rgrDataFile->setItems(items);
    main->addWidget(rgrDataFile);

    auto* choices = new QFormLayout;
    cmbAtributos = new TcxCheckComboBox(central);
    cmbAtributos->setObjectName("cmbAtributos");
    cmbAtributos->setMinimumContentsLength(40);
    choices->addRow("Váriavel", cmbAtributos);
    txtFuso = campoFuso(central);
    choices->addRow("Fuso GMT (h)", txtFuso);
    main->addLayout(choices);

    auto* groups = new QHBoxLayout;
    txtDataInicial = new TDateEditZv(central);
    txtDataFinal = new TDateEditZv(central);
    txtDataInicial->setCalendarPopup(true);
    txtDataFinal->setCalendarPopup(true);
    txtDataInicial->setDate(QDate::currentDate());
    txtDataFinal->setDate(QDate::currentDate());
    grpTempo_ = new TGroupBoxZv(central);
    grpTempo_->setTitle("Tempo");
    auto* ft = new QFormLayout(grpTempo_);
    ft->addRow("Inicial", txtDataInicial);
    ft->addRow("Final", txtDataFinal);
    groups->addWidget(grpTempo_);

    cmbLongitudeLeste = listaDeLimite("cmbLongitudeLeste", central);
    cmbLongitudeOeste = listaDeLimite("cmbLongitudeOeste", central);
    lblDistanciaLongitude = new TLabelZv(central);
    lblDistanciaLongitude->setText(kZero);
    grpLongitude_ = new TGroupBoxZv(central);
    grpLongitude_->setTitle("Longitude");
    auto* fl = new QFormLayout(grpLongitude_);
    fl->addRow("Leste", cmbLongitudeLeste);
    fl->addRow("Oeste", cmbLongitudeOeste);
    fl->addRow(lblDistanciaLongitude);
    groups->addWidget(grpLongitude_);

    cmbLatitudeNorte = listaDeLimite("cmbLatitudeNorte", central);
    cmbLatitudeSul = listaDeLimite("cmbLatitudeSul", central);
    lblDistanciaLatitude = new TLabelZv(central);
    lblDistanciaLatitude->setText(kZero);
    grpLatitude_ = new TGroupBoxZv(central);
    grpLatitude_->setTitle("Latitude");
    auto* fa = new QFormLayout(grpLatitude_);
    fa->addRow("Norte", cmbLatitudeNorte);
    fa->addRow("Sul", cmbLatitudeSul);
    fa->addRow(lblDistanciaLatitude);
    groups->addWidget(grpLatitude_);

    cmbProfInicial = listaDeLimite("cmbProfInicial", central);
    cmbProfFinal = listaDeLimite("cmbProfFinal", central);
    grpProfundidade_ = new TGroupBoxZv(central);
    grpProfundidade_->setTitle("Profundidade");
    auto* fp = new QFormLayout(grpProfundidade_);
    fp->addRow("Menor", cmbProfInicial);
    fp->addRow("Maior", cmbProfFinal);
    groups->addWidget(grpProfundidade_);
    main->addLayout(groups);

    auto* output = new QGridLayout;
    auto* lblArquivo = new TLabelZv(central);
    lblArquivo->setText("Nome do arquivo que conterá os dados  do HYCOM");
    output->addWidget(lblArquivo, 0, 0, 1, 2);
    txtArquivoGerado = new TEditZv(central);
    txtArquivoGerado->setObjectName("txtArquivoGerado");
    output->addWidget(txtArquivoGerado, 1, 0);
    btnSalvaArquivo = new TBitBtnZv(central);
    btnSalvaArquivo->setText("...");
    output->addWidget(btnSalvaArquivo, 1, 1);
    main->addLayout(output);

    MemoZv1 = new TMemoZv(central);
    MemoZv1->setReadOnly(true);
    MemoZv1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoZv1->setPlainText("Os dados do HYCOM estão em UTC (GMT+0). O fuso -3 é o da costa brasileira.");
    MemoZv1->setMaximumHeight(60);
    main->addWidget(MemoZv1);

    auto* buttons = new QHBoxLayout;
    gauAguarde = new QProgressBar(central);
    gauAguarde->setVisible(false);
    buttons->addWidget(gauAguarde, 1);
    buttons->addStretch();
    btnExtrai = new TButtonZv(central);
    btnExtrai->setText("Extrai");
    btnCancela = new TButtonZv(central);
    btnCancela->setText("Cancela");
    btnCancela->setVisible(false);
    buttons->addWidget(btnExtrai);
    buttons->addWidget(btnCancela);
    main->addLayout(buttons);

    // Connected after the items are set, so filling the group cannot start reading a dataset.
    connect(rgrDataFile, &TRadioGroupZv::itemIndexChanged, this, [this](int) { btnLeInformacoesClick(); });
    onExit(cmbLatitudeNorte, [this] { cmbLatitudeNorteExit(); });
    onExit(cmbLatitudeSul, [this] { cmbLatitudeSulExit(); });
    onExit(cmbLongitudeLeste, [this] { cmbLongitudeLesteExit(); });
    onExit(cmbLongitudeOeste, [this] { cmbLongitudeOesteExit(); });
    // Return in a field presses no button (the file button would open the
    // save dialog over a name just typed).
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    connect(btnSalvaArquivo, &QPushButton::clicked, this, [this] { btnSalvaArquivoClick(); });
    connect(btnExtrai, &QPushButton::clicked, this, [this] { btnExtraiClick(); });
    connect(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
}

void TfrmExtraiElevHycom::closeEvent(QCloseEvent* e)
{
    if (executando_) {
        // The run ends after its request in progress; then the window closes.
        executando_ = false;
        e->ignore();
        return;
    }
    // The base class decides first; if it refuses the close, the reader stays open for further
    // use.
    TformCorvane::closeEvent(e);
    if (e->isAccepted()) {
        leitor_.fecha();
        LiberaNetcdf();
    }
}

void TfrmExtraiElevHycom::btnLeInformacoesClick()
{
    const int entry = rgrDataFile->ItemIndex();
    if (entry < 0)
        return;
    HourGlass(true);
    try {
        descreve();
    } catch (const std::exception& e) {
        HourGlass(false);
        corvane::showException(this, e);
        return;
    }
    HourGlass(false);
}

void TfrmExtraiElevHycom::descreve()
{
    const int entry = rgrDataFile->ItemIndex();
    // Entries 0 to 2 are described with a fixed year, later ones with the year of the initial
    // date: entry 3 with 01/03/2015 in the field asks for 2015.
    const int year = entry <= 2 ? kAnoDescricaoHycom : txtDataInicial->date().year();
    cmbAtributos->ClearItems();
    for (TComboBoxcxZv* c : {cmbLatitudeNorte, cmbLatitudeSul, cmbLongitudeLeste, cmbLongitudeOeste})
        c->clear();
    try {
        leitor_.descreve(entry, year);
    } catch (...) {
        // After a failure the lists are still rebuilt from the reader, so that their rows keep
        // matching its vectors, which extrai() addresses by row.
        preencheListas();
        throw;
    }
    preencheListas();
    // A dataset without depths leaves the lists as the previous one filled them.
    if (leitor_.temProfundidade()) {
        cmbProfInicial->clear();
        cmbProfFinal->clear();
        QStringList depths;
        for (double d : leitor_.profundidades())
            depths << textoCoordenada("%8.1f", d);
        cmbProfInicial->addItems(depths);
        cmbProfFinal->addItems(depths);
        cmbProfInicial->setCurrentIndex(0);
        cmbProfFinal->setCurrentIndex(static_cast<int>(depths.size()) - 1);
    }
}

// Only appends, so the lists must be empty on entry, as descreve() leaves them. Row i of a limit
// list is element i of the reader's vector.
void TfrmExtraiElevHycom::preencheListas()
{
    for (const VariavelHycom& v : leitor_.variaveis())
        cmbAtributos->AddItem(v.descricao, v.nome, v.posicao);
    QStringList lat, lon;
    for (double x : leitor_.latitudes())
        lat << textoCoordenada("%12.4f", x);
    // Longitudes above 180 are shown as west: 286.5 appears as -73.5, while 180 stays 180. Only
    // the text changes, not the reader's value.
    for (double x : leitor_.longitudes())
        lon << textoCoordenada("%12.4f", x > 180 ? x - 360 : x);
    if (lat.isEmpty() || lon.isEmpty())
        return;
    cmbLatitudeNorte->addItems(lat);
    cmbLatitudeSul->addItems(lat);
    // South on the first row and north on the last span the whole grid. The south handler only
    // measures; the north one would pull the south list onto its own row.
    cmbLatitudeSul->setCurrentIndex(0);
    cmbLatitudeNorte->setCurrentIndex(static_cast<int>(lat.size()) - 1);
    cmbLatitudeSulExit();
    cmbLongitudeOeste->addItems(lon);
    cmbLongitudeLeste->addItems(lon);
    cmbLongitudeOeste->setCurrentIndex(static_cast<int>(lon.size()) - 1);
    cmbLongitudeLeste->setCurrentIndex(0);
    cmbLongitudeLesteExit();
}

double TfrmExtraiElevHycom::extensaoLatitude() const
{
    // Measured from the reader's values by row, not from the rounded list texts. The last argument
    // is false for latitudes and true for longitudes.
    return extensaoKm(leitor_.latitudes(), cmbLatitudeNorte->currentIndex(), cmbLatitudeSul->currentIndex(), false);
}

double TfrmExtraiElevHycom::extensaoLongitude() const
{
    return extensaoKm(leitor_.longitudes(), cmbLongitudeLeste->currentIndex(), cmbLongitudeOeste->currentIndex(), true);
}

// A new north row discards the south one: picking row 30 puts both lists on 30, and the box is
// opened again by choosing the south afterwards. East and west work the same way.
void TfrmExtraiElevHycom::cmbLatitudeNorteExit()
{
    cmbLatitudeSul->setCurrentIndex(cmbLatitudeNorte->currentIndex());
    mostraExtensao(lblDistanciaLatitude, -1);
}

void TfrmExtraiElevHycom::cmbLatitudeSulExit()
{
    mostraExtensao(lblDistanciaLatitude, extensaoLatitude());
}

void TfrmExtraiElevHycom::cmbLongitudeLesteExit()
{
    cmbLongitudeOeste->setCurrentIndex(cmbLongitudeLeste->currentIndex());
    mostraExtensao(lblDistanciaLongitude, -1);
}

void TfrmExtraiElevHycom::cmbLongitudeOesteExit()
{
    mostraExtensao(lblDistanciaLongitude, extensaoLongitude());
}

void TfrmExtraiElevHycom::btnSalvaArquivoClick()
{
    TFileDialogZv& dlg = corvane::dmResources().dlgSalvaArquivo;
    if (dlg.Execute(this))
        txtArquivoGerado->setText(dlg.FileName());
}

void TfrmExtraiElevHycom::modoExecucao(bool on)
{
    gauAguarde->setVisible(on);
    btnCancela->setVisible(on);
    btnExtrai->setVisible(!on);
    const TAccessLevel level = IIfLevel(on, alReadOnly, alFull);
    // rgrDataFile is included because a new row there would reload leitor_ while the run is using
    // it. The ticked variables and the time zone were copied into the request beforehand.
    for (QWidget* w : std::initializer_list<QWidget*>{grpTempo_, grpLongitude_, grpLatitude_, grpProfundidade_,
                                                      txtArquivoGerado, btnSalvaArquivo, rgrDataFile})
        if (TExtensions* s = TExtensions::GetExtensions(w))
            s->setInterfaceLevel(level);
}

void TfrmExtraiElevHycom::btnExtraiClick()
{
    try {
        extrai();
    } catch (const std::exception& e) {
        corvane::showException(this, e);
    }
}

void TfrmExtraiElevHycom::extrai()
{
    const std::set<int> ticked = cmbAtributos->Value();
    if (ticked.empty())
        return (void)MessageDlg("Escolha pelo menos um variável a ser extraída", mtWarning, mbOK);
    const QString file = txtArquivoGerado->text().trimmed();
    if (file.isEmpty())
        return (void)MessageDlg("Selecione um arquivo onde serão escritos os valores extraídos", mtWarning, mbOK);
    // With no row picked the period is checked as for entry 0, and with no times read the last
    // instant is a null QDateTime. An empty answer means the period is accepted.
    const QString period =
        verificaPeriodoHycom(rgrDataFile->ItemIndex() < 0 ? 0 : rgrDataFile->ItemIndex(), txtDataInicial->date(),
                             txtDataFinal->date(), leitor_.tempos().empty() ? QDateTime() : leitor_.tempos().back());
    if (!period.isEmpty())
        return (void)MessageDlg(period, mtWarning, mbOK);
    if (QFileInfo::exists(file) && MessageDlg(QString("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(file),
                                              mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // One long side is enough to ask: 250 by 10 km asks, 200 by 200 does not.
    if ((extensaoLatitude() > 200 || extensaoLongitude() > 200) &&
        MessageDlg("A extração de dados pode demorar, pois cobre distâncias com mais de 200 km. Confirma?",
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The request carries only row numbers, which mean nothing on another grid. The reader must
    // therefore hold the very entry that is picked, with its latitudes loaded.
    if (leitor_.entrada() != rgrDataFile->ItemIndex() || leitor_.latitudes().empty())
        return (void)MessageDlg("Escolha um dos dados disponíveis", mtWarning, mbOK);

    PedidoHycom p;
    // Limits travel as rows, not degrees. With the opening choice latitude1 is the last row and
    // latitude2 is 0, so the first of a pair can be the larger.
    p.latitude1 = cmbLatitudeNorte->currentIndex();
    p.latitude2 = cmbLatitudeSul->currentIndex();
    p.longitude1 = cmbLongitudeLeste->currentIndex();
    p.longitude2 = cmbLongitudeOeste->currentIndex();
    // An empty list has current row -1, which becomes level 0 here.
    p.profundidade1 = std::max(0, cmbProfInicial->currentIndex());
    p.profundidade2 = std::max(0, cmbProfFinal->currentIndex());
    p.inicial = txtDataInicial->date();
    p.final = txtDataFinal->date();
    // Each ticked value is an index into variaveis(); at() throws for one out of range, and
    // btnExtraiClick() shows the error.
    for (int i : ticked)
        p.variaveis.push_back(leitor_.variaveis().at(static_cast<size_t>(i)));
    // Whole hours only, halves rounding away from zero: -2.5 becomes -3.
    p.fuso = static_cast<int>(std::lround(txtFuso->Value()));
    p.arquivo = file;
    p.rascunho = ::DiretorioRascunho();

    AcompanhamentoHycom a;
    a.inicio = [this](int total) {
        // A range of 0 to 0 would turn the bar into Qt's busy indicator, so a total of 0 gives 0
        // to 1.
        gauAguarde->setRange(0, std::max(1, total));
        gauAguarde->setValue(0);
        modoExecucao(true);
        processaMensagens();
    };
    a.avanca = [this] {
        gauAguarde->setValue(gauAguarde->value() + 1);
        processaMensagens();
    };
    // Cancelling is cooperative: the click only clears the flag, and the run learns of it when it
    // next calls this.
    a.cancelado = [this] { return !executando_; };
    a.log = [](const QString& s) {
        if (AppControl)
            AppControl->AddLog(s);
    };
    HourGlass(true);
    // Must come before the call, since cancelado answers true while the flag is false.
    executando_ = true;
    try {
        extraiHycom(leitor_, p, a);
    } catch (...) {
        // Restored before the exception goes on; otherwise the fields would stay read only and
        // closeEvent() would still see a run in progress.
        executando_ = false;
        modoExecucao(false);
        HourGlass(false);
        throw;
    }
    executando_ = false;
    modoExecucao(false);
    HourGlass(false);
    MessageDlg("Arquivo Gerado", mtInformation, mbOK);
}
