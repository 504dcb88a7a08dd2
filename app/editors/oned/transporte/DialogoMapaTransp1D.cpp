/*
 * Gathers the choices for a map of 1D transport results: which layers to draw, how to draw them,
 * the map's limits and an optional time average. The caller runs prepara before each showing to
 * refill the lists for the model's kind, aceita checks the choices on OK, and mapa then builds the
 * request from the widgets. The rows of the averaging period are not part of that request and come
 * from linhaInicial and linhaFinal. Each of four check boxes opens or closes the controls that
 * depend on it.
 */
#include "DialogoMapaTransp1D.h"

#include "ArquivosRascunho.h"
#include "CheckComboBox.h"
#include "ConstrutorForm.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "ScreenFit.h"
#include "SettingsFrames.h"
#include "ShellState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The tick is set before the constructor connects any signal, so it triggers no handler. That is
// why the constructor calls the handlers itself at its end.
QCheckBox* marca(QWidget* pai, const char* nome, const char* texto, bool marcado)
{
    auto* c = nomeado<QCheckBox>(pai, nome);
    c->setText(traduz(texto));
    c->setChecked(marcado);
    return c;
}

// The wide range is needed because a spin box stops at 99.99 by default and would cut map
// coordinates short. Values are held to three decimals, so 1234.56789 becomes 1234.568.
QDoubleSpinBox* limite(QWidget* pai, const char* nome)
{
    auto* s = nomeado<QDoubleSpinBox>(pai, nome);
    s->setRange(-1e12, 1e12);
    s->setDecimals(3);
    return s;
}

// A page that scrolls on a small screen (the isoline frame is tall).
QScrollArea* rolante(QWidget* pagina)
{
    // The scroll area takes ownership of the page, and its resizable setting lets the page grow
    // with the tab instead of staying at its own size.
    auto* r = new TScrollBoxZv;
    r->setWidgetResizable(true);
    r->setFrameShape(QFrame::NoFrame);
    r->setWidget(pagina);
    return r;
}

// A control with extensions gets an access level, full or the given fallback. One without them can
// only be enabled or disabled, and senao then has no effect.
void nivel(QWidget* w, bool pleno, TAccessLevel senao)
{
    if (auto* s = TExtensions::GetExtensions(w))
        s->setInterfaceLevel(pleno ? alFull : senao);
    else
        w->setEnabled(pleno);
}

} // namespace

