/*
 * Runs the window that extracts constants from a folder of FES files. abreDiretorio has leitor_
 * read the folder and fills the four limit lists from its axes, in axis order, so a list index is
 * also a position in the axis. The limit handlers use those indices to show the distance covered,
 * and gera puts them in a request that leitor_ writes out. A folder must have been read before
 * gera goes beyond its first test.
 */
#include "TfrmExtraiDadosFES.h"

#include "ControlesFerramentas.h"
#include "EditNum.h"
#include "ExtensaoLimites.h"
#include "FileDialogs.h"
#include "NetcdfAccess.h"
#include "NetcdfFile.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "RotformUi.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>

using namespace corvane::netcdf;

// Gives nullopt when the name is not in the table and 0 when its stored frequency is 0, which
// avoids the division. The query upper-cases only the column, so the name is expected in upper
// case.
std::optional<double> periodoConstanteMare(const QString& nome)
{
    TADOQueryZv sqlConstanteMare(&ProjectConnection(),
                                 "SELECT NCMNOME,NCMFREQUENCIA\n"
                                 "FROM NOMECONSTANTEMARE\n"
                                 "WHERE UCASE(NCMNOME)=:NOME ");
    sqlConstanteMare.SetParam("NOME", nome, ftWideString);
    sqlConstanteMare.Open();
    if (sqlConstanteMare.IsEmpty())
        return std::nullopt;
    // Fields(1) is the second column of the SELECT, so the order of the columns there matters.
    const double speed = sqlConstanteMare.Fields(1).AsFloat();
    // A speed in degrees per hour becomes a period in seconds: 30 is 30/360 of a turn per hour,
    // and 3600 divided by that is 43200 s, or 12 hours.
    return speed == 0 ? 0.0 : 3600.0 / (speed / 360.0);
}

TfrmExtraiDadosFES::TfrmExtraiDadosFES(QWidget* owner) : TformCorvane("Extrai dados do FES", owner)
{
    setObjectName("frmExtraiDadosFES");
    // Drops any binding made earlier, so netcdfCarregada() is false until the library is loaded
    // again.
    EsvaziaHandleNetcdf();
    // The lookup is held in a member, which gera hands to the reader, so it can be replaced
    // without touching the extraction.
    periodoConstante = periodoConstanteMare;
    buildControls();
}

