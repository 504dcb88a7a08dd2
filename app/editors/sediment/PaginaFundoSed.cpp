/*
 * Builds and runs the page that edits the bed of a sediment model: the sediment classes on one
 * tab, and on the other the regions, each with its class percentages and its mesh nodes. The
 * percentage and node queries are details of the region query, so the current region decides what
 * their grids hold and where nodes go. Buttons call methods that append, delete, select or import,
 * while the dataset handlers set in regras() fill in keys, check values and create the rows a new
 * class or region needs. Critical stress and region total are computed while the grids paint, so a
 * change in their inputs needs a repaint.
 */
#include "PaginaFundoSed.h"

#include "ClassesSed.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "SchemaColumns.h"
#include "TfrmVisualizaMalha.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace CL = col::CLASSESEDIMENTO;
namespace FU = col::FUNDO;
namespace CS = col::CARACSEDIMENTO;
namespace NF = col::NOSDOFUNDO;

namespace {

// Reads a field of a given row by index, without moving the dataset's current record. A field the
// dataset lacks counts as 0.
double valorEm(const corvane::SqlDataset& ds, int linha, const char* campo)
{
    const TField* f = ds.FindField(QString::fromLatin1(campo));
    return f ? ds.valueAt(linha, f->Index()).toDouble() : 0;
}

// A column wide enough for its caption (in digits of the grid's font).
TGridColumn largura(TGridColumn c, int caracteres)
{
    c.DisplayWidth = caracteres;
    return c;
}

// Four fixed decimals and at least one digit before the separator: 0.25 gives the digits 0 and
// 2500.
QString formato4(double v)
{
    return FormatFloat(QStringLiteral("#0.0000"), v, FormatoPrograma());
}

} // namespace

