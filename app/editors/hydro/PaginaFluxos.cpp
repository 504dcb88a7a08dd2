/*
 * Builds the infiltration, evaporation and precipitation pages from one recipe: six linked
 * queries, a shared frame that edits them and formatting for its grids. The constructor calls
 * constroi once per flux type and keeps the result in fluxos_ at position type minus one; later
 * callbacks find their flux through that slot, so the order of the array must not change. A flux
 * row is the master of a uniform series, of stations with their series and of nodes with theirs.
 * Data events on these queries lead to niveis, which sets the visible mode and the usable buttons.
 * The map buttons ask for options through saidas, then compute values with calculaFluxo and draw
 * them.
 */
#include "PaginaFluxos.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DialogZv.h"
#include "DialogoIsovalores.h"
#include "EditNum.h"
#include "Extensions.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "LanguageChoice.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "SchemaColumns.h"
#include "TMalha.h"
#include "dlgMapaDadosMet.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>

namespace {

// Only the type is written into the text; :MDHID stays a parameter for the link to the model's
// row. FLUTIPO keeps the flux types apart, as they share one table.
QString sqlFluxo(int tipo)
{
    return QStringLiteral("SELECT * FROM FLUXOSPORAREA WHERE MDHID = :MDHID AND FLUTIPO = %1").arg(tipo);
}

// The node rows with the node's stored coordinates and a place for its area.
const char* const kSqlNos =
    "SELECT E.*, (SELECT N.NOCOORDENADAX FROM [NO] N WHERE N.MALID = E.MALID AND N.NONUMERO = E.NONUMERO) AS COORDX, "
    "(SELECT N.NOCOORDENADAY FROM [NO] N WHERE N.MALID = E.MALID AND N.NONUMERO = E.NONUMERO) AS COORDY, "
    "NULL AS AREAINFLUENCIA FROM ESTACAOFLUXOSNOESP E WHERE E.FLUID = :FLUID ORDER BY E.EFEID";

void nivel(TBitBtnZv* b, bool usavel)
{
    b->S()->setAccessLevel(usavel ? alFull : alReadOnly);
}

// The order of the tests matters: a null or closed dataset counts as empty before IsEmpty is
// reached.
bool vazio(const corvane::SqlDataset* ds)
{
    return !ds || !ds->Active() || ds->IsEmpty();
}

// The node's area, through the row's node number.
class DelegadoArea : public QStyledItemDelegate {
public:
    // The areas arrive as a function and not as an array, because they depend on the current mesh
    // and are costly to compute; the work waits until a cell is painted.
    DelegadoArea(QObject* dono, corvane::SqlDataset& ds, std::function<const TRealArray&()> areas)
        : QStyledItemDelegate(dono), ds_(ds), areas_(std::move(areas))
    {
    }
    // The query returns NULL for the area column, so the base class fills the options first and
    // the computed text then replaces the blank.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        const TField* f = ds_.FindField(col::NO::NONUMERO);
        // A row past the end of the data, or a missing field, gives node 0, which the range test
        // below turns into an empty cell.
        const int no = f && i.row() < ds_.RecordCount() ? ds_.valueAt(i.row(), f->Index()).toInt() : 0;
        // Static so that the pointer stays valid after the try block; when areas_ throws, this
        // empty array makes the cell blank.
        static const TRealArray nenhuma;
        const TRealArray* pa = &nenhuma;
        try { // painting never lets a database error out
            pa = &areas_();
        } catch (const std::exception&) {
        }
        const TRealArray& a = *pa;
        // Node numbers start at 1 and the array at 0: node 7 reads element 6. In a mesh of 50
        // nodes, node 51 fails the test and shows nothing.
        o->text = no >= 1 && no <= static_cast<int>(a.size())
                      ? QString::number(a[static_cast<std::size_t>(no - 1)], 'f', 2)
                      : QString();
    }
    // Without an editor the column cannot be typed into, which fits a value that is computed and
    // has no column to be saved in.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

private:
    corvane::SqlDataset& ds_;
    std::function<const TRealArray&()> areas_;
};

} // namespace