// The controls are created as children of central, so Qt deletes them with the form. The signals
// are connected after all the controls exist, because the handlers use several of them.
void TfrmExtraiDadosFES::buildControls()
{
    auto* central = new QWidget(this);
    auto* main = new QVBoxLayout(central);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(central, 1);
    outer->addWidget(statusBar());

    // The folder and file fields show what their "..." dialogs chose and
    // take no typing.
    auto* input = new QGridLayout;
    auto* lblDir = new TLabelZv(central);
    lblDir->setText("Diretório com os arquivos FES");
    input->addWidget(lblDir, 0, 0);
    txtDiretorioFES = campoDeEscolha("txtDiretorioFES", central);
    txtDiretorioFES->setMinimumWidth(360);
    input->addWidget(txtDiretorioFES, 1, 0);
    btnAbreDirFES = new TBitBtnZv(central);
    btnAbreDirFES->setText("...");
    btnAbreDirFES->setToolTip("Seleciona o diretório com os arquivos FES");
    input->addWidget(btnAbreDirFES, 1, 1);
    main->addLayout(input);

    auto* groups = new QHBoxLayout;
    cmbLongitudeLeste = listaDeLimite("cmbLongitudeLeste", central);
    cmbLongitudeOeste = listaDeLimite("cmbLongitudeOeste", central);
    lblDistanciaLongitude = new TLabelZv(central);
    lblDistanciaLongitude->setText("Cerca de 0 Km");
    auto* gLon = new TGroupBoxZv(central);
    gLon->setTitle("Longitude (grau decimal)");
    auto* fl = new QFormLayout(gLon);
    fl->addRow("Leste", cmbLongitudeLeste);
    fl->addRow("Oeste", cmbLongitudeOeste);
    fl->addRow(lblDistanciaLongitude);
    groups->addWidget(gLon);
    cmbLatitudeNorte = listaDeLimite("cmbLatitudeNorte", central);
    cmbLatitudeSul = listaDeLimite("cmbLatitudeSul", central);
    lblDistanciaLatitude = new TLabelZv(central);
    lblDistanciaLatitude->setText("Cerca de 0 Km");
    auto* gLat = new TGroupBoxZv(central);
    gLat->setTitle("Latitude (grau decimal)");
    auto* fa = new QFormLayout(gLat);
    fa->addRow("Norte", cmbLatitudeNorte);
    fa->addRow("Sul", cmbLatitudeSul);
    fa->addRow(lblDistanciaLatitude);
    groups->addWidget(gLat);
    main->addLayout(groups);

    auto* zone = new QFormLayout;
    txtFuso = campoFuso(central);
    zone->addRow("Fuso GMT (h)", txtFuso);
    main->addLayout(zone);

    // One mode's label and field at a time, in the same row and cell, the
    // field beside the button that fills it.
    auto* output = new QGridLayout;
    chkGeraArquivoParaCadaEstacao = new TCheckBoxZv(central);
    chkGeraArquivoParaCadaEstacao->setText("Gera um arquivo para cada estação ");
    // Set before the toggled signal is connected, so no handler runs yet; the call at the end of
    // this method applies the mode.
    chkGeraArquivoParaCadaEstacao->setChecked(true);
    output->addWidget(chkGeraArquivoParaCadaEstacao, 0, 0, 1, 2);
    lblNomeArquivo = new TLabelZv(central);
    lblNomeArquivo->setText("Nome do arquivo com as constantes");
    output->addWidget(lblNomeArquivo, 1, 0);
    lblNomeDiretorio = new TLabelZv(central);
    lblNomeDiretorio->setText("Nome do diretório que conterá os arquivos com as constantes");
    output->addWidget(lblNomeDiretorio, 1, 0);
    txtArquivoGerado = campoDeEscolha("txtArquivoGerado", central);
    output->addWidget(txtArquivoGerado, 2, 0);
    txtNomeDiretorio = campoDeEscolha("txtNomeDiretorio", central);
    output->addWidget(txtNomeDiretorio, 2, 0);
    btnDefineArquivo = new TBitBtnZv(central);
    btnDefineArquivo->setText("...");
    btnDefineArquivo->setToolTip("Seleciona o diretório");
    output->addWidget(btnDefineArquivo, 2, 1);
    main->addLayout(output);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnGeraArquivo = new QPushButton("Gera Arquivo", central);
    buttons->addWidget(btnGeraArquivo);
    main->addLayout(buttons);

    // In a Qt dialog an auto-default button can take the Enter key, which could open a chooser or
    // start the extraction while the user is in another field.
    for (QPushButton* b : std::initializer_list<QPushButton*>{btnAbreDirFES, btnDefineArquivo, btnGeraArquivo})
        b->setAutoDefault(false);
    connect(btnAbreDirFES, &QPushButton::clicked, this, [this] { btnAbreDirFESClick(); });
    connect(btnDefineArquivo, &QPushButton::clicked, this, [this] { btnDefineArquivoClick(); });
    connect(chkGeraArquivoParaCadaEstacao, &QCheckBox::toggled, this, [this] { chkGeraArquivoParaCadaEstacaoClick(); });
    connect(btnGeraArquivo, &QPushButton::clicked, this, [this] { btnGeraArquivoClick(); });
    // activated is emitted for a choice made by the user and not for setCurrentIndex. The handlers
    // can therefore move the other list without triggering its handler, and code that sets an
    // index has to call the handler itself.
    connect(cmbLatitudeNorte, qOverload<int>(&QComboBox::activated), this, [this](int) { cmbLatitudeNorteExit(); });
    connect(cmbLatitudeSul, qOverload<int>(&QComboBox::activated), this, [this](int) { cmbLatitudeSulExit(); });
    connect(cmbLongitudeLeste, qOverload<int>(&QComboBox::activated), this, [this](int) { cmbLongitudeLesteExit(); });
    connect(cmbLongitudeOeste, qOverload<int>(&QComboBox::activated), this, [this](int) { cmbLongitudeOesteExit(); });
    // Shows the label and field of the initial mode; without it both pairs would overlap in their
    // shared cells.
    chkGeraArquivoParaCadaEstacaoClick();
}

void TfrmExtraiDadosFES::showEvent(QShowEvent* e)
{
    TformCorvane::showEvent(e);
    // Applies the output mode again each time the form is shown, after the base class has done its
    // part.
    chkGeraArquivoParaCadaEstacaoClick();
}

