/*
 * Runs the page of a sediment model's internal conditions: a grid of conditions beside a stack of
 * four pages, one per kind, with a second grid for the steps of a variable condition. The step
 * dataset hangs from the condition dataset through the conditioned node, so a pending condition is
 * posted before steps, imports or exports use it. Bulk changes go by SQL through the connection
 * and not through the datasets, so the methods that make them invalidate the model's check and
 * query again. A data link follows the kind being edited and switches the page.
 */
#include "PaginaCondInternaSed.h"

#include "CondicaoInternaSed.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "EditoresGrade.h"
#include "FileDialogs.h"
#include "MeshExport.h"
#include "SchemaColumns.h"
#include "TAppControl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace CI = col::CONDICAOINTERNAMODSED;
namespace CV = col::CONDICAOINTERNAMODSEDVARIAVEL;

namespace {

QString nome(const char* campo)
{
    return QString::fromLatin1(campo);
}

// Adds a labelled editor bound to one field. The parent is null while the layout has not been
// placed, as with fv and fs in montaPaginas; Qt gives those editors their parent when addLayout
// puts the layout under its page.
TDBEditZv* edita(QFormLayout* f, TDataSource* src, const char* objeto, const char* campo, const char* rotulo)
{
    auto* e = nomeado<TDBEditZv>(f->parentWidget(), objeto);
    e->setDataSource(src);
    e->setDataField(nome(campo));
    f->addRow(traduz(rotulo), e);
    return e;
}

} // namespace