// sqlCaracSedimento and sqlNosdoFundo take sqlFundo as their master, so it must be constructed
// before them. The order of declaration in the class decides that, not the order of this list.
TPaginaFundoSed::TPaginaFundoSed(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlClasseSedimento(detalhe(QStringLiteral("SELECT * FROM CLASSESEDIMENTO WHERE MSDID=:MSDID ORDER BY "
                                                "CLSDIAMETROSEDIMENTO"),
                                 InvalidaQuando::PostEDelete)),
      sqlListaClasseSedimento(detalhe(QStringLiteral("SELECT CLSID, CLSNOME FROM CLASSESEDIMENTO WHERE "
                                                     "MSDID=:MSDID ORDER BY CLSNOME"),
                                      InvalidaQuando::Nunca)),
      sqlFundo(detalhe(QStringLiteral("SELECT * FROM FUNDO WHERE MSDID=:MSDID ORDER BY FUNNOME"),
                       InvalidaQuando::PostEDelete)),
      sqlCaracSedimento(subDetalhe(sqlFundo,
                                   QStringLiteral("SELECT * FROM CARACSEDIMENTO WHERE FUNID=:FUNID ORDER BY "
                                                  "CSDESPESSURAINICIAL"),
                                   InvalidaQuando::PostEDelete)),
      sqlNosdoFundo(subDetalhe(sqlFundo,
                               QStringLiteral("SELECT * FROM NOSDOFUNDO WHERE FUNID=:FUNID ORDER BY NONUMERO"),
                               InvalidaQuando::PostEDelete))
{
    // The AfterPost handlers read CLSID and FUNID from the record just posted, so both queries are
    // told which field is their key.
    sqlClasseSedimento.setIdField(CL::CLSID);
    sqlFundo.setIdField(FU::FUNID);
    // Held as a replaceable function, so SelecionaNos() can run with something other than the mesh
    // window. outros is input only; sel carries the region's nodes in and the new choice out, and
    // mudou tells whether it changed.
    selecionaNos = [](int malid, const TIntArray& outros, TIntArray& sel, bool& mudou) {
        meshview::TfrmVisualizaMalha::SelecionaNosFundo(malid, 0, outros, sel, mudou);
    };
    // The view-only counterpart, for a model that cannot be edited: both lists are const and
    // nothing comes back.
    mostraNos = [](int malid, const TIntArray& outros, const TIntArray& sel) {
        meshview::TfrmVisualizaMalha::MostraNosFundo(malid, 0, outros, sel);
    };
    ColocaNaAba(abasDe("tabFundo"), 1);
    // The widgets come first, because regras() links the datasets to apresenta(), which
    // dereferences the buttons created here.
    monta();
    regras();
}

// Formats, the calculated column and the delegate address their columns by position, counted from
// 0. Adding or moving a column means renumbering them.
void TPaginaFundoSed::monta()
{
    QWidget* pc = aba("tabClassesSedimentos");
    grdClassificacaoSedimento =
        grade(pc, "grdClassificacaoSedimento", fonte(pc, sqlClasseSedimento),
              {coluna(CL::CLSNOME, QT_TRANSLATE_NOOP("Corvane", "Sedimento")),
               largura(coluna(CL::CLSDIAMETROSEDIMENTO, QT_TRANSLATE_NOOP("Corvane", "Diâmetro Mediano (mm)")), 24),
               largura(coluna(CL::CLSMASSAESPSED, QT_TRANSLATE_NOOP("Corvane", "Massa Específica (kg/m³)")), 26),
               coluna(CL::CLSPOROSIDADE, QT_TRANSLATE_NOOP("Corvane", "Porosidade")),
               largura(coluna(CL::CLSTOLERANCIA, QT_TRANSLATE_NOOP("Corvane", "% de Tolerância")), 18),
               largura(coluna(CL::CLSID, QT_TRANSLATE_NOOP("Corvane", "Tensão Crítica (N/m²)")), 24)});
    FormataColunas(grdClassificacaoSedimento, {{1, QStringLiteral("#0.0000")},
                                               {2, QStringLiteral("#0.0000")},
                                               {3, QStringLiteral("#0.0000")},
                                               {4, QStringLiteral("#0.0000")}});
    // Column 5 is bound to CLSID only to have a field behind it. The cell's value is ignored and
    // the critical stress of that row is shown instead.
    ColunaCalculada(grdClassificacaoSedimento, 5,
                    [this](int linha, const QVariant&) { return formato4(TensaoCritica(linha)); });
    btnInsereItem = botao(pc, "btnInsereItem", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um novo item"),
                          [this] { protegido([this] { InsereClasse(); }); });
    btnRemoveItemClasseSedimento =
        botao(pc, "btnRemoveItemClasseSedimento", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o item selecionado"),
              [this] { protegido([this] { RemoveClasse(); }); });
    btnSugere = botao(pc, "btnSugere", QT_TRANSLATE_NOOP("Corvane", "Sugere"),
                      QT_TRANSLATE_NOOP("Corvane", "Sugere a tolerância da classe selecionada"),
                      [this] { protegido([this] { SugereTolerancia(); }); });
    auto* lc = new QVBoxLayout(pc);
    lc->addLayout(comBotoes(grdClassificacaoSedimento, {btnInsereItem, btnRemoveItemClasseSedimento, btnSugere}));

    QWidget* pr = aba("tabCurvasGranulometricas");
    auto* lr = new QHBoxLayout(pr);
    grdRegiao = grade(pr, "grdRegiao", fonte(pr, sqlFundo),
                      {coluna(FU::FUNNOME, QT_TRANSLATE_NOOP("Corvane", "Região")),
                       coluna(FU::FUNID, QT_TRANSLATE_NOOP("Corvane", "% Total"))});
    // Binding this column to FUNID hands the delegate the region's id as the cell value, from
    // which the total is looked up. The lookup uses the connection at each paint of the cell, so
    // the total is never cached here.
    grdRegiao->setItemDelegateForColumn(1,
                                        new TDelegadoTexto(
                                            grdRegiao,
                                            [this](int, const QVariant& id) {
                                                double total = 0;
                                                // A row that has no id yet, or whose total cannot be
                                                // obtained, shows a blank cell rather than a
                                                // misleading 0.
                                                if (id.isNull() || !TotalRegiaoSed(janela.conexao(), id.toInt(), total))
                                                    return QString();
                                                return FormatFloat(QStringLiteral("#0.00"), total, FormatoPrograma());
                                            },
                                            [](int) { return false; }));
    btnInsereRegiao = botao(pr, "btnInsereRegiao", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma nova região"),
                            [this] { protegido([this] { InsereRegiao(); }); });
    btnremoveRegiao = botao(pr, "btnremoveRegiao", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a região selecionada"),
                            [this] { protegido([this] { RemoveRegiao(); }); });
    lr->addLayout(comBotoes(grdRegiao, {btnInsereRegiao, btnremoveRegiao}), 1);

    auto* gc = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Composição")), pr);
    grdCaracSedimento = grade(gc, "grdCaracSedimento", fonte(gc, sqlCaracSedimento), [&] {
        TGridColumn classe = largura(coluna(CS::CLSID, QT_TRANSLATE_NOOP("Corvane", "Classe de Sedimento")), 22);
        // The cell stores CLSID but shows CLSNOME. The names come from a query separate from the
        // class grid's, so it has to be read again when a class is added or removed.
        classe.LookupDataSet = &sqlListaClasseSedimento;
        classe.KeyFieldName = QString::fromLatin1(CL::CLSID);
        classe.ListFieldNames = QString::fromLatin1(CL::CLSNOME);
        return std::vector<TGridColumn>{classe,
                                        coluna(CS::CSDESPESSURAINICIAL, QT_TRANSLATE_NOOP("Corvane", "% da Classe"))};
    }());
    FormataColunas(grdCaracSedimento, {{1, QStringLiteral("#0.0000")}});
    auto* lgc = new QVBoxLayout(gc);
    lgc->addWidget(grdCaracSedimento);
    lr->addWidget(gc, 1);

    auto* gn = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Nós da Região")), pr);
    grdNosFundo =
        grade(gn, "grdNosFundo", fonte(gn, sqlNosdoFundo), {coluna(NF::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó"))});
    btnInsereNosFundo =
        botao(gn, "btnInsereNosFundo", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um novo nó na composição da região"),
              [this] { protegido([this] { InsereNo(); }); });
    btnremoveNoDaRegiao = botao(gn, "btnremoveNoDaRegiao", "−",
                                QT_TRANSLATE_NOOP("Corvane", "Remove o nó selecionado da composição da região"),
                                [this] { protegido([this] { RemoveNo(); }); });
    btnSelecionaNosFundo = botao(gn, "btnSelecionaNosFundo", QT_TRANSLATE_NOOP("Corvane", "Malha..."),
                                 QT_TRANSLATE_NOOP("Corvane", "Seleciona os nós do fundo"),
                                 [this] { protegido([this] { SelecionaNos(); }); });
    btnImportaNos = botao(gn, "btnImportaNos", QT_TRANSLATE_NOOP("Corvane", "Importar"),
                          QT_TRANSLATE_NOOP("Corvane", "Importa nós para composição da região"),
                          [this] { protegido([this] { ImportaNos(); }); });
    auto* lgn = new QVBoxLayout(gn);
    lgn->addLayout(
        comBotoes(grdNosFundo, {btnInsereNosFundo, btnremoveNoDaRegiao, btnSelecionaNosFundo, btnImportaNos}));
    lr->addWidget(gn, 1);
}

// Defaults, checks and the rows that follow an insertion.
void TPaginaFundoSed::regras()
{
    // A new class starts at 2650 kg/m³ and a porosity of 0.33. The diameter has no default here,
    // and BeforePost checks all three values.
    sqlClasseSedimento.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(CL::MSDID).setValue(janela.IdModelo());
        ds.FieldByName(CL::CLSMASSAESPSED).setValue(2650.0);
        ds.FieldByName(CL::CLSPOROSIDADE).setValue(0.33);
    };
    // An empty text from ChecaClasseSed() means the values are accepted; otherwise it is the
    // message to show for this grid.
    sqlClasseSedimento.BeforePost = [this](corvane::SqlDataset& ds) {
        const QString m =
            ChecaClasseSed(ds.FieldByName(CL::CLSDIAMETROSEDIMENTO).AsFloat(),
                           ds.FieldByName(CL::CLSMASSAESPSED).AsFloat(), ds.FieldByName(CL::CLSPOROSIDADE).AsFloat());
        if (!m.isEmpty())
            janela.Recusa(grdClassificacaoSedimento, m);
    };
    // InsereClasse() raises depoisInsercao_. With the flag down the post is a plain edit, and no
    // dependent rows are created.
    sqlClasseSedimento.AfterPost = [this](corvane::SqlDataset& ds) {
        if (!depoisInsercao_)
            return;
        // Lowered before the rows are created, so a later edit of the same class is not taken for
        // another insertion.
        depoisInsercao_ = false;
        LinhasNovaClasseSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(),
                            ds.FieldByName(CL::CLSID).AsInteger());
        // The new rows were written through the connection, not through the open queries, so the
        // lookup list and the composition must be read again to show them.
        sqlListaClasseSedimento.Requery();
        reabreCaracteristicas();
    };
    sqlFundo.OnNewRecord = [this](corvane::SqlDataset& ds) { ds.FieldByName(FU::MSDID).setValue(janela.IdModelo()); };
    // Regions use the same flag as classes, raised by InsereRegiao(). The dependent rows wait for
    // the post because they are created from the region's FUNID.
    sqlFundo.AfterPost = [this](corvane::SqlDataset& ds) {
        if (!depoisInsercao_)
            return;
        depoisInsercao_ = false;
        LinhasNovaRegiaoSed(janela.conexao(), janela.IdModelo(), ds.FieldByName(FU::FUNID).AsInteger());
        reabreCaracteristicas();
    };
    sqlCaracSedimento.AfterPost = [this](corvane::SqlDataset&) {
        // The region's total follows the edit.
        grdRegiao->viewport()->update();
    };
    // The model, mesh and region keys are filled in here, which leaves only the node number to
    // type.
    sqlNosdoFundo.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(NF::MSDID).setValue(janela.IdModelo());
        ds.FieldByName(NF::MALID).setValue(janela.IdMalha());
        ds.FieldByName(NF::FUNID).setValue(funid());
    };
    sqlNosdoFundo.BeforePost = [this](corvane::SqlDataset& ds) {
        // A node of another region: the user may move it here.
        const int no = ds.FieldByName(NF::NONUMERO).AsInteger();
        // Leaving out the current region keeps a row from clashing with itself when it is edited.
        // Example: typing node 12 into region 5 while region 3 holds it gives 3; with no other
        // holder the result is invalid and the post goes on.
        const QVariant outro = ValorSql(janela.conexao(),
                                        QStringLiteral("SELECT FUNID FROM NOSDOFUNDO WHERE FUNID <> :FUNID AND "
                                                       "NONUMERO = :NO AND MSDID = :MSDID"),
                                        {{QStringLiteral("FUNID"), funid()},
                                         {QStringLiteral("NO"), no},
                                         {QStringLiteral("MSDID"), janela.IdModelo()}});
        if (!outro.isValid())
            return;
        // Answering no aborts the post, so the node stays in its old region.
        if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                               "O nó %1 já existe em outra região. Deseja transferi-lo para esta "
                                               "região?"))
                          .arg(no)))
            throw corvane::EAbort();
        // The old row goes before the pending one is stored, so the node does not end up in both
        // regions.
        ExecutaSql(janela.conexao(),
                   QStringLiteral("DELETE FROM NOSDOFUNDO WHERE FUNID = :FUNID AND NONUMERO = :NO AND MSDID = :MSDID"),
                   {{QStringLiteral("FUNID"), outro.toInt()},
                    {QStringLiteral("NO"), no},
                    {QStringLiteral("MSDID"), janela.IdModelo()}});
    };
    // Changes to a single field are skipped because the buttons depend only on whether the queries
    // have rows, which typing in a cell does not alter.
    for (TADOQueryZv* ds : {&sqlClasseSedimento, &sqlFundo, &sqlNosdoFundo})
        ds->AddDataLink([this](corvane::DataEvent e, int) {
            if (e != corvane::DataEvent::FieldChanged)
                apresenta();
        });
}

