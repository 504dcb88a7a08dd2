/*
 * Lists the model's couplings of 1D sections with mesh nodes, and creates, edits, shows and
 * removes them. Insert and edit, and show on an editable model, go through executa, which runs the
 * replaceable dlgAcoplamento1D with btnAceitaAcoplamentoClick as its accept callback; that method
 * checks, stores and selects the row again. The section list depends on the chosen 1D model, so
 * abreSecoes has to run again when that choice changes. The mesh is loaded on first need and kept
 * until its id changes or the page closes; the length column and the coupling check both read it.
 */
#include "PaginaAcoplamento1D.h"

#include "AbasAcopladas.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "EditoresAcoplados.h"
#include "GuardedAction.h"
#include "PapelControle.h"
#include "PlainContainers.h"
#include "SchemaColumns.h"
#include "TdmKqz.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The couplings with the 1D model's title and the section's name.
const QString kSqlAcoplamentos = QStringLiteral(
    "SELECT A.*, (SELECT K.MH1TITULO FROM KELVRA1D K WHERE K.MH1ID = A.MH1ID) AS MH1TITULO, (SELECT S.SE1NOME FROM "
    "SECAO1D S WHERE S.SE1ID = A.SE1ID) AS SECAO, 0.0 AS COMPRIMENTO FROM ACOPLAMENTO1D A WHERE A.MDHID = :MDHID "
    "ORDER BY A.NOCENTRAL");

QComboBox* lista(QWidget* pai, const char* nome, const corvane::SqlDataset& ds, const char* chave, const char* texto,
                 int atual)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    EncheLista(c, ds, chave, texto, atual);
    return c;
}

// Gives 0 when nothing is selected, because the item data is then an invalid QVariant; the checks
// behind the accept button therefore see 0 for a missing choice.
int chave(const QComboBox* c)
{
    return c->currentData().toInt();
}

} // namespace

// The detail queries are registered with InvalidaQuando::Nunca, so the code that stores or removes
// a coupling calls InvalidaVerificacao itself. sqlSecaoAberta is made without a connection; abre
// has to supply one before abreSecoes opens it.
TPaginaAcoplamento1D::TPaginaAcoplamento1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlAcoplaHidro1D(detalhe(kSqlAcoplamentos, InvalidaQuando::Nunca)),
      sqlKelvra1D(detalhe(QStringLiteral("SELECT MH1ID, ESTID, MH1TITULO, M1DID, MH1ESTADOEXECUCAO, "
                                         "MH1TIPOFRONTABERTA FROM KELVRA1D WHERE ESTID = :ESTID ORDER BY MH1TITULO"),
                          InvalidaQuando::Nunca)),
      sqlNoFronteiraTerra(detalhe(QStringLiteral("SELECT NONUMERO, FROPOSICAO FROM FRONTEIRA F WHERE "
                                                 "(FROTIPOFRONTEIRA = 'TE' OR FROTIPOFRONTEIRA = 'TA') AND MALID = "
                                                 ":MALID ORDER BY NONUMERO"),
                                  InvalidaQuando::Nunca)),
      sqlSecaoAberta(std::make_unique<TADOQueryZv>(
          nullptr, QStringLiteral("SELECT SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO FROM SECAO1D S WHERE M1DID = "
                                  ":M1DID AND SE1TIPO = 1 ORDER BY SE1DISTANCIA")))
{
    dlgAcoplamento1D = [this](TLigacao1DMH& a, bool mostra, const std::function<bool(const TLigacao1DMH&)>& ok) {
        dialogo(a, mostra, ok);
    };
    tabAcoplamento1D = aba("tabAcoplamento1D");
    auto* grp = new TGroupBoxZv(tabAcoplamento1D);
    grp->setObjectName(QStringLiteral("grpAcoplamento1D"));
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Acoplamento: Seção do M1D com Lado de Elemento  ")));
    LayoutDaPagina(tabAcoplamento1D)->addWidget(grp, 1);
    grdAcoplamento = grade(grp, "grdAcoplamento", fonte(grp, sqlAcoplaHidro1D),
                           {coluna(col::KELVRA1D::MH1TITULO, QT_TRANSLATE_NOOP("Corvane", "Modelo Hidrodinamico 1D")),
                            coluna("SECAO", QT_TRANSLATE_NOOP("Corvane", "Seção")),
                            coluna("NOCENTRAL", QT_TRANSLATE_NOOP("Corvane", "Nó Central")),
                            coluna("COMPRIMENTO", QT_TRANSLATE_NOOP("Corvane", "Comprimento (m)"))});
    grdAcoplamento->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int colNo = 2;
    // The query returns a constant 0.0 as COMPRIMENTO; the text shown is worked out here from the
    // node in column 2 of the same row. Moving or adding grid columns means changing both the 3
    // and colNo. A null node gives an empty cell.
    grdAcoplamento->setItemDelegateForColumn(
        3, new TDelegadoTexto(grdAcoplamento, [this, colNo](int linha, const QVariant&) {
            const QVariant no = grdAcoplamento->model()->index(linha, colNo).data(Qt::EditRole);
            return no.isNull() ? QString() : FormatFloat(QStringLiteral("#.0000"), comprimento(no.toInt()));
        }));
    const auto b = [&](const char* nome, const char* texto, const char* dica, void (TPaginaAcoplamento1D::*f)()) {
        return botao(grp, nome, texto, dica, [this, f] { protegido([this, f] { (this->*f)(); }); });
    };
    btnInsereAcoplamento1D = b("btnInsereAcoplamento1D", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um acoplamento"),
                               &TPaginaAcoplamento1D::btnInsereAcoplamento1DClick);
    btnRemoveAcoplamento1D = b("btnRemoveAcoplamento1D", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o acoplamento"),
                               &TPaginaAcoplamento1D::btnRemoveAcoplamento1DClick);
    btnEditaAcoplamento1D = b("btnEditaAcoplamento1D", "=", QT_TRANSLATE_NOOP("Corvane", "Edita o acoplamento"),
                              &TPaginaAcoplamento1D::btnEditaAcoplamento1DClick);
    btnMostraAcoplamento1D = b("btnMostraAcoplamento1D", "…", QT_TRANSLATE_NOOP("Corvane", "Mostra o acoplamento "),
                               &TPaginaAcoplamento1D::btnMostraAcoplamento1DClick);
    // Showing a coupled 1D model reads it: the page enables it by the list,
    // also on a model that ran.
    MarcaLeitura(btnMostraAcoplamento1D);
    LayoutDaPagina(grp)->addLayout(comBotoes(grdAcoplamento, {btnInsereAcoplamento1D, btnRemoveAcoplamento1D,
                                                              btnEditaAcoplamento1D, btnMostraAcoplamento1D}));
    // Opening, reading again or moving in the list can change whether there is a row to act on; a
    // field change cannot, so it is skipped.
    sqlAcoplaHidro1D.AddDataLink([this](corvane::DataEvent ev, int) {
        if (ev != corvane::DataEvent::FieldChanged)
            niveis();
    });
}