// Sets up the datasets, the grid, the buttons and the dataset handlers. The step dataset is built
// from the condition dataset and takes both the model and the conditioned node as parameters, so
// it lists the steps of the current condition alone.
TPaginaCondInternaSed::TPaginaCondInternaSed(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlCondInterna(detalhe(QStringLiteral("SELECT * FROM CONDICAOINTERNAMODSED WHERE MSDID=:MSDID ORDER BY "
                                            "CISNOCONDICIONADO_A"),
                             InvalidaQuando::PostEDelete, true)),
      sqlCondInternaVariavel(subDetalhe(sqlCondInterna,
                                        QStringLiteral("SELECT * FROM CONDICAOINTERNAMODSEDVARIAVEL WHERE "
                                                       "MSDID=:MSDID AND CISNOCONDICIONADO_A=:CISNOCONDICIONADO_A "
                                                       "ORDER BY CIVPASSOTEMPO"),
                                        InvalidaQuando::PostEDelete))
{
    // The file choice and the writing are held in function members, so either can be replaced
    // without touching the export button. An empty name means that the user cancelled or refused
    // to overwrite a file.
    escolheArquivoExportacao = [this] {
        TFileDialogZv& d = corvane::dmResources().dlgSalvaArquivo;
        if (!d.Execute(janela.janelaWidget()))
            return QString();
        if (QFileInfo::exists(d.FileName()) &&
            !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 já existe. Deseja sobrescreve-lo?"))
                          .arg(d.FileName())))
            return QString();
        return d.FileName();
    };
    gravaLinhas = [](const QStringList& linhas, const QString& arquivo) {
        GravaLinhas(linhas, arquivo);
        return true;
    };
    QWidget* p = aba("tabCondInterna");
    auto* lay = new QVBoxLayout(p);
    chkConsideraCondInternaAmonia = nomeado<QCheckBox>(p, "chkConsideraCondInternaAmonia");
    chkConsideraCondInternaAmonia->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Considera Condições Internas")));
    ligaChave(chkConsideraCondInternaAmonia, nome(col::MODELOSEDIMENTO::MSDCOMCONDINTERNA), 1, 0);
    lay->addWidget(chkConsideraCondInternaAmonia);

    grdCondInterna = grade(p, "grdCondInterna", fonte(p, sqlCondInterna),
                           {coluna(CI::CISNOCONDICIONADO_A, QT_TRANSLATE_NOOP("Corvane", "Nó Cond. A")),
                            coluna(CI::CISNOCONDICIONADO_B, QT_TRANSLATE_NOOP("Corvane", "Nó Cond. B")),
                            coluna(CI::CISNO_A, QT_TRANSLATE_NOOP("Corvane", "Nó A")),
                            coluna(CI::CISNO_B, QT_TRANSLATE_NOOP("Corvane", "Nó B")),
                            coluna(CI::CISTIPO, QT_TRANSLATE_NOOP("Corvane", "Tipo"))});
    // Columns are addressed by position here and in MostraPaginaCondInterna: 0 to 3 are the nodes,
    // chosen from the mesh's list, and 4 is the kind. Reordering the columns above means changing
    // these numbers too.
    for (int c = 0; c < 4; ++c)
        listaNos(grdCondInterna, c, nosMalha());
    grdCondInterna->setItemDelegateForColumn(
        4, new TDelegadoLista(
               grdCondInterna, [] { return ItensCodigos(QStringLiteral("TPCONDINT"), col::CODIGOSINTERNOS::CISEQ); },
               true));
    btnInsereNoRecirculacao = botao(p, "btnInsereNoRecirculacao", QT_TRANSLATE_NOOP("Corvane", "Insere"),
                                    QT_TRANSLATE_NOOP("Corvane", "Insere uma condição interna"),
                                    [this] { protegido([this] { InsereCondicao(); }); });
    btnRemoveCondInterna = botao(p, "btnRemoveCondInterna", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                                 QT_TRANSLATE_NOOP("Corvane", "Remove a condição interna"),
                                 [this] { protegido([this] { RemoveCondicao(); }); });
    btnImportaCondicaoInterna = botao(p, "btnImportaCondicaoInterna", QT_TRANSLATE_NOOP("Corvane", "Importar"),
                                      QT_TRANSLATE_NOOP("Corvane", "Importa as condições internas"), [this] {
                                          protegido([this] {
                                              QStringList linhas;
                                              if (leArquivo(linhas))
                                                  ImportaCondicoes(linhas);
                                          });
                                      });
    btnImportaCondicaoInterna->S()->setHelpText(
        {traduz(QT_TRANSLATE_NOOP("Corvane",
                                  "Uma condição por linha: o nó condicionado, o nó A, o nó B, o tipo (0 a "
                                  "3) e os valores do tipo: 0, os coeficientes dos nós A e B e o valor "
                                  "independente; 1, o intervalo de variação (s); 2, a cota da crista da "
                                  "soleira (m); 3, nada. Uma linha de título deve começar com \"#\"."))});
    btnExportaCondicaoInterna = botao(p, "btnExportaCondicaoInterna", QT_TRANSLATE_NOOP("Corvane", "Exportar"),
                                      QT_TRANSLATE_NOOP("Corvane", "Exporta as condições internas"), [this] {
                                          protegido([this] {
                                              // The name is asked for first, so a cancel leaves
                                              // without posting the current edit or running the
                                              // export.
                                              const QString f = escolheArquivoExportacao();
                                              if (f.isEmpty())
                                                  return;
                                              // Lets the window repaint after the file dialog
                                              // closes, before the work holds the thread.
                                              QCoreApplication::processEvents();
                                              TCursorEspera espera;
                                              gravaLinhas(ExportaCondicoes(), f);
                                          });
                                      });
    btnInsereCondIntSoleiraMH =
        botao(p, "btnInsereCondIntSoleiraMH", QT_TRANSLATE_NOOP("Corvane", "Inclui CI de Soleira/Duto do MH"), nullptr,
              [this] { protegido([this] { CondicoesDoHidro(); }); });
    // The kind's page beside the list, so that both show at the top of the page.
    auto* linha = new QHBoxLayout;
    linha->addLayout(
        comBotoes(grdCondInterna, {btnInsereNoRecirculacao, btnRemoveCondInterna, btnImportaCondicaoInterna,
                                   btnExportaCondicaoInterna, btnInsereCondIntSoleiraMH}),
        3);
    // Must come before the next line, since montaPaginas creates the stack that is added there.
    montaPaginas(p);
    linha->addWidget(bokCondInterna, 2);
    lay->addLayout(linha, 1);

    // A new condition receives its model here, along with the permanent kind, so that a page can
    // be shown for it from the start.
    sqlCondInterna.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(CI::MSDID).setValue(janela.IdModelo());
        ds.FieldByName(CI::CISTIPO).setValue(static_cast<int>(ciPermanente));
    };
    sqlCondInterna.AddDataLink([this](corvane::DataEvent e, int) {
        // The page follows the kind while it is edited; moving keeps the page.
        if (e == corvane::DataEvent::FieldChanged) {
            // Any field change arrives here, so the kind is compared with the one remembered and
            // the page switches only when it differs. Editing a coefficient therefore leaves the
            // page alone.
            if (const int t = tipoAtual(); t != tipoDoRegistro_) {
                tipoDoRegistro_ = t;
                MostraPaginaCondInterna(t);
            }
        } else if (e != corvane::DataEvent::StateChanged) {
            // Other events, such as moving to another record, refresh the remembered kind. Without
            // this the first edit after a move would be compared with the kind of the previous
            // record.
            tipoDoRegistro_ = tipoAtual();
        }
        btnRemoveCondInterna->setEnabled(sqlCondInterna.Active() && !sqlCondInterna.IsEmpty());
    });
    // A step added through the grid takes its key from the condition it belongs to.
    sqlCondInternaVariavel.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(CV::MSDID).setValue(janela.IdModelo());
        ds.FieldByName(CV::CISNOCONDICIONADO_A).setValue(sqlCondInterna.FieldValues(CI::CISNOCONDICIONADO_A));
    };
}

