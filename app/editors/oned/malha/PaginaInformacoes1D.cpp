/*
 * Builds a form page whose fields edit the current mesh record, and adds two things the record
 * does not hold: a gravity computed from latitude and altitude, and the state of three map files
 * on disk. While the page is open, a data link on the model table recomputes the gravity at each
 * event; moving to another record refreshes the files as well. Picking or removing a file changes
 * the record's column and then redraws the three file rows from it. The state of the first row
 * also decides whether the mesh view is offered.
 */
#include "PaginaInformacoes1D.h"

#include "ColunasGrupos.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "PlainButtons.h"
#include "ProjectFiles.h"
#include "SchemaColumns.h"
#include "ShellState.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

// Both sines are squared, so the sign of the latitude does not matter: -45 gives the same value as
// 45. At 45 degrees and altitude 0 the squares are 0.5 and 1, so the result is 9.780327 *
// 1.0026454, about 9.80620. Each 1000 m of altitude takes off 0.003086. The argument has to be in
// degrees, since the conversion to radians is done here.
double GravidadeSugerida(double latitude, double altitude)
{
    const double phi = latitude * M_PI / 180.0;
    const double s = std::sin(phi), s2 = std::sin(2 * phi);
    return 9.780327 * (1 + 0.0053024 * s * s - 0.0000058 * s2 * s2) - 0.000003086 * altitude;
}

namespace {

// Hands the new group's form layout back through f. The constructor reuses one f for the four
// groups, so a field lands in the group created last, and moving a campo call across a grupo call
// moves the field to another box.
QGroupBox* grupo(QWidget* pai, const char* nome, const char* titulo, QFormLayout*& f)
{
    auto* g = nomeado<QGroupBox>(pai, nome);
    g->setTitle(traduz(titulo));
    f = new QFormLayout(g);
    return g;
}

} // namespace

