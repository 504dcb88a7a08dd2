/*
 * Collects the settings for a Grapher series file in a dialog and accepts them only when they are
 * complete. The constructor builds the widgets; prepara() then fits them to one kind of result and
 * to either the node page or the station page, and keeps both choices for the later checks, so it
 * belongs before the dialog is shown. The list buttons move stations and nodes,
 * btnChamaGrapherClick() checks the whole, and the const readers turn the widget state into
 * indices, names and flags for the caller.
 */
#include "TdlgGrapherPerfilTransporte.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "PlainButtons.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Kinds 1 to 10 carry a list of substance items to tick; kinds outside that range, such as 0 and
// 20, use the check boxes of the other page instead. prepara() and the accept check must agree on
// this split, so both ask here.
bool qualidade(int k)
{
    return k >= 1 && k <= 10;
}

// Leaves by exception, so a caller needs no return after it and the steps below a failed check
// don't run. The text must be marked with QT_TRANSLATE_NOOP where it is written, because it is
// translated only here.
[[noreturn]] void recusa(const char* texto)
{
    throw corvane::ComponentError(traduz(texto));
}

// The buttons share the new group box as parent, which makes them exclusive among themselves and
// independent of other groups. `marcado` indexes `saida` as a whole, not just the items added
// here, so the vector must arrive empty. The order of `itens` becomes the index that the readers
// return.
QGroupBox* radios(QWidget* pai, const char* nome, const char* titulo, std::initializer_list<const char*> itens,
                  int marcado, std::vector<QRadioButton*>& saida)
{
    auto* g = nomeado<QGroupBox>(pai, nome);
    g->setTitle(traduz(titulo));
    auto* l = new QVBoxLayout(g);
    for (const char* t : itens) {
        auto* r = new QRadioButton(traduz(t), g);
        l->addWidget(r);
        saida.push_back(r);
    }
    saida[static_cast<std::size_t>(marcado)]->setChecked(true);
    return g;
}

QListWidget* lista(QWidget* pai, const char* nome, int linhas)
{
    auto* l = nomeado<QListWidget>(pai, nome);
    // Room for `linhas` rows of text plus 8 pixels: with 6 rows and a font height of 16 the list
    // is at least 104 pixels tall.
    l->setMinimumHeight(linhas * l->fontMetrics().height() + 8);
    return l;
}

} // namespace

