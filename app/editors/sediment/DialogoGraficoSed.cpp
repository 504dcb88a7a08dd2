/*
 * Collects the choices for a chart file: the points, the kind of chart, the time axis, the
 * formulas or sediment classes and the Y label format. Three builders fill the columns, each with
 * a stacked widget whose current page doubles as the mode: stations or nodes, time series or
 * section discharge, formulas or classes. prepara sets the first and last of these from the
 * caller's data, aceita checks the choices before the dialog closes, and opcoes, pontos,
 * definiuAngulo and angulo read the result straight from the widgets.
 */
#include "DialogoGraficoSed.h"

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "GuardedAction.h"
#include "PaginaEntradas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Fills a group with the four time units and returns the buttons in order, since their position is
// the value that opcoes reports: 0 for seconds up to 3 for date and time. The double ampersand
// shows as a single one in a Qt button.
std::vector<QRadioButton*> radiosTempo(QGroupBox* g)
{
    std::vector<QRadioButton*> r;
    auto* l = new QVBoxLayout(g);
    for (const char* t : {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                          QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")}) {
        r.push_back(new QRadioButton(traduz(t), g));
        l->addWidget(r.back());
    }
    r[0]->setChecked(true);
    return r;
}

// Position of the checked button, or 0 when none is checked, which is the first choice of the
// group.
int marcado(const std::vector<QRadioButton*>& r)
{
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

// Label i belongs to entry i of OrdemFormulasGraficoSed(): the check boxes are created in this
// order and prepara and opcoes translate them by position. Reordering or adding a label here
// without the same change there would tie a box to the wrong formula.
const char* const kRotulosFormulas[] = {QT_TRANSLATE_NOOP("Corvane", "van Rijn (1984)"),
                                        QT_TRANSLATE_NOOP("Corvane", "Meyer-Peter && Müller"),
                                        QT_TRANSLATE_NOOP("Corvane", "Engelund && Hansen"),
                                        QT_TRANSLATE_NOOP("Corvane", "Nielsen"),
                                        QT_TRANSLATE_NOOP("Corvane", "Yalin"),
                                        QT_TRANSLATE_NOOP("Corvane", "van Rijn (2007)"),
                                        QT_TRANSLATE_NOOP("Corvane", "Madsen"),
                                        QT_TRANSLATE_NOOP("Corvane", "Ackers && White")};

} // namespace

TdlgGrapherPerfilSed::TdlgGrapherPerfilSed(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgGrapherPerfil"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saida para o Grapher")));
    auto* l = new QVBoxLayout(this);
    auto* arq = new QHBoxLayout;
    txtArquivoPerfil = nomeado<QLineEdit>(this, "txtArquivoPerfil");
    arq->addWidget(txtArquivoPerfil, 1);
    btnAbreArquivoPerfil = nomeado<QPushButton>(this, "btnAbreArquivoPerfil");
    btnAbreArquivoPerfil->setText(QStringLiteral("..."));
    btnAbreArquivoPerfil->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Procura o arquivo")));
    // An empty result, from a cancelled choice or from no chooser being set, leaves the typed name
    // untouched.
    connect(btnAbreArquivoPerfil, &QPushButton::clicked, this, corvane::guarded(btnAbreArquivoPerfil, [this] {
                const QString f = escolheArquivo ? escolheArquivo() : QString();
                if (!f.isEmpty())
                    txtArquivoPerfil->setText(f);
            }));
    arq->addWidget(btnAbreArquivoPerfil);
    l->addLayout(arq);
    auto* meio = new QHBoxLayout;
    meio->addWidget(montaListas(), 1);
    meio->addWidget(montaEixos(), 1);
    meio->addWidget(montaSelecao(), 1);
    l->addLayout(meio, 1);
    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnChamaGrapher = caixa->button(QDialogButtonBox::Ok);
    btnChamaGrapher->setObjectName(QStringLiteral("btnChamaGrapher"));
    btnChamaGrapher->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita")));
    caixa->button(QDialogButtonBox::Cancel)->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancela")));
    // Ok goes through aceita first, so a refused choice keeps the dialog open with everything
    // still filled in.
    connect(caixa, &QDialogButtonBox::accepted, this, [this] {
        if (aceita())
            accept();
    });
    connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(caixa);
}