TPaginaInformacoes1D::TPaginaInformacoes1D(TJanelaModelo& janela, TServicosMalha1D& malha)
    : TPaginaEntradas(janela), malha_(malha)
{
    namespace c = col::MALHA1D;
    QWidget* aba = this->aba("tabInformacoes");
    auto* lay = new QVBoxLayout(aba);
    TDataSource* src = janela.srcModelo();
    QFormLayout* f = nullptr;
    // The four groups in two columns: the page fits a short screen.
    std::vector<QWidget*> grupos;

    // The doubled && shows as one ampersand; a single one would be taken by Qt as a keyboard
    // shortcut mark.
    grupos.push_back(grupo(aba, "grpRN", QT_TRANSLATE_NOOP("Corvane", "RN (datum vertical) && Coordenadas"), f));
    // Captions and stored values pair by position: the first choice writes "0" to the column, the
    // second "1". Reordering one list without the other would change the meaning of stored
    // records.
    auto* coordenadas = radios(f->parentWidget(), src, "rdgUsaLongLat", c::M1DUSALONGLAT, "",
                               {traduz(QT_TRANSLATE_NOOP("Corvane", "Métricas locais, UTM ou similar")),
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Geográficas em grau decimal (Long, Lat)"))},
                               {QStringLiteral("0"), QStringLiteral("1")});
    f->addRow(coordenadas);
    campo(f, src, "txtDiferencaRN", c::M1DDIFERENCARN, QT_TRANSLATE_NOOP("Corvane", "RNM - RNO (m)"));

    grupos.push_back(grupo(aba, "grpGeoreferencia", QT_TRANSLATE_NOOP("Corvane", "Georeferenciamento"), f));
    campo(f, src, "txtLongitude", c::M1DLONGITUDE, QT_TRANSLATE_NOOP("Corvane", "Longitude (grau decimal)"));
    txtLatitude = campo(f, src, "txtLatitude", c::M1DLATITUDE, QT_TRANSLATE_NOOP("Corvane", "Latitude (grau decimal)"));
    txtAltitude = campo(f, src, "txtAltitude", c::M1DALTITUDE, QT_TRANSLATE_NOOP("Corvane", "Altitude (m)"));
    campo(f, src, "txtAnguloNorte", c::M1DANGULOENTRENORTEEIXOX,
          QT_TRANSLATE_NOOP("Corvane", "Ângulo entre o Norte e o eixo X (grau)"));

    grupos.push_back(grupo(aba, "grpGravidade", QT_TRANSLATE_NOOP("Corvane", "Gravidade && Massa Específica"), f));
    campo(f, src, "txtMassaEspecificaAr", c::M1DMASSAESPECIFICAAR,
          QT_TRANSLATE_NOOP("Corvane", "Massa específica do ar (kg/m³)"));
    // A plain read-only edit with no column behind it: mostraGravidade fills it, and nothing
    // copies it into the gravity field below, which the user types.
    txtGravidadeSugerida = nomeado<QLineEdit>(f->parentWidget(), "txtGravidadeSugerida");
    txtGravidadeSugerida->setReadOnly(true);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Gravidade sugerida (m/s²)")), txtGravidadeSugerida);
    campo(f, src, "txtGravidade", c::M1DCONSTANTEDAGRAVIDADE, QT_TRANSLATE_NOOP("Corvane", "Gravidade (m/s²)"));
    txtMassaEspecificaAgua = campo(f, src, "txtMassaEspecificaAgua", c::M1DMASSAESPECIFICAAGUA,
                                   QT_TRANSLATE_NOOP("Corvane", "Massa específica da água (kg/m³)"));
    auto* mapas = grupo(aba, "grpMapas", QT_TRANSLATE_NOOP("Corvane", "Mapas"), f);
    grupos.push_back(mapas);
    const char* rotulos[3] = {QT_TRANSLATE_NOOP("Corvane", "Contorno de terra"),
                              QT_TRANSLATE_NOOP("Corvane", "Contorno de mar"),
                              QT_TRANSLATE_NOOP("Corvane", "Mapa base")};
    // These assignments replace the whole struct and set its widget pointers back to null, so they
    // must come before the loop that creates the widgets. The question is kept untranslated and
    // goes through traduz when it is asked.
    arquivos[0] = {c::M1DNOMEARQTERRA,
                   QT_TRANSLATE_NOOP("Corvane", "Remove o arquivo com contorno de terra do diretório do projeto?"),
                   true};
    arquivos[1] = {c::M1DNOMEARQMAR,
                   QT_TRANSLATE_NOOP("Corvane", "Remove o arquivo com contorno de mar do diretório do projeto?"), true};
    arquivos[2] = {c::M1DNOMEARQUIVOGRAFICOBASE,
                   QT_TRANSLATE_NOOP("Corvane", "Remove o arquivo com o mapa base do diretório do projeto?"), false};
    for (int i = 0; i < 3; ++i) {
        // The button lambdas capture a by reference, which binds to the element of the member
        // array and not to a loop local, so it stays valid as long as the page does.
        ArquivoMapa& a = arquivos[i];
        auto* linha = new QHBoxLayout;
        a.edit = new QLineEdit(mapas);
        a.edit->setObjectName(QStringLiteral("txtArquivo%1").arg(i));
        a.edit->setReadOnly(true);
        // Wide enough for a file's path, in its half of the page.
        a.edit->setMinimumWidth(240);
        a.escolhe = botao(
            mapas, "btnEscolheArquivo", "...", nullptr, [this, &a] { protegido([this, &a] { escolheArquivo(a); }); },
            linha);
        // botao gave the three rows the same object name; the index makes each unique,
        // btnEscolheArquivo0 to btnEscolheArquivo2, so that a lookup by name finds one row.
        a.escolhe->setObjectName(QStringLiteral("btnEscolheArquivo%1").arg(i));
        a.remove = botao(
            mapas, "btnRemoveArquivo", QT_TRANSLATE_NOOP("Corvane", "Remove"), nullptr,
            [this, &a] { protegido([this, &a] { removeArquivo(a); }); }, linha);
        a.remove->setObjectName(QStringLiteral("btnRemoveArquivo%1").arg(i));
        // The buttons have already been added to the row, so the edit is inserted at position 0 to
        // stand before them, and its stretch of 1 gives it the spare width.
        linha->insertWidget(0, a.edit, 1);
        a.naoEncontrado =
            new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "***  O arquivo não foi encontrado ***")), mapas);
        a.naoEncontrado->setObjectName(QStringLiteral("lblNaoEncontrado%1").arg(i));
        f->addRow(traduz(rotulos[i]), linha);
        f->addRow(QString(), a.naoEncontrado);
    }
    lay->addLayout(EmColunas(grupos, 2));
    lay->addStretch(1);
}