// Loads the constants that TensaoCritica() uses for every row, so that painting the stress column
// needs no query per cell. Without an open model record the viscosity is 0; without a mesh the
// water density and gravity are 0.
void TPaginaFundoSed::registroAtual()
{
    // Cleared first, so the values of the previous model do not survive when the current one has
    // no mesh.
    massaAgua_ = gravidade_ = 0;
    viscosidade_ = janela.tblModelo().Active() && !janela.tblModelo().IsEmpty()
                       ? janela.tblModelo().FieldByName(col::MODELOSEDIMENTO::MSDVISCSINEMATICA).AsFloat()
                       : 0;
    if (janela.IdMalha() > 0) {
        massaAgua_ =
            ValorSql(janela.conexao(), QStringLiteral("SELECT MALMASSAESPECIFICAAGUA FROM MALHA WHERE MALID = :MALID"),
                     {{QStringLiteral("MALID"), janela.IdMalha()}})
                .toDouble();
        gravidade_ = GravidadeMalha(janela.IdMalha());
    }
    // The stresses are not stored in the dataset, so new constants show only after a repaint.
    grdClassificacaoSedimento->viewport()->update();
    apresenta();
}

// Viscosity is the only model field used in the stress, so changes to other fields are ignored. An
// empty name does not say what changed and therefore reloads too.
void TPaginaFundoSed::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo == QLatin1String(col::MODELOSEDIMENTO::MSDVISCSINEMATICA))
        registroAtual();
}