// The mode list is created without a connection; abre gives it one and sets its language before
// opening it.
TPaginaFluxos::TPaginaFluxos(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlModoVarMet(nullptr, QStringLiteral("SELECT CICODIGO AS CODIGO, CIDESCRICAO AS TIPO FROM CODIGOSINTERNOS "
                                            "WHERE CITIPO='VARMET' AND CILINGUAGEM=:LINGUA ORDER BY CISEQ"))
{
    calculaFluxo = FluxoDoModelo();
    QWidget* infil = aba("tabInfiltracaoEViscosidade");
    grpInfiltracao = new QGroupBox(traduz("Infiltração"), infil);
    grpInfiltracao->setObjectName(QStringLiteral("grpInfiltracao"));
    // When the tab already has a box layout the group goes to its top, above what is there;
    // otherwise the tab gets a layout of its own, since a widget can hold only one.
    if (auto* l = qobject_cast<QBoxLayout*>(infil->layout()))
        l->insertWidget(0, grpInfiltracao);
    else
        (new QVBoxLayout(infil))->addWidget(grpInfiltracao);
    auto* gl = new QVBoxLayout(grpInfiltracao);
    // constroi returns the flux by value, yet the data links made inside it already point to this
    // slot. The index here must therefore match FluxoInfiltracao minus one.
    fluxos_[0] = constroi(FluxoInfiltracao, grpInfiltracao);
    gl->addWidget(fluxos_[0].fra, 1);
    btnMostraDistSurfer = botao(grpInfiltracao, "btnMostraDistSurfer", QT_TRANSLATE_NOOP("Corvane", "Distribuição..."),
                                QT_TRANSLATE_NOOP("Corvane", "Apresenta a distribuição da infiltração no Surfer."),
                                [this] { protegido([this] { fraInfiltbtnMostraDistSurferClick(); }); });
    gl->addWidget(btnMostraDistSurfer, 0, Qt::AlignRight);

    // The meteorological tab's page control holds the wind's tab too: the
    // first of the two pages places it.
    ColocaNaAba(abasDe("tabVariaveisMeteorologicas"));
    const auto abaFluxo = [&](const char* nome, int tipo) {
        QWidget* t = aba(nome);
        fluxos_[static_cast<std::size_t>(tipo - 1)] = constroi(tipo, t);
        (new QVBoxLayout(t))->addWidget(fluxos_[static_cast<std::size_t>(tipo - 1)].fra);
        fluxos_[static_cast<std::size_t>(tipo - 1)].fra->bokTipoFluxo->setTabText(0, traduz("Campo de Valores"));
    };
    abaFluxo("tabEvaporacao", FluxoEvaporacao);
    abaFluxo("tabPrecipitacao", FluxoPrecipitacao);
    fraInfilt = fluxos_[0].fra;
    fraEvap = fluxos_[1].fra;
    fraPrecip = fluxos_[2].fra;
    fraInfilt->setObjectName(QStringLiteral("fraInfilt"));
    fraEvap->setObjectName(QStringLiteral("fraEvap"));
    fraPrecip->setObjectName(QStringLiteral("fraPrecip"));
    // The infiltration shows the nodes' areas.
    fraInfilt->grdEstacaoPermEsp->setColumnHidden(4, false);
    fraInfilt->grdEstacaoVarNosEsp->setColumnHidden(3, false);
    // The area sits in column 4 of the permanent grid and in column 3 of the other one. Both read
    // the same node query, so one kind of delegate serves them.
    for (TGridZv* g : {fraInfilt->grdEstacaoPermEsp, fraInfilt->grdEstacaoVarNosEsp})
        g->setItemDelegateForColumn(
            g == fraInfilt->grdEstacaoPermEsp ? 4 : 3,
            new DelegadoArea(g, *fluxos_[0].nos, [this]() -> const TRealArray& { return areas(); }));
}

// Masters are created before their details, since subDetalhe needs the master query. The three
// liga methods come last because they use the frame and all six queries.
TPaginaFluxos::Fluxo TPaginaFluxos::constroi(int tipo, QWidget* pai)
{
    Fluxo f;
    f.tipo = tipo;
    f.fra = new TfraFluxosPorArea(pai);
    f.fluxo = &detalhe(sqlFluxo(tipo), InvalidaQuando::PostEDelete);
    f.fluxo->setIdField(col::FLUXOSPORAREA::FLUID);
    f.uniforme = &subDetalhe(
        *f.fluxo, QStringLiteral("SELECT * FROM FLUXOVARIAVELNOTEMPO WHERE FLUID = :FLUID ORDER BY FVTPASSOTEMPO"),
        InvalidaQuando::PostEDelete);
    f.estacoes =
        &subDetalhe(*f.fluxo, QStringLiteral("SELECT * FROM ESTACAODEFLUXOS WHERE FLUID = :FLUID ORDER BY EFLID"),
                    InvalidaQuando::PostEDelete);
    f.estacoes->setIdField(col::ESTACAODEFLUXOS::EFLID);
    f.serieEstacao = &subDetalhe(
        *f.estacoes, QStringLiteral("SELECT * FROM ESTACAOFLUXOVARTEMPO WHERE EFLID = :EFLID ORDER BY EFTPASSOTEMPO"),
        InvalidaQuando::PostEDelete);
    f.nos = &subDetalhe(*f.fluxo, QString::fromLatin1(kSqlNos), InvalidaQuando::PostEDelete);
    f.nos->setIdField(col::ESTACAOFLUXOSNOESP::EFEID);
    // The coordinates come from subqueries on the node number, so a saved row whose number changed
    // would otherwise keep showing the old position.
    recalculaAposGravar(*f.nos);
    f.serieNo = &subDetalhe(
        *f.nos, QStringLiteral("SELECT * FROM FLUXOSVARTEMPONOESP WHERE EFEID = :EFEID ORDER BY FVTPASSOTEMPO"),
        InvalidaQuando::PostEDelete);
    ligaListas(f);
    ligaFrame(f);
    ligaColunas(f);
    return f;
}

void TPaginaFluxos::ligaListas(Fluxo& f)
{
    TJanelaModelo* j = &janela;
    const int tipo = f.tipo;
    // Captures copies of the window pointer and the type, because f refers to a local of constroi
    // that is gone when the event fires. FLUTIPO must be set here: a row with another type would
    // not match the query that lists it.
    f.fluxo->OnNewRecord = [j, tipo](corvane::SqlDataset& ds) {
        ds.FieldByName(col::FLUXOSPORAREA::MDHID).setValue(j->IdModelo());
        ds.FieldByName(col::FLUXOSPORAREA::FLUTIPO).setValue(tipo);
        ds.FieldByName(col::FLUXOSPORAREA::FLUTIPODISTGERAL).setValue(0);
        ds.FieldByName(col::FLUXOSPORAREA::FLUTIPODISTESPECIFICO).setValue(14);
        ds.FieldByName(col::FLUXOSPORAREA::FLUPOTENCIA).setValue(2);
        ds.FieldByName(col::FLUXOSPORAREA::FLUDISTMINIMA).setValue(1);
    };
    for (TADOQueryZv* s : {f.uniforme, f.estacoes, f.serieEstacao, f.nos, f.serieNo})
        s->BeforeInsert = [j](corvane::SqlDataset& ds) { j->BeforeInsert(ds); };
    // A new row takes the key of the row it hangs from.
    const auto chavePai = [](TADOQueryZv* filho, TADOQueryZv* pai, const char* campo) {
        // The key is read from the parent when the row is created, not when this is wired, so it
        // belongs to the parent row current at that moment. The same column name is used on both
        // sides.
        filho->OnNewRecord = [pai, c = QString::fromLatin1(campo)](corvane::SqlDataset& ds) {
            ds.FieldByName(c).setValue(pai->FieldByName(c).Value());
        };
    };
    chavePai(f.uniforme, f.fluxo, col::ESTACAODEFLUXOS::FLUID);
    chavePai(f.estacoes, f.fluxo, col::ESTACAODEFLUXOS::FLUID);
    chavePai(f.serieEstacao, f.estacoes, col::ESTACAODEFLUXOS::EFLID);
    chavePai(f.nos, f.fluxo, col::ESTACAODEFLUXOS::FLUID);
    chavePai(f.serieNo, f.nos, col::ESTACAOFLUXOSNOESP::EFEID);
    TADOQueryZv* fluxo = f.fluxo;
    // The check receives only whether each coordinate and the rate are filled in, plus the general
    // distribution mode, since the mode can decide which are required. An empty answer means
    // accepted.
    f.estacoes->BeforePost = [this, fluxo, g = f.fra->grdEstacaoPermanente](corvane::SqlDataset& ds) {
        const QString r = ConfereEstacaoFluxo(!ds.FieldByName(col::ESTACAODEFLUXOS::EFLCOORDX).IsNull(),
                                              !ds.FieldByName(col::ESTACAODEFLUXOS::EFLCOORDY).IsNull(),
                                              !ds.FieldByName(col::ESTACAODEFLUXOS::EFLTAXA).IsNull(),
                                              fluxo->FieldByName(col::FLUXOSPORAREA::FLUTIPODISTGERAL).AsInteger());
        if (!r.isEmpty())
            janela.Recusa(g, r);
    };
    f.nos->BeforePost = [this, fluxo, g = f.fra->grdEstacaoPermEsp](corvane::SqlDataset& ds) {
        const TField& no = ds.FieldByName(col::ESTACAOFLUXOSNOESP::NONUMERO);
        if (no.IsNull())
            return;
        const int total = TotalNosMalha(janela.IdMalha());
        const TField& id = ds.FieldByName(col::ESTACAOFLUXOSNOESP::EFEID);
        const QString r = ConfereNoFluxo(fluxo->FieldByName(col::ESTACAOFLUXOSNOESP::FLUID).AsInteger(),
                                         id.IsNull() ? 0 : id.AsInteger(), no.AsInteger(), total);
        // A repeated node is recognised by comparing translated texts, so this wording must stay
        // identical to the one ConfereNoFluxo returns. It gets its own message, and the exception
        // then leaves the handler before the mesh key is written.
        if (r == traduz("Este nó já foi inserido.")) {
            janela.Mensagem(r, mtError);
            throw corvane::EAbort();
        }
        if (!r.isEmpty())
            janela.Recusa(g, r);
        // The coordinate subqueries match on both mesh and node number; without the mesh key the
        // row would show no coordinates.
        ds.FieldByName(col::MALHA::MALID).setValue(janela.IdMalha());
    };
    // Takes the address of the permanent slot and not of f, which is a local of constroi and would
    // leave the links with a dangling pointer.
    Fluxo* pf = &fluxos_[static_cast<std::size_t>(tipo - 1)];
    for (TADOQueryZv* s : {f.fluxo, f.uniforme, f.estacoes, f.serieEstacao, f.nos, f.serieNo})
        s->AddDataLink([this, pf](corvane::DataEvent, int) {
            // An event can arrive before constroi has returned and its result has been stored; the
            // slot then has no frame yet and there is nothing to update.
            if (pf->fra)
                niveis(*pf);
        });
}

void TPaginaFluxos::ligaFrame(Fluxo& f)
{
    TfraFluxosPorArea& fr = *f.fra;
    QObject* dono = fr.parent() ? fr.parent() : &fr;
    TfraFluxosPorArea::Fontes fontes;
    fontes.fluxo = fonte(dono, *f.fluxo);
    fontes.uniforme = fonte(dono, *f.uniforme);
    fontes.estacoes = fonte(dono, *f.estacoes);
    fontes.serieEstacao = fonte(dono, *f.serieEstacao);
    fontes.nos = fonte(dono, *f.nos);
    fontes.serieNo = fonte(dono, *f.serieNo);
    fontes.modos = fonte(dono, sqlModoVarMet);
    fr.liga(fontes);
    // The callbacks below keep the index and look the flux up when called, for the same reason
    // that the data links use the slot.
    const int i = f.tipo - 1;
    fr.tempoDoPasso = [this, i](TSerieFluxo serie, int passo) {
        return tempoDoPasso(fluxos_[static_cast<std::size_t>(i)], serie, passo);
    };
    fr.dataInicial = [this] {
        return corvane::daysFromDateTime(
            janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime());
    };
    fr.malid = [this] { return janela.IdMalha(); };
    fr.antesDeInserir = [this] { janela.PermiteInserir(); };
    fr.pergunta = [this](const QString& q) { return pergunta(q); };
    fr.leArquivo = [this](QStringList& l, QString* nome) { return leArquivo(l, nome); };
    fr.uiImportacao = uiImportacao();
    // Both map buttons share mapaTaxas and differ in the parts they pass: the general distribution
    // here, the node values in the next one.
    QObject::connect(fr.btnDesenhaTaxa, &QAbstractButton::clicked, &fr, corvane::guarded(fr.btnDesenhaTaxa, [this, i] {
                         protegido([this, i] { mapaTaxas(fluxos_[static_cast<std::size_t>(i)], PartesGeral); });
                     }));
    QObject::connect(fr.btnMostraFluxoEspVar, &QAbstractButton::clicked, &fr,
                     corvane::guarded(fr.btnMostraFluxoEspVar, [this, i] {
                         protegido([this, i] { mapaTaxas(fluxos_[static_cast<std::size_t>(i)], PartesEspecifico); });
                     }));
    // Every import, wherever bound, returns a verified model to "NT".
    for (TBitBtnZv* b : {fr.btnImportaEvapVarTempo, fr.btnImportaEstacoesPermanentes, fr.btnImportaEstacao,
                         fr.btnImportaNoPermEsp, fr.btnImportaEstVarNosEsp, fr.btnImportaEstEsp})
        QObject::connect(b, &QAbstractButton::clicked, b,
                         corvane::guarded(b, [this] { protegido([this] { janela.InvalidaVerificacao(); }); }));
}

void TPaginaFluxos::ligaColunas(Fluxo& f)
{
    TfraFluxosPorArea& fr = *f.fra;
    const QString taxa = FormatoTaxaFluxo(f.tipo), taxaNo = FormatoTaxaNoFluxo();
    // The delegate takes a function instead of a text, so a format can depend on state that
    // changes later; fixo wraps the formats that do not.
    const auto formato = [](TGridZv* g, int coluna, std::function<QString()> fmt) {
        g->setItemDelegateForColumn(coluna, new TDelegadoFormato(g, std::move(fmt)));
    };
    const auto fixo = [&](TGridZv* g, int coluna, const QString& fmt) { formato(g, coluna, [fmt] { return fmt; }); };
    fixo(fr.grdFluxoVariavel, 1, taxa);
    fixo(fr.grdEstacaoPermanente, 3, taxa);
    fixo(fr.grdEstacaoVartempo, 1, taxa);
    fixo(fr.grdEstacaoPermEsp, 3, taxaNo);
    fixo(fr.grdFluxoVarNoEsp, 1, taxaNo);
    // Reads geografica_ at each call, so moving to a mesh with the other kind of coordinates
    // changes the format without new delegates.
    const auto coordenadas = [this] { return FormatoCoordenadasFluxo(geografica_); };
    for (TGridZv* g :
         {fr.grdEstacaoPermanente, fr.grdEstacaoFluxoVarTempo, fr.grdEstacaoPermEsp, fr.grdEstacaoVarNosEsp})
        for (int c : {1, 2})
            formato(g, c, coordenadas);
    // The node columns offer the mesh's nodes; a typed number still meets
    // the checks before the post.
    listaNos(fr.grdEstacaoPermEsp, 0, nosMalha());
    listaNos(fr.grdEstacaoVarNosEsp, 0, nosMalha());
}

// Without a mesh the first test fails and no query runs, leaving the flag false. It has to be read
// again whenever the model's mesh changes, which registroAtual does.
void TPaginaFluxos::leGeografica()
{
    const int malid = janela.IdMalha();
    geografica_ =
        malid != 0 &&
        ValorVinculado(QStringLiteral("SELECT MALUSALONGLAT FROM MALHA WHERE MALID=?1"), {malid}).toInt() == 1;
}

// Steps count from 1 and the first falls on the simulation's start. With an interval of 600 and a
// start of 3600, step 3 gives (3 - 1) * 600 + 3600 = 4800. Without a flux row the interval is 0
// and every step shows the start time. Node series use the specific interval, the others the
// general one.
double TPaginaFluxos::tempoDoPasso(const Fluxo& f, TSerieFluxo serie, int passo) const
{
    const char* intervalo =
        serie == TSerieFluxo::No ? col::FLUXOSPORAREA::FLUINTTEMPOESPECIFICO : col::FLUXOSPORAREA::FLUINTTEMPOGERAL;
    const double I =
        f.fluxo->Active() && !f.fluxo->IsEmpty() ? f.fluxo->FieldByName(QString::fromLatin1(intervalo)).AsFloat() : 0.0;
    const double inicio = janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
    return (passo - 1) * I + inicio;
}

// Loads the mesh and computes the areas only when the mesh id differs from the cached one, because
// painting calls this for each visible area cell. The reference points to the member, so its
// contents change with the next recalculation.
const TRealArray& TPaginaFluxos::areas()
{
    const int malid = janela.IdMalha();
    if (malid != 0 && idAreaMalhaAreaNos != malid) {
        TMalha malha;
        int cache = 0;
        CarregaMalha(malid, cache, malha);
        areas_ = AreasNos(malha.Elementos, malha.nos.X, malha.nos.Y);
        // Stored last: if loading or computing throws, the old id remains and the next call tries
        // again.
        idAreaMalhaAreaNos = malid;
    }
    return areas_;
}

// Runs on every data event of the six queries as well as on opening and record changes, so it
// derives everything from the current data and keeps no state. Without a flux row the mode falls
// back to 0.
void TPaginaFluxos::niveis(Fluxo& f)
{
    TfraFluxosPorArea& fr = *f.fra;
    const bool temFluxo = !vazio(f.fluxo);
    const int modo = temFluxo ? f.fluxo->FieldByName(col::FLUXOSPORAREA::FLUTIPODISTGERAL).AsInteger() : 0;
    fr.mostraModo(modo);
    fr.rgrTipoDistEspChange();
    nivel(fr.btnDesenhaTaxa, MapaGeralUsavel(modo, f.estacoes->Active(), f.estacoes->RecordCount()));
    const bool semNos = vazio(f.nos), semEstacoes = vazio(f.estacoes);
    nivel(fr.btnMostraFluxoEspVar, !semNos);
    // Adding a value to a station's series needs a station to hang it from, so that button follows
    // the stations and not the series. The node buttons below follow the same rule.
    for (TBitBtnZv* b : {fr.btnRemoveEstacaoVariavel, fr.btnRemoveEstacaoPermanente, fr.btnInsereFluxoVar})
        nivel(b, !semEstacoes);
    for (TBitBtnZv* b : {fr.btnRemoveEstEsp, fr.btnRemovNoPermEsp, fr.btnInsereValorEsp, fr.btnImportaEstEsp})
        nivel(b, !semNos);
    nivel(fr.btnRemoveFluxoVariavel, !vazio(f.uniforme));
    nivel(fr.btnRemoveVariavel, !vazio(f.serieEstacao));
    nivel(fr.btnRemoveValorEsp, !vazio(f.serieNo));
    // The times of the series follow the intervals as they are typed.
    for (TGridZv* g : {fr.grdFluxoVariavel, fr.grdEstacaoVartempo, fr.grdFluxoVarNoEsp})
        g->viewport()->update();
}

// The mode list is opened before the base class opens the page's data, so its rows are there when
// the frame first shows a mode. The levels come last because they read the opened queries and
// geografica_ must be known for the coordinates.
void TPaginaFluxos::abre()
{
    if (!sqlModoVarMet.Connection())
        sqlModoVarMet.setConnection(&janela.conexao());
    sqlModoVarMet.SetParam(QStringLiteral("LINGUA"), corvane::languageTag(), ftString);
    sqlModoVarMet.Open();
    TPaginaEntradas::abre();
    leGeografica();
    for (Fluxo& f : fluxos_)
        niveis(f);
}

// Closes in the reverse order of abre, so the mode list outlasts the data that refers to it.
void TPaginaFluxos::fecha()
{
    TPaginaEntradas::fecha();
    sqlModoVarMet.Close();
}

void TPaginaFluxos::registroAtual()
{
    leGeografica();
    for (Fluxo& f : fluxos_)
        niveis(f);
}

// An empty name is taken as a change to the whole record. Of the named fields, the start time and
// date feed the times of the series and the mesh decides the coordinate format; changes to others
// need no refresh here.
void TPaginaFluxos::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO) ||
        campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO) ||
        campo == QLatin1String(col::MODELOHIDRODINAMICO::MALID))
        registroAtual();
}