void TfrmExtraiDadosFES::chkGeraArquivoParaCadaEstacaoClick()
{
    mostraModoSaida(chkGeraArquivoParaCadaEstacao->isChecked(), txtNomeDiretorio, lblNomeDiretorio, txtArquivoGerado,
                    lblNomeArquivo);
}

void TfrmExtraiDadosFES::btnAbreDirFESClick()
{
    // The dialog starts from the folder shown now; when it is cancelled, neither the field nor the
    // lists change.
    QString dir = txtDiretorioFES->text();
    if (SelectDirectoryDlg(dir, 0))
        abreDiretorio(dir);
}

// The lists are emptied before reading, so after a refused folder they hold no limits from the
// previous one. The folder field is filled only after the read succeeds.
void TfrmExtraiDadosFES::abreDiretorio(const QString& folder)
{
    for (TComboBoxcxZv* c : {cmbLatitudeNorte, cmbLatitudeSul, cmbLongitudeLeste, cmbLongitudeOeste})
        c->clear();
    HourGlass(true);
    try {
        leitor_.abreDiretorio(folder);
    } catch (const std::exception& e) {
        // The wait cursor goes off before the error is shown, since that message waits for the
        // user.
        HourGlass(false);
        // A folder refused is not shown as the one chosen.
        txtDiretorioFES->clear();
        corvane::showException(this, e);
        return;
    }
    txtDiretorioFES->setText(folder);
    QStringList lat, lon;
    // The texts are added in axis order, without sorting or dropping repeats. gera relies on this
    // when it sends list indices instead of coordinates.
    for (float x : leitor_.latitudes())
        lat << textoCoordenada("%12.4f", x);
    for (float x : leitor_.longitudes())
        lon << textoCoordenada("%12.4f", x);
    cmbLatitudeNorte->addItems(lat);
    cmbLatitudeSul->addItems(lat);
    // Preselects the whole axis, from its first position to its last.
    cmbLatitudeNorte->setCurrentIndex(0);
    cmbLatitudeSul->setCurrentIndex(static_cast<int>(lat.size()) - 1);
    // The handler of the second limit is the one to call: it only measures, while
    // cmbLatitudeNorteExit would copy index 0 into the other list and undo the selection of the
    // whole axis. The longitude lists below follow the same rule.
    cmbLatitudeSulExit();
    cmbLongitudeLeste->addItems(lon);
    cmbLongitudeOeste->addItems(lon);
    cmbLongitudeLeste->setCurrentIndex(0);
    cmbLongitudeOeste->setCurrentIndex(static_cast<int>(lon.size()) - 1);
    cmbLongitudeOesteExit();
    HourGlass(false);
}

// Widens the reader's float values to double for extensaoKm. Positions are kept, so list indices
// remain valid in the copy.
std::vector<double> TfrmExtraiDadosFES::latitudes() const
{
    return {leitor_.latitudes().begin(), leitor_.latitudes().end()};
}

std::vector<double> TfrmExtraiDadosFES::longitudes() const
{
    return {leitor_.longitudes().begin(), leitor_.longitudes().end()};
}

// Choosing the first limit moves the second to the same position, so the range restarts as a
// single row. No distance is computed; -1 is passed in its place until the second limit is chosen.
void TfrmExtraiDadosFES::cmbLatitudeNorteExit()
{
    cmbLatitudeSul->setCurrentIndex(cmbLatitudeNorte->currentIndex());
    mostraExtensao(lblDistanciaLatitude, -1);
}

void TfrmExtraiDadosFES::cmbLatitudeSulExit()
{
    // The last argument tells the axes apart: false for latitudes, true for longitudes.
    mostraExtensao(lblDistanciaLatitude,
                   extensaoKm(latitudes(), cmbLatitudeNorte->currentIndex(), cmbLatitudeSul->currentIndex(), false));
}

// Works as the north limit does: the other longitude follows, and the distance waits for its own
// choice.
void TfrmExtraiDadosFES::cmbLongitudeLesteExit()
{
    cmbLongitudeOeste->setCurrentIndex(cmbLongitudeLeste->currentIndex());
    mostraExtensao(lblDistanciaLongitude, -1);
}

