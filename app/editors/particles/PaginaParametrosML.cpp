/*
 * Builds the widgets that edit one model record's run times, mesh, flow, waves, transport,
 * concentration and sedimentation, and keeps them in step with that record. The constructor lays
 * out the tabs and binds many edits straight to columns through the window's data source; the rest
 * are filled by the display methods. registroAtual refreshes the derived widgets for a record,
 * campoAlterado those that hang on one changed column, and antesDeGravar settles the velocity kind
 * before saving. The flag ocupado_ separates changes made by the page from those made by clicks.
 * Widgets must be built before any display method runs.
 */
#include "PaginaParametrosML.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "GridDivisions.h"
#include "GuardedAction.h"
#include "PlainEdits.h"
#include "RegrasEmissario.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace M = col::MODELOLAGRANGEANO;

namespace {
// Latin-1 turns each byte into one character, which suits column names and plain SQL. Accented
// UTF-8 text would come out with two characters per accent, so captions go through traduz instead.
QString s(const char* c)
{
    return QString::fromLatin1(c);
}

// The edit is read-only but stays enabled, so its text can still be selected and copied. It is
// bound to no column: the display methods fill it with setText.
QLineEdit* somenteLeitura(QWidget* pai, const char* nome)
{
    auto* e = nomeado<TEditZv>(pai, nome);
    e->setReadOnly(true);
    return e;
}

// `e` at least as wide as `amostra` shown whole in it: the text, the two
// pixels the edit keeps on each side of it, its margins and what its style
// draws around the text.
void larguraPara(QLineEdit* e, const QString& amostra)
{
    QStyleOptionFrame o;
    o.initFrom(e);
    // A frameless edit must report a zero line width, or the style would reserve room for a border
    // that is not drawn.
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    // The width of 400 is only a probe. The next step subtracts the contents' width from it, so
    // what remains is the style's own share; the height is the edit's real one.
    o.rect = QRect(0, 0, 400, e->sizeHint().height());
    const QMargins m = e->textMargins();
    const int contorno =
        o.rect.width() - e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width() + m.left() + m.right();
    // With a sample 80 pixels wide and a contorno of 6, the minimum becomes 80 + 4 + 6 = 90. It is
    // a minimum only, so a layout may still widen the edit.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(amostra) + 4 + contorno);
}

// A read-only time in seconds with four decimals, as wide as the longest
// such time of a run (eight digits before the point).
QLineEdit* tempoSomenteLeitura(QWidget* pai, const char* nome)
{
    QLineEdit* e = somenteLeitura(pai, nome);
    larguraPara(e, QStringLiteral("00000000.0000"));
    return e;
}

// The run's times take ten characters, all shown beside the release's.
constexpr int kDigitosTempoSimulacao = 10;

// The macro only marks the text for translation and leaves it untranslated here. The lists are
// filled with traduz(kVariavel) and currentText is compared with traduz(kVariavel): both sides
// must go through the same call, or the variable kinds 4 and 5 would not be recognised.
const char* const kVariavel = QT_TRANSLATE_NOOP("Corvane", "Variável");

// Disabling a group box in Qt disables its children as well, so one call switches a whole block. A
// null widget is skipped.
void nivel(QWidget* w, bool editavel)
{
    if (w)
        w->setEnabled(editavel);
}
} // namespace

// Both lists are filtered by MALID, so they offer the hydrodynamic and wave models of one mesh;
// campoAlterado reopens them when the mesh of an edited record changes. Apart from the keys and
// titles, the selected columns feed mostraHidro, mostraOnda, preencheListas3D and the start date
// copied in campoAlterado, so none can be dropped from the SELECT without changing those.
TPaginaParametrosML::TPaginaParametrosML(TJanelaModelo& j, TServicosDriftan& servicos)
    : TPaginaEntradas(j),
      servicos_(servicos),
      sqlKelvra_(detalhe(QStringLiteral("SELECT MDHID, MDHTITULORODADAMH, MDHTEMPOINICIALSIMULACAO, "
                                        "MDHTEMPOFINALSIMULACAO, MDHINTTEMPORESULTESP, MDHCALCULOPERFILVELOCIDADE, "
                                        "MDHNUMPONTOSVERTICAL, MDHDATAINICIALMODELO FROM MODELOHIDRODINAMICO WHERE "
                                        "MALID=:MALID ORDER BY MDHTITULORODADAMH"),
                         InvalidaQuando::Nunca)),
      sqlModOnda_(detalhe(QStringLiteral("SELECT MGOID, MGOTITULO, MGOTEMPOINICIAL, MGOTEMPOFINAL, MGOINTTEMPORESULT "
                                         "FROM MODGERACAOONDA WHERE MALID=:MALID ORDER BY MGOTITULO"),
                          InvalidaQuando::Nunca))
{
    // The local variable hides the method of the same name, so this-> is needed here and in the
    // calls below.
    QWidget* aba = this->aba("tabParametros");
    auto* lay = new QVBoxLayout(aba);
    auto* topo = new QWidget(aba);
    montaGeral(topo);
    lay->addWidget(topo);
    // The sub-pages with the sedimentation beside them: the page fits a
    // short screen.
    auto* meio = new QHBoxLayout;
    meio->addWidget(abasDe("tabParametros"), 1);
    montaHidro(this->aba("tabHidro"));
    // The wave tab is built before the transport tab, because the handler connected there switches
    // grpOnda.
    montaOnda(this->aba("tabOnda"));
    montaTransporte(this->aba("tabTransporte"));
    montaConcentracao(this->aba("tabConc"));
    // Sedimentation is not a sub-tab: it is added beside the tab widget, so it stays visible
    // whichever sub-tab is open.
    auto* sed = new QWidget(aba);
    montaSedimentacao(sed);
    meio->addWidget(sed, 1, Qt::AlignTop);
    lay->addLayout(meio, 1);
}

