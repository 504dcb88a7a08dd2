/*
 * Keeps two lists of mesh nodes coupled to wave models, one for wave generation and one for
 * propagation, as rows of a single table told apart by NOATIPO. Both lists are built by the same
 * code, which gives them equal buttons and dataset handlers, so a rule changed there holds for
 * both. Nodes come in one at a time through the grid, by selection on the mesh or from a file. The
 * last two write to the table behind the datasets: pending edits are posted before, the controls
 * are disabled meanwhile, and both lists are reopened after.
 */
#include "PaginaNosAcoplados.h"

#include "AbasAcopladas.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "GuardedAction.h"
#include "MessageDlg.h"
#include "NosAcoplados.h"
#include "PlainContainers.h"
#include "SchemaColumns.h"
#include "VistaMalhaHidro.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The type is fixed for the life of a list, so it is written into the text as a number; MDHID
// stays a parameter and follows the model.
QString sqlLista(int tipo)
{
    return QStringLiteral(
               "SELECT * FROM NOSMODELOONDAACOPLADOS WHERE MDHID = :MDHID AND NOATIPO = %1 ORDER BY "
               "NONUMERO")
        .arg(tipo);
}

// Reads the rows by index, so the list's current row does not move. A closed dataset gives an
// empty array.
TIntArray nosDe(corvane::SqlDataset& ds)
{
    TIntArray r;
    if (!ds.Active())
        return r;
    const int c = ds.FieldByName(col::NO::NONUMERO).Index();
    for (int i = 0; i < ds.RecordCount(); ++i)
        r.push_back(ds.valueAt(i, c).toInt());
    return r;
}

// dlgOqueFazerNosMO: what to do with nodes that the other wave list holds.
int dialogoConflito(const QString& nos)
{
    QDialog d;
    d.setObjectName(QStringLiteral("dlgOqueFazerNosMO"));
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                       "Os nós abaixo já fazem parte de outro modelo de "
                                                       "ondas. ")),
                              &d));
    auto* memo = new QPlainTextEdit(nos, &d);
    memo->setObjectName(QStringLiteral("txtNosMOndas"));
    memo->setReadOnly(true);
    lay->addWidget(memo);
    lay->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma das opções :")), &d));
    const char* const textos[] = {
        QT_TRANSLATE_NOOP("Corvane", "Inclua esses nós apenas no modelo de propagação de ondas"),
        QT_TRANSLATE_NOOP("Corvane", "Inclua esses nós apenas no modelo de geração de ondas"),
        QT_TRANSLATE_NOOP("Corvane", "Incluia esses nós em ambos os modelos")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(traduz(textos[i]), &d);
        // The result is i + 1, since 0 is what QDialog gives when it is closed or escaped: 1 is
        // propagation only, 2 generation only and 3 both. The index is captured by value because
        // the loop variable is gone when the button is clicked.
        QObject::connect(b, &QPushButton::clicked, &d, corvane::guarded(b, [&d, i] { d.done(i + 1); }));
        lay->addWidget(b);
    }
    // Closing the dialog without a choice counts as 2, generation only, so the caller always gets
    // one of the three options.
    const int r = d.exec();
    return r >= 1 && r <= 3 ? r : 2;
}

} // namespace

