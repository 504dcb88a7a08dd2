/*
 * Keeps a model's stations in a grid and decides when their result buttons can be used. The
 * OnNewRecord handler of sqlEstacao fills the key, model, number and name of a new row, and the
 * user picks the section from a lookup on sqlSecoes. Both queries take the mesh as a parameter, so
 * a change of mesh requeries both. Data events of sqlEstacao and a change of the model record lead
 * to srcEstacaoDataChange(), which sets the access of the two result buttons. The result actions
 * and the availability test come from outside, and the page works while they are empty.
 */
#include "PaginaEstacoesTransp1D.h"

#include "AbasAcopladas.h"
#include "ClockId.h"
#include "ConstrutorForm.h"
#include "EntradasPradun.h"
#include "GridZv.h"
#include "SchemaColumns.h"
#include "TADOConnectionZV.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

QString nome(const char* c)
{
    return QString::fromLatin1(c);
}

} // namespace

TPaginaEstacoesTransp1D::TPaginaEstacoesTransp1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      // The distance is the station's section's on the model's mesh: empty
      // for a section of another mesh.
      sqlEstacao(detalhe(QStringLiteral("SELECT E.*, S.SE1DISTANCIA AS COORDX FROM ESTACAOSORVEL E LEFT JOIN "
                                        "SECAO1D S ON S.SE1ID = E.SE1ID AND S.M1DID = :M1DID WHERE E.MT1ID = :MT1ID "
                                        "ORDER BY E.EQ1NUMERO"),
                         InvalidaQuando::PostEDelete, true)),
      sqlSecoes(detalhe(QStringLiteral("SELECT SE1ID, SE1NOME, SE1DISTANCIA FROM SECAO1D WHERE M1DID = :M1DID ORDER "
                                       "BY SE1NOME"),
                        InvalidaQuando::Nunca))
{
    // COORDX comes from the join on SE1ID, so after a new section is saved the distance shown is
    // stale until the row is read again.
    recalculaAposGravar(sqlEstacao);
    sqlEstacao.OnNewRecord = [this](corvane::SqlDataset& ds) {
        TADOConnectionZV& conn = janela.conexao();
        const int mt1id = janela.IdModelo();
        // COALESCE makes the first station number 1. With stations 1, 2 and 5 the next is 6: gaps
        // are not filled.
        const int numero =
            ValorSql(conn, QStringLiteral("SELECT COALESCE(MAX(EQ1NUMERO), 0) + 1 FROM ESTACAOSORVEL WHERE MT1ID = :M"),
                     {{QStringLiteral("M"), mt1id}})
                .toInt();
        auto id = static_cast<qlonglong>(NewClockId());
        // The largest key is taken over the whole table, not just this model, because EQ1ID must
        // not repeat between models. If the clock gives 900 and the largest is 950, the new key is
        // 951; an empty table gives 0 and the clock's value stands.
        const qlonglong maior = ValorSql(conn, QStringLiteral("SELECT MAX(EQ1ID) FROM ESTACAOSORVEL")).toLongLong();
        if (id <= maior)
            id = maior + 1;
        ds.FieldByName(nome(col::ESTACAOSORVEL::EQ1ID)).setValue(id);
        ds.FieldByName(nome(col::ESTACAOSORVEL::MT1ID)).setValue(mt1id);
        ds.FieldByName(nome(col::ESTACAOSORVEL::EQ1NUMERO)).setValue(numero);
        ds.FieldByName(nome(col::ESTACAOSORVEL::EQ1NOME)).setValue(NomeEstacao(numero));
    };
    QWidget* tab = aba("tabResultados");
    grpEstacoes = nomeado<QGroupBox>(tab, "grpEstacoes");
    grpEstacoes->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Estações")));
    auto* le = new QVBoxLayout(grpEstacoes);
    grdEstacao = grade(grpEstacoes, "grdEstacao", fonte(grpEstacoes, sqlEstacao),
                       {coluna(col::ESTACAOSORVEL::EQ1NOME, QT_TRANSLATE_NOOP("Corvane", "Estação")),
                        coluna(col::ESTACAOSORVEL::SE1ID, QT_TRANSLATE_NOOP("Corvane", "Seção")),
                        coluna("COORDX", QT_TRANSLATE_NOOP("Corvane", "Distância à Origem")),
                        coluna(col::ESTACAOSORVEL::EQ1NUMERO, QT_TRANSLATE_NOOP("Corvane", "Num."))});
    {
        // The row stores SE1ID but the lookup shows and offers SE1NOME. `cols` is a copy, so it
        // takes effect only through setColumns().
        std::vector<TGridColumn> cols = grdEstacao->Columns();
        cols[1].LookupDataSet = &sqlSecoes;
        cols[1].KeyFieldName = nome(col::SECAO1D::SE1ID);
        cols[1].ListFieldNames = nome(col::SECAO1D::SE1NOME);
        grdEstacao->setColumns(cols);
    }
    btnInsereEstacao = botao(grpEstacoes, "btnInsereEstacao", QT_TRANSLATE_NOOP("Corvane", "Insere"),
                             QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
                             [this] { protegido([this] { btnInsereEstacaoClick(); }); });
    btnRemoveEstacao = botao(grpEstacoes, "btnRemoveEstacao", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                             QT_TRANSLATE_NOOP("Corvane", "Remove a estação selecionada"),
                             [this] { protegido([this] { btnRemoveEstacaoClick(); }); });
    // The distance and the number are the program's.
    for (int c : {2, 3})
        ColunaCalculada(grdEstacao, c, {});
    for (TBitBtnZv* b : {btnInsereEstacao, btnRemoveEstacao})
        b->setProperty("ActionType", atChange);
    btnVePerfil = botao(grpEstacoes, "btnVePerfil", QT_TRANSLATE_NOOP("Corvane", "Tabela..."),
                        QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"), [this] {
                            // Tested at the click, not here, since the action may be assigned
                            // after the page is built.
                            if (veEstacao)
                                protegido(veEstacao);
                        });
    btnGrapherPerfil = botao(grpEstacoes, "btnGrapherPerfil", QT_TRANSLATE_NOOP("Corvane", "Grapher..."),
                             QT_TRANSLATE_NOOP("Corvane", "Gráfico das séries das estações no Grapher"), [this] {
                                 if (veGrafico)
                                     protegido(veGrafico);
                             });
    // They read stored results: usable while the inputs are locked.
    for (TBitBtnZv* b : {btnVePerfil, btnGrapherPerfil})
        b->S()->setParentLevel(false);
    // Linked only after both result buttons exist: srcEstacaoDataChange() uses them without a null
    // test.
    sqlEstacao.AddDataLink([this](corvane::DataEvent, int) { srcEstacaoDataChange(); });
    le->addLayout(comBotoes(grdEstacao, {btnInsereEstacao, btnRemoveEstacao, btnVePerfil, btnGrapherPerfil}), 1);
    // Three stations in sight: the page shows its result groups below
    // without scrolling.
    grdEstacao->setMinimumHeight(4 * grdEstacao->verticalHeader()->defaultSectionSize());
    // Ignored takes the grid's size hint out of the height, which leaves the minimum of four row
    // heights (header and three stations) as the lower limit and lets the grid take what space is
    // left.
    grdEstacao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    grdEstacao->setColumnsInSight(true);
    LayoutDaPagina(tab)->addWidget(grpEstacoes);
}