// Places three blocks side by side: the run times with the release window, the mesh, and the
// results directory with the minimum mass fraction. The edits for the release window and the mesh
// have no column behind them; mostraJanelaLancamento, mostraLancamento and mostraMalha write their
// text.
void TPaginaParametrosML::montaGeral(QWidget* w)
{
    TDataSource* src = janela.srcModelo();
    auto* lay = new QHBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* sim = nomeado<QGroupBox>(w, "grpSimulacao");
    sim->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Simulação")));
    // The times of the run beside those of the release: a short top row.
    auto* linhaSim = new QHBoxLayout(sim);
    auto* f = new QFormLayout;
    linhaSim->addLayout(f, 1);
    txtInstInicialRegiao = campo(f, src, "txtInstInicialRegiao", M::MTLINSTINICIALREGIAO,
                                 QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)"), kDigitosTempoSimulacao);
    txtInstanteFinalSimulacao = campo(f, src, "txtInstanteFinalSimulacao", M::MTLINSTANTEFINALVELOCIDADE,
                                      QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)"), kDigitosTempoSimulacao);
    txtPassoTempo = campo(f, src, "txtPassoTempo", M::MTLPASSOTEMPOLANCAMENTO,
                          QT_TRANSLATE_NOOP("Corvane", "Passo Tempo (s)"), kDigitosTempoSimulacao);
    // Naming the element type makes every item a QLineEdit pointer, as larguraPara expects. The
    // sample is ten zeros, built from the same constant that is passed to campo, so the width
    // follows if the limit changes.
    for (QLineEdit* e :
         std::initializer_list<QLineEdit*>{txtInstInicialRegiao, txtInstanteFinalSimulacao, txtPassoTempo})
        larguraPara(e, QString(kDigitosTempoSimulacao, QLatin1Char('0')));
    auto* lanc = nomeado<QGroupBox>(sim, "grpLancamento");
    lanc->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Lançamento de Partículas")));
    auto* fl = new QFormLayout(lanc);
    txtInstInicialMinimo = tempoSomenteLeitura(lanc, "txtInstInicialMinimo");
    txtInstFinalMaximo = tempoSomenteLeitura(lanc, "txtInstFinalMaximo");
    fl->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial (s)")), txtInstInicialMinimo);
    fl->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Final (s)")), txtInstFinalMaximo);
    linhaSim->addWidget(lanc, 1, Qt::AlignTop);
    lay->addWidget(sim, 1, Qt::AlignTop);

    auto* malha = nomeado<QGroupBox>(w, "grpMalha");
    malha->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")));
    auto* fm = new QFormLayout(malha);
    txtNomeMalha = somenteLeitura(malha, "txtNomeMalha");
    txtTotalNos = somenteLeitura(malha, "txtTotalNos");
    txtTotalElementos = somenteLeitura(malha, "txtTotalElementos");
    // The service is tested at the click and not while building, so the button does nothing as
    // long as none is set.
    btnAlteraMalha = botao(malha, "btnAlteraMalha", QT_TRANSLATE_NOOP("Corvane", "..."),
                           QT_TRANSLATE_NOOP("Corvane", "Altera a malha"), [this] {
                               if (servicos_.alteraMalha)
                                   servicos_.alteraMalha();
                           });
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(txtNomeMalha, 1);
    linhaNome->addWidget(btnAlteraMalha);
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nome")), linhaNome);
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nós")), txtTotalNos);
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Elementos")), txtTotalElementos);
    lay->addWidget(malha, 1, Qt::AlignTop);
    auto* direita = new QVBoxLayout;
    auto* fd = new QFormLayout;
    txtsubDiretorio = campo(fd, src, "txtsubDiretorio", M::MTLDIRETORIO,
                            QT_TRANSLATE_NOOP("Corvane", "Subdiretório de Resultados:"), 50);
    // The returned pointer is dropped on purpose where nothing else on the page handles the edit:
    // its binding to the column is enough.
    campo(fd, src, "txtFracaoMinimaMassa", M::MTLLIMITE2ELIMPART,
          QT_TRANSLATE_NOOP("Corvane", "Fração Mínima de Massa"));
    direita->addLayout(fd);
    direita->addStretch(1);
    lay->addLayout(direita, 1);
}

// The model list stores its choice in MDHID, and the three times beside it are copies that
// mostraHidro reads from the chosen model. The four velocity radios and the two lists together
// stand for a single column, MTLTIPOVELOCIDADE: rgrTipoVelClick encodes them into it and
// mostraTipoVelocidade decodes it again.
void TPaginaParametrosML::montaHidro(QWidget* w)
{
    TDataSource* src = janela.srcModelo();
    // Two columns: the model and its times with the cycle on the left, the
    // kind of flow on the right.
    auto* colunas = new QHBoxLayout(w);
    auto* lay = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    colunas->addLayout(lay, 1);
    colunas->addLayout(direita, 1);
    auto* f = new QFormLayout;
    cmbModelo = nomeado<TDBLookupComboBoxZv>(w, "cmbModelo");
    cmbModelo->setListSource(fonte(w, sqlKelvra_));
    // The list shows titles but works by id: MDHID is the key looked up in the list and also the
    // column of the model record that receives it.
    cmbModelo->setKeyField(QStringLiteral("MDHID"));
    cmbModelo->setListField(QStringLiteral("MDHTITULORODADAMH"));
    cmbModelo->setDeleteClear(true);
    cmbModelo->setDataSource(src);
    cmbModelo->setDataField(s(M::MDHID));
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Título do Modelo")), cmbModelo);
    lay->addLayout(f);
    auto* sim = nomeado<QGroupBox>(w, "grpSimulacaoHidro");
    sim->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Simulação do Modelo Hidrodinâmico")));
    auto* fs = new QFormLayout(sim);
    txtInstanteInicialKelvra = somenteLeitura(sim, "txtInstanteInicialKelvra");
    txtInstanteFinalKelvra = somenteLeitura(sim, "txtInstanteFinalKelvra");
    txtPassoTempoKelvra = somenteLeitura(sim, "txtPassoTempoKelvra");
    fs->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)")), txtInstanteInicialKelvra);
    fs->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)")), txtInstanteFinalKelvra);
    fs->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Int. de Tempo (s)")), txtPassoTempoKelvra);
    lay->addWidget(sim);

    auto* ciclo = new QVBoxLayout;
    chkCicloVelocidade = nomeado<QCheckBox>(w, "chkCicloVelocidade");
    chkCicloVelocidade->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Ciclo")));
    // The stored pair depends on the column: the two cycle switches use T and F, the other
    // switches 1 and 0, given as text for some and as integers for others. Do not copy a pair from
    // a neighbouring switch.
    ligaChave(chkCicloVelocidade, s(M::MTLCICLOVELOCIDADE), QStringLiteral("T"), QStringLiteral("F"));
    // The clicked signal comes from the person at the screen and not from setChecked. Showing
    // another record therefore does not run the handler, which is why registroAtual calls it
    // explicitly.
    QObject::connect(chkCicloVelocidade, &QCheckBox::clicked, chkCicloVelocidade,
                     corvane::guarded(chkCicloVelocidade, [this] { chkCicloVelocidadeClick(); }));
    grpCicloVel = nomeado<QGroupBox>(w, "grpCicloVel");
    auto* fc = new QFormLayout(grpCicloVel);
    campo(fc, src, "txtInicioCiclo", M::MTLTEMPOINICIALCICLOVEL, QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)"),
          10);
    campo(fc, src, "txtFimCiclo", M::MTLTEMPOFINALCICLOVEL, QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)"), 10);
    ciclo->addWidget(chkCicloVelocidade);
    ciclo->addWidget(grpCicloVel);
    lay->addLayout(ciclo);
    lay->addStretch(1);

    rgrTipoEscoamento = nomeado<QGroupBox>(w, "rgrTipoEscoamento");
    rgrTipoEscoamento->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Escoamento")));
    auto* g = new QGridLayout(rgrTipoEscoamento);
    rgrVel2DH = nomeado<QRadioButton>(rgrTipoEscoamento, "rgrVel2DH");
    rgrVel2DH->setText(QStringLiteral("2DH"));
    rgrVel3D = nomeado<QRadioButton>(rgrTipoEscoamento, "rgrVel3D");
    rgrVel3D->setText(QStringLiteral("3D"));
    // Qt makes radio buttons exclusive among those with the same parent. This inner box keeps the
    // level/depth pair apart from the 2DH/3D pair; with a common parent, choosing a level would
    // uncheck 3D.
    grpVel3D = nomeado<QGroupBox>(rgrTipoEscoamento, "grpVel3D");
    auto* g3 = new QGridLayout(grpVel3D);
    rgrNivelZ = nomeado<QRadioButton>(grpVel3D, "rgrNivelZ");
    rgrNivelZ->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Nivel Z:")));
    rgrProfundidade = nomeado<QRadioButton>(grpVel3D, "rgrProfundidade");
    rgrProfundidade->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Profundidade (m):")));
    cmbNivelZ = nomeado<QComboBox>(grpVel3D, "cmbNivelZ");
    cmbProfundidade = nomeado<QComboBox>(grpVel3D, "cmbProfundidade");
    g3->addWidget(rgrNivelZ, 0, 0);
    g3->addWidget(cmbNivelZ, 0, 1);
    g3->addWidget(rgrProfundidade, 1, 0);
    g3->addWidget(cmbProfundidade, 1, 1);
    g->addWidget(rgrVel2DH, 0, 0);
    g->addWidget(rgrVel3D, 1, 0);
    g->addWidget(grpVel3D, 2, 0);
    // One handler serves all four buttons, because the stored code comes from the state of the
    // whole set and not from the button pressed.
    for (QRadioButton* r : {rgrVel2DH, rgrVel3D, rgrNivelZ, rgrProfundidade})
        QObject::connect(r, &QRadioButton::clicked, r,
                         corvane::guarded(r, [this] { protegido([this] { rgrTipoVelClick(); }); }));
    // The level and depth lists store their choice in the record.
    QObject::connect(cmbNivelZ, &QComboBox::activated, cmbNivelZ, corvane::guarded(cmbNivelZ, [this](int) {
                         protegido([this] {
                             auto& r = janela.tblModelo();
                             // A click on the list can come while the record is only being
                             // browsed, so it is put into edit before the field is set.
                             if (!corvane::isEditing(r))
                                 r.Edit();
                             // The item's data is stored, not its text: the plane number, or -1
                             // for the variable entry. preencheListas3D finds the entry again by
                             // this same value.
                             r.FieldByName(s(M::MTLNIVELVEL)).setValue(cmbNivelZ->currentData());
                             // The kind depends on the list as well as on the radios. Going from a
                             // fixed plane to the variable entry changes the code from 2 to 4
                             // without any radio being touched.
                             rgrTipoVelClick();
                         });
                     }));
    QObject::connect(cmbProfundidade, &QComboBox::activated, cmbProfundidade,
                     corvane::guarded(cmbProfundidade, [this](int) {
                         protegido([this] {
                             auto& r = janela.tblModelo();
                             if (!corvane::isEditing(r))
                                 r.Edit();
                             // Here the data is the PROID of the depth, not the depth itself, and
                             // 0 stands for the variable entry.
                             r.FieldByName(s(M::MTLPROFVEL)).setValue(cmbProfundidade->currentData());
                             rgrTipoVelClick();
                         });
                     }));
    direita->addWidget(rgrTipoEscoamento);
    chkAdveccaoPoroso = nomeado<QCheckBox>(w, "chkAdveccaoPoroso");
    chkAdveccaoPoroso->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Considera Advecção Meio Poroso")));
    ligaChave(chkAdveccaoPoroso, s(M::MTLCONSIDADVMEIOPOROSO), 1, 0);
    direita->addWidget(chkAdveccaoPoroso);
    direita->addStretch(1);
}