// Builds one page per kind. The pages share one data source for the condition, so some columns are
// edited on more than one page with a different meaning, and showing the right page is what tells
// the user how to read them.
void TPaginaCondInternaSed::montaPaginas(QWidget* p)
{
    TDataSource* src = fonte(p, sqlCondInterna);
    bokCondInterna = nomeado<QStackedWidget>(p, "bokCondInterna");
    tabCIPermanente = nomeado<QWidget>(bokCondInterna, "tabCIPermanente");
    auto* fp = new QFormLayout(tabCIPermanente);
    edita(fp, src, "txtCoefA", CI::CISCOEF_A, QT_TRANSLATE_NOOP("Corvane", "Coeficiente do Nó A"));
    edita(fp, src, "txtCoefB", CI::CISCOEF_B, QT_TRANSLATE_NOOP("Corvane", "Coeficiente do Nó B"));
    edita(fp, src, "txtValorIndependente", CI::CISVALORINDEPENDENTE,
          QT_TRANSLATE_NOOP("Corvane", "Valor Independente"));

    tabCIVariavel = nomeado<QWidget>(bokCondInterna, "tabCIVariavel");
    auto* lv = new QVBoxLayout(tabCIVariavel);
    auto* fv = new QFormLayout;
    edita(fv, src, "txtIntVariacao", CI::CISINTVARIACAO, QT_TRANSLATE_NOOP("Corvane", "Intervalo de Variação"));
    lv->addLayout(fv);
    grdNosCondInternaVarTempo =
        grade(tabCIVariavel, "grdNosCondInternaVarTempo", fonte(tabCIVariavel, sqlCondInternaVariavel),
              {coluna(CV::CIVPASSOTEMPO, QT_TRANSLATE_NOOP("Corvane", "Tempo")),
               coluna(CV::CIVCOEF_A, QT_TRANSLATE_NOOP("Corvane", "Coef. Nó A")),
               coluna(CV::CIVCOEF_B, QT_TRANSLATE_NOOP("Corvane", "Coef. Nó B")),
               coluna(CV::CIVVALORINDEPENDENTE, QT_TRANSLATE_NOOP("Corvane", "Valor Independente"))});
    // The time of step k: the model's start plus k - 1 intervals of the condition.
    ColunaCalculada(grdNosCondInternaVarTempo, 0, [this](int, const QVariant& v) {
        // With a start of 3600, an interval of 600 and step 4, the time shown is 3 * 600 + 3600 =
        // 5400. Step 1 falls on the start itself. The stored value remains the step number.
        const double t = (v.toDouble() - 1) * sqlCondInterna.FieldByName(CI::CISINTVARIACAO).AsFloat() +
                         janela.tblModelo().FieldByName(col::MODELOSEDIMENTO::MSDTEMPOINICIAL).AsFloat();
        return FormatFloat(QStringLiteral("#0.0000"), t, FormatoPrograma());
    });
    FormataColunas(grdNosCondInternaVarTempo,
                   {{1, QStringLiteral("#0.0000")}, {2, QStringLiteral("#0.0000")}, {3, QStringLiteral("#0.0000")}});
    btnInsereVarTempoCondInterna =
        botao(tabCIVariavel, "btnInsereVarTempoCondInterna", QT_TRANSLATE_NOOP("Corvane", "Insere"), nullptr,
              [this] { protegido([this] { InserePasso(); }); });
    btnremoveVarTempoCondInt = botao(tabCIVariavel, "btnremoveVarTempoCondInt", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                                     nullptr, [this] { protegido([this] { RemovePasso(); }); });
    btnImportaCondInternaVariavel =
        botao(tabCIVariavel, "btnImportaCondInternaVariavel", QT_TRANSLATE_NOOP("Corvane", "Importar"),
              QT_TRANSLATE_NOOP("Corvane", "Importa os coeficientes variáveis da condição interna"), [this] {
                  protegido([this] {
                      QStringList linhas;
                      if (leArquivo(linhas))
                          ImportaSerie(linhas);
                  });
              });
    btnImportaCondInternaVariavel->S()->setHelpText(
        {traduz(QT_TRANSLATE_NOOP("Corvane",
                                  "Um passo por linha: um índice, o coeficiente do nó A, o do nó B e o "
                                  "valor independente. Uma linha de título deve começar com \"#\"."))});
    lv->addLayout(comBotoes(grdNosCondInternaVarTempo,
                            {btnInsereVarTempoCondInterna, btnremoveVarTempoCondInt, btnImportaCondInternaVariavel}),
                  1);

    tabCISoleira = nomeado<QWidget>(bokCondInterna, "tabCISoleira");
    auto* ls = new QVBoxLayout(tabCISoleira);
    auto* fs = new QFormLayout;
    // For a sill the independent value holds the crest level and the coefficient of node B holds
    // the gate height. These are the same columns that the permanent page shows under other
    // labels.
    edita(fs, src, "txtCotaCrista", CI::CISVALORINDEPENDENTE,
          QT_TRANSLATE_NOOP("Corvane", "Cota da Crista da Soleira (m)"));
    edita(fs, src, "txtAlturaComporta", CI::CISCOEF_B, QT_TRANSLATE_NOOP("Corvane", "Altura da Comporta (m)"));
    ls->addLayout(fs);
    // The strings are the values stored for the three captions, in the same order.
    rgrComporta =
        radios(tabCISoleira, src, "rgrComporta", CI::CISTIPOCOMPORTA, QT_TRANSLATE_NOOP("Corvane", "Comporta"),
               {traduz(QT_TRANSLATE_NOOP("Corvane", "Sem Comporta")),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Abre do Nó Condicionado para o Lado B")),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Abre do Lado B para o Nó Condicionado"))},
               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    ls->addWidget(rgrComporta);
    ls->addStretch(1);
    // A duct has no values to enter, so its page stays empty.
    tabCIDuto = nomeado<QWidget>(bokCondInterna, "tabCIDuto");
    // Pages are later selected by widget and not by index, so the order in which they are added is
    // free.
    for (QWidget* w : {tabCIPermanente, tabCIVariavel, tabCISoleira, tabCIDuto})
        bokCondInterna->addWidget(w);
}