void TPaginaFluxos::fraInfiltbtnMostraDistSurferClick()
{
    // Asked before the mesh is loaded, so a refusal costs no work.
    if (!saidas->escolheIsolinhas(janela))
        return;
    TMalha malha;
    int cache = 0;
    CarregaMalha(janela.IdMalha(), cache, malha);
    const double inicio = janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
    // Adds the general and the node parts into one map, always at the simulation's start; the rate
    // maps of mapaTaxas instead take one part and follow the selected step.
    const std::vector<double> v =
        ValoresMapaFluxo(calculaFluxo(janela.IdModelo(), MapaInfiltracao, inicio), PartesGeral | PartesEspecifico);
    saidas->mapaIsovalores(janela, malha.nos.XOriginal, malha.nos.YOriginal, v, traduz("Infiltração"));
}

// The page reaches its dialogs and map output through saidas, and these methods just pass the
// request on to the window or back to the page.
bool TSaidasFluxos::escolheIsolinhas(TJanelaModelo& janela)
{
    return janela.EscolheIsolinhas();
}

void TSaidasFluxos::mapaIsovalores(TJanelaModelo& janela, const TRealArray& x, const TRealArray& y,
                                   const std::vector<double>& valores, const QString& titulo)
{
    janela.MapaIsovalores(x, y, valores, titulo);
}