void TPaginaAcoplamento1D::abre()
{
    TPaginaEntradas::abre();
    sqlSecaoAberta->setConnection(&janela.conexao());
    niveis();
}

void TPaginaAcoplamento1D::fecha()
{
    sqlSecaoAberta->Close();
    // With the id at zero, the next malha() call loads again even for the same mesh, so changes
    // made to it while the page was closed are picked up.
    malhaId_ = 0;
    TPaginaEntradas::fecha();
}

void TPaginaAcoplamento1D::registroAtual()
{
    // A closed query stays closed; an open one is read again so that the dialog's model list is
    // current for the new record.
    if (sqlKelvra1D.Active())
        sqlKelvra1D.Requery();
    niveis();
}

// Remove, edit and show need a current row, so a closed or empty list puts them at alReadOnly.
// Insert is left out of the loop because it has to work on an empty list.
void TPaginaAcoplamento1D::niveis()
{
    const TAccessLevel n = sqlAcoplaHidro1D.Active() && !sqlAcoplaHidro1D.IsEmpty() ? alFull : alReadOnly;
    for (TBitBtnZv* x : {btnRemoveAcoplamento1D, btnEditaAcoplamento1D, btnMostraAcoplamento1D})
        x->S()->setAccessLevel(n);
}

// Returns at once when the held mesh has the window's id and contains elements. With mesh 7 held
// and 7 current nothing is read; with 9 current, mesh 9 is loaded and its id recorded. A mesh
// without elements is read again at each call. nElem_ follows malha_, so both are to be used after
// this call.
void TPaginaAcoplamento1D::malha()
{
    if (malhaId_ == janela.IdMalha() && !malha_.Elementos.empty())
        return;
    CarregaMalha(janela.IdMalha(), malhaId_, malha_);
    malhaId_ = janela.IdMalha();
    nElem_ = malha_.NumElementos;
}

// The grid asks for this while painting the length column, so it relies on the mesh being kept by
// malha(). Without a mesh (id 0 or below) it gives 0 and loads nothing.
double TPaginaAcoplamento1D::comprimento(int no)
{
    if (janela.IdMalha() <= 0)
        return 0;
    malha();
    return ComprimentoLado(malha_.Elementos, nElem_, malha_.nos.X, malha_.nos.Y, no);
}