// Stations on a section of the former mesh stay listed, with an empty distance, because of the
// LEFT JOIN. Closed datasets are left closed.
void TPaginaEstacoesTransp1D::campoAlterado(const QString& campo)
{
    // The section list and the distances follow the model's mesh.
    if (campo == nome(col::MODTRANSP1D::M1DID))
        for (TADOQueryZv* ds : {&sqlSecoes, &sqlEstacao})
            if (ds->Active())
                ds->Requery();
}

// The lock is put on the field, so it holds for the lookup column; the field is looked up with
// FindField and tested because it may not be there yet.
void TPaginaEstacoesTransp1D::bloqueio(bool editavel)
{
    // The section of a station is chosen only while the model is editable.
    if (TField* f = sqlEstacao.FindField(nome(col::ESTACAOSORVEL::SE1ID)))
        f->setReadOnly(!editavel);
}

void TPaginaEstacoesTransp1D::btnInsereEstacaoClick()
{
    // Append() would start a second row over one still being edited, so that one is stored first.
    // The new row is not posted here: it waits for the user to pick its section.
    corvane::postPendingEdit(sqlEstacao);
    janela.PermiteInserir();
    sqlEstacao.Append();
    grdEstacao->setFocus();
}

// Nothing is renumbered. Removing 2 from 1, 2 and 3 leaves 1 and 3, and the next insertion gets 4;
// removing 3 instead makes the next one 3 again.
void TPaginaEstacoesTransp1D::btnRemoveEstacaoClick()
{
    if (!sqlEstacao.Active() || sqlEstacao.IsEmpty())
        return;
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação ?"))))
        return;
    sqlEstacao.Delete();
    janela.InvalidaVerificacao();
}

void TPaginaEstacoesTransp1D::srcEstacaoDataChange()
{
    const bool comEstacao = sqlEstacao.Active() && !sqlEstacao.IsEmpty();
    // The order matters: the function is tested before it is called, and it is not asked at all
    // when there is no station.
    const bool pode = comEstacao && resultadosDisponiveis && resultadosDisponiveis();
    for (TBitBtnZv* b : {btnVePerfil, btnGrapherPerfil})
        b->S()->setAccessLevel(pode ? alFull : alReadOnly);
}
