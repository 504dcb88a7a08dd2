/*
 * Shows the mesh of the current hydrodynamic model and lets the user replace it or open it in the
 * mesh view. For a stored model both paths post the pending edit, gather the model's keys with
 * modelo() and hand them to AlteraMalhaModelo or GravaRetornoVista, which receive the question
 * dialogues as callbacks. The table is then requeried, since the stored row may have changed
 * behind the record. A model still being inserted takes a shorter path on a mesh change: the
 * choice is just written to the record.
 */
#include "PaginaMalha.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "GuardedAction.h"
#include "MessageDlg.h"
#include "PaginaParametros.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "TADOConnectionZV.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Closing the box counts as a refusal, since anything but mrYes gives false.
bool confirma(const QString& texto)
{
    return corvane::showMessageBox(nullptr, mtConfirmation, texto, mbYes | mbNo) == mrYes;
}

// An absent field and a null one both give 0, so a caller can't tell them from a stored 0.
int campoInteiro(corvane::SqlDataset& t, const char* nome)
{
    const TField* f = t.FindField(QString::fromLatin1(nome));
    return f && !f->Value().isNull() ? f->AsInteger() : 0;
}

// With no mesh view available a default-constructed value goes back, so visualizaMalha needs no
// special case.
TRetornoMalhaHidro vistaDoPrograma(int malid, int mdhid)
{
    const std::shared_ptr<TVistaMalhaHidro> v = VistaMalhaHidro();
    return v ? v->editaFronteiras(malid, mdhid) : TRetornoMalhaHidro{};
}

// dlgConfirmaAlteracaoMalha: what to do with the results of a model whose
// boundary data were changed while viewing its mesh.
TOpcaoResultados dialogoResultados(const QString& rotulo)
{
    QDialog d;
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirmação")));
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(rotulo, &d));
    auto* texto = new QLabel(
        traduz(QT_TRANSLATE_NOOP("Corvane",
                                 "O modelo alterado já tem resultados. Alterar condições de fronteira pode "
                                 "tornar inconsistentes os resultados já obtidos. Para manter as alterações "
                                 "efetuadas recomenda-se remover os resultados já obtidos deste modelo e dos "
                                 "modelos de transporte associados.")),
        &d);
    texto->setWordWrap(true);
    lay->addWidget(texto);
    auto* grupo = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione a opção desejada:")), &d);
    auto* lg = new QVBoxLayout(grupo);
    auto* botoes = new QButtonGroup(&d);
    const char* opcoes[] = {QT_TRANSLATE_NOOP("Corvane", "Confirma as alterações feitas e remove todos os resultados."),
                            QT_TRANSLATE_NOOP("Corvane", "Confirma as alterações feitas e mantém todos os resultados."),
                            QT_TRANSLATE_NOOP("Corvane", "Não confirma as alterações.")};
    // The button ids 0, 1 and 2 become the returned TOpcaoResultados, so the order of the texts
    // must match that enum. The last option starts checked: a dialogue left untouched returns 2
    // and gives up the changes.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(traduz(opcoes[i]), grupo);
        b->setChecked(i == 2);
        botoes->addButton(b, i);
        lg->addWidget(b);
    }
    lay->addWidget(grupo);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, &d);
    QObject::connect(ok, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    lay->addWidget(ok);
    d.exec();
    return static_cast<TOpcaoResultados>(botoes->checkedId());
}

} // namespace