TLigacao1DMH TPaginaAcoplamento1D::atual() const
{
    TLigacao1DMH a;
    a.MH1ID = ChaveAtual(sqlAcoplaHidro1D, col::KELVRA1D::MH1ID);
    a.SE1ID = ChaveAtual(sqlAcoplaHidro1D, col::SECAO1D::SE1ID);
    a.NOCENTRAL = ChaveAtual(sqlAcoplaHidro1D, QStringLiteral("NOCENTRAL"));
    return a;
}

// Locate moves sqlKelvra1D to the row of mh1id as a side effect. When the model is not found, the
// sections are opened with M1DID 0 rather than with the key of the model chosen before.
void TPaginaAcoplamento1D::abreSecoes(int mh1id)
{
    sqlSecaoAberta->Close();
    int m1did = 0;
    if (sqlKelvra1D.Active() && sqlKelvra1D.Locate(col::KELVRA1D::MH1ID, {mh1id}))
        m1did = sqlKelvra1D.FieldByName(col::KELVRA1D::M1DID).AsInteger();
    sqlSecaoAberta->SetParam(QStringLiteral("M1DID"), m1did, ftInteger);
    sqlSecaoAberta->Open();
}

bool TPaginaAcoplamento1D::btnAceitaAcoplamentoClick(const TLigacao1DMH& a, const TLigacao1DMH* antiga)
{
    try {
        ConfereEscolhasAcoplamento1D(a);
    } catch (const std::exception& e) {
        erro(QString::fromUtf8(e.what()));
        return false;
    }
    try {
        malha();
        ConfereAcoplamento1D(a, janela.IdModelo(), janela.IdMalha(), malha_.Elementos, nElem_, antiga);
        GravaAcoplamento1D(a, janela.IdModelo(), janela.IdMalha(), antiga);
        // An exception from the check or from the store skips this line, so a refused coupling
        // leaves the verified state as it was.
        janela.InvalidaVerificacao();
    } catch (const std::exception& e) {
        erro(QString::fromUtf8(e.what()));
    }
    // Reached after a refusal too. The list must be read again before Locate, since a row just
    // stored is not in the old result; the chosen triple of keys then finds it.
    sqlAcoplaHidro1D.Requery();
    sqlAcoplaHidro1D.Locate(QStringLiteral("MH1ID;SE1ID;NOCENTRAL"), {a.MH1ID, a.SE1ID, a.NOCENTRAL});
    return true;
}

void TPaginaAcoplamento1D::executa(TLigacao1DMH a, bool mostra, bool novo)
{
    if (!dlgAcoplamento1D)
        return;
    // Copied before the dialog runs, because the dialog overwrites a. Storing needs the old keys
    // to know which coupling is replaced: editing {3, 12, 140} into {3, 12, 155} passes the first
    // as antiga and the second as escolha. A new coupling passes null instead.
    const TLigacao1DMH antiga = a;
    dlgAcoplamento1D(a, mostra, [this, novo, antiga](const TLigacao1DMH& escolha) {
        return btnAceitaAcoplamentoClick(escolha, novo ? nullptr : &antiga);
    });
}

void TPaginaAcoplamento1D::btnInsereAcoplamento1DClick()
{
    executa({}, false, true);
}

void TPaginaAcoplamento1D::btnEditaAcoplamento1DClick()
{
    if (!sqlAcoplaHidro1D.IsEmpty())
        executa(atual(), false, false);
}

void TPaginaAcoplamento1D::btnMostraAcoplamento1DClick()
{
    if (sqlAcoplaHidro1D.IsEmpty())
        return;
    // On a model that cannot be edited the coupling dialog is skipped and the 1D editor opens
    // directly. The pending edit is posted first and tblModelo read again afterwards, so that
    // neither side works on an outdated record.
    if (!janela.Editavel()) {
        corvane::postPendingEdit(janela.tblModelo());
        editaModelo1D(atual().MH1ID);
        janela.tblModelo().Requery();
        return;
    }
    executa(atual(), true, false);
}