// Covers a page destroyed without fecha. The link's callback captures this, so it must not outlive
// the page; after fecha, ligacao_ is -1 and nothing is removed twice.
TPaginaInformacoes1D::~TPaginaInformacoes1D()
{
    if (ligacao_ >= 0)
        janela.tblModelo().RemoveDataLink(ligacao_);
}

// The test on ligacao_ keeps a second abre from registering a second link. The direct call at the
// end fills the suggested gravity without waiting for a data event.
void TPaginaInformacoes1D::abre()
{
    TPaginaEntradas::abre();
    if (ligacao_ < 0)
        ligacao_ = janela.tblModelo().AddDataLink([this](corvane::DataEvent, int) { mostraGravidade(); });
    mostraGravidade();
}

// The link goes before the base class closes the page, so events raised by that step no longer
// reach mostraGravidade. Setting -1 lets the next abre link again.
void TPaginaInformacoes1D::fecha()
{
    if (ligacao_ >= 0)
        janela.tblModelo().RemoveDataLink(ligacao_);
    ligacao_ = -1;
    TPaginaEntradas::fecha();
}

// The disk is checked here and after a file is picked or removed, not at each data event as the
// gravity is.
void TPaginaInformacoes1D::registroAtual()
{
    mostraGravidade();
    mostraArquivos();
}

// An empty table still has a current record while a row is being inserted, hence the test on
// dsInsert. With no record, or with a blank column, the path is empty, Remove is denied and the
// missing-file notice is hidden.
void TPaginaInformacoes1D::mostraArquivos()
{
    auto& r = janela.tblModelo();
    const bool registro = r.Active() && !(r.IsEmpty() && r.State() != dsInsert);
    for (ArquivoMapa& a : arquivos) {
        const QString nome = registro ? r.FieldByName(QString::fromLatin1(a.coluna)).AsString().trimmed() : QString();
        // The column holds a bare file name, so "costa.bln" becomes DiretorioBase() +
        // "Mapas/costa.bln". No separator is added between the two, so the base folder has to end
        // in one. The existence test below reads this text back, so it must be set first.
        a.edit->setText(nome.isEmpty() ? QString() : DiretorioBase() + QStringLiteral("Mapas/") + nome);
        a.remove->S()->setInterfaceLevel(nome.isEmpty() ? alDenied : alFull);
        a.naoEncontrado->setVisible(!nome.isEmpty() && !QFileInfo::exists(a.edit->text()));
    }
    mostraVisualizar();
}

// Reads the land contour's notice, so mostraArquivos has to update the labels first. isVisibleTo
// the parent tells whether the label itself is shown even when the page is not on screen, where
// isVisible would be false. A mesh with no land contour named has no notice and leaves the view
// available.
void TPaginaInformacoes1D::mostraVisualizar()
{
    malha_.VisualizarDisponivel(!arquivos[0].naoEncontrado->isVisibleTo(arquivos[0].naoEncontrado->parentWidget()));
}