// Works on a row index counted from 0 and leaves the current record alone, as painting requires.
// The result is only as current as the last registroAtual().
double TPaginaFundoSed::TensaoCritica(int linha) const
{
    const auto& ds = sqlClasseSedimento;
    return TensaoCriticaSed(valorEm(ds, linha, CL::CLSDIAMETROSEDIMENTO), valorEm(ds, linha, CL::CLSMASSAESPSED),
                            massaAgua_, gravidade_, viscosidade_)
        .tensao;
}

// The region that node operations act on. Callers post a pending region first, so that the key
// belongs to a stored row.
int TPaginaFundoSed::funid() const
{
    return ChaveAtual(sqlFundo, QString::fromLatin1(FU::FUNID));
}

// For use after composition rows were changed outside their query. The region grid is repainted as
// well, because its total depends on those rows.
void TPaginaFundoSed::reabreCaracteristicas()
{
    if (sqlCaracSedimento.Active())
        sqlCaracSedimento.Requery();
    grdRegiao->viewport()->update();
}

// Removal needs a row to remove, and adding, importing or selecting nodes needs a region to
// receive them. The buttons that insert a class or a region need no existing row, so they are left
// out.
void TPaginaFundoSed::apresenta()
{
    auto nivel = [](TBitBtnZv* b, bool ok) { b->S()->setInterfaceLevel(ok ? alFull : alDenied); };
    const bool classes = sqlClasseSedimento.Active() && !sqlClasseSedimento.IsEmpty();
    const bool regioes = sqlFundo.Active() && !sqlFundo.IsEmpty();
    const bool nos = sqlNosdoFundo.Active() && !sqlNosdoFundo.IsEmpty();
    nivel(btnRemoveItemClasseSedimento, classes);
    for (TBitBtnZv* b : {btnremoveRegiao, btnInsereNosFundo, btnImportaNos, btnSelecionaNosFundo})
        nivel(b, regioes);
    nivel(btnremoveNoDaRegiao, nos);
}

