/*
 * Edits the initial value of one constituent at a time, in a grid with a row for each section. The
 * model's kind and calculation choices decide the selector's entries, and the chosen entry decides
 * the column of CONDICAOINICIALSORVEL that the grid, the bulk edit and the file import work on,
 * all through colunaValor(). The bulk edit and the import write through the connection and not
 * through the dataset, so both post the pending grid edit first and requery afterwards. Changing
 * the constituent only re-binds a grid column: the query already brings them all with C.*.
 */
#include "PaginaCondInicialTransp1D.h"

#include "ColunasSubstancia1D.h"
#include "ConstrutorForm.h"
#include "DialogoEdicaoSecoes1D.h"
#include "EntradasPradun.h"
#include "GridZv.h"
#include "ImportaCondInicialTransp1D.h"
#include "LinhasTransporte1D.h"
#include "PlainChoices.h"
#include "SchemaColumns.h"
#include "TextFileLines.h"

#include <QVBoxLayout>

namespace {

QString nome(const char* c)
{
    return QString::fromLatin1(c);
}

} // namespace

TPaginaCondInicialTransp1D::TPaginaCondInicialTransp1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlCondInicial(detalhe(QStringLiteral("SELECT C.*, S.SE1NOME, S.SE1DISTANCIA FROM CONDICAOINICIALSORVEL C INNER "
                                            "JOIN SECAO1D S ON S.SE1ID = C.SE1ID WHERE C.MT1ID = :MT1ID ORDER BY "
                                            "S.SE1NOME, S.SE1DISTANCIA"),
                             InvalidaQuando::PostEDelete))
{
    editaDialogo = [](TdlgEdicaoSecoes1D& d) { return d.exec() == QDialog::Accepted; };
    QWidget* tab = aba("tabCondicoesIniciais");
    auto* lay = new QVBoxLayout(tab);
    rgrTipoConstituinteCondInic = nomeado<TRadioGroupZv>(tab, "rgrTipoConstituinteCondInic");
    rgrTipoConstituinteCondInic->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Constituinte")));
    rgrTipoConstituinteCondInic->setColumns(3);
    // MontaListaConstituintes() sets montando_ while it refills the items, so index changes
    // signalled halfway are ignored; it makes the call itself at the end.
    QObject::connect(rgrTipoConstituinteCondInic, &TRadioGroupZv::itemIndexChanged, tab, [this] {
        if (!montando_)
            rgrTipoConstituinteCondInicClick();
    });
    lay->addWidget(rgrTipoConstituinteCondInic);
    // The value column must stay second, because rgrTipoConstituinteCondInicClick() rewrites it as
    // cols[1]; CI1CONC is only its first binding.
    grdCondInicial = grade(tab, "grdCondInicial", fonte(tab, sqlCondInicial),
                           {coluna("SE1NOME", QT_TRANSLATE_NOOP("Corvane", "Seção")),
                            coluna(col::CONDICAOINICIALSORVEL::CI1CONC, QT_TRANSLATE_NOOP("Corvane", "Concentração")),
                            coluna("SE1DISTANCIA", QT_TRANSLATE_NOOP("Corvane", "Distância"))});
    btnEditaCondicaoInicial = botao(tab, "btnEditaCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Edita..."),
                                    QT_TRANSLATE_NOOP("Corvane", "Edita a condição inicial"),
                                    [this] { protegido([this] { btnEditaCondicaoInicialClick(); }); });
    btnEditaCondicaoInicial->setProperty("ActionType", atChange);
    escolheArquivo = ArquivoDeEntrada;
    btnImportaCondicaoInicial = botao(tab, "btnImportaCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Arquivo..."),
                                      QT_TRANSLATE_NOOP("Corvane", "Importa a condição inicial de um arquivo"),
                                      [this] { protegido([this] { btnImportaCondicaoInicialClick(); }); });
    btnImportaCondicaoInicial->setProperty("ActionType", atChange);
    btnImportaCondInicialResultado =
        botao(tab, "btnImportaCondInicialResultado", QT_TRANSLATE_NOOP("Corvane", "Resultado..."),
              QT_TRANSLATE_NOOP("Corvane", "Importa a condição inicial de um resultado"), [this] {
                  // The action is supplied from outside the page; calling an empty std::function
                  // would throw, hence the test.
                  if (importaResultado)
                      importaResultado();
              });
    // Granted by the result list (more than one stored time), not by the
    // edit lock.
    btnImportaCondInicialResultado->S()->setParentLevel(false);
    lay->addLayout(
        comBotoes(grdCondInicial, {btnEditaCondicaoInicial, btnImportaCondicaoInicial, btnImportaCondInicialResultado}),
        1);
}