TdlgGrapherPerfilTransporte::TdlgGrapherPerfilTransporte(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgGrapherPerfil"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saida para o Grapher")));
    auto* lay = new QVBoxLayout(this);

    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo")), this));
    txtArquivoPerfil = nomeado<QLineEdit>(this, "txtArquivoPerfil");
    arquivo->addWidget(txtArquivoPerfil, 1);
    btnAbreArquivoPerfil = botao(
        this, "btnAbreArquivoPerfil", "...", QT_TRANSLATE_NOOP("Corvane", "Procura o arquivo"),
        [this] {
            // An unset chooser and a cancelled one both end as an empty name, which leaves the
            // path already in the box untouched.
            const QString n = escolheArquivo ? escolheArquivo() : QString();
            if (!n.isEmpty())
                txtArquivoPerfil->setText(n);
        },
        arquivo);
    lay->addLayout(arquivo);

    auto* meio = new QHBoxLayout;
    bokLista = nomeado<QStackedWidget>(this, "bokLista");
    tabEstacoes = nomeado<QWidget>(bokLista, "tabEstacoes");
    auto* ge = new QGridLayout(tabEstacoes);
    ge->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecionadas")), tabEstacoes), 0, 0);
    ge->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Não selecionadas")), tabEstacoes), 0, 2);
    grdEstSel = lista(tabEstacoes, "grdEstSel", 6);
    grdEstNaoSel = lista(tabEstacoes, "grdEstNaoSel", 6);
    ge->addWidget(grdEstSel, 1, 0);
    ge->addWidget(grdEstNaoSel, 1, 2);
    auto* mover = new QVBoxLayout;
    btnSelecionaEstacao = botao(tabEstacoes, "btnSelecionaEstacao", "<", nullptr,
                                corvane::guarded(this, [this] { btnSelecionaEstacaoClick(); }), mover);
    btnDesselecionaEstacao = botao(tabEstacoes, "btnDesselecionaEstacao", ">", nullptr,
                                   corvane::guarded(this, [this] { btnDesselecionaEstacaoClick(); }), mover);
    mover->addStretch(1);
    ge->addLayout(mover, 1, 1);
    bokLista->addWidget(tabEstacoes);
    tabNos = nomeado<QWidget>(bokLista, "tabNos");
    auto* gn = new QGridLayout(tabNos);
    cmbNoSecao = nomeado<QComboBox>(tabNos, "cmbNoSecao");
    // Editable, so a node can be typed as well as picked; btnInsereNoListaClick() therefore reads
    // the text and not the index.
    cmbNoSecao->setEditable(true);
    cmbNoSecao->setMinimumContentsLength(8);
    gn->addWidget(cmbNoSecao, 0, 0);
    btnInsereNoLista = botao(tabNos, "btnInsereNoLista", QT_TRANSLATE_NOOP("Corvane", "Seleciona o nó"), nullptr,
                             corvane::guarded(this, [this] { btnInsereNoListaClick(); }));
    btnRemoveNoLista = botao(tabNos, "btnRemoveNoLista", QT_TRANSLATE_NOOP("Corvane", "Desseleciona o nó"), nullptr,
                             corvane::guarded(this, [this] { btnRemoveNoListaClick(); }));
    gn->addWidget(btnInsereNoLista, 1, 0);
    gn->addWidget(btnRemoveNoLista, 2, 0);
    gn->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Nós Selecionados")), tabNos), 0, 1);
    grdNoSel = lista(tabNos, "grdNoSel", 6);
    gn->addWidget(grdNoSel, 1, 1, 3, 1);
    bokLista->addWidget(tabNos);
    meio->addWidget(bokLista, 2);

    auto* direita = new QVBoxLayout;
    // The order fixes what indiceTempo() returns: 0 seconds, 1 hours, 2 days, 3 date and time.
    // Hours start checked. The doubled ampersand shows as a single one, where one alone would mark
    // a shortcut key.
    direita->addWidget(radios(this, "rgrTipoTempo", QT_TRANSLATE_NOOP("Corvane", "Eixo do Tempo"),
                              {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                               QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")},
                              1, rgrTipoTempo));
    meio->addLayout(direita, 1);
    lay->addLayout(meio, 1);

    auto* baixo = new QHBoxLayout;
    bokTipoGrafico = nomeado<QStackedWidget>(this, "bokTipoGrafico");
    tabGraficoEuleriano = nomeado<QWidget>(bokTipoGrafico, "tabGraficoEuleriano");
    auto* lv = new QVBoxLayout(tabGraficoEuleriano);
    const auto caixa = [&](QCheckBox*& c, const char* nome, const char* texto, bool marcada) {
        c = nomeado<QCheckBox>(tabGraficoEuleriano, nome);
        c->setText(traduz(texto));
        c->setChecked(marcada);
        lv->addWidget(c);
    };
    caixa(chkConcentracao, "chkConcentracao", QT_TRANSLATE_NOOP("Corvane", "Concentração"), true);
    caixa(chkDeltaH, "chkDeltaH", QT_TRANSLATE_NOOP("Corvane", "Delta h"), true);
    caixa(chkDeltaZ, "chkDeltaZ", QT_TRANSLATE_NOOP("Corvane", "Delta z"), false);
    caixa(chkIdadeAgua, "chkIdadeAgua", QT_TRANSLATE_NOOP("Corvane", "Idade da Água "), false);
    lv->addStretch(1);
    bokTipoGrafico->addWidget(tabGraficoEuleriano);
    tabGraficoMQA = nomeado<QWidget>(bokTipoGrafico, "tabGraficoMQA");
    auto* lq = new QVBoxLayout(tabGraficoMQA);
    lq->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Valor:")), tabGraficoMQA));
    cmbTipoConcEst = lista(tabGraficoMQA, "cmbTipoConcEst", 4);
    lq->addWidget(cmbTipoConcEst, 1);
    bokTipoGrafico->addWidget(tabGraficoMQA);
    baixo->addWidget(bokTipoGrafico, 1);

    auto* grpFormatoEixoY = nomeado<QGroupBox>(this, "grpFormatoEixoY");
    grpFormatoEixoY->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo Y")));
    auto* ly = new QVBoxLayout(grpFormatoEixoY);
    ly->addWidget(radios(grpFormatoEixoY, "rgrFormatoLabel", QT_TRANSLATE_NOOP("Corvane", "Formato Numérico"),
                         {QT_TRANSLATE_NOOP("Corvane", "Exponencial"), QT_TRANSLATE_NOOP("Corvane", "Decimal"),
                          QT_TRANSLATE_NOOP("Corvane", "Compacto")},
                         1, rgrFormatoLabel));
    // One change emits toggled twice, for the button that goes off and for the one that goes on.
    // The handler reads the checked state afresh each time, so the repeat does no harm.
    for (QRadioButton* r : rgrFormatoLabel)
        connect(r, &QRadioButton::toggled, this, corvane::guarded(r, [this] { rgrFormatoLabelClick(); }));
    auto* digitos = new QHBoxLayout;
    // Both captions stand before the same spin box; rgrFormatoLabelClick() keeps exactly one of
    // them visible.
    lblDigitosDecimais = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Dígitos Decimais")), grpFormatoEixoY);
    lblDigitosSignif = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Dígitos Signif.")), grpFormatoEixoY);
    txtDigitosDecimais = nomeado<QSpinBox>(grpFormatoEixoY, "txtDigitosDecimais");
    txtDigitosDecimais->setRange(0, 15);
    txtDigitosDecimais->setValue(2);
    digitos->addWidget(lblDigitosDecimais);
    digitos->addWidget(lblDigitosSignif);
    digitos->addWidget(txtDigitosDecimais);
    ly->addLayout(digitos);
    baixo->addWidget(grpFormatoEixoY);
    lay->addLayout(baixo);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnChamaGrapher = botao(this, "btnChamaGrapher", QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr,
                            corvane::guarded(this,
                                             [this] {
                                                 // accept() is reached only on true: a No to the
                                                 // overwrite question returns false, and a failed
                                                 // check leaves by exception before this point.
                                                 if (btnChamaGrapherClick())
                                                     accept();
                                             }),
                            botoes);
    btnCancelaGrapher = botao(
        this, "btnCancelaGrapher", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, [this] { reject(); }, botoes);
    lay->addLayout(botoes);
    // The default format was checked before the signals were connected, so the caption has to be
    // set once by hand.
    rgrFormatoLabelClick();
}