// A pending region is posted first because both insertions share depoisInsercao_: its AfterPost
// must use up the region's flag before this method raises it for the class.
void TPaginaFundoSed::InsereClasse()
{
    if (corvane::isEditing(sqlFundo))
        sqlFundo.Post();
    // Counted before Append(), so the new row does not enter the number from which the default
    // name is made.
    const int existentes = sqlClasseSedimento.RecordCount();
    janela.PermiteInserir();
    sqlClasseSedimento.Append();
    sqlClasseSedimento.FieldByName(CL::CLSNOME).setValue(NomeNovaClasseSed(existentes));
    // Raised only after the append has gone through, so an exception above does not mark the next
    // post as an insertion.
    depoisInsercao_ = true;
    grdClassificacaoSedimento->setFocus();
}

void TPaginaFundoSed::RemoveClasse()
{
    if (sqlClasseSedimento.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do item?"))))
        return;
    sqlClasseSedimento.Delete();
    // The lookup list is a separate query and would go on offering the deleted class.
    sqlListaClasseSedimento.Requery();
    reabreCaracteristicas();
}

// The suggestion compares the current class with the others, so it receives the stresses of all
// rows in grid order, which is by diameter.
void TPaginaFundoSed::SugereTolerancia()
{
    if (sqlClasseSedimento.IsEmpty())
        return;
    std::vector<double> tensoes;
    for (int i = 0; i < sqlClasseSedimento.RecordCount(); ++i)
        tensoes.push_back(TensaoCritica(i));
    // RecNo() counts from 1 and the vector from 0: the third row has RecNo 3 and its stress is
    // tensoes[2].
    const double s = SugestaoToleranciaSed(tensoes, sqlClasseSedimento.RecNo() - 1);
    // asprintf() writes a point whatever the locale, so it is swapped for the locale's separator.
    // The rounding is for display only: 0.123456 is shown as 0.1235, but the field receives the
    // full value.
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Valor Sugerido = %1"))
                      .arg(QString::asprintf("%10.4f", s).replace(QLatin1Char('.'), QLocale().decimalPoint()))))
        return;
    if (!corvane::isEditing(sqlClasseSedimento))
        sqlClasseSedimento.Edit();
    sqlClasseSedimento.FieldByName(CL::CLSTOLERANCIA).setValue(s);
    sqlClasseSedimento.Post();
}

