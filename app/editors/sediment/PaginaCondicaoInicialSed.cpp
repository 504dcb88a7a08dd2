/*
 * Builds the continuation-condition page of a sediment model and the dialog that picks the run to
 * import from. The page asks for a choice through the replaceable function pedeImportacao, which
 * by default runs the dialog, and hands the result to Importa, which rewrites the rows and
 * requeries the grid. In the dialog, the first combo decides which times are offered, and the
 * chosen position is turned back into a time through tempos_. The check box is loaded from the
 * current record first, and the visible panel is then derived from the check box, so that order
 * matters wherever the page is refreshed.
 */
#include "PaginaCondicaoInicialSed.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "GuardedAction.h"
#include "MenuCoordMalha.h"
#include "MessageDlg.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace CC = col::CONDCONTINUAMODSED;

TdlgImportaCondContinuacao::TdlgImportaCondContinuacao(QWidget* pai, int malid) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgImportaCondContinuacao"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Importa Condição de Continuação")));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cmbTolvikmentos = nomeado<QComboBox>(this, "cmbTolvikmentos");
    cmbTolvikmentosAno2 = nomeado<QComboBox>(this, "cmbTolvikmentosAno2");
    cmbTolvikmentosAno3 = nomeado<QComboBox>(this, "cmbTolvikmentosAno3");
    // Years 2 and 3 start with a blank entry of id 0, so they can be left unchosen. The first
    // combo has no such entry and lands on the first model by title.
    for (QComboBox* c : {cmbTolvikmentosAno2, cmbTolvikmentosAno3})
        c->addItem(QString(), 0);
    // Without the data module the model combos get no entries from the database, but the dialog is
    // still built.
    if (dmKqz) {
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MSDTITULO, MSDID FROM MODELOSEDIMENTO WHERE "
                                                           "MALID = :MALID ORDER BY MSDTITULO"));
        q.SetParam(QStringLiteral("MALID"), malid);
        q.Open();
        for (; !q.Eof(); q.Next())
            for (QComboBox* c : {cmbTolvikmentos, cmbTolvikmentosAno2, cmbTolvikmentosAno3})
                c->addItem(q.Fields(0).AsString(), q.Fields(1).AsInteger());
    }
    cmbTolvikmentos->setMinimumContentsLength(24);
    cmbTempoModSed = nomeado<QComboBox>(this, "cmbTempoModSed");
    txtFatorMorfologico = EditNumerico(this, "txtFatorMorfologico", 4, false);
    txtFatorMorfologico->setValue(1.0);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo de Sedimento")), cmbTolvikmentos);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo de Sedimento - Ano2")), cmbTolvikmentosAno2);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo de Sedimento - Ano3")), cmbTolvikmentosAno3);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo")), cmbTempoModSed);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Fator Morfológico")), txtFatorMorfologico);
    l->addLayout(f);
    // Connected only after the combos are filled, so adding items does not query the times again
    // and again; the call at the end of the constructor does the first load. A change in any of
    // the three combos reloads the list and clears the chosen time.
    for (QComboBox* c : {cmbTolvikmentos, cmbTolvikmentosAno2, cmbTolvikmentosAno3})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { preencheTempos(); });
    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    caixa->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnAceitaCondContinuacao"));
    // The choice read here is thrown away: it only decides whether the dialog may close. The
    // caller reads it again with escolha once exec has returned.
    connect(caixa, &QDialogButtonBox::accepted, this, [this] {
        TImportacaoContinuacaoSed p;
        if (escolha(p))
            accept();
    });
    connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(caixa);
    preencheTempos();
}