// Gives -1 when there is no record to read. A record still being inserted counts although the
// table is empty, so a new model gets its list before it is first saved.
int TPaginaCondInicialTransp1D::tipo() const
{
    auto& r = janela.tblModelo();
    if (!r.Active() || (r.IsEmpty() && r.State() != dsInsert))
        return -1;
    return r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOMODELO)).AsInteger();
}

void TPaginaCondInicialTransp1D::campoAlterado(const QString& campo)
{
    // An empty name rebuilds the list too, as a change not tied to one field.
    if (campo.isEmpty() || campo == nome(col::MODTRANSP1D::MT1TIPOCALCSALINIDADE) ||
        campo == nome(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA))
        MontaListaConstituintes();
}

void TPaginaCondInicialTransp1D::MontaListaConstituintes()
{
    const int k = tipo();
    // The substance shown before (the generic one when none was).
    const TTipoSubstancia antes = constituinte();
    // Cleared only after `antes` is read, because constituinte() looks the tag up in this vector.
    // For kind 0 or no record it stays empty and the selector is hidden.
    entradas_.clear();
    if (k > 0) {
        auto& r = janela.tblModelo();
        entradas_ = EntradasSeletor1D(TSeletorTransp1D::CondInicial, k,
                                      r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOCALCSALINIDADE)).AsInteger(),
                                      r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA)).AsInteger());
    }
    QStringList itens;
    // Index 0 is the fallback when the former substance is no longer offered. If the third entry
    // was shown and the new list has it second, escolhida becomes 1; if it is gone, the first
    // entry is taken.
    int escolhida = 0;
    for (std::size_t i = 0; i < entradas_.size(); ++i) {
        itens << traduz(entradas_[i].legenda);
        if (entradas_[i].tag == antes)
            escolhida = static_cast<int>(i);
    }
    montando_ = true;
    rgrTipoConstituinteCondInic->setItems(itens);
    rgrTipoConstituinteCondInic->setVisible(!itens.isEmpty());
    if (!itens.isEmpty())
        rgrTipoConstituinteCondInic->setItemIndex(escolhida);
    montando_ = false;
    // Called directly since the signal was held back, and since the same index may now stand for
    // another substance.
    rgrTipoConstituinteCondInicClick();
}

// No list, no selection and an index past the end all give the generic substance, so colunaValor()
// has a column to name in these cases too.
TTipoSubstancia TPaginaCondInicialTransp1D::constituinte() const
{
    const int i = rgrTipoConstituinteCondInic->ItemIndex();
    if (entradas_.empty() || i < 0 || i >= static_cast<int>(entradas_.size()))
        return TTipoSubstancia::Euleriano;
    return entradas_[static_cast<std::size_t>(i)].tag;
}

QString TPaginaCondInicialTransp1D::colunaValor() const
{
    return nome(ColunasSubstancia1D(constituinte()).condInicial);
}

