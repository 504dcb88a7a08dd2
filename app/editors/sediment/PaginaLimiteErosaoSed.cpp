/*
 * Shows the erosion limit of the model's mesh nodes in a grid and changes those limits in bulk.
 * One filter decides which rows are shown and also which rows a bulk edit writes to; the popup
 * filter dialog and the mesh pick both set it and then call aplicaFiltro. The bulk edit and the
 * import work through the window's connection instead of the dataset, so each first posts a row
 * still being edited and afterwards reopens the query. Dialogs that ask the user for something are
 * reached through std::function members filled in the constructor, so a caller can replace them
 * without touching the operations.
 */
#include "PaginaLimiteErosaoSed.h"

#include "ImportTransaction.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DialogoInterpolacaoSed.h"
#include "EditNum.h"
#include "FiltroGradeDialogo.h"
#include "GuardedAction.h"
#include "LimiteErosaoSed.h"
#include "MenuCoordMalha.h"
#include "MessageDlg.h"
#include "SchemaColumns.h"
#include "TAppControl.h"
#include "TfrmVisualizaMalha.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace LE = col::LIMITEEROSAOSED;

TdlgEditaLimiteErosao::TdlgEditaLimiteErosao(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgEditaLimiteErosao"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Limite de Erosão")));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    txtLimite = EditNumerico(this, "txtLimite", 4, true);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Limite")), txtLimite);
    l->addLayout(f);
    auto* nota = new QLabel(
        traduz(QT_TRANSLATE_NOOP("Corvane",
                                 "As alterações serão aplicadas a todos os nós da tabela, a menos que, previamente, o "
                                 "usuário selecione na tabela os nós a serem modificados. Dica: use as funções de "
                                 "filtro da tabela.")),
        this);
    nota->setWordWrap(true);
    l->addWidget(nota);
    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnAlteraLimiteErosao = caixa->button(QDialogButtonBox::Ok);
    btnAlteraLimiteErosao->setObjectName(QStringLiteral("btnAlteraLimiteErosao"));
    // An empty value keeps the dialog open.
    connect(caixa, &QDialogButtonBox::accepted, this, [this] {
        if (!txtLimite->text().trimmed().isEmpty())
            accept();
    });
    connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(caixa);
}