// The dialog is shared through dmResources, so its filters are saved before they are replaced by
// the one for this kind of file, and put back afterwards. A cancelled choice leaves the record
// untouched.
void TPaginaInformacoes1D::escolheArquivo(ArquivoMapa& a)
{
    TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
    const QStringList filtros = d.Filters();
    const int indice = d.FilterIndex();
    d.setFilters({a.contorno ? QStringLiteral("*.bln (*.bln)")
                             : traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivos Surfer (*.srf)"))});
    d.setFilterIndex(1);
    bool escolhido = false;
    try {
        // If the copy throws, the dialog's filters and index are restored before the exception
        // goes on to the protegido wrapper of the button.
        escolhido = CopiaArquivoParaProjeto(d, QStringLiteral("Mapas"), janela.janelaWidget());
    } catch (...) {
        d.setFilters(filtros);
        d.setFilterIndex(indice);
        throw;
    }
    d.setFilters(filtros);
    d.setFilterIndex(1);
    if (!escolhido)
        return;
    // A field can be set once the record is in edit or insert state, and an edit already under way
    // is kept. The file name goes in without its folder, because mostraArquivos adds the folder
    // when it shows the row. The record is left unposted.
    auto& r = janela.tblModelo();
    if (!corvane::isEditing(r))
        r.Edit();
    r.FieldByName(QString::fromLatin1(a.coluna)).setValue(QFileInfo(d.FileName()).fileName());
    mostraArquivos();
    if (!a.contorno)
        a.naoEncontrado->hide();
}

// The question is asked only when the file exists. Answering No keeps the file on disk, but the
// column is cleared in either case, so the mesh stops referring to it. The change stays pending in
// the record until it is posted.
void TPaginaInformacoes1D::removeArquivo(ArquivoMapa& a)
{
    const QString arquivo = a.edit->text();
    if (!arquivo.isEmpty() && QFileInfo::exists(arquivo) && janela.Pergunta(traduz(a.pergunta)))
        QFile::remove(arquivo);
    auto& r = janela.tblModelo();
    if (!corvane::isEditing(r))
        r.Edit();
    r.FieldByName(QString::fromLatin1(a.coluna)).Clear();
    mostraArquivos();
}

// Uses the same record test as mostraArquivos, so an empty table that is inserting still gets a
// value. The result has six decimals and follows edits through the link made in abre.
void TPaginaInformacoes1D::mostraGravidade()
{
    auto& r = janela.tblModelo();
    if (!r.Active() || (r.IsEmpty() && r.State() != dsInsert)) {
        txtGravidadeSugerida->clear();
        return;
    }
    const double lat = r.FieldByName(QString::fromLatin1(col::MALHA1D::M1DLATITUDE)).AsFloat();
    const double alt = r.FieldByName(QString::fromLatin1(col::MALHA1D::M1DALTITUDE)).AsFloat();
    txtGravidadeSugerida->setText(FormatFloat(QStringLiteral("0.000000"), GravidadeSugerida(lat, alt)));
}

// The limits themselves pass without a question: 995, 1025 and 1027 go through, while 990 and 1030
// each ask. On No, Desiste receives the density field as the control concerned.
void TPaginaInformacoes1D::antesDeGravar()
{
    const double rho =
        janela.tblModelo().FieldByName(QString::fromLatin1(col::MALHA1D::M1DMASSAESPECIFICAAGUA)).AsFloat();
    const char* pergunta = nullptr;
    if (rho > 1027)
        pergunta = QT_TRANSLATE_NOOP("Corvane", "A massa específica da água é maior que 1027. Confirma?");
    else if (rho < 995)
        pergunta = QT_TRANSLATE_NOOP("Corvane", "A massa específica da água é menor que 995. Confirma?");
    if (pergunta && !janela.Pergunta(traduz(pergunta)))
        janela.Desiste(txtMassaEspecificaAgua);
}