void TPaginaCondInicialTransp1D::rgrTipoConstituinteCondInicClick()
{
    std::vector<TGridColumn> cols = grdCondInicial->Columns();
    cols[1].FieldName = colunaValor();
    const int i = rgrTipoConstituinteCondInic->ItemIndex();
    // The ampersand marks a shortcut key in a radio button's text; a column header has no use for
    // it.
    cols[1].Caption = entradas_.empty() || i < 0
                          ? traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração"))
                          : traduz(entradas_[static_cast<std::size_t>(i)].legenda).remove(QLatin1Char('&'));
    grdCondInicial->setColumns(cols);
}

void TPaginaCondInicialTransp1D::btnEditaCondicaoInicialClick()
{
    // The current value is read next and the change runs on the base, so a value still being typed
    // must be stored first.
    corvane::postPendingEdit(sqlCondInicial);
    // Only a single record with a value gives the dialog a current value to start from; with
    // several records, or a null, it stays empty.
    std::optional<double> atual;
    if (sqlCondInicial.RecordCount() == 1 && !sqlCondInicial.FieldByName(colunaValor()).IsNull())
        atual = sqlCondInicial.FieldByName(colunaValor()).AsFloat();
    TdlgEdicaoSecoes1D d(traduz(QT_TRANSLATE_NOOP("Corvane", "Condição Inicial")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Fator Concentração")), atual, grdCondInicial);
    if (!editaDialogo(d))
        return;
    aplicaEdicao(d.fator(), d.valor());
}

// Without a valor nothing is changed, whatever the factor. With fator 2 and valor 5, a stored 10
// becomes 25.
void TPaginaCondInicialTransp1D::aplicaEdicao(double fator, std::optional<double> valor)
{
    if (!valor)
        return;
    TCursorEspera espera;
    // Unset means that no filter is on; set but empty means that the filter leaves no row. The two
    // must stay distinct when passed on.
    std::optional<std::vector<int>> secoes;
    int ultima = 0;
    if (sqlCondInicial.Filtered()) {
        secoes.emplace();
        // This walk moves the current row, so under a filter the row selected again below is the
        // last one it leaves; without a filter it is the row the user was on.
        for (sqlCondInicial.First(); !sqlCondInicial.Eof(); sqlCondInicial.Next())
            secoes->push_back(sqlCondInicial.FieldByName(nome(col::SECAO1D::SE1ID)).AsInteger());
        ultima = secoes->empty() ? 0 : secoes->back();
    } else if (!sqlCondInicial.IsEmpty()) {
        ultima = sqlCondInicial.FieldByName(nome(col::SECAO1D::SE1ID)).AsInteger();
    }
    AlteraColunaPorSecao1D(janela.conexao(), QStringLiteral("CONDICAOINICIALSORVEL"), colunaValor(), janela.IdModelo(),
                           fator, valor, secoes);
    sqlCondInicial.Requery();
    // Zero stands for no row to return to.
    if (ultima)
        sqlCondInicial.Locate(nome(col::SECAO1D::SE1ID), {ultima});
    janela.InvalidaVerificacao();
}

void TPaginaCondInicialTransp1D::btnImportaCondicaoInicialClick()
{
    corvane::postPendingEdit(sqlCondInicial);
    const QString arquivo = escolheArquivo();
    if (arquivo.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas))
        return erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível abrir o arquivo.")));
    // Declared outside the block so that the wait cursor ends before the log and the messages
    // appear.
    TImportacaoCondInicial1D r;
    {
        TCursorEspera espera;
        r = ImportaCondInicialArquivoTransp1D(janela.conexao(), linhas, janela.IdModelo(), janela.IdMalha(),
                                              colunaValor());
        sqlCondInicial.Requery();
    }
    if (!r.registro.isEmpty())
        uiImportacao().addLog(r.registro);
    for (const QString& t : r.textos)
        erro(t);
    // Texts are shown as errors, and a result that has some leaves the verification as it was; the
    // grid was requeried in either case.
    if (r.textos.isEmpty())
        janela.InvalidaVerificacao();
}