TPaginaNosAcoplados::TPaginaNosAcoplados(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlNosAcopladosMGO(detalhe(sqlLista(NosOnda::Geracao), InvalidaQuando::PostEDelete)),
      sqlNosAcopladosMPO(detalhe(sqlLista(NosOnda::Propagacao), InvalidaQuando::PostEDelete))
{
    // The conflict question is a replaceable function; the dialog is only its initial value.
    escolheConflito = dialogoConflito;
    // Type and dataset must be set before criaLista, which binds the grid to the dataset and hangs
    // its handlers on it.
    listas_[0].tipo = NosOnda::Geracao;
    listas_[0].ds = &sqlNosAcopladosMGO;
    listas_[1].tipo = NosOnda::Propagacao;
    listas_[1].ds = &sqlNosAcopladosMPO;

    QWidget* tabGeracao = AbaOndas(janela, "tabModGeracaoOndas");
    auto* grp = new TGroupBoxZv(tabGeracao);
    grp->setObjectName(QStringLiteral("grpNosAcopladosMGO"));
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Nós Acoplados")));
    LayoutDaPagina(tabGeracao)->addWidget(grp, 1);
    criaLista(geracao(), grp, "grdNosAcopladosMGO", "btnInsereNoAcopladoMGO", "btnRemoveNoAcopladoMGO",
              "btnSelecionaNosAcopladosMGO", "btnImportaNosAcopladoMGO");
    QWidget* tabNos = AbaOndas(janela, "tabNosAcoplados");
    auto* caixa = new QWidget(tabNos);
    caixa->setObjectName(QStringLiteral("pnlNosAcopladosMPO"));
    LayoutDaPagina(tabNos)->insertWidget(0, caixa, 1);
    criaLista(propagacao(), caixa, "grdNosAcopladosMPO", "btnInsereNosFundo", "btnremoveNoDaRegiao",
              "btnSelecionaNosAcoplados", "btnImportaNosMPO");
}

void TPaginaNosAcoplados::criaLista(Lista& l, QWidget* pai, const char* nomeGrade, const char* insere,
                                    const char* remove, const char* seleciona, const char* importa)
{
    l.grade = grade(pai, nomeGrade, fonte(pai, *l.ds), {coluna(col::NO::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó"))});
    // The handlers outlive this call and keep the address of the list, so the elements of listas_
    // must not move.
    Lista* p = &l;
    // The parameters insere, remove and importa hide the methods of the same names, hence this->
    // in the lambdas.
    l.insere = botao(pai, insere, "+", QT_TRANSLATE_NOOP("Corvane", "Insere um nó na região de acoplamento"),
                     [this, p] { protegido([this, p] { this->insere(*p); }); });
    l.remove = botao(pai, remove, "−", QT_TRANSLATE_NOOP("Corvane", "Remove o nó selecionado"),
                     [this, p] { protegido([this, p] { this->remove(*p); }); });
    Lista* outra = p == &listas_[0] ? &listas_[1] : &listas_[0];
    l.seleciona = botao(pai, seleciona, QT_TRANSLATE_NOOP("Corvane", "Malha..."),
                        QT_TRANSLATE_NOOP("Corvane", "Seleciona os nós para acoplamento"),
                        [this, p, outra] { protegido([this, p, outra] { SelecionaNosAcoplados(*p, *outra); }); });
    l.importa = botao(pai, importa, "…", QT_TRANSLATE_NOOP("Corvane", "Importa os nós de um arquivo"),
                      [this, p] { protegido([this, p] { this->importa(*p); }); });
    LayoutDaPagina(pai)->addLayout(comBotoes(l.grade, {l.insere, l.remove, l.seleciona, l.importa}));

    // NOATIPO is filled from the list, or the new row would not match the query that shows it.
    l.ds->OnNewRecord = [this, p](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
        ds.FieldByName(col::MODELOHIDRODINAMICO::MALID).setValue(janela.IdMalha());
        ds.FieldByName(QStringLiteral("NOATIPO")).setValue(p->tipo);
    };
    // Keeps the stored number so that BeforePost can tell an unchanged node from a repeated one.
    l.ds->BeforeEdit = [p](corvane::SqlDataset& ds) { p->noAntes = ds.FieldByName(col::NO::NONUMERO).AsInteger(); };
    // A row without a number passes these checks. Otherwise the other wave list's objection comes
    // first, then the repetition within this list.
    l.ds->BeforePost = [this, p](corvane::SqlDataset& ds) {
        const TField& no = ds.FieldByName(col::NO::NONUMERO);
        if (no.IsNull())
            return;
        const QString outra = RecusaNoAcoplado(janela.IdModelo(), no.AsInteger(), p->tipo);
        if (!outra.isEmpty())
            janela.Recusa(p->grade, outra);
        // The node twice in one list: said plainly before the key refuses it.
        const TIntArray nos = NosAcopladosDoTipo(janela.IdModelo(), p->tipo);
        // The table already holds the row being edited. Editing node 57 and leaving it 57 is
        // therefore allowed, while changing it to a listed 60 is refused. The state is tested too,
        // because on an insert noAntes may still hold 57 from an earlier edit.
        const bool mesmo = ds.State() == dsEdit && p->noAntes == no.AsInteger();
        if (!mesmo && std::find(nos.begin(), nos.end(), no.AsInteger()) != nos.end())
            janela.Recusa(p->grade, traduz(QT_TRANSLATE_NOOP("Corvane", "O nó já consta da lista de nós acoplados.")));
    };
    // A changed field cannot add or take away rows, so only the other events update the remove
    // button.
    l.ds->AddDataLink([this, p](corvane::DataEvent ev, int) {
        if (ev != corvane::DataEvent::FieldChanged)
            niveis(*p);
    });
}

void TPaginaNosAcoplados::niveis(Lista& l)
{
    l.remove->S()->setAccessLevel(l.ds->Active() && !l.ds->IsEmpty() ? alFull : alReadOnly);
}

void TPaginaNosAcoplados::registroAtual()
{
    for (Lista& l : listas_)
        niveis(l);
}

void TPaginaNosAcoplados::insere(Lista& l)
{
    l.ds->Append();
    l.grade->setFocus();
}

void TPaginaNosAcoplados::remove(Lista& l)
{
    if (l.ds->IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do nó selecionado?"))))
        return;
    l.ds->Delete();
}

// Acts on both lists, because a selection or import started from one can also change the other
// through its conflicts.
void TPaginaNosAcoplados::habilita(bool on)
{
    for (Lista& l : listas_)
        for (QWidget* w :
             {static_cast<QWidget*>(l.grade), static_cast<QWidget*>(l.insere), static_cast<QWidget*>(l.remove),
              static_cast<QWidget*>(l.seleciona), static_cast<QWidget*>(l.importa)})
            w->setEnabled(on);
}

void TPaginaNosAcoplados::reabre()
{
    for (Lista& l : listas_) {
        l.ds->Close();
        l.ds->Open();
    }
}

// Lets the user pick nodes on the mesh view, then saves them after confirmation. Edits of both
// lists are posted first, so that the two arrays read next match the table.
void TPaginaNosAcoplados::SelecionaNosAcoplados(Lista& l, Lista& outra)
{
    for (Lista* x : {&l, &outra})
        corvane::postPendingEdit(*x->ds);
    const TIntArray outros = nosDe(*outra.ds);
    TIntArray selecao = nosDe(*l.ds);
    // Noted now, because selecao is changed by the view and would no longer tell whether the list
    // had nodes before.
    const bool tinha = !selecao.empty();
    habilita(false);
    // Its destructor enables and reopens both lists on each way out, the early returns and
    // exceptions included.
    struct Reabilita {
        TPaginaNosAcoplados* p;
        ~Reabilita()
        {
            p->habilita(true);
            p->reabre();
        }
    } reabilita{this};
    const int malid = janela.IdMalha(), mdhid = janela.IdModelo();
    // A model that cannot be edited only has its nodes shown.
    if (!janela.Editavel()) {
        if (const auto vista = VistaMalhaHidro())
            vista->mostraNos(malid, mdhid, outros, selecao);
        return;
    }
    // Stays false when there is no view, and the method then ends without asking anything.
    bool mudou = false;
    if (const auto vista = VistaMalhaHidro())
        vista->selecionaNos(malid, mdhid, outros, selecao, mudou);
    if (!mudou || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                     "A composição de nós foi modificada. Deseja salvar as "
                                                     "alterações?"))))
        return;
    const bool remover =
        tinha && pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja remover os nós já existentes?")));
    const TCursorEspera espera;
    // Returns the nodes that the other wave list also holds. They are settled in a second step by
    // the user's choice, or by 2 when no function is set.
    const std::vector<int> conflitos = GravaSelecaoNosAcoplados(mdhid, malid, l.tipo, selecao, remover);
    if (!conflitos.empty()) {
        QStringList t;
        for (int n : conflitos)
            t << QString::number(n);
        const int escolha = escolheConflito ? escolheConflito(t.join(QStringLiteral(", "))) : 2;
        ResolveConflitosNosAcoplados(mdhid, malid, l.tipo, conflitos, escolha);
    }
    janela.InvalidaVerificacao();
}

// The file is read before anything else, so a cancelled or failed reading leaves lists and pending
// edits alone. The nodes go to the type of the list whose button was pressed.
void TPaginaNosAcoplados::importa(Lista& l)
{
    QStringList linhas;
    if (!leArquivo(linhas))
        return;
    for (Lista& x : listas_)
        corvane::postPendingEdit(*x.ds);
    habilita(false);
    TAvisosNosAcoplados avisos;
    avisos.aviso = [](const QString& m) { corvane::showMessageBox(nullptr, mtWarning, m, mbOK); };
    ImportaNosAcoplados(linhas, janela.IdModelo(), janela.IdMalha(), l.tipo, uiImportacao(), avisos);
    habilita(true);
    reabre();
    janela.InvalidaVerificacao();
}

std::unique_ptr<TPaginaModelo> CriaPaginaNosAcoplados(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaNosAcoplados>(janela);
}