void TfrmExtraiDadosFES::cmbLongitudeOesteExit()
{
    mostraExtensao(lblDistanciaLongitude, extensaoKm(longitudes(), cmbLongitudeLeste->currentIndex(),
                                                     cmbLongitudeOeste->currentIndex(), true));
}

void TfrmExtraiDadosFES::btnDefineArquivoClick()
{
    escolheSaida(this, chkGeraArquivoParaCadaEstacao->isChecked(), txtNomeDiretorio, txtArquivoGerado);
}

// An exception must not leave a slot and enter Qt's event loop, so whatever standard exception
// gera lets through ends here as a message.
void TfrmExtraiDadosFES::btnGeraArquivoClick()
{
    try {
        gera();
    } catch (const std::exception& e) {
        HourGlass(false);
        corvane::showException(this, e);
    }
}

// The questions and checks all come before the reader is called, so each early return leaves the
// disk untouched. The order is folder, output name, overwriting, then size of the region.
void TfrmExtraiDadosFES::gera()
{
    const bool perStation = chkGeraArquivoParaCadaEstacao->isChecked();
    const QString arquivo = txtArquivoGerado->text();
    const QString diretorio = txtNomeDiretorio->text();
    // An empty latitude axis stands for "no folder read yet". It also protects the index-based
    // calls below from running on empty lists.
    if (leitor_.latitudes().empty())
        return (void)MessageDlg("Selecione o diretório com os arquivos FES", mtWarning, mbOK);
    if (perStation && diretorio.isEmpty())
        return (void)MessageDlg("Selecione o diretório onde escritos os valores extraídos", mtWarning, mbOK);
    if (!perStation && arquivo.isEmpty())
        return (void)MessageDlg("Selecione um arquivo onde escritos os valores extraídos", mtWarning, mbOK);
    if (!perStation && QFileInfo::exists(arquivo) &&
        MessageDlg(QString("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(arquivo), mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    const double kmLat =
        extensaoKm(latitudes(), cmbLatitudeNorte->currentIndex(), cmbLatitudeSul->currentIndex(), false);
    const double kmLon =
        extensaoKm(longitudes(), cmbLongitudeLeste->currentIndex(), cmbLongitudeOeste->currentIndex(), true);
    // Either side alone is enough to ask: 250 by 10 km asks, while 150 by 150 km, or exactly 200
    // km, does not.
    if ((kmLat > 200 || kmLon > 200) &&
        MessageDlg("A extração de dados pode demorar, pois cobre distâncias com mais de 200 km. Confirma?",
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;

    PedidoFES p;
    // The limits travel as axis positions in the order the user chose them; nothing is sorted
    // here.
    p.latitude1 = cmbLatitudeNorte->currentIndex();
    p.latitude2 = cmbLatitudeSul->currentIndex();
    p.longitude1 = cmbLongitudeLeste->currentIndex();
    p.longitude2 = cmbLongitudeOeste->currentIndex();
    // The time zone becomes a whole number of hours, with halves rounded away from zero: -2.5
    // gives -3.
    p.fuso = static_cast<int>(std::lround(txtFuso->Value()));
    p.porEstacao = perStation;
    p.arquivo = arquivo;
    p.diretorio = diretorio;
    ServicosFES s;
    s.periodo = periodoConstante;
    // The reader reports problems through this callback while it is working. It captures the form,
    // so the services object must not outlive it; here it is local to this call.
    s.aviso = [this](const QString& text) { MessageDlg(text, mtWarning, mbOK); };
    HourGlass(true);
    ResultadoFES r = ResultadoFES::SemDados;
    try {
        r = leitor_.escreve(p, s);
    } catch (...) {
        HourGlass(false);
        throw;
    }
    HourGlass(false);
    // Records written, even when some atlas file was refused (each named in
    // its own warning).
    if (r == ResultadoFES::Gerado || r == ResultadoFES::ComFalhas)
        MessageDlg("Arquivo gerado com sucesso.", mtInformation, mbOK);
    else if (r == ResultadoFES::SemDados)
        MessageDlg("Na região demarcada há coordenadas sem dados", mtWarning, mbOK);
    else if (r == ResultadoFES::NadaGravado)
        MessageDlg(
            QCoreApplication::translate(
                "Corvane", "Nenhum arquivo foi gravado: as constantes de nenhum arquivo do atlas puderam ser lidas."),
            mtWarning, mbOK);
}