// Keeps the combo and tempos_ in step: entry i of the combo is tempos_[i]. Both are emptied first,
// so every early return leaves them equally empty.
void TdlgImportaCondContinuacao::preencheTempos()
{
    cmbTempoModSed->clear();
    tempos_.clear();
    // With no model selected, currentData is an invalid variant and converts to 0, which the next
    // test rejects.
    const int msdid = cmbTolvikmentos->currentData().toInt();
    if (msdid <= 0 || !dmKqz)
        return;
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MSDDIRETORIO, MSDTEMPOINICIAL, MSDTEMPOFINAL, "
                                                       "MSDINTTEMPORESULTESP FROM MODELOSEDIMENTO WHERE MSDID = "
                                                       ":MSDID"));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    if (q.Eof())
        return;
    try {
        tempos_ = TemposContinuacaoSed(q.Fields(0).AsString(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat(),
                                       q.Fields(3).AsFloat());
    } catch (const corvane::ComponentError& e) {
        // The list stays empty and another run can be chosen.
        if (mostraErro)
            mostraErro(e.message());
        else
            corvane::showMessageBox(this, mtError, e.message());
        return;
    }
    // The text is for display only. With times 0 and 3600 the second entry shows three decimals,
    // but the import receives tempos_[1], the unrounded value.
    for (double t : tempos_)
        cmbTempoModSed->addItem(FormatFloat(QStringLiteral("#0.000"), t, FormatoPrograma()));
    // Adding the first item to an empty combo selects it, so the selection is removed to make the
    // user pick a time on purpose.
    cmbTempoModSed->setCurrentIndex(-1);
}

bool TdlgImportaCondContinuacao::escolha(TImportacaoContinuacaoSed& p) const
{
    // The index is -1 until a time is picked; with three times loaded, 0 to 2 are accepted.
    const int i = cmbTempoModSed->currentIndex();
    if (i < 0 || i >= static_cast<int>(tempos_.size())) {
        if (mostraErro)
            mostraErro(traduz(QT_TRANSLATE_NOOP("Corvane", "O tempo do modelo é de preenchimento obrigatório.")));
        return false;
    }
    TADOConnectionZV& c = ProjectConnection();
    const auto rodada = RodadaContinuacaoSed(c, cmbTolvikmentos->currentData().toInt());
    if (!rodada)
        return false;
    p.rodada = *rodada;
    // Unlike the main run, the runs of years 2 and 3 are passed on as they come back, without
    // stopping the choice when there is none.
    p.ano2 = RodadaContinuacaoSed(c, cmbTolvikmentosAno2->currentData().toInt());
    p.ano3 = RodadaContinuacaoSed(c, cmbTolvikmentosAno3->currentData().toInt());
    p.tempo = tempos_[static_cast<std::size_t>(i)];
    p.fator = txtFatorMorfologico->Value();
    return true;
}