TdlgSurferMapaTransp1D::TdlgSurferMapaTransp1D(QWidget* pai)
    : QDialog(pai),
      dlgAbreArquivo(TFileDialogZv::Open, traduz(QT_TRANSLATE_NOOP("Corvane", "Abre Arquivo")), QString(),
                     {QStringLiteral("*.srf (*.srf)")})
{
    setObjectName(QStringLiteral("dlgSurferMapa"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída para o Surfer")));
    auto* lay = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* tipo = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Mapa")), this);
    auto* lt = new QVBoxLayout(tipo);
    chkIsolinhas = marca(tipo, "chkIsolinhas", QT_TRANSLATE_NOOP("Corvane", "Isolinhas"), true);
    chkMalha = marca(tipo, "chkMalha", QT_TRANSLATE_NOOP("Corvane", "Malha"), false);
    chkMapaBase = marca(tipo, "chkMapaBase", QT_TRANSLATE_NOOP("Corvane", "Mapa Base"), true);
    for (QWidget* w : std::initializer_list<QWidget*>{chkIsolinhas, chkMalha, chkMapaBase})
        lt->addWidget(w);
    topo->addWidget(tipo);

    auto* direita = new QVBoxLayout;
    chkUsaRNProjeto_Surfer =
        marca(this, "chkUsaRNProjeto_Surfer", QT_TRANSLATE_NOOP("Corvane", "Adota RN de Projeto"), false);
    direita->addWidget(chkUsaRNProjeto_Surfer);
    chkMediaTemporal =
        marca(this, "chkMediaTemporal", QT_TRANSLATE_NOOP("Corvane", "Média Temporal (Transporte Residual)"), false);
    direita->addWidget(chkMediaTemporal);
    grpMediaTemporal = nomeado<QGroupBox>(this, "grpMediaTemporal");
    auto* fm = new QFormLayout(grpMediaTemporal);
    cmbTempoInicial = nomeado<QComboBox>(grpMediaTemporal, "cmbTempoInicial");
    cmbTempoFinal = nomeado<QComboBox>(grpMediaTemporal, "cmbTempoFinal");
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial")), cmbTempoInicial);
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Final")), cmbTempoFinal);
    direita->addWidget(grpMediaTemporal);
    topo->addLayout(direita, 1);
    lay->addLayout(topo);

    bokSurferMapa = nomeado<QTabWidget>(this, "bokSurferMapa");
    tabIsolinhas = new QWidget;
    tabIsolinhas->setObjectName(QStringLiteral("tabIsolinhas"));
    auto* li = new QVBoxLayout(tabIsolinhas);
    // The index goes unchanged into saidaEuleriana: 0 for concentrations, 1 for water age in
    // hours, 2 in days. The order of the items is therefore part of what the request means.
    rgrTipoIsolinhaEuleriano = nomeado<TRadioGroupZv>(tabIsolinhas, "rgrTipoIsolinhaEuleriano");
    rgrTipoIsolinhaEuleriano->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Saída")));
    rgrTipoIsolinhaEuleriano->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Concentrações")),
                                        traduz(QT_TRANSLATE_NOOP("Corvane", "Idade da Água (horas)")),
                                        traduz(QT_TRANSLATE_NOOP("Corvane", "Idade da Água (dias)"))});
    rgrTipoIsolinhaEuleriano->setColumns(3);
    rgrTipoIsolinhaEuleriano->setItemIndex(0);
    li->addWidget(rgrTipoIsolinhaEuleriano);
    auto* lc = new QHBoxLayout;
    lblTipoConc = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Valor:")), tabIsolinhas);
    cmbTipoConc = nomeado<TcxCheckComboBox>(tabIsolinhas, "cmbTipoConc");
    lc->addWidget(lblTipoConc);
    lc->addWidget(cmbTipoConc, 1);
    li->addLayout(lc);
    fraIsolinhas = new TframeIsolinha(tabIsolinhas);
    fraIsolinhas->setObjectName(QStringLiteral("fraIsolinhas"));
    fraIsolinhas->cmbMetodoInterpolacao->setCurrentIndex(1);
    li->addWidget(fraIsolinhas, 1);
    // The tab holds the scroll area made here, not tabIsolinhas itself, so looking up tabIsolinhas
    // among the tabs would not find it. For the mesh it is the other way round: tabMalha is the
    // scroll area.
    bokSurferMapa->addTab(rolante(tabIsolinhas), traduz(QT_TRANSLATE_NOOP("Corvane", "&Isolinhas")));
    // Created without a parent; rolante hands it to the scroll area, which the tab widget then
    // owns.
    fraMalha = new TframeMalha;
    fraMalha->setObjectName(QStringLiteral("fraMalha"));
    AjustaQuadroMalha1D(*fraMalha);
    // Node numbers are not offered for this map, and mapa() sets nos to false to match.
    fraMalha->chkNumNos->hide();
    tabMalha = rolante(fraMalha);
    tabMalha->setObjectName(QStringLiteral("tabMalha"));
    bokSurferMapa->addTab(tabMalha, traduz(QT_TRANSLATE_NOOP("Corvane", "&Malha")));
    lay->addWidget(bokSurferMapa, 1);

    chkDefineLImites = marca(this, "chkDefineLImites", QT_TRANSLATE_NOOP("Corvane", "Define Limites do Mapa"), false);
    lay->addWidget(chkDefineLImites);
    grpLimites = nomeado<QGroupBox>(this, "grpLimites");
    auto* gl = new QGridLayout(grpLimites);
    txtXminimo = limite(grpLimites, "txtXminimo");
    txtXmaximo = limite(grpLimites, "txtXmaximo");
    txtYMinimo = limite(grpLimites, "txtYMinimo");
    txtYMaximo = limite(grpLimites, "txtYMaximo");
    const char* const rotulos[4] = {QT_TRANSLATE_NOOP("Corvane", "X Mínimo"), QT_TRANSLATE_NOOP("Corvane", "X Máximo"),
                                    QT_TRANSLATE_NOOP("Corvane", "Y Mínimo"), QT_TRANSLATE_NOOP("Corvane", "Y Máximo")};
    int c = 0;
    // The spin boxes must come in the order of rotulos. Each takes two columns, two to a row: c =
    // 2, the minimum Y, lands in row 1 with its label in column 0 and its field in column 1, and c
    // = 3 beside it in columns 2 and 3.
    for (QDoubleSpinBox* s : {txtXminimo, txtXmaximo, txtYMinimo, txtYMaximo}) {
        gl->addWidget(new QLabel(traduz(rotulos[c]), grpLimites), c / 2, (c % 2) * 2);
        gl->addWidget(s, c / 2, (c % 2) * 2 + 1);
        ++c;
    }
    gl->addWidget(
        new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo com mapa base alternativo (*.srf)")), grpLimites), 2, 0,
        1, 4);
    txtArqMapaBaseAlternativo = nomeado<QLineEdit>(grpLimites, "txtArqMapaBaseAlternativo");
    gl->addWidget(txtArqMapaBaseAlternativo, 3, 0, 1, 3);
    btnProcuraMapaBaseAlternativo = botao(grpLimites, "btnProcuraMapaBaseAlternativo", "...", nullptr,
                                          [this] { btnProcuraMapaBaseAlternativoClick(); });
    gl->addWidget(btnProcuraMapaBaseAlternativo, 3, 3);
    lay->addWidget(grpLimites);

    auto* b = new QDialogButtonBox(this);
    btnChamaSurfer = botao(this, "btnChamaSurfer", QT_TRANSLATE_NOOP("Corvane", "OK"));
    btnSaiSurfer = botao(this, "btnSaiSurfer", QT_TRANSLATE_NOOP("Corvane", "Cancela"));
    b->addButton(btnChamaSurfer, QDialogButtonBox::AcceptRole);
    b->addButton(btnSaiSurfer, QDialogButtonBox::RejectRole);
    connect(btnChamaSurfer, &QPushButton::clicked, this, corvane::guarded(btnChamaSurfer, [this] {
                if (aceita())
                    accept();
            }));
    connect(btnSaiSurfer, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(b);
    connect(chkIsolinhas, &QCheckBox::toggled, this, corvane::guarded(chkIsolinhas, [this] { chkIsolinhasClick(); }));
    connect(chkMalha, &QCheckBox::toggled, this, corvane::guarded(chkMalha, [this] { chkMalhaClick(); }));
    connect(chkDefineLImites, &QCheckBox::toggled, this,
            corvane::guarded(chkDefineLImites, [this] { chkDefineLImitesClick(); }));
    connect(chkMediaTemporal, &QCheckBox::toggled, this,
            corvane::guarded(chkMediaTemporal, [this] { chkMediaTemporalClick(); }));
    // Held as a replaceable function, with an empty string for a cancelled dialog.
    escolheMapaBase = [this] { return dlgAbreArquivo.Execute(this) ? dlgAbreArquivo.FileName() : QString(); };
    // The four calls bring the dependent controls in line with the initial ticks: isolines open,
    // mesh, limits and time average closed. They need the widgets of both frames, so they come
    // after everything is built.
    chkIsolinhasClick();
    chkMalhaClick();
    chkDefineLImitesClick();
    chkMediaTemporalClick();
    // At the size its choices ask for, not two thirds of the screen.
    corvane::sizeToContent(this);
}

void TdlgSurferMapaTransp1D::prepara(int tipo, const std::vector<TItemValorMapa1D>& itens,
                                     const std::vector<bool>& habilitados, const QStringList& tempos, int m1did,
                                     double minX, double maxX, double minY, double maxY)
{
    // The kind and the items are kept because mapa() needs them later: the kind to know whether
    // the value list applies, the items to turn ticked rows back into values.
    tipo_ = tipo;
    itens_ = itens;
    const bool euleriano = tipo == 0;
    rgrTipoIsolinhaEuleriano->setVisible(euleriano);
    lblTipoConc->setVisible(!euleriano);
    cmbTipoConc->setVisible(!euleriano);
    // The ticks stay from one opening to the next while the list is the same.
    const std::set<int> marcados =
        cmbTipoConc->Count() == static_cast<int>(itens.size()) ? cmbTipoConc->Value() : std::set<int>{};
    // The ticks are row numbers held by the combo, so they had to be read before the rows go.
    cmbTipoConc->ClearItems();
    for (const TItemValorMapa1D& i : itens)
        cmbTipoConc->AddItem(i.descricao, i.descricao);
    // When the number of items has changed the set is empty, and the list starts with nothing
    // ticked.
    cmbTipoConc->setValue(marcados);
    // The combo offers no call here for disabling a single row, so it is done on the model. Should
    // the model be of another class, the cast gives null and the rows are merely not greyed.
    auto* modelo = qobject_cast<QStandardItemModel*>(cmbTipoConc->model());
    for (int i = 0; i < cmbTipoConc->Count(); ++i) {
        // A row beyond the end of habilitados counts as enabled: with five items and the flags
        // {true, false}, row 1 is disabled and rows 2 to 4 stay open.
        const bool h = i >= static_cast<int>(habilitados.size()) || habilitados[static_cast<std::size_t>(i)];
        // Done after setValue, which may have restored a tick on a row that is now disabled;
        // mapa() takes ticked rows without looking at their enabled state.
        if (!h)
            cmbTipoConc->setChecked(i, false);
        if (modelo && modelo->item(i))
            modelo->item(i)->setEnabled(h);
    }
    for (QComboBox* l : {cmbTempoInicial, cmbTempoFinal}) {
        l->clear();
        l->addItems(tempos);
        // Adding items to an empty combo selects the first one. Clearing that leaves both times
        // unchosen, so an average needs a deliberate choice before aceita lets it pass.
        l->setCurrentIndex(-1);
    }
    // The mesh frame's two number files are pointed at the scratch folder again at each showing,
    // replacing whatever its edits held.
    const QDir rascunho(DiretorioRascunho());
    fraMalha->txtArqNumElem->setText(rascunho.filePath(kArquivoNumerosSecoes));
    fraMalha->txtArqNumProp->setText(rascunho.filePath(kArquivoNumerosPropriedades));
    fraIsolinhas->ConfiguraCampos(m1did, minX, maxX, minY, maxY, 0, 0, 0, 0, 100, 40);
    bokSurferMapa->setCurrentIndex(0);
    chkMediaTemporalClick();
}

// Gives the row in the list of times passed to prepara, not the time itself; nullopt means nothing
// is chosen. The caller needs the same list to find the time.
std::optional<int> TdlgSurferMapaTransp1D::linhaInicial() const
{
    const int i = cmbTempoInicial->currentIndex();
    return i < 0 ? std::nullopt : std::optional<int>(i);
}

std::optional<int> TdlgSurferMapaTransp1D::linhaFinal() const
{
    const int i = cmbTempoFinal->currentIndex();
    return i < 0 ? std::nullopt : std::optional<int>(i);
}

// Builds the request from the present state of the widgets without checking it. aceita tests one
// such copy, and a later call reads the widgets anew.
TMapaTransp1D TdlgSurferMapaTransp1D::mapa() const
{
    TMapaTransp1D m;
    LeQuadrosMapa1D(*fraMalha, *fraIsolinhas, m.quadros);
    // These switches are set after the frames are read, so that the dialog's own check boxes have
    // the last word on which layers are drawn.
    m.quadros.nos = false;
    m.quadros.malha = chkMalha->isChecked();
    m.quadros.isolinhas = chkIsolinhas->isChecked();
    m.quadros.mapaBase = chkMapaBase->isChecked();
    m.quadros.usaRN = chkUsaRNProjeto_Surfer->isChecked();
    m.defineLimites = chkDefineLImites->isChecked();
    // The limits are copied even when defineLimites is false, so a reader of the request must look
    // at that flag first.
    m.xMin = txtXminimo->value();
    m.xMax = txtXmaximo->value();
    m.yMin = txtYMinimo->value();
    m.yMax = txtYMaximo->value();
    m.mapaBaseAlternativo = txtArqMapaBaseAlternativo->text().trimmed();
    m.saidaEuleriana = rgrTipoIsolinhaEuleriano->ItemIndex();
    // For the generic kind valores stays empty and saidaEuleriana tells what to draw. Otherwise
    // each ticked row is turned into its item, with the range test keeping a row outside itens_
    // from being read.
    if (tipo_ != 0)
        for (int i : cmbTipoConc->Value())
            if (i >= 0 && i < static_cast<int>(itens_.size()))
                m.valores.push_back(itens_[static_cast<std::size_t>(i)]);
    // This is just the flag; the rows of the period are asked for separately.
    m.media = chkMediaTemporal->isChecked();
    return m;
}

// Runs the checks of the map's layers first, then the limits, then the period, and stops at the
// first failure. The period may start and end on the same row: 3 and 3 passes, 3 and 2 does not.
bool TdlgSurferMapaTransp1D::aceita()
{
    const auto falha = [this](const QString& t) {
        if (erro)
            erro(t);
        return false;
    };
    const TMapaTransp1D m = mapa();
    // The check has two ways to refuse: false keeps the dialog open without a message, while an
    // exception carries a text that is shown through erro. Without a pergunta callback its
    // questions are answered with no.
    try {
        if (!VerificaMapa1D(m.quadros, [this](const QString& q) { return pergunta && pergunta(q); }))
            return false;
    } catch (const std::exception& e) {
        return falha(QString::fromUtf8(e.what()));
    }
    if (m.defineLimites) {
        // Written as a negated less-than so that equal limits fail too. Ticking the box and
        // leaving both X fields at 0 is refused here.
        if (!(m.xMin < m.xMax))
            return falha(traduz(QT_TRANSLATE_NOOP("Corvane", "O X mínimo do mapa deve ser menor que o X máximo.")));
        if (!(m.yMin < m.yMax))
            return falha(traduz(QT_TRANSLATE_NOOP("Corvane", "O Y mínimo do mapa deve ser menor que o Y máximo.")));
    }
    // The list is in ascending time: rows in order are times in order.
    if (m.media && (!linhaInicial() || !linhaFinal() || *linhaFinal() < *linhaInicial()))
        return falha(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione os tempos inicial e final em ordem crescente.")));
    return true;
}

// Closes four parts of the isoline frame one by one instead of the frame as a whole, so its
// remaining controls keep their state when isolines are off.
void TdlgSurferMapaTransp1D::chkIsolinhasClick()
{
    const bool iso = chkIsolinhas->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{fraIsolinhas->grpGridIsolinha, fraIsolinhas->cmbMetodoInterpolacao,
                                         fraIsolinhas->chkEscalaCores, fraIsolinhas->rgrModoSubdivisao})
        nivel(w, iso, alDenied);
}

void TdlgSurferMapaTransp1D::chkMalhaClick()
{
    // Here the level is set on the whole frame: without a mesh its settings can still be read but
    // not changed.
    fraMalha->setInterfaceLevel(chkMalha->isChecked() ? alFull : alReadOnly);
}

void TdlgSurferMapaTransp1D::chkDefineLImitesClick()
{
    // Closing the group does not clear the typed limits, so they are back in use when the box is
    // ticked again.
    nivel(grpLimites, chkDefineLImites->isChecked(), alReadOnly);
}

void TdlgSurferMapaTransp1D::chkMediaTemporalClick()
{
    nivel(grpMediaTemporal, chkMediaTemporal->isChecked(), alReadOnly);
}

void TdlgSurferMapaTransp1D::btnProcuraMapaBaseAlternativoClick()
{
    // A cancelled choice, or no callback at all, leaves the path already in the edit.
    const QString arquivo = escolheMapaBase ? escolheMapaBase() : QString();
    if (!arquivo.isEmpty())
        txtArqMapaBaseAlternativo->setText(arquivo);
}