// Builds both point pages, though a given use shows one of them. The current page is the record of
// whether the chart is for stations or nodes, and opcoes and pontos read it back from there.
QWidget* TdlgGrapherPerfilSed::montaListas()
{
    bokLista = nomeado<QStackedWidget>(this, "bokLista");
    tabEstacoes = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Estações ")), bokLista);
    auto* ge = new QGridLayout(tabEstacoes);
    grdEstSel = nomeado<QListWidget>(tabEstacoes, "grdEstSel");
    grdEstNaoSel = nomeado<QListWidget>(tabEstacoes, "grdEstNaoSel");
    btnSelecionaEstacao = nomeado<QPushButton>(tabEstacoes, "btnSelecionaEstacao");
    btnSelecionaEstacao->setText(QStringLiteral("<"));
    btnSelecionaEstacao->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Seleciona a estação")));
    btnDesselecionaEstacao = nomeado<QPushButton>(tabEstacoes, "btnDesselecionaEstacao");
    btnDesselecionaEstacao->setText(QStringLiteral(">"));
    btnDesselecionaEstacao->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Desseleciona a estação")));
    ge->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecionadas")), tabEstacoes), 0, 0);
    ge->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Não selecionadas")), tabEstacoes), 0, 2);
    // Both lists span two grid rows so that the two arrow buttons can stack between them in column
    // 1.
    ge->addWidget(grdEstSel, 1, 0, 2, 1);
    ge->addWidget(btnSelecionaEstacao, 1, 1);
    ge->addWidget(btnDesselecionaEstacao, 2, 1);
    ge->addWidget(grdEstNaoSel, 1, 2, 2, 1);
    connect(btnSelecionaEstacao, &QPushButton::clicked, this,
            corvane::guarded(btnSelecionaEstacao, [this] { move(grdEstNaoSel, grdEstSel); }));
    connect(btnDesselecionaEstacao, &QPushButton::clicked, this,
            corvane::guarded(btnDesselecionaEstacao, [this] { move(grdEstSel, grdEstNaoSel); }));
    tabNos = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Lista de nós selecionados")), bokLista);
    auto* gn = new QGridLayout(tabNos);
    cmbNoSecao = nomeado<QComboBox>(tabNos, "cmbNoSecao");
    // Being editable, the box lets a node be typed as well as picked; insereNo reads its text, not
    // its index.
    cmbNoSecao->setEditable(true);
    btnInsereNoLista = nomeado<QPushButton>(tabNos, "btnInsereNoLista");
    btnInsereNoLista->setText(QStringLiteral("+"));
    btnRemoveNoLista = nomeado<QPushButton>(tabNos, "btnRemoveNoLista");
    btnRemoveNoLista->setText(QStringLiteral("-"));
    grdNoSel = nomeado<QListWidget>(tabNos, "grdNoSel");
    gn->addWidget(cmbNoSecao, 0, 0);
    gn->addWidget(btnInsereNoLista, 0, 1);
    gn->addWidget(btnRemoveNoLista, 0, 2);
    gn->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Nós Selecionados")), tabNos), 1, 0, 1, 3);
    gn->addWidget(grdNoSel, 2, 0, 1, 3);
    connect(btnInsereNoLista, &QPushButton::clicked, this, corvane::guarded(btnInsereNoLista, [this] { insereNo(); }));
    // takeItem hands the item over to the caller, hence the delete. With no current row it returns
    // null, and deleting null does nothing.
    connect(btnRemoveNoLista, &QPushButton::clicked, this,
            corvane::guarded(btnRemoveNoLista, [this] { delete grdNoSel->takeItem(grdNoSel->currentRow()); }));
    bokLista->addWidget(tabEstacoes);
    bokLista->addWidget(tabNos);
    return bokLista;
}