std::optional<TOpcoesMapaFluxo> TSaidasFluxos::pedeMapaDadosMet(TPaginaFluxos& pagina, double tempo, bool temTempo,
                                                                bool ehData)
{
    return pagina.dialogoMapaDadosMet(tempo, temTempo, ehData);
}

// A missing window gives the same empty answer as a cancelled dialog, so mapaTaxas needs a single
// test. The dialog is created on first use and kept; it gets the mesh id as a function so that
// later uses see the current mesh.
std::optional<TOpcoesMapaFluxo> TPaginaFluxos::dialogoMapaDadosMet(double tempo, bool temTempo, bool ehData)
{
    QWidget* w = janela.janelaWidget();
    if (!w)
        return std::nullopt;
    if (!dlgMapaDadosMet_)
        dlgMapaDadosMet_ = new TdlgMapaDadosMet(w, [this] { return janela.IdMalha(); });
    return PerguntaMapaFluxo(*dlgMapaDadosMet_, tempo, temTempo, ehData);
}

// TempoSelecionado reports the same moment twice: tempo for the dialog and seg for the
// calculation. If it leaves tempo at -1 no step is selected, and the map uses the simulation's
// start. With tempo = 2 and seg = 7200, the dialog is given 2 and the map is drawn for 7200.
void TPaginaFluxos::mapaTaxas(Fluxo& f, int partes)
{
    double seg = 0, tempo = -1;
    bool ehData = false;
    f.fra->TempoSelecionado(seg, tempo, ehData);
    const bool temTempo = tempo != -1;
    const std::optional<TOpcoesMapaFluxo> o = saidas->pedeMapaDadosMet(*this, tempo, temTempo, ehData);
    if (!o)
        return;
    corvane::SqlDataset& r = janela.tblModelo();
    // A pending edit of the model is saved before the calculation, which is given only the model's
    // id and not the edited values. Cancelling the dialog returns earlier and leaves the edit
    // open.
    if (corvane::isEditing(r))
        r.Post();
    const double tempoMapa =
        temTempo ? seg : r.FieldByName(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
    // Translates the page's flux type to the map's own codes; whatever is neither infiltration nor
    // evaporation is drawn as precipitation.
    const int tipoMapa = f.tipo == FluxoInfiltracao  ? MapaInfiltracao
                         : f.tipo == FluxoEvaporacao ? MapaEvaporacao
                                                     : MapaPrecipitacao;
    DesenhaMapaFluxo(f.fra->window(), janela.IdModelo(), janela.IdMalha(), partes, tipoMapa, tempoMapa, *o,
                     calculaFluxo);
}

// Callers receive the page through its base class and own it; the window is only referenced and
// must outlive it.
std::unique_ptr<TPaginaModelo> CriaPaginaFluxos(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaFluxos>(janela);
}