// Everything on this tab sits inside grpOnda, so rgrTipoCondTransporteChange can switch it as a
// whole. The cycle edits lie in a group nested within it and are usable only when both groups are
// enabled: Qt keeps a child that was disabled by itself disabled when its parent is enabled.
void TPaginaParametrosML::montaOnda(QWidget* w)
{
    TDataSource* src = janela.srcModelo();
    auto* lay = new QVBoxLayout(w);
    grpOnda = nomeado<QGroupBox>(w, "grpOnda");
    auto* v = new QVBoxLayout(grpOnda);
    auto* f = new QFormLayout;
    cmbModOnda = nomeado<TDBLookupComboBoxZv>(grpOnda, "cmbModOnda");
    cmbModOnda->setListSource(fonte(w, sqlModOnda_));
    cmbModOnda->setKeyField(QStringLiteral("MGOID"));
    cmbModOnda->setListField(QStringLiteral("MGOTITULO"));
    cmbModOnda->setDeleteClear(true);
    cmbModOnda->setDataSource(src);
    cmbModOnda->setDataField(s(M::MGOID));
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nome do Modelo de Geração de Ondas")), cmbModOnda);
    v->addLayout(f);
    auto* simOnda = nomeado<QGroupBox>(grpOnda, "grpSimulacaoOnda");
    simOnda->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Simulação do Modelo de Ondas")));
    auto* fo = new QFormLayout(simOnda);
    txtInstInicialModOnda = somenteLeitura(simOnda, "txtInstInicialModOnda");
    txtInstFinalModOnda = somenteLeitura(simOnda, "txtInstFinalModOnda");
    txtPassoTempoModOnda = somenteLeitura(simOnda, "txtPassoTempoModOnda");
    fo->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)")), txtInstInicialModOnda);
    fo->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)")), txtInstFinalModOnda);
    fo->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Int. de Tempo (s)")), txtPassoTempoModOnda);
    v->addWidget(simOnda);
    chkCicloOnda = nomeado<QCheckBox>(grpOnda, "chkCicloOnda");
    chkCicloOnda->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Ciclo")));
    ligaChave(chkCicloOnda, s(M::MTLCICLOONDA), QStringLiteral("T"), QStringLiteral("F"));
    QObject::connect(chkCicloOnda, &QCheckBox::clicked, chkCicloOnda,
                     corvane::guarded(chkCicloOnda, [this] { chkCicloOndaClick(); }));
    v->addWidget(chkCicloOnda);
    grpCicloOnda = nomeado<QGroupBox>(grpOnda, "grpCicloOnda");
    auto* fc = new QFormLayout(grpCicloOnda);
    campo(fc, src, "txtInstInicCicloOnda", M::MTLTEMPOINICIALCICLOONDA,
          QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)"), 10);
    campo(fc, src, "txtInstFinalCicloOnda", M::MTLTEMPOFINALCICLOONDA,
          QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)"), 10);
    v->addWidget(grpCicloOnda);
    // The last list holds the stored values in the order of the captions: Hs stores 0 and Hrms
    // stores 1. Reordering one list without the other would change the meaning of saved records.
    rgrTipoTensao = radios(grpOnda, src, "rgrTipoTensao", M::MTLTIPOTENSAO,
                           QT_TRANSLATE_NOOP("Corvane", "Tensão de Onda a ser Utilizada"),
                           {QStringLiteral("Hs"), QStringLiteral("Hrms")}, {QStringLiteral("0"), QStringLiteral("1")});
    v->addWidget(rgrTipoTensao);
    lay->addWidget(grpOnda);
    lay->addStretch(1);
}

// Builds the transport tab, whose radio group for the conditioning variable also decides whether
// the wave tab can be used.
void TPaginaParametrosML::montaTransporte(QWidget* w)
{
    TDataSource* src = janela.srcModelo();
    auto* lay = new QVBoxLayout(w);
    rgrModoTransporte =
        radios(w, src, "rgrModoTransporte", M::MTLTIPODETRANSPORTE, QT_TRANSLATE_NOOP("Corvane", "Modo de Transporte"),
               {traduz(QT_TRANSLATE_NOOP("Corvane", "Apenas Advectivo")),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Advectivo e Difusivo"))},
               {QStringLiteral("0"), QStringLiteral("1")});
    lay->addWidget(rgrModoTransporte);
    chkTranspCondicionado = nomeado<QCheckBox>(w, "chkTranspCondicionado");
    chkTranspCondicionado->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Transporte Condicionado")));
    ligaChave(chkTranspCondicionado, s(M::MTLTRANSPCONDICIONADO), QStringLiteral("1"), QStringLiteral("0"));
    QObject::connect(chkTranspCondicionado, &QCheckBox::clicked, chkTranspCondicionado,
                     corvane::guarded(chkTranspCondicionado, [this] { rgrTipoCondTransporteChange(); }));
    lay->addWidget(chkTranspCondicionado);
    auto* linha = new QHBoxLayout;
    auto* desvio = nomeado<QGroupBox>(w, "grpDesvioAleatorio");
    desvio->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Desvio Aleatório")));
    auto* fd = new QFormLayout(desvio);
    txtEscalaDesvioAleatorio = campo(fd, src, "txtEscalaDesvioAleatorio", M::MTLESCALADESVIOALEATORIO,
                                     QT_TRANSLATE_NOOP("Corvane", "Termos Filtragem"), 10);
    txtAmplitudeDesvioAleatorio = campo(fd, src, "txtAmplitudeDesvioAleatorio", M::MTLAMPLITUDEDESVIOALEATORIO,
                                        QT_TRANSLATE_NOOP("Corvane", "Amplitude "), 10);
    auto* difusao = nomeado<QGroupBox>(w, "grpDifusao");
    difusao->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Difusão e Dispersão")));
    auto* ff = new QFormLayout(difusao);
    txtParamDifusaoTransversal = campo(ff, src, "txtParamDifusaoTransversal", M::MTLPARAMDIFUSAOTRANSVERSAL,
                                       QT_TRANSLATE_NOOP("Corvane", "Transversal"), 10);
    txtParamDifusaoLongitudinal = campo(ff, src, "txtParamDifusaoLongitudinal", M::MTLPARAMDIFUSAOLONGITUDINAL,
                                        QT_TRANSLATE_NOOP("Corvane", "Longitudinal"), 10);
    linha->addWidget(desvio);
    linha->addWidget(difusao);
    lay->addLayout(linha);
    // The stored values run from 1 to 3 while the item index runs from 0 to 2. The option with
    // current and waves is thus stored as 3 but seen by the handler as index 2.
    rgrTipoCondTransporte =
        radios(w, src, "rgrTipoCondTransporte", M::MTLTIPOCONDICIONAMENTO,
               QT_TRANSLATE_NOOP("Corvane", " Variável Condicionante do Transporte e/ou Sedimentação"),
               {traduz(QT_TRANSLATE_NOOP("Corvane", "Condicionado por Velocidade")),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Condicionado por Tensão no Fundo, só por corrente")),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Condicionado por Tensão no Fundo, por corrente e onda"))},
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    lay->addWidget(rgrTipoCondTransporte);
    QObject::connect(rgrTipoCondTransporte, &TRadioGroupZv::itemIndexChanged, rgrTipoCondTransporte,
                     [this](int) { rgrTipoCondTransporteChange(); });
    lay->addStretch(1);
}