TPaginaCondicaoInicialSed::TPaginaCondicaoInicialSed(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlCondContinuacao(detalhe(QStringLiteral("SELECT F.*, C.CLSNOME FROM CONDCONTINUAMODSED F LEFT JOIN "
                                                "CLASSESEDIMENTO C ON (C.CLSID = F.CLSID) WHERE F.MSDID = :MSDID "
                                                "ORDER BY NONUMERO, F.CLSID"),
                                 InvalidaQuando::PostEDelete))
{
    // The query joins the class table only to show CLSNOME, so the table that receives the edits
    // has to be named.
    sqlCondContinuacao.setUniqueTable(QStringLiteral("CONDCONTINUAMODSED"));
    pedeImportacao = [this](TImportacaoContinuacaoSed& p) {
        TdlgImportaCondContinuacao d(janela.janelaWidget(), janela.IdMalha());
        d.mostraErro = [this](const QString& t) { erro(t); };
        if (d.exec() != QDialog::Accepted)
            return false;
        // The dialog is a local object, so its widgets must be read here, before it goes out of
        // scope.
        return d.escolha(p);
    };
    QWidget* p = aba("tabCondicaoInciial");
    auto* lay = new QVBoxLayout(p);
    chkComCondContinuacao = nomeado<QCheckBox>(p, "chkComCondContinuacao");
    chkComCondContinuacao->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Com Condição de Continuação")));
    ligaChave(chkComCondContinuacao, QString::fromLatin1(col::MODELOSEDIMENTO::MSDCOMCONDCONTINUACAO), 1, 0);
    QObject::connect(chkComCondContinuacao, &QCheckBox::toggled, chkComCondContinuacao,
                     corvane::guarded(chkComCondContinuacao, [this] { mostraSwitch(); }));
    lay->addWidget(chkComCondContinuacao);
    bokCondicaoContinuacao = nomeado<QStackedWidget>(p, "bokCondicaoContinuacao");
    tabregiao = nomeado<QWidget>(bokCondicaoContinuacao, "tabregiao");
    tabImportaCondCont = nomeado<QWidget>(bokCondicaoContinuacao, "tabImportaCondCont");
    auto* li = new QVBoxLayout(tabImportaCondCont);
    grdCondContinuacao = grade(tabImportaCondCont, "grdCondContinuacao", fonte(tabImportaCondCont, sqlCondContinuacao),
                               {coluna(CC::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                                coluna("CLSNOME", QT_TRANSLATE_NOOP("Corvane", "Sedimento")),
                                coluna(CC::CCSALTURAERODIDA, QT_TRANSLATE_NOOP("Corvane", "Altura Erodida")),
                                coluna(CC::CCSPERCENTAGEM, QT_TRANSLATE_NOOP("Corvane", "Percentagem"))});
    // Node and sediment identify the row, so these two columns get a delegate that answers false
    // for every row; height and percentage keep normal editing.
    for (int c : {0, 1})
        grdCondContinuacao->setItemDelegateForColumn(
            c, new TDelegadoTexto(
                   grdCondContinuacao, [](int, const QVariant& v) { return v.toString(); }, [](int) { return false; }));
    FormataColunas(grdCondContinuacao, {{2, QStringLiteral("#0.0000")}, {3, QStringLiteral("#0.0000")}});
    AdicionaExportaComXYRh(*grdCondContinuacao, [this] { return janela.IdMalha(); });
    btnImportaOutroModelo =
        botao(tabImportaCondCont, "btnImportaOutroModelo", QT_TRANSLATE_NOOP("Corvane", "Importar de Outro Modelo..."),
              nullptr, [this] { protegido([this] { ImportaOutroModelo(); }); });
    li->addLayout(comBotoes(grdCondContinuacao, {btnImportaOutroModelo}), 1);
    bokCondicaoContinuacao->addWidget(tabregiao);
    bokCondicaoContinuacao->addWidget(tabImportaCondCont);
    lay->addWidget(bokCondicaoContinuacao, 1);
}

// Reads the check box, not the record, so mostraChaves must have run first when the record has
// changed. Switched off, the stack shows the empty tabregiao and is disabled.
void TPaginaCondicaoInicialSed::mostraSwitch()
{
    const bool com = chkComCondContinuacao->isChecked();
    bokCondicaoContinuacao->setEnabled(com);
    bokCondicaoContinuacao->setCurrentWidget(com ? tabImportaCondCont : tabregiao);
}

void TPaginaCondicaoInicialSed::abre()
{
    TPaginaEntradas::abre();
    mostraChaves();
    mostraSwitch();
}

void TPaginaCondicaoInicialSed::registroAtual()
{
    mostraChaves();
    mostraSwitch();
}

// The field name is ignored: any change refreshes both the check box and the panel.
void TPaginaCondicaoInicialSed::campoAlterado(const QString&)
{
    mostraChaves();
    mostraSwitch();
}

void TPaginaCondicaoInicialSed::ImportaOutroModelo()
{
    TImportacaoContinuacaoSed p;
    if (pedeImportacao(p))
        Importa(p);
}

void TPaginaCondicaoInicialSed::Importa(const TImportacaoContinuacaoSed& p)
{
    // A row still being edited is posted first, so the pending edit is not left open when the rows
    // are replaced and requeried.
    if (corvane::isEditing(sqlCondContinuacao))
        sqlCondContinuacao.Post();
    TCursorEspera espera;
    // Runs before the import, so the listener is told even if the import then fails.
    if (aoImportar)
        aoImportar();
    try {
        ImportaContinuacaoSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(), p);
    } catch (...) {
        // After a failure the grid is reloaded to show what the table really holds, and the same
        // exception goes on to the caller. The verification is invalidated only on success.
        sqlCondContinuacao.Requery();
        throw;
    }
    janela.InvalidaVerificacao();
    sqlCondContinuacao.Requery();
}

std::unique_ptr<TPaginaModelo> CriaPaginaCondicaoInicialSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaCondicaoInicialSed>(j);
}