// Falls back to the permanent kind when the dataset is closed or empty, so that callers need no
// check before reading the kind.
int TPaginaCondInternaSed::tipoAtual() const
{
    return sqlCondInterna.Active() && !sqlCondInterna.IsEmpty() ? sqlCondInterna.FieldByName(CI::CISTIPO).AsInteger()
                                                                : static_cast<int>(ciPermanente);
}

// The second conditioned node is shown from ciSoleira upwards, which relies on the permanent and
// variable kinds having lower codes than the sill. A kind that matches none of the three tests
// gets the duct page.
void TPaginaCondInternaSed::MostraPaginaCondInterna(int tipo)
{
    grdCondInterna->setColumnHidden(1, tipo < ciSoleira);
    QWidget* pagina = tipo == ciVariavel     ? tabCIVariavel
                      : tipo == ciPermanente ? tabCIPermanente
                      : tipo == ciSoleira    ? tabCISoleira
                                             : tabCIDuto;
    bokCondInterna->setCurrentWidget(pagina);
}

// The base class goes first, because the kind can only be read once the datasets are open.
void TPaginaCondInternaSed::abre()
{
    TPaginaEntradas::abre();
    MostraPaginaCondInterna(tipoAtual());
}

void TPaginaCondInternaSed::registroAtual()
{
    mostraChaves();
    MostraPaginaCondInterna(tipoAtual());
}