// Two switches are nested here: the calculation check box governs the whole group, and inside it
// the maximum-concentration check box governs only its own edit.
void TPaginaParametrosML::montaConcentracao(QWidget* w)
{
    TDataSource* src = janela.srcModelo();
    auto* lay = new QVBoxLayout(w);
    chkCalculaConcentracao = nomeado<QCheckBox>(w, "chkCalculaConcentracao");
    chkCalculaConcentracao->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Calcula a concentração")));
    ligaChave(chkCalculaConcentracao, s(M::MTLCALCULACONCENTRACAO), QStringLiteral("1"), QStringLiteral("0"));
    lay->addWidget(chkCalculaConcentracao);
    grpConcentracao = nomeado<QGroupBox>(w, "grpConcentracao");
    auto* v = new QVBoxLayout(grpConcentracao);
    auto* f = new QFormLayout;
    txtConcLimite = campo(f, src, "txtConcLimite", M::MTLCONCMINIMADETECTAVEL,
                          QT_TRANSLATE_NOOP("Corvane", "Mínima detectável"), 20);
    txtSubdivisoes =
        campo(f, src, "txtSubdivisoes", M::MTLNUMSUBDIVISOES, QT_TRANSLATE_NOOP("Corvane", "Subdivisões"), 10);
    v->addLayout(f);
    rgrDistribuicao = radios(grpConcentracao, src, "rgrDistribuicao", M::MTLDISTRIBUICAO,
                             QT_TRANSLATE_NOOP("Corvane", "Distribuição das Partículas"),
                             {traduz(QT_TRANSLATE_NOOP("Corvane", "Quantidade (massa)")),
                              traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração"))},
                             {QStringLiteral("0"), QStringLiteral("1")});
    v->addWidget(rgrDistribuicao);
    auto* max = new QHBoxLayout;
    chkConsideraConcMaxAdmissivel = nomeado<QCheckBox>(grpConcentracao, "chkConsideraConcMaxAdmissivel");
    chkConsideraConcMaxAdmissivel->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Considera Máxima Admissível de")));
    ligaChave(chkConsideraConcMaxAdmissivel, s(M::MTLCONSIDERACONCMAXADMISSIVEL), 1, 0);
    QObject::connect(chkConsideraConcMaxAdmissivel, &QCheckBox::clicked, chkConsideraConcMaxAdmissivel,
                     corvane::guarded(chkConsideraConcMaxAdmissivel, [this] { chkConsideraConcMaxAdmissivelClick(); }));
    // This edit is created by hand and not through campo, because the check box on its left takes
    // the place of a form label.
    txtConcMaxAdmissivel = nomeado<TDBEditZv>(grpConcentracao, "txtConcMaxAdmissivel");
    txtConcMaxAdmissivel->setDataSource(src);
    txtConcMaxAdmissivel->setDataField(s(M::MTLCONCMAXADMISSIVEL));
    txtConcMaxAdmissivel->setMaxLength(20);
    max->addWidget(chkConsideraConcMaxAdmissivel);
    max->addWidget(txtConcMaxAdmissivel);
    v->addLayout(max);
    lay->addWidget(grpConcentracao);
    QObject::connect(chkCalculaConcentracao, &QCheckBox::clicked, chkCalculaConcentracao,
                     corvane::guarded(chkCalculaConcentracao, [this] { chkCalculaConcentracaoClick(); }));
    lay->addStretch(1);
}

// Builds the sedimentation grid and, below it, the sediment properties. The record keeps the
// grid's limits and subdivision counts; the spacing has no column and is worked out again by
// redimensionaGradeSedimentacao each time a record is shown or an edit is finished.
void TPaginaParametrosML::montaSedimentacao(QWidget* w)
{
    TDataSource* src = janela.srcModelo();
    // The grid over the resuspension, each of them short.
    auto* lay = new QVBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QVBoxLayout;
    chkGuardaPartSedimentada = nomeado<QCheckBox>(w, "chkGuardaPartSedimentada");
    chkGuardaPartSedimentada->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Grade de Sedimentação")));
    ligaChave(chkGuardaPartSedimentada, s(M::MTLGUARDASEDIMETACAO), QStringLiteral("1"), QStringLiteral("0"));
    QObject::connect(
        chkGuardaPartSedimentada, &QCheckBox::clicked, chkGuardaPartSedimentada,
        corvane::guarded(chkGuardaPartSedimentada, [this] { protegido([this] { chkGuardaPartSedimentadaClick(); }); }));
    esquerda->addWidget(chkGuardaPartSedimentada);
    grpGradeSed = nomeado<QGroupBox>(w, "grpGradeSed");
    auto* g = new QGridLayout(grpGradeSed);
    const char* colunas[] = {QT_TRANSLATE_NOOP("Corvane", "Mínimo"), QT_TRANSLATE_NOOP("Corvane", "Máximo"),
                             QT_TRANSLATE_NOOP("Corvane", "Espaçamento"), QT_TRANSLATE_NOOP("Corvane", "Subdivisões")};
    // The headings start one column to the right, since column 0 holds the direction labels. The
    // texts in the array are only marked for translation and are translated here.
    for (int c = 0; c < 4; ++c)
        g->addWidget(new QLabel(traduz(colunas[c]), grpGradeSed), 0, c + 1);
    g->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Direção X")), grpGradeSed), 1, 0);
    g->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Direção Y")), grpGradeSed), 2, 0);
    // This helper captures by reference because it is called only while the method runs. The
    // handler it connects outlives the method, so that one captures this and the edit by value.
    const auto edit = [&](const char* nome, const char* coluna, bool negativos) {
        auto* e = nomeado<TDBEditZv>(grpGradeSed, nome);
        e->setDataSource(src);
        e->setDataField(s(coluna));
        e->setMaxLength(15);
        e->setNegativeAccepted(negativos);
        // A field left that takes no typing (a model with results) changes
        // nothing.
        QObject::connect(e, &QLineEdit::editingFinished, e, [this, e] {
            // The arguments say that the spacing was not what was typed and that the change comes
            // from the screen, so the record may be put into edit.
            if (!e->isReadOnly())
                protegido([this] { redimensionaGradeSedimentacao(false, true); });
        });
        return e;
    };
    txtMinimoDirX = edit("txtMinimoDirX", M::MTLGRADESEDMINX, true);
    txtMinimoDirY = edit("txtMinimoDirY", M::MTLGRADESEDMINY, true);
    txtMaximoDirX = edit("txtMaximoDirX", M::MTLGRADESEDMAXX, true);
    txtMaximoDirY = edit("txtMaximoDirY", M::MTLGRADESEDMAXY, true);
    // The subdivision counts refuse a minus sign, while the limits accept one because mesh
    // coordinates can be negative.
    txtSubDivisoesDirX = edit("txtSubDivisoesDirX", M::MTLGRADESEDNUMDIVX, false);
    txtSubDivisoesDirY = edit("txtSubDivisoesDirY", M::MTLGRADESEDNUMDIVY, false);
    // The spacing edits are plain numeric ones with no data source, so any code that changes the
    // grid has to set them itself.
    txtEspacamentoDirX = EditNumerico(grpGradeSed, "txtEspacamentoDirX", 3, false);
    txtEspacamentoDirY = EditNumerico(grpGradeSed, "txtEspacamentoDirY", 3, false);
    for (TEditNum* e : {txtEspacamentoDirX, txtEspacamentoDirY}) {
        e->setZeroAsBlank(true);
        e->setValue(0);
        QObject::connect(e, &QLineEdit::editingFinished, e, [this, e] {
            // The first true marks the spacing as the value typed, so the recalculation starts
            // from it and the subdivision counts in the record follow.
            if (!e->isReadOnly())
                protegido([this] { redimensionaGradeSedimentacao(true, true); });
        });
    }
    g->addWidget(txtMinimoDirX, 1, 1);
    g->addWidget(txtMaximoDirX, 1, 2);
    g->addWidget(txtEspacamentoDirX, 1, 3);
    g->addWidget(txtSubDivisoesDirX, 1, 4);
    g->addWidget(txtMinimoDirY, 2, 1);
    g->addWidget(txtMaximoDirY, 2, 2);
    g->addWidget(txtEspacamentoDirY, 2, 3);
    g->addWidget(txtSubDivisoesDirY, 2, 4);
    esquerda->addWidget(grpGradeSed);
    lay->addLayout(esquerda);

    auto* direita = new QVBoxLayout;
    chkComRessuspensao = nomeado<QCheckBox>(w, "chkComRessuspensao");
    chkComRessuspensao->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Com ressuspensão")));
    ligaChave(chkComRessuspensao, s(M::MTLCOMRESSUSPENSAO), 1, 0);
    QObject::connect(chkComRessuspensao, &QCheckBox::clicked, chkComRessuspensao,
                     corvane::guarded(chkComRessuspensao, [this] { chkComRessuspensaoClick(); }));
    direita->addWidget(chkComRessuspensao);
    grpRessuspensao = nomeado<QGroupBox>(w, "grpRessuspensao");
    grpRessuspensao->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Sedimento")));
    // The seven properties in two columns.
    auto* pares = new QHBoxLayout(grpRessuspensao);
    auto* f = new QFormLayout;
    auto* f2 = new QFormLayout;
    pares->addLayout(f, 1);
    pares->addLayout(f2, 1);
    // None of these seven edits is kept in a member: they are switched together through
    // grpRessuspensao and otherwise live by their binding.
    campo(f, src, "txtNumPrandtl", M::MTLNUMPRANDTL, QT_TRANSLATE_NOOP("Corvane", "Número Prandtl"), 15);
    campo(f, src, "txtVelErosao", M::MTLVELEROSAOSEDIMENTO, QT_TRANSLATE_NOOP("Corvane", "Velocidade Erosão (m/s)"),
          15);
    campo(f, src, "txtMassaEspecifica", M::MTLMASSAESPSEDIMENTO, QT_TRANSLATE_NOOP("Corvane", "Massa Específica"), 15);
    campo(f, src, "txtPorosidade", M::MTLPOROSIDADE, QT_TRANSLATE_NOOP("Corvane", "Porosidade"), 15);
    campo(f2, src, "txtTensaoCritica", M::MTLTENSAOCRITICASEDIMENTO,
          QT_TRANSLATE_NOOP("Corvane", "Tensão Crítica (N/m²)"), 15);
    campo(f2, src, "txtVelSedimentacao", M::MTLVELSEDIMENTACAOSEDIMENTO,
          QT_TRANSLATE_NOOP("Corvane", "Vel. Sedimentação (m/s)"), 15);
    campo(f2, src, "txtErosaoMinima", M::MTLEROSAOMINIMARESSUSPENSAO, QT_TRANSLATE_NOOP("Corvane", "Erosão Mínima (m)"),
          15);
    direita->addWidget(grpRessuspensao);
    lay->addLayout(direita);
}

// The order matters. mostraChaves sets the check boxes before the click handlers read them, and
// mostraHidro fills the plane and depth lists before mostraTipoVelocidade picks an entry in them.
// The handlers are called by hand because setting a check box from code does not emit clicked.
void TPaginaParametrosML::registroAtual()
{
    mostraChaves();
    mostraMalha();
    mostraHidro();
    mostraOnda();
    mostraTipoVelocidade();
    mostraJanelaLancamento();
    chkCalculaConcentracaoClick();
    chkConsideraConcMaxAdmissivelClick();
    chkCicloVelocidadeClick();
    chkCicloOndaClick();
    chkComRessuspensaoClick();
    rgrTipoCondTransporteChange();
    // The group is switched directly and not through chkGuardaPartSedimentadaClick, which could
    // also write the mesh's extent into the record. Merely showing a record must not do that.
    const bool sed = chkGuardaPartSedimentada->isChecked();
    grpGradeSed->setEnabled(sed);
    // With both arguments false the spacing is derived from the stored counts, and a record that
    // is only being browsed is not put into edit.
    redimensionaGradeSedimentacao(false, false);
}

// Refreshes only what depends on the changed column. The branches that write to the record do so
// only while it is already in edit, and a near-field start date that is already filled in is kept:
// the hydrodynamic model's date is used only when the field is null.
void TPaginaParametrosML::campoAlterado(const QString& campo)
{
    if (campo == QLatin1String("MALID")) {
        mostraMalha();
        auto& r = janela.tblModelo();
        // The two model lists are requeried for the new mesh only during an edit. Each query is
        // closed, given the new MALID and opened again, so that its rows match the mesh.
        if (corvane::isEditing(r)) {
            sqlKelvra_.Close();
            sqlKelvra_.SetParam(QStringLiteral("MALID"), r.FieldByName(s(M::MALID)).Value());
            sqlKelvra_.Open();
            sqlModOnda_.Close();
            sqlModOnda_.SetParam(QStringLiteral("MALID"), r.FieldByName(s(M::MALID)).Value());
            sqlModOnda_.Open();
            // A new mesh also replaces the limits and subdivision counts of the sedimentation
            // grid, including values typed before.
            DimensionaGradesPelaMalha();
        }
    } else if (campo == QLatin1String("MDHID")) {
        mostraHidro();
        auto& r = janela.tblModelo();
        // This must follow mostraHidro, which has just enabled or disabled the 3D button according
        // to the new model. A model without a velocity profile leaves 2DH as the only choice, so
        // the kind is set back to 1.
        const bool semPerfil = rgrVel3D && !rgrVel3D->isEnabled();
        if (semPerfil && corvane::isEditing(r))
            r.FieldByName(s(M::MTLTIPOVELOCIDADE)).setValue(1);
        // The near field's reference date starts as the hydrodynamic model's.
        if (corvane::isEditing(r) && r.FieldByName(s(M::MTLDATAINICIAL)).IsNull() && sqlKelvra_.Active() &&
            sqlKelvra_.Locate(QStringLiteral("MDHID"), {r.FieldByName(s(M::MDHID)).Value()}))
            r.FieldByName(s(M::MTLDATAINICIAL))
                .setValue(sqlKelvra_.FieldByName(QStringLiteral("MDHDATAINICIALMODELO")).Value());
    } else if (campo == QLatin1String("MGOID")) {
        mostraOnda();
    } else if (campo == QLatin1String("MTLTIPOVELOCIDADE")) {
        mostraTipoVelocidade();
    } else if (campo == QLatin1String("MTLCALCULACONCENTRACAO")) {
        // The check box is first brought in line with the column, because the handler reads the
        // check box and not the record.
        mostraChaves();
        chkCalculaConcentracaoClick();
    } else if (campo == QLatin1String("MTLGUARDASEDIMETACAO")) {
        mostraChaves();
        // Only the group is switched here, so a change of the column by itself does not resize the
        // grid.
        grpGradeSed->setEnabled(chkGuardaPartSedimentada->isChecked());
    }
}

// Works out the kind again from the lists' text, in case a list was refilled since the last click.
// It returns early for 2DH. Unlike the click handlers it does not call Edit, so the record must
// already be in edit when this runs.
void TPaginaParametrosML::antesDeGravar()
{
    // The 3D kind follows the lists' current choice.
    if (!rgrVel3D->isChecked())
        return;
    auto& r = janela.tblModelo();
    const QString variavel = traduz(kVariavel);
    // A fixed plane gives 2 and the variable entry gives 4; in the depth list the same pair is 3
    // and 5. If neither radio is checked, the column keeps its value.
    if (rgrNivelZ->isChecked())
        r.FieldByName(s(M::MTLTIPOVELOCIDADE)).setValue(cmbNivelZ->currentText() == variavel ? 4 : 2);
    else if (rgrProfundidade->isChecked())
        r.FieldByName(s(M::MTLTIPOVELOCIDADE)).setValue(cmbProfundidade->currentText() == variavel ? 5 : 3);
}

// The three edits are cleared before the test, so a record without a mesh shows blanks and not the
// data of the mesh shown before.
void TPaginaParametrosML::mostraMalha()
{
    auto& r = janela.tblModelo();
    const int malid = janela.IdMalha();
    txtNomeMalha->clear();
    txtTotalNos->clear();
    txtTotalElementos->clear();
    if (malid <= 0 || !r.Active())
        return;
    const TParametrosSql p{{QStringLiteral("MALID"), malid}};
    txtNomeMalha->setText(
        ValorSql(janela.conexao(), QStringLiteral("SELECT MALNOME FROM MALHA WHERE MALID=:MALID"), p).toString());
    // The brackets quote the table name, since NO is an SQL keyword. COUNT answers 0 for a mesh
    // without nodes, so the edit then shows 0 and not a blank.
    txtTotalNos->setText(
        ValorSql(janela.conexao(), QStringLiteral("SELECT COUNT(NONUMERO) FROM [NO] WHERE MALID=:MALID"), p)
            .toString());
    txtTotalElementos->setText(
        ValorSql(janela.conexao(), QStringLiteral("SELECT COUNT(ELENUMERO) FROM ELEMENTO WHERE MALID=:MALID"), p)
            .toString());
}

// Shows the times of the chosen hydrodynamic model and decides whether 3D flow is on offer. With
// no model chosen, or one absent from the list, the times stay blank and 3D is disabled.
void TPaginaParametrosML::mostraHidro()
{
    auto& r = janela.tblModelo();
    txtInstanteInicialKelvra->clear();
    txtInstanteFinalKelvra->clear();
    txtPassoTempoKelvra->clear();
    bool perfil = false;
    // The tests run from left to right: Locate comes last because it needs an open query and a key
    // that is not null. When it succeeds it leaves the cursor on the model's row, and the reads
    // inside the block depend on that.
    if (r.Active() && !r.IsEmpty() && !r.FieldByName(s(M::MDHID)).IsNull() && sqlKelvra_.Active() &&
        sqlKelvra_.Locate(QStringLiteral("MDHID"), {r.FieldByName(s(M::MDHID)).Value()})) {
        const auto num = [&](const char* c) {
            return FormatFloat(QStringLiteral("#0.0000"), sqlKelvra_.FieldByName(s(c)).AsFloat());
        };
        txtInstanteInicialKelvra->setText(num("MDHTEMPOINICIALSIMULACAO"));
        txtInstanteFinalKelvra->setText(num("MDHTEMPOFINALSIMULACAO"));
        txtPassoTempoKelvra->setText(num("MDHINTTEMPORESULTESP"));
        // Only the value NC means that the model has no velocity profile; any other content
        // enables 3D.
        perfil = sqlKelvra_.FieldByName(QStringLiteral("MDHCALCULOPERFILVELOCIDADE")).AsString() != QLatin1String("NC");
    }
    // Only the enabled state changes here, not the checked one. campoAlterado reads this state
    // right afterwards to decide whether the stored kind must go back to 2DH.
    rgrVel3D->setEnabled(perfil);
    // The lists are refilled even when no model was found, so that planes and depths of the former
    // model do not linger.
    preencheListas3D();
}

void TPaginaParametrosML::mostraOnda()
{
    auto& r = janela.tblModelo();
    for (QLineEdit* e : {txtInstInicialModOnda, txtInstFinalModOnda, txtPassoTempoModOnda})
        e->clear();
    // The edits were cleared above, so each of these cases simply leaves them blank. As in
    // mostraHidro, Locate also positions the cursor on the row read below.
    if (!r.Active() || r.IsEmpty() || r.FieldByName(s(M::MGOID)).IsNull() || !sqlModOnda_.Active() ||
        !sqlModOnda_.Locate(QStringLiteral("MGOID"), {r.FieldByName(s(M::MGOID)).Value()}))
        return;
    const auto num = [&](const char* c) {
        return FormatFloat(QStringLiteral("#0.0000"), sqlModOnda_.FieldByName(s(c)).AsFloat());
    };
    txtInstInicialModOnda->setText(num("MGOTEMPOINICIAL"));
    txtInstFinalModOnda->setText(num("MGOTEMPOFINAL"));
    txtPassoTempoModOnda->setText(num("MGOINTTEMPORESULT"));
}

// Refills both lists from the chosen hydrodynamic model and selects the entries stored in the
// record. Each item carries the value that the record keeps as its data, so the texts can change
// freely, except for the variable entry, which is recognised by its text elsewhere.
void TPaginaParametrosML::preencheListas3D()
{
    // Clearing and filling a combo box changes its current index. The blockers silence both lists
    // until the method returns, early return included.
    const QSignalBlocker b1(cmbNivelZ), b2(cmbProfundidade);
    cmbNivelZ->clear();
    cmbProfundidade->clear();
    // The plane list holds "Variável" as plane -1, first by plane; the depth
    // list as depth 999999 (PROID 0), last by depth.
    cmbNivelZ->addItem(traduz(kVariavel), -1);
    auto& r = janela.tblModelo();
    if (!r.Active() || r.IsEmpty() || r.FieldByName(s(M::MDHID)).IsNull()) {
        // Without a model each list holds just its variable entry, which is therefore the current
        // one.
        cmbProfundidade->addItem(traduz(kVariavel), 0);
        return;
    }
    const int mdhid = r.FieldByName(s(M::MDHID)).AsInteger();
    // If the model is not in the list, the count is 0 and the query below finds no plane numbered
    // 0 or higher. With 10 points it lists the stored planes below 10.
    const int pontos = sqlKelvra_.Active() && sqlKelvra_.Locate(QStringLiteral("MDHID"), {mdhid})
                           ? sqlKelvra_.FieldByName(QStringLiteral("MDHNUMPONTOSVERTICAL")).AsInteger()
                           : 0;
    {
        // The enclosing braces end this query before the next one starts, which is also what lets
        // both be named q.
        TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT PLAPLANO FROM PLANORESULTADO3D WHERE MDHID=:MDHID AND "
                                                        "PLAPLANO<:PONTOS ORDER BY PLAPLANO"));
        q.SetParam(QStringLiteral("MDHID"), mdhid);
        q.SetParam(QStringLiteral("PONTOS"), pontos);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            cmbNivelZ->addItem(TextoPlanoResultado(q.Fields(0).AsInteger(), pontos), q.Fields(0).AsInteger());
    }
    TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT PROID, PROPROFUNDIDADE FROM PROFUNDIDADERESULTADO3D WHERE "
                                                    "MDHID=:MDHID ORDER BY PROPROFUNDIDADE"));
    q.SetParam(QStringLiteral("MDHID"), mdhid);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cmbProfundidade->addItem(TextoProfundidadeResultado(q.Fields(0).AsInteger(), q.Fields(1).AsFloat()),
                                 q.Fields(0).AsInteger());
    cmbProfundidade->addItem(traduz(kVariavel), 0);
    // findData gives -1 when the stored plane is not in the list. max(0, -1) is 0, and index 0 is
    // the variable entry, because it was added first.
    const int n = cmbNivelZ->findData(r.FieldByName(s(M::MTLNIVELVEL)).Value());
    cmbNivelZ->setCurrentIndex(std::max(0, n));
    const int p = cmbProfundidade->findData(r.FieldByName(s(M::MTLPROFVEL)).Value());
    // Index 0 would be wrong as the fallback here: in this list the variable entry comes last, so
    // its position has to be looked up.
    cmbProfundidade->setCurrentIndex(p >= 0 ? p : indiceVariavel(cmbProfundidade));
}