// Keeps the kind and the page for btnChamaGrapherClick(), then resets the widgets that depend on
// them. With `nodal` true the station lists keep their earlier content, which the accept check
// ignores in that case.
void TdlgGrapherPerfilTransporte::prepara(int tipo, const QStringList& itens, bool nodal,
                                          const std::vector<std::pair<QString, bool>>& estacoes)
{
    tipo_ = tipo;
    nodal_ = nodal;
    btnDesselecionaEstacao->setEnabled(true);
    // A box that is hidden is also unticked, so a tick from an earlier use can't count for a kind
    // that doesn't offer it. Showing a box again doesn't tick it.
    if (tipo == 20) {
        chkIdadeAgua->hide();
        chkIdadeAgua->setChecked(false);
        chkDeltaH->show();
        chkDeltaZ->show();
    } else if (tipo == 0) {
        chkIdadeAgua->show();
        chkDeltaH->hide();
        chkDeltaH->setChecked(false);
        chkDeltaZ->hide();
        chkDeltaZ->setChecked(false);
    }
    bokTipoGrafico->setCurrentWidget(qualidade(tipo) ? tabGraficoMQA : tabGraficoEuleriano);
    cmbTipoConcEst->clear();
    // Other kinds get a single fixed item, so that itensMarcados() still returns one entry for
    // them.
    for (const QString& i : qualidade(tipo) ? itens : QStringList{QStringLiteral("Euleriano")}) {
        auto* item = new QListWidgetItem(i, cmbTipoConcEst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Kinds 4 and 6 start with all items ticked and the remaining quality kinds with none. For
        // kind 5 the user must therefore tick at least one before accepting, while for kind 0 the
        // fixed item is ticked already.
        item->setCheckState(!qualidade(tipo) || tipo == 4 || tipo == 6 ? Qt::Checked : Qt::Unchecked);
    }
    bokLista->setCurrentWidget(nodal ? tabNos : tabEstacoes);
    if (!nodal) {
        grdEstSel->clear();
        grdEstNaoSel->clear();
        // Each station goes to exactly one of the two lists, by its flag and in the order given,
        // with outer blanks removed from the name.
        for (const auto& [nome, selecionada] : estacoes)
            (selecionada ? grdEstSel : grdEstNaoSel)->addItem(nome.trimmed());
        btnSelecionaEstacao->setEnabled(grdEstNaoSel->count() > 0);
    }
}

// The checks stop at the first failure, so the user sees one message at a time. The question about
// overwriting comes after the checks on the choices, so it isn't asked for a selection that would
// be refused.
bool TdlgGrapherPerfilTransporte::btnChamaGrapherClick()
{
    if (qualidade(tipo_)) {
        const std::vector<bool> m = itensMarcados();
        if (std::find(m.begin(), m.end(), true) == m.end())
            recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione pelo menos um tipo de valor para se desenhar a isolinha."));
    }
    // Only the list of the visible page counts; the other may be empty or hold leftovers.
    if (nodal_ && grdNoSel->count() == 0)
        recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione um nó."));
    if (!nodal_ && grdEstSel->count() == 0)
        recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione uma estação."));
    const QString nome = txtArquivoPerfil->text().trimmed();
    if (nome.isEmpty())
        recusa(QT_TRANSLATE_NOOP("Corvane", "O nome do arquivo é de preenchimento obrigatório."));
    // The question is asked only for a name that exists. Without a `pergunta` function the answer
    // counts as No, so nothing is overwritten unasked.
    if (QFileInfo::exists(nome) &&
        !(pergunta &&
          pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 já existe. Deseja sobrescreve-lo?")).arg(nome))))
        return false;
    // A name without a folder is resolved against the current directory. An existing file passes
    // this test by itself, so it matters for new names only.
    const QString pasta = QFileInfo(nome).absolutePath();
    if (!QDir(pasta).exists())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "O caminho %1 não existe.")).arg(pasta));
    return true;
}