TPaginaMalha::TPaginaMalha(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* tab = aba("tabParametros");
    auto* grp = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")), tab);
    grp->setObjectName(QStringLiteral("grpMalha"));
    auto* lay = new QHBoxLayout(grp);
    lblNomeMalha = new QLabel(grp);
    lay->addWidget(lblNomeMalha, 1);
    btnEditaMalha = new TBitBtnZv(grp);
    btnEditaMalha->setObjectName(QStringLiteral("btnEditaMalha"));
    btnEditaMalha->setText(QStringLiteral("..."));
    btnEditaMalha->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Altera a malha")));
    QObject::connect(btnEditaMalha, &QPushButton::clicked, btnEditaMalha,
                     corvane::guarded(btnEditaMalha, [this] { escolheMalha(); }));
    lay->addWidget(btnEditaMalha);
    btnVisualizar = new TBitBtnZv(grp);
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    btnVisualizar->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Visualizar Malha...")));
    QObject::connect(btnVisualizar, &QPushButton::clicked, btnVisualizar,
                     corvane::guarded(btnVisualizar, [this] { visualizaMalha(); }));
    lay->addWidget(btnVisualizar);
    // With no side column returned for the parameters page, the group stays a plain child of the
    // tab, in no layout.
    if (QBoxLayout* coluna = ColunaLateralParametros(paginaCriada<TPaginaParametros>(), tab))
        coluna->addWidget(grp);
}

void TPaginaMalha::registroAtual()
{
    // Cleared first, so that a model without a mesh, or a mesh id with no row, doesn't keep the
    // previous record's name.
    lblNomeMalha->clear();
    if (janela.IdMalha() <= 0)
        return;
    TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT MALNOME FROM MALHA WHERE MALID=:MALID"));
    q.SetParam(QStringLiteral("MALID"), janela.IdMalha(), ftInteger);
    q.Open();
    if (!q.Eof())
        lblNomeMalha->setText(q.Fields(0).AsString());
}

// Copies the record's keys into plain values, which stay as they were when the table is requeried;
// aceitaMalha relies on this to find the row again by m.mdhid.
TModeloMalha TPaginaMalha::modelo() const
{
    corvane::SqlDataset& t = janela.tblModelo();
    TModeloMalha m;
    m.mdhid = janela.IdModelo();
    if (const int malid = janela.IdMalha(); malid > 0)
        m.malid = malid;
    m.msdid = campoInteiro(t, col::MODELOHIDRODINAMICO::MSDID);
    m.mt2idCoesivo = campoInteiro(t, col::MODELOHIDRODINAMICO::MDHMT2ID_MSEDCOESIVO);
    m.mgoid = campoInteiro(t, col::MODELOHIDRODINAMICO::MGOID);
    m.mt2id = campoInteiro(t, col::MODELOHIDRODINAMICO::MT2ID);
    if (const TField* f = t.FindField(col::MODELOHIDRODINAMICO::MDHDIRETORIO))
        m.diretorio = f->AsString();
    return m;
}

bool TPaginaMalha::aceitaMalha(int novaMalid)
{
    corvane::SqlDataset& t = janela.tblModelo();
    // A model not stored yet has no rows to change: the record keeps the
    // choice and its first post lays the rows of the chosen mesh.
    if (t.State() == dsInsert) {
        if (janela.IdMalha() == novaMalid)
            return false;
        t.FieldByName(col::MALHA::MALID).setValue(novaMalid);
        registroAtual();
        return true;
    }
    // The stored row changes with its rows: the record's own pending edit
    // is stored first, and the record reads the row again afterwards (a
    // record left in an edit would give the old mesh back on "Desfaz").
    corvane::postPendingEdit(t);
    const TModeloMalha m = modelo();
    const TTrocaMalha r = AlteraMalhaModelo(m, novaMalid, confirma);
    // When the change was not applied the method reports false, yet the pending edit posted above
    // stays stored.
    if (!r.aplicada)
        return false;
    t.Requery();
    // The requery may leave the cursor on another row, so the model is found again by its key
    // before registroAtual reads the mesh id.
    t.Locate(col::MODELOHIDRODINAMICO::MDHID, {m.mdhid});
    registroAtual();
    return true;
}