// With three depths listed, the variable entry is the fourth item and the result is 3. Any list
// other than cmbProfundidade is treated as the plane list, and a list without the entry gives 0.
int TPaginaParametrosML::indiceVariavel(const QComboBox* lista) const
{
    // "Variável" is the entry of plane -1 in the plane list, of PROID 0 in
    // the depth list.
    return std::max(0, lista->findData(lista == cmbProfundidade ? 0 : -1));
}

// Decodes MTLTIPOVELOCIDADE into the radios and lists: 1 is 2DH, 2 a fixed plane, 3 a fixed depth,
// 4 the variable plane and 5 the variable depth. A 0 is shown as 2DH, and so is the absence of a
// record. For 2 and 3 the lists keep the entry that preencheListas3D selected, so they must have
// been filled before.
void TPaginaParametrosML::mostraTipoVelocidade()
{
    auto& r = janela.tblModelo();
    const int tipo = r.Active() && !r.IsEmpty() ? r.FieldByName(s(M::MTLTIPOVELOCIDADE)).AsInteger() : 1;
    // The flag keeps rgrTipoVelClick from writing to the record while the page sets its own
    // buttons. The former value is put back at the end, not false, so that a call made while the
    // flag is already set does not clear it too early.
    const bool antes = std::exchange(ocupado_, true);
    rgrVel2DH->setChecked(tipo == 1 || tipo == 0);
    rgrVel3D->setChecked(tipo > 1);
    if (tipo == 2 || tipo == 4)
        rgrNivelZ->setChecked(true);
    if (tipo == 3 || tipo == 5)
        rgrProfundidade->setChecked(true);
    // The stored kind prevails over the stored plane: even if MTLNIVELVEL holds a plane number,
    // kind 4 shows the variable entry.
    if (tipo == 4)
        cmbNivelZ->setCurrentIndex(indiceVariavel(cmbNivelZ));
    if (tipo == 5)
        cmbProfundidade->setCurrentIndex(indiceVariavel(cmbProfundidade));
    grpVel3D->setEnabled(rgrVel3D->isChecked());
    ocupado_ = antes;
}