void TdlgGrapherPerfilTransporte::btnInsereNoListaClick()
{
    const QString no = cmbNoSecao->currentText().trimmed();
    if (no.isEmpty())
        recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione primeiro um nó."));
    // The comparison is on the trimmed text, so the same node can't be listed twice in the same
    // spelling.
    if (!grdNoSel->findItems(no, Qt::MatchExactly).isEmpty())
        recusa(QT_TRANSLATE_NOOP("Corvane", "Este nó já foi selecionado."));
    grdNoSel->addItem(no);
    // Emptied and focused again so the next node can be entered at once; the entries offered by
    // the box stay.
    cmbNoSecao->setCurrentIndex(-1);
    cmbNoSecao->setEditText(QString());
    cmbNoSecao->setFocus();
}

void TdlgGrapherPerfilTransporte::btnRemoveNoListaClick()
{
    // takeItem() hands the item over to the caller, so it must be deleted here. With no current
    // row it returns null, and deleting null does nothing.
    delete grdNoSel->takeItem(grdNoSel->currentRow());
}

void TdlgGrapherPerfilTransporte::btnSelecionaEstacaoClick()
{
    // The item itself changes lists: takeItem() releases it and addItem() takes ownership, so
    // nothing is copied or freed. Without a current row nothing moves.
    if (QListWidgetItem* i = grdEstNaoSel->takeItem(grdEstNaoSel->currentRow()))
        grdEstSel->addItem(i);
    // Moving the last unselected station switches the button off; btnDesselecionaEstacaoClick()
    // switches it on again when one comes back.
    btnSelecionaEstacao->setEnabled(grdEstNaoSel->count() > 0);
}

void TdlgGrapherPerfilTransporte::btnDesselecionaEstacaoClick()
{
    if (QListWidgetItem* i = grdEstSel->takeItem(grdEstSel->currentRow()))
        grdEstNaoSel->addItem(i);
    btnSelecionaEstacao->setEnabled(grdEstNaoSel->count() > 0);
}

// Only the caption follows the format. The number in the spin box isn't converted: a 2 entered as
// decimal digits stays 2 when the compact format turns it into significant digits.
void TdlgGrapherPerfilTransporte::rgrFormatoLabelClick()
{
    const bool compacto = formatoNumero() == 2;
    lblDigitosSignif->setVisible(compacto);
    lblDigitosDecimais->setVisible(!compacto);
}

int TdlgGrapherPerfilTransporte::indiceTempo() const
{
    for (std::size_t i = 0; i < rgrTipoTempo.size(); ++i)
        if (rgrTipoTempo[i]->isChecked())
            return static_cast<int>(i);
    // Falls back to hours, the same choice the constructor checks.
    return 1;
}

// Returns 0 for exponential, 1 for decimal and 2 for compact, the order in which the constructor
// adds the buttons; rgrFormatoLabelClick() relies on the 2.
int TdlgGrapherPerfilTransporte::formatoNumero() const
{
    for (std::size_t i = 0; i < rgrFormatoLabel.size(); ++i)
        if (rgrFormatoLabel[i]->isChecked())
            return static_cast<int>(i);
    return 1;
}

QStringList TdlgGrapherPerfilTransporte::estacoesSelecionadas() const
{
    QStringList s;
    for (int i = 0; i < grdEstSel->count(); ++i)
        s << grdEstSel->item(i)->text();
    return s;
}

// Typed text that is no whole number is skipped, so the result can be shorter than the list on
// screen. The order is that of insertion.
std::vector<int> TdlgGrapherPerfilTransporte::nosSelecionados() const
{
    std::vector<int> n;
    for (int i = 0; i < grdNoSel->count(); ++i) {
        bool ok = false;
        const int no = grdNoSel->item(i)->text().toInt(&ok);
        if (ok)
            n.push_back(no);
    }
    return n;
}

// One flag per item, in the order prepara() added them, so the position links a flag to its
// substance: ticking the first and third of three gives true, false, true.
std::vector<bool> TdlgGrapherPerfilTransporte::itensMarcados() const
{
    std::vector<bool> m;
    for (int i = 0; i < cmbTipoConcEst->count(); ++i)
        m.push_back(cmbTipoConcEst->item(i)->checkState() == Qt::Checked);
    return m;
}