void TPaginaAcoplamento1D::btnRemoveAcoplamento1DClick()
{
    // The empty test comes first, so no question is asked when there is no row to remove.
    if (sqlAcoplaHidro1D.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do acoplamento 1D?"))))
        return;
    // atual() reads the list's current row, so the removal has to come before the Requery, which
    // can change that row.
    RemoveAcoplamento1D(atual(), janela.IdModelo(), janela.IdMalha());
    sqlAcoplaHidro1D.Requery();
    janela.InvalidaVerificacao();
}

// Without an installed 1D editor the key comes back unchanged, so a caller can select it as usual.
// Otherwise the model list is read again before returning, because the editor may have changed
// titles or added the model whose key it returns.
int TPaginaAcoplamento1D::editaModelo1D(int mh1id)
{
    auto* editor = EditorAcoplado<TEditorHidro1DAcoplado>(EditoresAcoplados::Hidro1D);
    if (!editor)
        return mh1id;
    QWidget* w = tabAcoplamento1D->window();
    const int k = editor->EditaMH(janela.Executando(), mh1id, w, w->y(), w->x());
    if (sqlKelvra1D.Active())
        sqlKelvra1D.Requery();
    return k;
}

// exec blocks until the dialog closes, which is what lets the button handlers capture the locals
// by reference. The choices are written to a at each accept, also when aceita then refuses them
// and the dialog stays open.
void TPaginaAcoplamento1D::dialogo(TLigacao1DMH& a, bool mostra, const std::function<bool(const TLigacao1DMH&)>& aceita)
{
    QDialog d;
    d.setObjectName(QStringLiteral("dlgAcoplamento1D"));
    auto* f = new QFormLayout(&d);
    auto* modelo =
        lista(&d, "cmbKelvra1DAcoplado", sqlKelvra1D, col::KELVRA1D::MH1ID, col::KELVRA1D::MH1TITULO, a.MH1ID);
    auto* secao = new QComboBox(&d);
    secao->setObjectName(QStringLiteral("cmbSecaoAbertaPradun"));
    auto* no = lista(&d, "cmbNoCentral", sqlNoFronteiraTerra, col::NO::NONUMERO, col::NO::NONUMERO, a.NOCENTRAL);
    const auto secoes = [this, modelo, secao](int atual) {
        abreSecoes(chave(modelo));
        EncheLista(secao, *sqlSecaoAberta, col::SECAO1D::SE1ID, col::SECAO1D::SE1NOME, atual);
    };
    secoes(a.SE1ID);
    // activated fires on the user's choice and not on a change made by code, so the edit button's
    // handler calls secoes itself. A newly chosen model starts from section key 0, because the
    // section chosen before belonged to another model.
    QObject::connect(modelo, &QComboBox::activated, &d, corvane::guarded(modelo, [secoes] { secoes(0); }));
    for (QComboBox* c : {modelo, secao, no})
        c->setEnabled(!mostra);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo Hidrodinâmico 1D")), modelo);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Seção do Modelo Hidrodinâmico 1D")), secao);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó Central")), no);
    auto* botoes = new QHBoxLayout();
    auto* aceitar = new QPushButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita")), &d);
    aceitar->setObjectName(mostra ? QStringLiteral("btnFechaAcoplamento") : QStringLiteral("btnAceitaAcoplamento"));
    auto* editar = new QPushButton(mostra ? traduz(QT_TRANSLATE_NOOP("Corvane", "Mostra o modelo hidrodinâmico 1D"))
                                          : traduz(QT_TRANSLATE_NOOP("Corvane", "Edita o modelo hidrodinâmico 1D")),
                                   &d);
    editar->setObjectName(mostra ? QStringLiteral("btnMostraKelvra1D") : QStringLiteral("btnEditaKelvra1D"));
    botoes->addWidget(aceitar);
    botoes->addWidget(editar);
    if (!mostra) {
        auto* cancelar = new QPushButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancela")), &d);
        cancelar->setObjectName(QStringLiteral("btnCancelaAcoplamento"));
        QObject::connect(cancelar, &QPushButton::clicked, &d, &QDialog::reject);
        botoes->addWidget(cancelar);
    }
    f->addRow(botoes);
    QObject::connect(aceitar, &QPushButton::clicked, &d, corvane::guarded(aceitar, [&] {
                         // The order is model, section, node, matching the members MH1ID, SE1ID
                         // and NOCENTRAL that atual() fills.
                         a = {chave(modelo), chave(secao), chave(no)};
                         if (aceita(a))
                             d.accept();
                     }));
    QObject::connect(editar, &QPushButton::clicked, &d, corvane::guarded(editar, [&, mostra] {
                         protegido([&] {
                             corvane::postPendingEdit(janela.tblModelo());
                             const int k = editaModelo1D(chave(modelo));
                             janela.tblModelo().Requery();
                             // Taken before secoes refills the section list, then handed back to
                             // it so that the same section can be selected again under model k.
                             const int s = chave(secao);
                             EncheLista(modelo, sqlKelvra1D, col::KELVRA1D::MH1ID, col::KELVRA1D::MH1TITULO, k);
                             secoes(s);
                         });
                         // In show mode there is nothing left to choose after the 1D editor, so
                         // the dialog closes; in edit mode it stays open with the refreshed lists.
                         if (mostra)
                             d.reject();
                     }));
    d.exec();
}

std::unique_ptr<TPaginaModelo> CriaPaginaAcoplamento1D(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaAcoplamento1D>(janela);
}