// Leaves the new row open for the user to fill in. Its composition rows appear only once it is
// posted, through AfterPost.
void TPaginaFundoSed::InsereRegiao()
{
    janela.PermiteInserir();
    sqlFundo.Append();
    depoisInsercao_ = true;
    grdRegiao->setFocus();
}

void TPaginaFundoSed::RemoveRegiao()
{
    if (sqlFundo.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da Região?"))))
        return;
    sqlFundo.Delete();
}

void TPaginaFundoSed::InsereNo()
{
    // The node row takes its FUNID from the current region, so a region still being edited has to
    // be stored first.
    if (corvane::isEditing(sqlFundo))
        sqlFundo.Post();
    janela.PermiteInserir();
    sqlNosdoFundo.Append();
    grdNosFundo->setFocus();
}

void TPaginaFundoSed::RemoveNo()
{
    if (sqlNosdoFundo.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do nó da composição da região?"))))
        return;
    sqlNosdoFundo.Delete();
}

// Works in two passes: free nodes are inserted, and those held by another region come back in
// recusados to be moved only if the user agrees. Given 4, 5 and 6 with 5 held elsewhere, 4 and 6
// are stored at once and a no leaves 5 where it was.
void TPaginaFundoSed::InsereNosRegiao(const TIntArray& nos)
{
    TCursorEspera espera;
    const std::vector<int> recusados =
        InsereNosRegiaoSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(), funid(), nos);
    // These writes bypass sqlNosdoFundo, so the model's earlier check is invalidated by hand here
    // and the query is read again at the end.
    janela.InvalidaVerificacao();
    if (!recusados.empty() &&
        pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                          "Os nós %1 não foram inseridos pois já fazem parte de outra região. "
                                          "Deseja que eles mudem para esta região?"))
                     .arg(ListaNosSed(recusados))))
        TransfereNosRegiaoSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(), funid(), recusados);
    sqlNosdoFundo.Requery();
}