// Encodes the radios and lists into MTLTIPOVELOCIDADE, the reverse of mostraTipoVelocidade. The
// enabled states are updated on every call, but the record is written only when the page is not
// already busy.
void TPaginaParametrosML::rgrTipoVelClick()
{
    const bool tres = rgrVel3D->isChecked();
    grpVel3D->setEnabled(tres);
    // Each list can be used only when 3D and its own radio are both checked, so at most one of
    // them is open for a choice.
    cmbNivelZ->setEnabled(tres && rgrNivelZ->isChecked());
    cmbProfundidade->setEnabled(tres && rgrProfundidade->isChecked());
    // Setting the field below can lead back to this page through campoAlterado. The flag stops
    // such a nested call from writing the record a second time.
    if (ocupado_)
        return;
    ocupado_ = true;
    auto& r = janela.tblModelo();
    try {
        // A record being inserted is accepted even if the dataset still counts as empty, since it
        // can already take values.
        if (r.Active() && (!r.IsEmpty() || r.State() == dsInsert)) {
            if (!corvane::isEditing(r))
                r.Edit();
            const QString variavel = traduz(kVariavel);
            int codigo = 1;
            if (tres) {
                // For example, 3D with the depth radio and a listed depth gives 3, and with the
                // variable entry 5. Without 3D the code stays 1.
                if (rgrProfundidade->isChecked()) {
                    codigo = cmbProfundidade->currentText() == variavel ? 5 : 3;
                } else {
                    codigo = cmbNivelZ->currentText() == variavel ? 4 : 2;
                    // When 3D is chosen and neither inner radio is checked, the level is the
                    // default. Checking it here makes the screen agree with the code 2 or 4 being
                    // stored.
                    rgrNivelZ->setChecked(true);
                }
            }
            r.FieldByName(s(M::MTLTIPOVELOCIDADE)).setValue(codigo);
        }
    } catch (...) {
        // Putting the record into edit or setting the field may throw. Without this reset the flag
        // would stay set and later clicks would no longer reach the record.
        ocupado_ = false;
        throw;
    }
    ocupado_ = false;
}