// Builds the chart kind and its two option pages: page 0 for time series, page 1 for the discharge
// through a section. Each page has its own time axis group, so a unit chosen on one does not alter
// the other.
QWidget* TdlgGrapherPerfilSed::montaEixos()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* tipo = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo do Gráfico")), w);
    auto* lt = new QVBoxLayout(tipo);
    // Radio buttons exclude each other among siblings of one parent, so each set needs a group box
    // of its own; sharing a parent would let a choice in one set uncheck another.
    rgrSerieTemporal = new QRadioButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Séries Temporais")), tipo);
    rgrVazaoSecao = new QRadioButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão em uma seção")), tipo);
    rgrSerieTemporal->setChecked(true);
    lt->addWidget(rgrSerieTemporal);
    lt->addWidget(rgrVazaoSecao);
    l->addWidget(tipo);
    bokEixos = nomeado<QStackedWidget>(w, "bokEixos");
    auto* serie = new QWidget(bokEixos);
    auto* ls = new QVBoxLayout(serie);
    auto* vars = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Variáveis a serem plotadas")), serie);
    auto* lv = new QVBoxLayout(vars);
    chkHCorrigido = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Delta h")), vars);
    // Checked from the start so that a time series has a variable to plot without further input.
    chkHCorrigido->setChecked(true);
    chkVazaoSolidaEmX = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão Sólida_x (Qs_x)")), vars);
    chkVazaoSolidaEmY = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão Sólida_y (Qs_y)")), vars);
    chkModulovazaoSolida = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Módulo Vazão Sólida (Qs) ")), vars);
    chkDeltaZ = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Delta Z")), vars);
    for (QCheckBox* c : {chkHCorrigido, chkVazaoSolidaEmX, chkVazaoSolidaEmY, chkModulovazaoSolida, chkDeltaZ})
        lv->addWidget(c);
    ls->addWidget(vars);
    auto* tempo = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo do Tempo")), serie);
    rgrTipoTempo = radiosTempo(tempo);
    ls->addWidget(tempo);
    auto* vazao = new QWidget(bokEixos);
    auto* lz = new QVBoxLayout(vazao);
    chkDefineAngulo = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Define ângulo da seção com X")), vazao);
    txtAnguloFluxo = EditNumerico(vazao, "txtAnguloFluxo", 2, true);
    // Matches the unchecked box above; toggled is not emitted for the initial state, so the field
    // has to be locked by hand.
    txtAnguloFluxo->setReadOnly(true);
    // Unchecking locks the field but keeps its number, so angulo() still returns it and
    // definiuAngulo() is what tells whether it counts.
    connect(chkDefineAngulo, &QCheckBox::toggled, this,
            corvane::guarded(chkDefineAngulo, [this](bool on) { txtAnguloFluxo->setReadOnly(!on); }));
    lz->addWidget(chkDefineAngulo);
    lz->addWidget(txtAnguloFluxo);
    auto* tv = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo do Tempo")), vazao);
    rgrEixoTempoVazao = radiosTempo(tv);
    lz->addWidget(tv);
    auto* aviso = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                      "Liste no quadro abaixo, em ordem, os nós que formam a "
                                                      "seção de cálculo da vazão. Dica: Invertendo a ordem "
                                                      "da lista, troca o sinal da vazão.")),
                             vazao);
    aviso->setObjectName(QStringLiteral("lblAvisoNo"));
    aviso->setWordWrap(true);
    lz->addWidget(aviso);
    lz->addStretch(1);
    bokEixos->addWidget(serie);
    bokEixos->addWidget(vazao);
    l->addWidget(bokEixos, 1);
    // Connecting one of the two buttons is enough: they are exclusive, so choosing either one
    // toggles this one, on for page 1 and off for page 0.
    connect(rgrVazaoSecao, &QRadioButton::toggled, this,
            corvane::guarded(rgrVazaoSecao, [this](bool on) { bokEixos->setCurrentIndex(on ? 1 : 0); }));
    return w;
}

// Builds the formula page (0), the class page (1) and the Y axis group below them. aceita takes
// page 0 to mean a single sediment, so the order of the two pages matters.
QWidget* TdlgGrapherPerfilSed::montaSelecao()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    bokParamSelecao = nomeado<QStackedWidget>(w, "bokParamSelecao");
    auto* metodos =
        new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Métodos de Cálculos a serem plotados")), bokParamSelecao);
    auto* lm = new QVBoxLayout(metodos);
    for (const char* r : kRotulosFormulas) {
        chkFormulas.push_back(new QCheckBox(traduz(r), metodos));
        lm->addWidget(chkFormulas.back());
    }
    auto* classes = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Classe de Sedimento")), bokParamSelecao);
    cmbCheckClasseSedimento = nomeado<QListWidget>(classes, "cmbCheckClasseSedimento");
    (new QVBoxLayout(classes))->addWidget(cmbCheckClasseSedimento);
    bokParamSelecao->addWidget(metodos);
    bokParamSelecao->addWidget(classes);
    l->addWidget(bokParamSelecao, 1);
    auto* eixo = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo Y")), w);
    auto* le = new QVBoxLayout(eixo);
    for (const char* t : {QT_TRANSLATE_NOOP("Corvane", "Exponencial"), QT_TRANSLATE_NOOP("Corvane", "Decimal"),
                          QT_TRANSLATE_NOOP("Corvane", "Compacto")}) {
        rgrFormatoLabel.push_back(new QRadioButton(traduz(t), eixo));
        le->addWidget(rgrFormatoLabel.back());
    }
    // Position 1, the decimal format, is the default, and with the 2 set below it gives labels
    // with two decimal places.
    rgrFormatoLabel[1]->setChecked(true);
    auto* f = new QFormLayout;
    txtDigitosDecimais = EditNumerico(eixo, "txtDigitosDecimais", 0, false);
    txtDigitosDecimais->setValue(2);
    auto* rotulo = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Dígitos Decimais")), eixo);
    f->addRow(rotulo, txtDigitosDecimais);
    le->addLayout(f);
    // A change of format toggles both the old and the new button. The text is taken from the state
    // of button 2 and not from the signal's argument, so it ends up right whichever signal arrives
    // last.
    for (QRadioButton* r : rgrFormatoLabel)
        connect(r, &QRadioButton::toggled, this, corvane::guarded(r, [this, rotulo] {
                    rotulo->setText(rgrFormatoLabel[2]->isChecked()
                                        ? traduz(QT_TRANSLATE_NOOP("Corvane", "Dígitos Signif."))
                                        : traduz(QT_TRANSLATE_NOOP("Corvane", "Dígitos Decimais")));
                }));
    l->addWidget(eixo);
    return w;
}