void TPaginaFundoSed::SelecionaNos()
{
    // A new row still without a number is discarded, so it is not counted among the region's nodes
    // below.
    if (sqlNosdoFundo.State() == dsInsert && sqlNosdoFundo.FieldByName(NF::NONUMERO).IsNull())
        sqlNosdoFundo.Cancel();
    if (corvane::isEditing(sqlFundo))
        sqlFundo.Post();
    if (sqlFundo.IsEmpty())
        return;
    TIntArray regiao, outros;
    for (int i = 0; i < sqlNosdoFundo.RecordCount(); ++i)
        regiao.push_back(sqlNosdoFundo.valueAt(i, sqlNosdoFundo.FieldByName(NF::NONUMERO).Index()).toInt());
    // Both lists reach the mesh window in ascending order: this one is sorted here, outros by its
    // ORDER BY.
    std::sort(regiao.begin(), regiao.end());
    {
        // The nodes of the model's other regions, each once. The enclosing braces end this query
        // before the mesh window opens.
        TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT DISTINCT NONUMERO FROM NOSDOFUNDO WHERE "
                                                        "FUNID<>:FUNID AND MSDID=:MSDID ORDER BY NONUMERO"));
        q.Parameters().ParamByName(QStringLiteral("FUNID")).Value = (funid());
        q.Parameters().ParamByName(QStringLiteral("MSDID")).Value = (janela.IdModelo());
        q.Open();
        for (; !q.Eof(); q.Next())
            outros.push_back(q.Fields(0).AsInteger());
    }
    // A model that cannot be edited still shows its nodes, but the method ends before any write.
    if (!janela.Editavel()) {
        mostraNos(janela.IdMalha(), outros, regiao);
        return;
    }
    bool mudou = false;
    TIntArray selecao = regiao;
    selecionaNos(janela.IdMalha(), outros, selecao, mudou);
    if (!mudou || !pergunta(traduz(QT_TRANSLATE_NOOP(
                      "Corvane", "A composição de nós foi modificada. Deseja salvar as alterações?"))))
        return;
    // The saved selection is the region: nodes left out leave it.
    TCursorEspera espera;
    // Unlike InsereNosRegiao(), this replaces the whole set: with 1, 2, 3 stored and 2, 3, 4
    // selected, node 1 leaves and 4 enters. If another region holds 4, it comes back in recusados
    // and the question decides.
    const std::vector<int> recusados =
        SubstituiNosRegiaoSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(), funid(), selecao);
    janela.InvalidaVerificacao();
    if (!recusados.empty() &&
        pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                          "Os nós %1 não foram inseridos pois já fazem parte de outra região. "
                                          "Deseja que eles mudem para esta região?"))
                     .arg(ListaNosSed(recusados))))
        TransfereNosRegiaoSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(), funid(), recusados);
    sqlNosdoFundo.Requery();
}

void TPaginaFundoSed::ImportaNos()
{
    // The pending region is posted before the test for emptiness, so that a region just typed can
    // receive the imported nodes.
    if (corvane::isEditing(sqlFundo))
        sqlFundo.Post();
    if (sqlFundo.IsEmpty())
        return;
    QStringList linhas;
    if (leArquivo(linhas))
        ImportaNosDeLinhas(linhas);
}

void TPaginaFundoSed::ImportaNosDeLinhas(const QStringList& linhas)
{
    // NO is an SQL keyword, hence the brackets around the table name.
    const int total = ValorSql(janela.conexao(), QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID = :MALID"),
                               {{QStringLiteral("MALID"), janela.IdMalha()}})
                          .toInt();
    std::vector<int> nos;
    // All lines are read before anything is written, so a ComponentError from the reader shows its
    // message and leaves the region as it was.
    try {
        nos = LeNosRegiaoSed(linhas, total);
    } catch (const corvane::ComponentError& e) {
        erro(e.message());
        return;
    }
    // With no nodes read there is nothing to store, and the model's earlier check stays valid.
    if (!nos.empty())
        InsereNosRegiao(nos);
}