void TPaginaParametrosML::chkCicloVelocidadeClick()
{
    nivel(grpCicloVel, chkCicloVelocidade->isChecked());
}

void TPaginaParametrosML::chkCicloOndaClick()
{
    nivel(grpCicloOnda, chkCicloOnda->isChecked());
}

void TPaginaParametrosML::rgrTipoCondTransporteChange()
{
    // Index 2 is the third option, current and waves, stored as 3. Only that option needs the wave
    // data, so for the others the whole wave group is disabled.
    nivel(grpOnda, rgrTipoCondTransporte->ItemIndex() == 2);
}

void TPaginaParametrosML::chkCalculaConcentracaoClick()
{
    const bool calcula = chkCalculaConcentracao->isChecked();
    nivel(grpConcentracao, calcula);
    // These are further widgets that follow the same switch. They are used without a null test, so
    // each entry must point to a widget that still exists.
    for (QWidget* w : seguemConcentracao)
        w->setEnabled(calcula);
}

// The edit also lies inside grpConcentracao, so checking this box has no visible effect on it
// while the concentration calculation is off.
void TPaginaParametrosML::chkConsideraConcMaxAdmissivelClick()
{
    nivel(txtConcMaxAdmissivel, chkConsideraConcMaxAdmissivel->isChecked());
}

void TPaginaParametrosML::chkComRessuspensaoClick()
{
    nivel(grpRessuspensao, chkComRessuspensao->isChecked());
}