// Moves the current item, or the first when no row is current, to the end of the other list.
// takeItem releases the item and addItem gives it to the new list, so nothing is copied or freed.
// On an empty list takeItem(0) returns null and nothing happens.
void TdlgGrapherPerfilSed::move(QListWidget* de, QListWidget* para)
{
    if (QListWidgetItem* i = de->takeItem(de->currentRow() < 0 ? 0 : de->currentRow()))
        para->addItem(i);
}

// Returns to a time series with all formulas checked. It has to run before prepara, which can
// uncheck boxes but never checks one; run afterwards, it would also check the disabled formulas.
void TdlgGrapherPerfilSed::padroes()
{
    rgrSerieTemporal->setChecked(true);
    bokEixos->setCurrentIndex(0);
    for (QCheckBox* c : chkFormulas)
        c->setChecked(true);
}

// Adapts the dialog to one model and one set of points. Station lists are replaced on each call,
// while for nodes the list and the combo box are left as they are, the caller adding to them by
// other means.
void TdlgGrapherPerfilSed::prepara(bool nos, const QString& arquivo, const QStringList& selecionadas,
                                   const QStringList& outras, const std::vector<int>& formulasModelo,
                                   const QStringList& classes, bool unico)
{
    bokLista->setCurrentWidget(nos ? tabNos : tabEstacoes);
    txtArquivoPerfil->setText(arquivo);
    if (!nos) {
        grdEstSel->clear();
        grdEstSel->addItems(selecionadas);
        grdEstNaoSel->clear();
        grdEstNaoSel->addItems(outras);
    }
    const std::vector<int>& ordem = OrdemFormulasGraficoSed();
    for (std::size_t i = 0; i < chkFormulas.size(); ++i) {
        // A box stays checked if it was checked before and the model computes its formula. With
        // all eight checked and a model that has the formulas at positions 0 and 2, those two stay
        // checked and the other six are cleared and disabled. Clearing them matters because opcoes
        // looks at the check and not at whether the box is enabled.
        const bool calcula = std::find(formulasModelo.begin(), formulasModelo.end(), ordem[i]) != formulasModelo.end();
        chkFormulas[i]->setChecked(chkFormulas[i]->isChecked() && calcula);
        chkFormulas[i]->setEnabled(calcula);
    }
    bokParamSelecao->setCurrentIndex(unico ? 0 : 1);
    if (!unico) {
        cmbCheckClasseSedimento->clear();
        // The row of an item is the class number that opcoes returns, so `classes` must come in
        // the order by which the caller numbers them. Rebuilding the list drops earlier checks.
        for (const QString& c : classes) {
            auto* i = new QListWidgetItem(c, cmbCheckClasseSedimento);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(Qt::Unchecked);
        }
    }
}

// Silent counterpart of insereNo for nodes supplied by code: blank names and repeats are ignored
// without a message.
void TdlgGrapherPerfilSed::acrescentaNo(const QString& no)
{
    if (no.trimmed().isEmpty() || !grdNoSel->findItems(no.trimmed(), Qt::MatchExactly).isEmpty())
        return;
    grdNoSel->addItem(no.trimmed());
}