TRetornoVista TPaginaMalha::visualizaMalha()
{
    corvane::SqlDataset& t = janela.tblModelo();
    // An open edit or insertion is posted first; a new model would otherwise have no stored row
    // behind the MDHID of its stations.
    if (t.State() == dsEdit || t.State() == dsInsert)
        t.Post();
    const TModeloMalha m = modelo();
    const TRetornoMalhaHidro vista = vistaDoPrograma(janela.IdMalha(), m.mdhid);
    TADOQueryZv conta(&janela.conexao(), QStringLiteral("SELECT COUNT(*) FROM ESTACAO WHERE MDHID=:MDHID"));
    conta.SetParam(QStringLiteral("MDHID"), m.mdhid, ftInteger);
    conta.Open();
    const int n = conta.Eof() ? 0 : conta.Fields(0).AsInteger();
    TADOQueryZv insere(&janela.conexao(),
                       QStringLiteral("INSERT INTO ESTACAO (ESTID, MDHID, ESTNOME, ESTCOORDENADAX, ESTCOORDENADAY, "
                                      "NONUMERO, MALID, ESTNUMERO) VALUES (:ESTID, :MDHID, :NOME, :X, :Y, :NO, "
                                      ":MALID, :NUMERO)"));
    const TRetornoVista r = GravaRetornoVista(
        m, !janela.Editavel(), n, vista.estacoes, vista.nos, {confirma, dialogoResultados},
        [&](const TEstacaoVista& e, int numero) {
            // One statement serves all the stations, so each call sets all eight parameters and no
            // value of the previous station is left in it.
            insere.SetParam(QStringLiteral("ESTID"), static_cast<qint64>(NewClockId()), ftInteger);
            insere.SetParam(QStringLiteral("MDHID"), m.mdhid, ftInteger);
            insere.SetParam(QStringLiteral("NOME"), e.nome);
            insere.SetParam(QStringLiteral("X"), e.x, ftFloat);
            insere.SetParam(QStringLiteral("Y"), e.y, ftFloat);
            // Node and mesh are stored together or are both null: e.no = 12 gives node 12 and the
            // current mesh, e.no = 0 leaves the station placed by X and Y alone.
            insere.SetParam(QStringLiteral("NO"), e.no > 0 ? QVariant(e.no) : QVariant(), ftInteger);
            insere.SetParam(QStringLiteral("MALID"), e.no > 0 ? QVariant(janela.IdMalha()) : QVariant(), ftInteger);
            insere.SetParam(QStringLiteral("NUMERO"), numero, ftInteger);
            insere.ExecSQL();
        });
    // New stations or changed nodes make an earlier verification of the model stale; a view that
    // brings back neither leaves it standing.
    if (r.estacoesNovas > 0 || r.nosGravados)
        janela.InvalidaVerificacao();
    t.Requery();
    return r;
}

void TPaginaMalha::escolheMalha()
{
    QDialog d;
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Seleciona a Malha")));
    auto* lay = new QVBoxLayout(&d);
    auto* cmbMalha = new QComboBox(&d);
    cmbMalha->setObjectName(QStringLiteral("cmbMalha"));
    TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT MALID, MALNOME FROM MALHA WHERE ESTID=:ESTID ORDER BY "
                                                    "MALNOME"));
    q.SetParam(QStringLiteral("ESTID"), campoInteiro(janela.tblModelo(), "ESTID"), ftInteger);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        cmbMalha->addItem(q.Fields(1).AsString(), q.Fields(0).AsInteger());
        // The item just added is the last one, so count() - 1 selects it: a current mesh in third
        // place gives index 2.
        if (q.Fields(0).AsInteger() == janela.IdMalha())
            cmbMalha->setCurrentIndex(cmbMalha->count() - 1);
    }
    lay->addWidget(cmbMalha);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, [&] {
        // aceitaMalha raises its refusals, and an exception must not leave a slot through Qt's
        // event loop, so it is shown here. accept() is then skipped and the dialogue stays open
        // for another choice; a false return, meaning no change, still closes it.
        try {
            aceitaMalha(cmbMalha->currentData().toInt());
            d.accept();
        } catch (const std::exception& e) {
            corvane::showMessageBox(&d, mtError, QString::fromUtf8(e.what()));
        }
    });
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(botoes);
    d.exec();
}

std::unique_ptr<TPaginaModelo> CriaPaginaMalha(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaMalha>(janela);
}