void TPaginaParametrosML::chkGuardaPartSedimentadaClick()
{
    grpGradeSed->setEnabled(chkGuardaPartSedimentada->isChecked());
    auto& r = janela.tblModelo();
    // Only a grid without subdivisions in X is sized from the mesh. Switching the grid off and on
    // again therefore keeps limits and counts that were already set.
    if (r.Active() && (!r.IsEmpty() || r.State() == dsInsert) &&
        r.FieldByName(s(M::MTLGRADESEDNUMDIVX)).AsInteger() == 0)
        DimensionaGradesPelaMalha();
}

// Brings spacing and subdivision counts into agreement with the grid's limits. espacamento tells
// which side was typed: true starts from the spacing, false from the counts in the record.
// doUsuario tells whether the record may be put into edit for it; when it is false, the counts are
// written only if an edit is already under way.
void TPaginaParametrosML::redimensionaGradeSedimentacao(bool espacamento, bool doUsuario)
{
    auto& r = janela.tblModelo();
    if (!r.Active() || (r.IsEmpty() && r.State() != dsInsert))
        return;
    const auto real = [&](const char* c) { return r.FieldByName(s(c)).AsFloat(); };
    int nx = r.FieldByName(s(M::MTLGRADESEDNUMDIVX)).AsInteger();
    int ny = r.FieldByName(s(M::MTLGRADESEDNUMDIVY)).AsInteger();
    double dx = txtEspacamentoDirX->Value(), dy = txtEspacamentoDirY->Value();
    // The maxima come before the minima, X before Y in each pair. All are plain doubles, so the
    // compiler would not notice a swap. The spacing and count variables are read again after the
    // call.
    CalculaDivisoesGrade(!espacamento, real(M::MTLGRADESEDMAXX), real(M::MTLGRADESEDMAXY), real(M::MTLGRADESEDMINX),
                         real(M::MTLGRADESEDMINY), dx, dy, nx, ny);
    txtEspacamentoDirX->setValue(dx);
    txtEspacamentoDirY->setValue(dy);
    // Leaving a grid edit counts as a change and may start an edit; showing a record does not.
    if (doUsuario && !corvane::isEditing(r))
        r.Edit();
    if (corvane::isEditing(r)) {
        // The field is written only if its value differs. The null test covers a count of 0: a
        // null column read as an integer also gives 0, so the comparison alone would see no
        // difference and leave the null in place.
        if (r.FieldByName(s(M::MTLGRADESEDNUMDIVX)).AsInteger() != nx ||
            r.FieldByName(s(M::MTLGRADESEDNUMDIVX)).IsNull())
            r.FieldByName(s(M::MTLGRADESEDNUMDIVX)).setValue(nx);
        if (r.FieldByName(s(M::MTLGRADESEDNUMDIVY)).AsInteger() != ny ||
            r.FieldByName(s(M::MTLGRADESEDNUMDIVY)).IsNull())
            r.FieldByName(s(M::MTLGRADESEDNUMDIVY)).setValue(ny);
    }
}

// Takes the grid's limits from the extent of the mesh and derives counts and spacing from its
// width and height. Nothing changes if the service is not set, if it reports no extent, or if the
// record is not in edit; this method does not start an edit by itself.
void TPaginaParametrosML::DimensionaGradesPelaMalha()
{
    double minx = 0, miny = 0, maxx = 0, maxy = 0;
    if (!servicos_.extensaoMalha || !servicos_.extensaoMalha(janela.IdMalha(), minx, miny, maxx, maxy))
        return;
    int nx = 0, ny = 0;
    double dx = 0, dy = 0;
    // Width and height are passed, not the limits, so a mesh from 200 to 1200 in X goes in as
    // 1000. The counts and spacings are filled in by the call.
    DimensionaGrade(maxx - minx, maxy - miny, nx, ny, dx, dy, 40, 100);
    auto& r = janela.tblModelo();
    if (!corvane::isEditing(r))
        return;
    r.FieldByName(s(M::MTLGRADESEDMINX)).setValue(minx);
    r.FieldByName(s(M::MTLGRADESEDMINY)).setValue(miny);
    r.FieldByName(s(M::MTLGRADESEDMAXX)).setValue(maxx);
    r.FieldByName(s(M::MTLGRADESEDMAXY)).setValue(maxy);
    r.FieldByName(s(M::MTLGRADESEDNUMDIVX)).setValue(nx);
    r.FieldByName(s(M::MTLGRADESEDNUMDIVY)).setValue(ny);
    // The spacing is set directly because it has no column through which the new values could
    // reach the edits.
    txtEspacamentoDirX->setValue(dx);
    txtEspacamentoDirY->setValue(dy);
}

// Lets a caller put either end of the release window on the screen without touching the record. An
// empty optional leaves the text of that edit as it is, so one end can be updated alone.
void TPaginaParametrosML::mostraLancamento(std::optional<double> inicio, std::optional<double> fim)
{
    if (inicio)
        txtInstInicialMinimo->setText(FormatFloat(QStringLiteral("#0.0000"), *inicio));
    if (fim)
        txtInstFinalMaximo->setText(FormatFloat(QStringLiteral("#0.0000"), *fim));
}

// Works out the release window to show, by precedence: the sources' own times if the model has any
// source, else the start and one time step if it has regions, else the whole run. The run's times
// come from the record as it stands in the window, while sources and regions are queried in the
// database by MTLID.
void TPaginaParametrosML::mostraJanelaLancamento()
{
    auto& r = janela.tblModelo();
    if (!r.Active() || r.IsEmpty() || r.State() == dsInsert)
        return;
    const int mtlid = janela.IdModelo();
    if (mtlid <= 0)
        return;
    const auto num = [](double v) { return FormatFloat(QStringLiteral("#0.0000"), v); };
    const double inicio = r.FieldByName(s(M::MTLINSTINICIALREGIAO)).AsFloat();
    const double fim = r.FieldByName(s(M::MTLINSTANTEFINALVELOCIDADE)).AsFloat();
    const double passo = r.FieldByName(s(M::MTLPASSOTEMPOLANCAMENTO)).AsFloat();
    const TParametrosSql p{{QStringLiteral("MTLID"), mtlid}};
    const auto conta = [&](const char* sql) { return ValorSql(janela.conexao(), s(sql), p).toInt(); };
    if (conta("SELECT COUNT(*) FROM FONTEDRIFTAN WHERE MTLID=:MTLID") > 0) {
        // The first and last release of the sources; the database answers
        // numbers: they are taken as such, never re-read from text.
        const auto mostra = [&](QLineEdit* e, const char* sql) {
            // MIN and MAX give null when no source has a time filled in. The edit is then left
            // alone, where a conversion would have shown 0.0000.
            const QVariant v = ValorSql(janela.conexao(), s(sql), p);
            if (v.isValid() && !v.isNull())
                e->setText(num(v.toDouble()));
        };
        mostra(txtInstInicialMinimo, "SELECT MIN(FONTEMPOINICIALLANCAMENTO) FROM FONTEDRIFTAN WHERE MTLID=:MTLID");
        mostra(txtInstFinalMaximo, "SELECT MAX(FONTEMPOFINALLANCAMENTO) FROM FONTEDRIFTAN WHERE MTLID=:MTLID");
    } else if (conta("SELECT COUNT(*) FROM REGIAODRIFTAN WHERE MTLID=:MTLID") > 0) {
        txtInstInicialMinimo->setText(num(inicio));
        // Regions are shown with a window one step long: a start of 0 and a step of 60 give 0.0000
        // and 60.0000.
        txtInstFinalMaximo->setText(num(inicio + passo));
    } else {
        // With neither sources nor regions, the window is simply the run's own: 0 to 86400 for a
        // run between those times.
        txtInstInicialMinimo->setText(num(inicio));
        txtInstFinalMaximo->setText(num(fim));
    }
}