bool TdlgGrapherPerfilSed::insereNo()
{
    const QString no = cmbNoSecao->currentText().trimmed();
    if (no.isEmpty()) {
        if (mostraErro)
            mostraErro(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione primeiro um nó.")));
        return false;
    }
    // The comparison is on text, so "12" is refused when "12" is listed, but "012" would count as
    // another node.
    if (!grdNoSel->findItems(no, Qt::MatchExactly).isEmpty()) {
        if (mostraErro)
            mostraErro(traduz(QT_TRANSLATE_NOOP("Corvane", "Este nó já foi selecionado.")));
        return false;
    }
    grdNoSel->addItem(no);
    // Emptied and focused so that the next node of the section can be typed at once; after a
    // refusal the text stays for correction.
    cmbNoSecao->setEditText(QString());
    cmbNoSecao->setFocus();
    return true;
}

// Tests the choices in turn and stops at the first failure, with one message at most. Nothing is
// written or changed here; a true result just lets the dialog close.
bool TdlgGrapherPerfilSed::aceita()
{
    const auto recusa = [this](const QString& t) {
        if (mostraErro)
            mostraErro(t);
        return false;
    };
    const TOpcoesGraficoSed o = opcoes();
    const bool unico = bokParamSelecao->currentIndex() == 0;
    // Formulas are required for a single sediment alone; with several classes their page is hidden
    // and the test is skipped.
    if (unico && o.formulas.empty())
        return recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um método de cálculo.")));
    // The variables sit on the time series page, so a section chart passes without one.
    if (!o.secao && !(o.deltaH || o.deltaZ || o.modulo || o.qx || o.qy))
        return recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma variável a ser plotada.")));
    if (pontos().isEmpty())
        return recusa(o.nos ? traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um nó."))
                            : traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma estação.")));
    const QString nome = txtArquivoPerfil->text().trimmed();
    if (nome.isEmpty())
        return recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "O nome do arquivo é de preenchimento obrigatório.")));
    // An existing file needs a yes from pergunta; with no such function set, the answer counts as
    // no. The refusal is silent because the user has just answered. Asking before the folder test
    // below is harmless, since a file that exists has an existing folder.
    if (QFileInfo::exists(nome) &&
        !(pergunta &&
          pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 já existe. Deseja sobrescreve-lo?")).arg(nome))))
        return false;
    // A name without a path resolves to the current directory, so the folder tested is the one a
    // relative name refers to.
    const QString pasta = QFileInfo(nome).absolutePath();
    if (!QDir(pasta).exists())
        return recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "O caminho %1 não existe.")).arg(pasta));
    return true;
}

// Takes a snapshot of the widgets. Formulas and classes are both filled in whichever page is
// showing, so the caller has to know which of the two applies to its model.
TOpcoesGraficoSed TdlgGrapherPerfilSed::opcoes() const
{
    TOpcoesGraficoSed o;
    o.secao = rgrVazaoSecao->isChecked();
    o.nos = bokLista->currentWidget() == tabNos;
    // Reads the time group of the page that matches the chart kind; the hidden page's choice may
    // differ and is ignored.
    o.tempo = marcado(o.secao ? rgrEixoTempoVazao : rgrTipoTempo);
    o.deltaH = chkHCorrigido->isChecked();
    o.deltaZ = chkDeltaZ->isChecked();
    o.modulo = chkModulovazaoSolida->isChecked();
    o.qx = chkVazaoSolidaEmX->isChecked();
    o.qy = chkVazaoSolidaEmY->isChecked();
    const std::vector<int>& ordem = OrdemFormulasGraficoSed();
    // Turns box positions into formula codes: with boxes 0 and 2 checked the result is ordem[0]
    // and ordem[2], in that order.
    for (std::size_t i = 0; i < chkFormulas.size(); ++i)
        if (chkFormulas[i]->isChecked())
            o.formulas.push_back(ordem[i]);
    for (int i = 0; i < cmbCheckClasseSedimento->count(); ++i)
        if (cmbCheckClasseSedimento->item(i)->checkState() == Qt::Checked)
            o.classes.push_back(i);
    o.formatoY = marcado(rgrFormatoLabel);
    // Rounds instead of truncating, so a value held as 1.9999999 gives 2 digits and not 1.
    o.digitos = static_cast<int>(std::lround(txtDigitosDecimais->Value()));
    return o;
}

// The chosen stations or nodes from the visible page, trimmed and without blanks, in list order.
// That order carries meaning for a section, where reversing the nodes changes the sign of the
// discharge.
QStringList TdlgGrapherPerfilSed::pontos() const
{
    QListWidget* l = bokLista->currentWidget() == tabNos ? grdNoSel : grdEstSel;
    QStringList p;
    for (int i = 0; i < l->count(); ++i)
        if (!l->item(i)->text().trimmed().isEmpty())
            p << l->item(i)->text().trimmed();
    return p;
}

bool TdlgGrapherPerfilSed::definiuAngulo() const
{
    return chkDefineAngulo->isChecked();
}

double TdlgGrapherPerfilSed::angulo() const
{
    return txtAnguloFluxo->Value();
}