// Installs the default prompts before it builds the tab and its buttons. executaInterpolacao is
// left unset here, and Interpolar then runs the dialog itself.
TPaginaLimiteErosaoSed::TPaginaLimiteErosaoSed(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlLimiteErosao(detalhe(QStringLiteral("SELECT * FROM LIMITEEROSAOSED WHERE MSDID=:MSDID ORDER BY NONUMERO"),
                              InvalidaQuando::PostEDelete)),
      dlgArquivoNuvem(TFileDialogZv::Open, traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo de nuvem")), QString(),
                      {traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo Texto  (*.TXT)")),
                       traduz(QT_TRANSLATE_NOOP("Corvane", "Variaveis separadas por vírgula (*.CSV)")),
                       traduz(QT_TRANSLATE_NOOP("Corvane", "Todos os Arquivos (*.*)"))})
{
    // The dialog is built anew for each request, so no value survives from an earlier edit.
    // Without a starting value the field is cleared, which makes the user type one before OK can
    // close the dialog. Cancelling gives nullopt, which stays distinct from a typed 0.
    pedeLimite = [this](std::optional<double> inicial) -> std::optional<double> {
        TdlgEditaLimiteErosao d(janela.janelaWidget());
        if (inicial)
            d.txtLimite->setValue(*inicial);
        else
            d.txtLimite->clear();
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return d.txtLimite->Value();
    };
    // x and y are written only on acceptance; after a cancel the caller still holds the origin it
    // offered.
    pedeOrigem = [this](double& x, double& y) {
        TdlgTransladaNuvemSed d(janela.janelaWidget());
        d.txtorigemx->setValue(x);
        d.txtOrigemY->setValue(y);
        if (d.exec() != QDialog::Accepted)
            return false;
        x = d.txtorigemx->Value();
        y = d.txtOrigemY->Value();
        return true;
    };
    selecionaNosMalha = [](int malid, int mdhid, TIntArray& sel, bool& mudou) {
        meshview::TfrmVisualizaMalha::SelecionaNosFundo(malid, mdhid, {}, sel, mudou);
    };
    QWidget* p = aba("tabLimiteErosao");
    vieLimiteErosao = grade(p, "vieLimiteErosao", fonte(p, sqlLimiteErosao),
                            {coluna(LE::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                             coluna(LE::LESLIMITE, QT_TRANSLATE_NOOP("Corvane", "Limite (m)"))});
    vieLimiteErosao->setItemDelegateForColumn(
        0, new TDelegadoTexto(
               vieLimiteErosao, [](int, const QVariant& v) { return v.toString(); }, [](int) { return false; }));
    // Column 1 is the limit, shown with four decimals: 0.5 appears as 0.5000.
    FormataColunas(vieLimiteErosao, {{1, QStringLiteral("#0.0000")}});
    // The mesh id is asked for when the callback runs, not when the page is built, so it follows
    // the model that is current at that time.
    AdicionaExportaComXYRh(*vieLimiteErosao, [this] { return janela.IdMalha(); });
    if (QMenu* menu = vieLimiteErosao->popupMenu()) {
        QAction* a = menu->addAction(QCoreApplication::translate("Corvane", "&Filtro..."));
        a->setObjectName(QStringLiteral("popFiltroGrade"));
        QObject::connect(
            a, &QAction::triggered, vieLimiteErosao, corvane::guarded(a, [this] {
                protegido([this] {
                    // The dialog edits a copy, so cancelling leaves the active filter and the rows
                    // shown as they were.
                    TFiltroGrade novo = filtro;
                    if (!EditaFiltroGrade(
                            vieLimiteErosao,
                            {{QString::fromLatin1(LE::NONUMERO), traduz(QT_TRANSLATE_NOOP("Corvane", "Nó"))},
                             {QString::fromLatin1(LE::LESLIMITE), traduz(QT_TRANSLATE_NOOP("Corvane", "Limite (m)"))}},
                            novo))
                        return;
                    // The result is dropped on purpose: building the expression before the copy is
                    // adopted means that an exception here leaves the previous filter in force.
                    novo.expressao();
                    filtro = novo;
                    aplicaFiltro();
                });
            }));
    }
    btnEditaLimiteErosao = botao(p, "btnEditaLimiteErosao", QT_TRANSLATE_NOOP("Corvane", "Edita..."),
                                 QT_TRANSLATE_NOOP("Corvane", "Edita o limite de erosão"),
                                 [this] { protegido([this] { EditaLimite(); }); });
    btnSelecionaNos =
        botao(p, "btnSelecionaNos", QT_TRANSLATE_NOOP("Corvane", "Malha..."),
              QT_TRANSLATE_NOOP("Corvane", "Seleciona os nós "), [this] { protegido([this] { SelecionaNos(); }); });
    btnImportaLimiteErosao = botao(p, "btnImportaLimiteErosao", QT_TRANSLATE_NOOP("Corvane", "Importar"),
                                   QT_TRANSLATE_NOOP("Corvane", "Importa os valores do limite de erosão"),
                                   [this] { protegido([this] { ImportaLimite(); }); });
    btnImportaLimiteErosao->S()->setHelpText(
        {traduz(QT_TRANSLATE_NOOP("Corvane",
                                  "Arquivo texto de duas colunas: o número do nó (inteiro) e o limite de erosão do "
                                  "nó (m). Uma linha de título deve começar com \"#\"."))});
    btnInterpolar = botao(p, "btnInterpolar", QT_TRANSLATE_NOOP("Corvane", "Interpolar..."), nullptr,
                          [this] { protegido([this] { Interpolar(); }); });
    auto* l = new QVBoxLayout(p);
    l->addLayout(
        comBotoes(vieLimiteErosao, {btnEditaLimiteErosao, btnSelecionaNos, btnImportaLimiteErosao, btnInterpolar}));
}

// Defined here and not in the header because the header only forward-declares TdlgInterpolarSed,
// and the unique_ptr needs the complete type to delete it.
TPaginaLimiteErosaoSed::~TPaginaLimiteErosaoSed() = default;

// Brings the dataset into line with `filtro`, and has to be called after every change of that
// member. An empty filter clears the expression and also switches filtering off, so all the rows
// come back.
void TPaginaLimiteErosaoSed::aplicaFiltro()
{
    sqlLimiteErosao.setFilter(filtro.vazio() ? QString() : filtro.expressao());
    sqlLimiteErosao.setFiltered(!filtro.vazio());
}

// Returns the node numbers of the rows that pass the filter. nullopt means that no filter is set
// and so stands for all the nodes, whereas an empty vector means that a filter is set and no row
// passes it; callers must keep the two apart.
std::optional<std::vector<int>> TPaginaLimiteErosaoSed::visiveis() const
{
    if (filtro.vazio())
        return std::nullopt;
    return ChavesVisiveis(sqlLimiteErosao, filtro, QString::fromLatin1(LE::NONUMERO));
}

// Requery loses the current row, so the node number is taken first and looked up again afterwards.
// Only a number above zero is searched for; otherwise the cursor stays where Requery leaves it.
void TPaginaLimiteErosaoSed::reabre()
{
    const int no = ChaveAtual(sqlLimiteErosao, QString::fromLatin1(LE::NONUMERO));
    sqlLimiteErosao.Requery();
    if (no > 0)
        sqlLimiteErosao.Locate(QString::fromLatin1(LE::NONUMERO), {no});
}

// Writes one value to the nodes that visiveis returns. With a filter that shows nodes 4 and 9 only
// those two are passed on; with no filter the restriction is absent.
void TPaginaLimiteErosaoSed::EditaLimite()
{
    // The pending row edit is stored first; otherwise the bulk write would run against old data
    // and the requery would follow with the edit still open.
    if (corvane::isEditing(sqlLimiteErosao))
        sqlLimiteErosao.Post();
    // A starting value is offered only when exactly one row is shown and its limit is not null.
    // One row holding 0.25 opens the dialog with 0.25; two rows open it empty, even if their
    // limits are equal.
    std::optional<double> inicial;
    if (sqlLimiteErosao.RecordCount() == 1 && !sqlLimiteErosao.FieldByName(LE::LESLIMITE).IsNull())
        inicial = sqlLimiteErosao.FieldByName(LE::LESLIMITE).AsFloat();
    const std::optional<double> valor = pedeLimite(inicial);
    if (!valor)
        return;
    TCursorEspera espera;
    AplicaLimiteErosaoSed(janela.conexao(), janela.IdModelo(), visiveis(), *valor);
    // The bulk write does not pass through the dataset's own Post, so the verification is
    // invalidated explicitly.
    janela.InvalidaVerificacao();
    reabre();
}

// Changes no limit: the picked nodes only become the filter, and a later EditaLimite then writes
// to just those nodes. The pick starts from the rows now in the dataset.
void TPaginaLimiteErosaoSed::SelecionaNos()
{
    TIntArray selecao;
    const int campo = sqlLimiteErosao.FieldByName(LE::NONUMERO).Index();
    for (int i = 0; i < sqlLimiteErosao.RecordCount(); ++i)
        selecao.push_back(sqlLimiteErosao.valueAt(i, campo).toInt());
    bool mudou = false;
    selecionaNosMalha(janela.IdMalha(), janela.tblModelo().FieldByName(col::MODELOSEDIMENTO::MDHID).AsInteger(),
                      selecao, mudou);
    // With no change in the mesh view the earlier filter stays, including one set through the
    // filter dialog.
    if (!mudou)
        return;
    TCursorEspera espera;
    filtro = TFiltroGrade::lista(QString::fromLatin1(LE::NONUMERO), selecao);
    aplicaFiltro();
}

void TPaginaLimiteErosaoSed::ImportaLimite()
{
    QStringList linhas;
    if (leArquivo(linhas))
        ImportaLimiteDeLinhas(linhas);
}

// Takes lines already read, so the import can run without the file dialog that ImportaLimite
// opens.
void TPaginaLimiteErosaoSed::ImportaLimiteDeLinhas(const QStringList& linhas)
{
    if (corvane::isEditing(sqlLimiteErosao))
        sqlLimiteErosao.Post();
    TImportacaoLimiteSed r;
    {
        // The inner block ends the wait cursor before an error message can be shown.
        TCursorEspera espera;
        r = ImportaLimiteErosaoSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(), linhas);
    }
    // A positive linhaErro marks a failed import: the detail goes to the log when AppControl
    // exists, and the user sees the separate message. The verification is invalidated only on
    // success, but the query is reopened in both cases.
    if (r.linhaErro > 0) {
        if (AppControl)
            AppControl->AddLog(r.erro);
        erro(r.mensagem);
    } else {
        janela.InvalidaVerificacao();
    }
    reabre();
}