// The field name is ignored: the switches are refreshed whichever field changed.
void TPaginaCondInternaSed::campoAlterado(const QString&)
{
    mostraChaves();
}

// The window's check comes before Append, so that no new record is begun ahead of it. Append then
// triggers OnNewRecord, which fills in the model and the kind.
void TPaginaCondInternaSed::InsereCondicao()
{
    janela.PermiteInserir();
    sqlCondInterna.Append();
    grdCondInterna->setFocus();
}

void TPaginaCondInternaSed::RemoveCondicao()
{
    // The tests run from left to right, so the user is asked only when there is a record to
    // remove.
    if (!sqlCondInterna.Active() || sqlCondInterna.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do nó com condição interna?"))))
        return;
    sqlCondInterna.Delete();
}

// Adds a step at the end of the current condition's series. The row is inserted with its key
// alone, and the user fills in the coefficients in the grid.
void TPaginaCondInternaSed::InserePasso()
{
    if (!sqlCondInterna.Active() || sqlCondInterna.IsEmpty())
        return;
    // The new row refers to the condition by its node, so an edit of that node has to be stored
    // first.
    if (corvane::isEditing(sqlCondInterna))
        sqlCondInterna.Post();
    // Steps are numbered from 1 without gaps, so the count gives the last one: with 4 steps the
    // new one is 5. A gap would make this number collide with an existing step.
    const int passo = sqlCondInternaVariavel.RecordCount() + 1;
    ExecutaSql(janela.conexao(),
               QStringLiteral("INSERT INTO CONDICAOINTERNAMODSEDVARIAVEL (MSDID, CISNOCONDICIONADO_A, "
                              "CIVPASSOTEMPO) VALUES (:MSDID, :NO, :K)"),
               {{QStringLiteral("MSDID"), janela.IdModelo()},
                {QStringLiteral("NO"), sqlCondInterna.FieldValues(CI::CISNOCONDICIONADO_A)},
                {QStringLiteral("K"), passo}});
    // The insert did not pass through the dataset, whose own invalidation is tied to posts and
    // deletions, so this is done by hand.
    janela.InvalidaVerificacao();
    sqlCondInternaVariavel.Requery();
    // The query starts again from its first row, so the cursor is taken to the new step before the
    // grid receives the focus.
    sqlCondInternaVariavel.Locate(nome(CV::CIVPASSOTEMPO), {passo});
    grdNosCondInternaVarTempo->setFocus();
}

void TPaginaCondInternaSed::RemovePasso()
{
    if (!sqlCondInternaVariavel.Active() || sqlCondInternaVariavel.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do parâmetro ?"))))
        return;
    // Stores a pending edit first, so that the step is removed by its stored key and the query
    // below does not meet a record still being edited.
    if (corvane::isEditing(sqlCondInternaVariavel))
        sqlCondInternaVariavel.Post();
    TCursorEspera espera;
    RemovePassoCondInternaSed(janela.conexao(), janela.IdModelo(),
                              sqlCondInternaVariavel.FieldByName(CV::CISNOCONDICIONADO_A).AsInteger(),
                              sqlCondInternaVariavel.FieldByName(CV::CIVPASSOTEMPO).AsInteger());
    janela.InvalidaVerificacao();
    sqlCondInternaVariavel.Requery();
}

void TPaginaCondInternaSed::ImportaCondicoes(const QStringList& linhas)
{
    if (corvane::isEditing(sqlCondInterna))
        sqlCondInterna.Post();
    QCoreApplication::processEvents();
    // The user is asked about replacing only when conditions exist. A refusal keeps them, and the
    // import is told not to replace.
    const bool substitui = sqlCondInterna.RecordCount() > 0 &&
                           pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Remove as condições internas existentes?")));
    const TImportacaoUi ui = uiImportacao();
    TErroImportacaoSed e;
    {
        // The inner block ends the wait cursor before any error is shown, so the message does not
        // appear under a busy pointer. The hooks for the meter are optional and are tested before
        // each call.
        TCursorEspera espera;
        if (ui.waitStart)
            ui.waitStart(static_cast<int>(linhas.size()));
        e = ImportaCondInternaSed(janela.conexao(), janela.IdModelo(), substitui, linhas, ui.waitStep);
        if (ui.waitClose)
            ui.waitClose();
    }
    if (e.falhou()) {
        // The text is logged before it is shown, and the log is skipped when there is no
        // application object.
        if (AppControl)
            AppControl->AddLog(e.texto);
        erro(e.texto);
    }
    // The import wrote through the connection, so the grid is stale until the query runs again.
    // The current record may then be another one, which is why the page is chosen anew.
    janela.InvalidaVerificacao();
    sqlCondInterna.Requery();
    MostraPaginaCondInterna(tipoAtual());
}

// Imports the steps of the current condition, and so needs one to exist. Unlike ImportaCondicoes
// it asks nothing about replacing, and it refreshes the step grid alone, since the condition
// itself is unchanged.
void TPaginaCondInternaSed::ImportaSerie(const QStringList& linhas)
{
    if (!sqlCondInterna.Active() || sqlCondInterna.IsEmpty())
        return;
    if (corvane::isEditing(sqlCondInterna))
        sqlCondInterna.Post();
    QCoreApplication::processEvents();
    const TImportacaoUi ui = uiImportacao();
    TErroImportacaoSed e;
    {
        TCursorEspera espera;
        if (ui.waitStart)
            ui.waitStart(static_cast<int>(linhas.size()));
        // The node is read after the post above, so the steps are filed under the value that was
        // stored.
        e = ImportaSerieCondInternaSed(janela.conexao(), janela.IdModelo(),
                                       sqlCondInterna.FieldByName(CI::CISNOCONDICIONADO_A).AsInteger(), linhas,
                                       ui.waitStep);
        if (ui.waitClose)
            ui.waitClose();
    }
    if (e.falhou()) {
        if (AppControl)
            AppControl->AddLog(e.texto);
        erro(e.texto);
    }
    janela.InvalidaVerificacao();
    sqlCondInternaVariavel.Requery();
}

// The export reads from the database and not from the grid, so an edit still open must be posted
// to appear in the result.
QStringList TPaginaCondInternaSed::ExportaCondicoes()
{
    if (corvane::isEditing(sqlCondInterna))
        sqlCondInterna.Post();
    return ExportaCondInternaSed(janela.conexao(), janela.IdModelo());
}

// Brings in the sill and duct conditions of the hydrodynamic model that this sediment model refers
// to. It follows the same course as ImportaCondicoes, but its source is the database, so there are
// no lines to read and the outcome is a plain success or failure.
void TPaginaCondInternaSed::CondicoesDoHidro()
{
    if (corvane::isEditing(sqlCondInterna))
        sqlCondInterna.Post();
    const int mdhid = janela.tblModelo().FieldByName(col::MODELOSEDIMENTO::MDHID).AsInteger();
    const bool substitui = sqlCondInterna.RecordCount() > 0 &&
                           pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Remove as condições internas existentes?")));
    const TImportacaoUi ui = uiImportacao();
    bool ok = false;
    {
        TCursorEspera espera;
        // With no file to count lines in, the meter takes its length from the number of sills and
        // ducts in the source model.
        if (ui.waitStart)
            ui.waitStart(ContaSoleirasDutosHidro(janela.conexao(), mdhid));
        ok = CondInternaDoHidroSed(janela.conexao(), janela.IdModelo(), mdhid, substitui, ui.waitStep);
        if (ui.waitClose)
            ui.waitClose();
    }
    if (!ok)
        erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível fazer a importação.")));
    janela.InvalidaVerificacao();
    sqlCondInterna.Requery();
    MostraPaginaCondInterna(tipoAtual());
}

// Lets the window create the page through its base type, without knowing the concrete class.
// Ownership passes to the caller.
std::unique_ptr<TPaginaModelo> CriaPaginaCondInternaSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaCondInternaSed>(j);
}
