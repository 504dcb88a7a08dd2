/*
 * Builds the parameter page of a sediment transport model and keeps its widgets in step with the
 * current model record. The constructor creates the widgets; abre and registroAtual then load them
 * from the record, and campoAlterado refreshes what depends on one changed column. User actions
 * run the other way: a handler calls edita to put the record into editing and then writes the
 * column. NotNow is the shared flag that marks the page's own writes, so that handlers testing it
 * do not answer them. Data of the chosen hydrodynamic run comes from sqlKelvra through hidro. The
 * velocity code is completed in antesDeGravar, which has to run before the record is stored.
 */
#include "PaginaParametrosSed.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "Extensions.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"
#include "SecurityZV.h"
#include "TADOConnectionZV.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

namespace C = col::MODELOSEDIMENTO;

TGroupBoxZv* grupo(QWidget* pai, const char* nome, const char* titulo)
{
    auto* g = nomeado<TGroupBoxZv>(pai, nome);
    g->setTitle(traduz(titulo));
    return g;
}

template <class W>
W* com(QWidget* pai, const char* nome, const char* texto)
{
    auto* w = nomeado<W>(pai, nome);
    w->setText(traduz(texto));
    return w;
}

// The coefficient pages of the formulas, in the order the active page is
// chosen from (Meyer-Peter first, Yalin when none of the others).
struct PaginaCoef {
    // aba is the name handed to aba() to find the sheet; codigo is the formula code of
    // FormulasSed, from 1 to 8.
    const char* aba;
    int codigo;
};
// With Nielsen (6) and Van Rijn 2007 (3) both ticked, Nielsen's sheet comes to the front, because
// it stands earlier here although its code is higher.
constexpr PaginaCoef kOrdemPaginas[] = {
    {"tabMeyerPeter", 5},       {"tabNielsen", 6},     {"tabEngelundHansen", 2}, {"tabParamVanRijn", 7},
    {"tabParamVanRijn2007", 3}, {"tabAckersWhite", 1}, {"tabMadsen", 4},         {"tabYalin", 8}};

} // namespace

// Ties each formula code to its flag column and its check box name. Callers index the table with
// codigo - 1, so the entries must stay in code order without gaps: code 5 is read from index 4.
// chkFormula uses the same index.
const std::array<TFormulaSed, 8>& FormulasSed()
{
    static const std::array<TFormulaSed, 8> f = {{
        {1, C::MSDACKERSWHITE, "chkAckersWhite", "AW"},
        {2, C::MSDENGELUNDHANSEN, "chkEngelundHansen", "EH"},
        {3, C::MSDVANRIJN2007, "chkVanRijn2007", "V7"},
        {4, C::MSDMADSEN, "chkMadsen", "MA"},
        {5, C::MSDMEYERPETER, "chkMeyerPeter", "MP"},
        {6, C::MSDNIELSEN, "chkNielsen", "NI"},
        {7, C::MSDVANRIJN, "chkVanRijn", "VR"},
        {8, C::MSDYALIN, "chkYalin", "YA"},
    }};
    return f;
}

// Turns a result plane number into its caption, given the number of vertical points. With 10
// points, plane 0 is the surface, plane 3 reads "3 Abaixo" and plane 9 is the bottom, since 9 + 1
// = 10. Negative planes stand for the varying plane.
QString TextoPlano(int p, int pontos)
{
    if (p < 0)
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Variável"));
    // Tested before the bottom, so with a single vertical point plane 0 is called surface and not
    // bottom.
    if (p == 0)
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Superfície"));
    if (pontos == p + 1)
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Fundo"));
    return QString::number(p) + QLatin1Char(' ') + traduz(QT_TRANSLATE_NOOP("Corvane", "Abaixo"));
}

// Gives the depth with five decimals in the program's number format, so 2.5 shows the digits 2,
// 50000. A proid of 0 gives an empty caption whatever the depth.
QString TextoProfundidade(int proid, double profundidade)
{
    if (proid == 0)
        return {};
    return FormatFloat(QStringLiteral("#0.00000"), profundidade, FormatoPrograma());
}

// The order of the build steps matters: the groups must exist before they are placed in the
// layouts, and the tab widgets are fetched before sheets are filled. The run list is restricted to
// one mesh by the MALID parameter.
TPaginaParametrosSed::TPaginaParametrosSed(TJanelaModelo& j)
    : TPaginaModelo(j),
      sqlKelvra(detalhe(QStringLiteral("SELECT MDHID, MDHTITULORODADAMH, MDHTEMPOINICIALSIMULACAO, "
                                       "MDHTEMPOFINALSIMULACAO, MDHPASSOTEMPOSIMULACAO, MDHINTTEMPORESULTESP, "
                                       "MDHDIRETORIO, MDHESTADOEXECUCAO, MDHNUMPONTOSVERTICAL, MALID, "
                                       "MDHTIPOFRONTEIRATERRA, MDHCALCULOPERFILVELOCIDADE, MDHINCLUIEFEITOONDAS, "
                                       "MDHDATAINICIALMODELO FROM MODELOHIDRODINAMICO WHERE MALID=:MALID "
                                       "ORDER BY MDHTITULORODADAMH"),
                        InvalidaQuando::Nunca))
{
    QWidget* pagina = aba("tabParametros");
    auto* lay = new QVBoxLayout(pagina);
    auto* acima = new QGridLayout;
    lay->addLayout(acima);
    // These two calls create the groups and the armouring check box that the layout lines below
    // add; placing them earlier would use pointers not yet set.
    montaTopo(pagina);
    montaFormulas(pagina);
    // Three columns over the results folder, and the flow kind beside the
    // parameter sheets, so that the page fits a small screen.
    acima->addWidget(grpModelo, 0, 0, 2, 1);
    acima->addWidget(rgrTipoModelo, 0, 1);
    acima->addWidget(grpSimulacao, 1, 1);
    acima->addWidget(grpMetodoCalculo, 0, 2, 2, 1);
    acima->setRowStretch(1, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(chkComEncouracamento);
    auto* fd = new QFormLayout;
    txtsubDiretorio = campo(fd, janela.srcModelo(), "txtsubDiretorio", C::MSDDIRETORIO,
                            QT_TRANSLATE_NOOP("Corvane", "Subdiretório de Resultados"), 250);
    rodape->addLayout(fd, 1);
    lay->addLayout(rodape);
    auto* abaixo = new QHBoxLayout;
    lay->addLayout(abaixo, 1);
    abaixo->addWidget(grpTipoEscoamento, 0, Qt::AlignTop);
    bokParametros = abasDe("tabParametros");
    abaixo->addWidget(bokParametros, 1);
    montaCoeficientes();
    montaInterfaces();
    // When the run list is opened or its cursor moves, the 3D choice is checked again, because
    // another run may lack velocity profiles. Other data events are ignored.
    sqlKelvra.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::Scrolled || e == corvane::DataEvent::Opened)
            mudouHidro();
    });
}

void TPaginaParametrosSed::montaTopo(QWidget* pagina)
{
    TDataSource* src = janela.srcModelo();
    // The stored values are "0" and "1" in the order of the captions, so item index 0 means
    // several sediments; rgrTipoModeloChange relies on that.
    rgrTipoModelo = radios(pagina, src, "rgrTipoModelo", C::MSDTIPOMODELO, QT_TRANSLATE_NOOP("Corvane", "Tipo Modelo"),
                           {traduz(QT_TRANSLATE_NOOP("Corvane", "Múltiplos Sedimentos")),
                            traduz(QT_TRANSLATE_NOOP("Corvane", "Sedimento Único"))},
                           {QStringLiteral("0"), QStringLiteral("1")});
    rgrTipoModelo->setColumns(2);
    rgrTipoModelo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    QObject::connect(rgrTipoModelo, &TRadioGroupZv::itemIndexChanged, rgrTipoModelo,
                     [this](int) { rgrTipoModeloChange(); });

    grpModelo = grupo(pagina, "grpModelo", QT_TRANSLATE_NOOP("Corvane", "Modelo Hidrodinâmico"));
    auto* fm = new QFormLayout(grpModelo);
    txtMalha = nomeado<TEditZv>(grpModelo, "txtMalha");
    txtMalha->setReadOnly(true);
    // The mesh selection itself is left to the aoEditarMalha callback. While none is set, a click
    // does nothing.
    btnEditaMalha = botao(grpModelo, "btnEditaMalha", "...", QT_TRANSLATE_NOOP("Corvane", "Seleciona Malha"), [this] {
        if (aoEditarMalha)
            aoEditarMalha();
    });
    auto* linhaMalha = new QHBoxLayout;
    linhaMalha->addWidget(txtMalha, 1);
    linhaMalha->addWidget(btnEditaMalha);
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")), linhaMalha);
    cmbMDHID = nomeado<TDBLookupComboBoxZv>(grpModelo, "cmbMDHID");
    cmbMDHID->setListSource(new TDataSource(cmbMDHID, &sqlKelvra));
    // The list is keyed by MDHID and shows the run title; the key goes into the model's own MDHID
    // column, which hidro later uses to find the run again.
    cmbMDHID->setKeyField(QString::fromLatin1(col::MODELOHIDRODINAMICO::MDHID));
    cmbMDHID->setListField(QString::fromLatin1(col::MODELOHIDRODINAMICO::MDHTITULORODADAMH));
    cmbMDHID->setDataSource(src);
    cmbMDHID->setDataField(QString::fromLatin1(C::MDHID));
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo")), cmbMDHID);
    auto* sim =
        grupo(grpModelo, "grpSimulacaoKelvra", QT_TRANSLATE_NOOP("Corvane", "Simulação do Modelo Hidrodinâmico"));
    auto* fs = new QFormLayout(sim);
    rodadaHidro = camposRodadaHidro(fs, fs);
    // The velocity cycle beside the run's times.
    auto* lado = new QHBoxLayout;
    lado->addWidget(sim, 1);
    auto* ciclo = new QVBoxLayout;
    lado->addLayout(ciclo, 1);
    fm->addRow(lado);
    chkCicloVelocidade = com<TCheckBoxZv>(grpModelo, "chkCicloVelocidade", QT_TRANSLATE_NOOP("Corvane", "Ciclo"));
    ligaSinal(chkCicloVelocidade, C::MSDCICLOVELOCIDADE, QStringLiteral("T"), QStringLiteral("F"));
    // ligaSinal above has already connected its own handler to this signal. Qt runs slots in the
    // order of connection, so the column is written, or the tick put back, before
    // chkCicloVelocidadeClick reads the box.
    QObject::connect(chkCicloVelocidade, &QAbstractButton::clicked, chkCicloVelocidade,
                     corvane::guarded(chkCicloVelocidade, [this] { chkCicloVelocidadeClick(); }));
    grpCicloVelocidade = grupo(grpModelo, "grpCicloVelocidade", QT_TRANSLATE_NOOP("Corvane", "Ciclo de Velocidade"));
    auto* fc = new QFormLayout(grpCicloVelocidade);
    txtInicioCiclo =
        campo(fc, src, "txtInicioCiclo", C::MSDTEMPOINICIALCICLOVEL, QT_TRANSLATE_NOOP("Corvane", "Início (s)"));
    txtFimCiclo = campo(fc, src, "txtFimCiclo", C::MSDTEMPOFINALCICLOVEL, QT_TRANSLATE_NOOP("Corvane", "Fim (s)"));
    ciclo->addWidget(chkCicloVelocidade);
    ciclo->addWidget(grpCicloVelocidade);
    ciclo->addStretch(1);

    grpTipoEscoamento = grupo(pagina, "grpTipoEscoamento", QT_TRANSLATE_NOOP("Corvane", "Tipo de Escoamento"));
    auto* ge = new QGridLayout(grpTipoEscoamento);
    rgrVel2DH = com<TRadioButtonZv>(grpTipoEscoamento, "rgrVel2DH", QT_TRANSLATE_NOOP("Corvane", "2DH"));
    rgrVel3D = com<TRadioButtonZv>(grpTipoEscoamento, "rgrVel3D", QT_TRANSLATE_NOOP("Corvane", "3D"));
    grpVel3D = grupo(grpTipoEscoamento, "grpVel3D", "");
    auto* g3 = new QGridLayout(grpVel3D);
    rgrNivelZ = com<TRadioButtonZv>(grpVel3D, "rgrNivelZ", QT_TRANSLATE_NOOP("Corvane", "Nivel Z:"));
    rgrProfundidade =
        com<TRadioButtonZv>(grpVel3D, "rgrProfundidade", QT_TRANSLATE_NOOP("Corvane", "Profundidade (m):"));
    cmbNivelZ = nomeado<TComboBoxZv>(grpVel3D, "cmbNivelZ");
    cmbProfundidade = nomeado<TComboBoxZv>(grpVel3D, "cmbProfundidade");
    g3->addWidget(rgrNivelZ, 0, 0);
    g3->addWidget(cmbNivelZ, 0, 1);
    g3->addWidget(rgrProfundidade, 1, 0);
    g3->addWidget(cmbProfundidade, 1, 1);
    // The two plane/depth buttons are one choice inside the 3D group.
    auto* escolha3D = new QButtonGroup(grpVel3D);
    escolha3D->addButton(rgrNivelZ);
    escolha3D->addButton(rgrProfundidade);
    ge->addWidget(rgrVel2DH, 0, 0);
    ge->addWidget(rgrVel3D, 1, 0);
    ge->addWidget(grpVel3D, 1, 1);
    // The four buttons share one handler, which works out the code from their combined state. It
    // hangs on clicked, which setChecked does not emit, so loading a record does not come back as
    // a user choice.
    for (TRadioButtonZv* b : {rgrVel2DH, rgrVel3D, rgrNivelZ, rgrProfundidade})
        QObject::connect(b, &QAbstractButton::clicked, b, corvane::guarded(b, [this] { rgrTipoVelClick(); }));
    // Stores the item data of the chosen entry, not its caption. The activated signal comes from
    // user choices only, so filling the lists in preencheNiveis writes nothing to the record.
    const auto escolheLista = [this](TComboBoxZv* cmb, const char* coluna) {
        QObject::connect(cmb, QOverload<int>::of(&QComboBox::activated), cmb, [this, cmb, coluna](int i) {
            if (NotNow() || i < 0 || !temLinha())
                return;
            // Raised before edita and the write, so that the reactions testing NotNow treat the
            // change as the page's own.
            NotNow() = true;
            edita();
            r().FieldByName(QString::fromLatin1(coluna)).setValue(cmb->itemData(i));
            NotNow() = false;
        });
    };
    escolheLista(cmbNivelZ, C::MSDNIVELVEL);
    escolheLista(cmbProfundidade, C::MSDPROFVEL);

    auto* simulacao = grpSimulacao = grupo(pagina, "grpSimulacao", QT_TRANSLATE_NOOP("Corvane", "Simulação"));
    auto* fsim = new QFormLayout(simulacao);
    txtInstanteInicial = campo(fsim, src, "txtInstanteInicial", C::MSDTEMPOINICIAL,
                               QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)"));
    txtInstanteFinal =
        campo(fsim, src, "txtInstanteFinal", C::MSDTEMPOFINAL, QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)"));
    txtPassoTempo =
        campo(fsim, src, "txtPassoTempo", C::MSDPASSOTEMPO, QT_TRANSLATE_NOOP("Corvane", "Passo de Tempo (s)"));
}

// Creates one check box per formula in two groups, total load and bed load. The code given for
// each box selects its name and flag column in FormulasSed and its slot in chkFormula. All eight
// codes must appear, because FormulasEscolhidas and AjustaFormulas use every slot without a null
// test.
void TPaginaParametrosSed::montaFormulas(QWidget* pagina)
{
    grpMetodoCalculo =
        grupo(pagina, "grpMetodoCalculo", QT_TRANSLATE_NOOP("Corvane", "Fórmulas de Transporte de Sedimentos"));
    auto* lay = new QHBoxLayout(grpMetodoCalculo);
    struct Caixa {
        int codigo;
        const char* texto;
    };
    const auto sub = [&](const char* nome, const char* titulo, std::initializer_list<Caixa> caixas) {
        auto* g = grupo(grpMetodoCalculo, nome, titulo);
        auto* v = new QVBoxLayout(g);
        for (const Caixa& c : caixas) {
            const TFormulaSed& f = FormulasSed()[static_cast<std::size_t>(c.codigo - 1)];
            auto* chk = com<TCheckBoxZv>(g, f.checkBox, c.texto);
            chkFormula[static_cast<std::size_t>(c.codigo - 1)] = chk;
            // Must come before the connection to AjustaFormulas: when the record cannot be edited,
            // this handler restores the old tick first, and the sheets are then adjusted to the
            // restored state.
            ligaSinal(chk, f.flag, QStringLiteral("T"), QStringLiteral("F"));
            QObject::connect(chk, &QAbstractButton::clicked, chk, corvane::guarded(chk, [this] { AjustaFormulas(); }));
            v->addWidget(chk);
        }
        v->addStretch();
        lay->addWidget(g);
    };
    // The doubled ampersand shows as a single one, since Qt takes one alone as a shortcut mark.
    // text() still returns both, so code that reuses a caption elsewhere has to reduce them.
    sub("grpTotal", QT_TRANSLATE_NOOP("Corvane", "Total"),
        {{1, QT_TRANSLATE_NOOP("Corvane", "Ackers && White")},
         {2, QT_TRANSLATE_NOOP("Corvane", "Engelund && Hansen")},
         {3, QT_TRANSLATE_NOOP("Corvane", "Van Rijn (2007)")}});
    sub("grpArraste", QT_TRANSLATE_NOOP("Corvane", "Arraste (fundo)"),
        {{5, QT_TRANSLATE_NOOP("Corvane", "Meyer-Peter && Müller")},
         {6, QT_TRANSLATE_NOOP("Corvane", "Nielsen")},
         {8, QT_TRANSLATE_NOOP("Corvane", "Yalin")},
         {4, QT_TRANSLATE_NOOP("Corvane", "Madsen")},
         {7, QT_TRANSLATE_NOOP("Corvane", "Van Rijn (1984)")}});
    chkComEncouracamento =
        com<TCheckBoxZv>(pagina, "chkComEncouracamento", QT_TRANSLATE_NOOP("Corvane", "Com Encouraçamento"));
    // This column holds the numbers 1 and 0 rather than the letters of the formula flags.
    // mostraSinais compares as text, so both kinds work through the same list.
    ligaSinal(chkComEncouracamento, C::MSDCOMENCOURACAMENTO, 1, 0);
}

// Fills the coefficient sheets. Most formulas have one coefficient and one exponent and go through
// par; Van Rijn 2007 has a pair for suspended load, a pair for bed load and the transversal
// transport fields.
void TPaginaParametrosSed::montaCoeficientes()
{
    TDataSource* src = janela.srcModelo();
    QWidget* coef = aba("tabCoeficientes");
    auto* lay = new QVBoxLayout(coef);
    auto* f = new QFormLayout;
    lay->addLayout(f);
    txtViscosidade = campo(f, src, "txtViscosidade", C::MSDVISCSINEMATICA,
                           QT_TRANSLATE_NOOP("Corvane", "Viscos. Cinemática Água (m²/s)"));
    txtFatorAcelMorfologica = campo(f, src, "txtFatorAcelMorfologica", C::MSDFATORACELERACAOMORFOLOGICA,
                                    QT_TRANSLATE_NOOP("Corvane", "Fator Aceleração Morfológica"));
    bokCalibracao = abasDe("tabCoeficientes");
    ColocaNaAba(bokCalibracao, 1);
    const auto par = [&](const char* abaNome, const char* sufixo, const char* c1, const char* c2) {
        auto* fp = new QFormLayout(aba(abaNome));
        // The field names are joined from a prefix and the suffix, so "EH" gives txtCoefEH and
        // txtExpoenteEH. The arrays are named locals so that the pointers from constData stay
        // valid during the calls below.
        const QByteArray n1 = QByteArray("txtCoef") + sufixo, n2 = QByteArray("txtExpoente") + sufixo;
        campo(fp, src, n1.constData(), c1, QT_TRANSLATE_NOOP("Corvane", "Coeficiente"));
        campo(fp, src, n2.constData(), c2, QT_TRANSLATE_NOOP("Corvane", "Expoente"));
        return fp;
    };
    // Ackers and White gets a layout but no fields on this page.
    new QVBoxLayout(aba("tabAckersWhite"));
    par("tabEngelundHansen", "EH", C::MSDCONST1EH, C::MSDCONST2EH);
    par("tabMeyerPeter", "MP", C::MSDCONST1MP, C::MSDCONST2MP);
    par("tabNielsen", "NI", C::MSDCONST1NI, C::MSDCONST2NI);
    par("tabMadsen", "MA", C::MSDCONST1MADSEN, C::MSDCONST2MADSEN);
    par("tabParamVanRijn", "VR", C::MSDCONST1VR, C::MSDCONST2VR);
    par("tabYalin", "YA", C::MSDCONST1YALIN, C::MSDCONST2YALIN);

    QWidget* v7 = aba("tabParamVanRijn2007");
    auto* g7 = new QGridLayout(v7);
    const auto dupla = [&](const char* nome, const char* titulo, const char* sufixo, const char* c1, const char* c2) {
        auto* g = grupo(v7, nome, titulo);
        auto* fg = new QFormLayout(g);
        const QByteArray n1 = QByteArray("txtCoef") + sufixo, n2 = QByteArray("txtExpoente") + sufixo;
        campo(fg, src, n1.constData(), c1, QT_TRANSLATE_NOOP("Corvane", "Coeficiente"));
        campo(fg, src, n2.constData(), c2, QT_TRANSLATE_NOOP("Corvane", "Expoente"));
        return g;
    };
    g7->addWidget(dupla("grpSuspensao", QT_TRANSLATE_NOOP("Corvane", "Suspensão"), "VRSusp", C::MSDCONST1VRSUSP,
                        C::MSDCONST2VRSUSP),
                  0, 0);
    g7->addWidget(dupla("grpArrasteVR", QT_TRANSLATE_NOOP("Corvane", "Arraste (fundo)"), "VRArrasto",
                        C::MSDCONST1VRARRASTO, C::MSDCONST2VRARRASTO),
                  0, 1);
    auto* fo = new QFormLayout;
    txtFatorRegOnda =
        campo(fo, src, "txtFatorRegOnda", C::MSDFATORREGONDAVR, QT_TRANSLATE_NOOP("Corvane", "Fator de Reg. de Onda"));
    g7->addLayout(fo, 1, 0);
    chkTranspTransversal =
        com<TCheckBoxZv>(v7, "chkTranspTransversal", QT_TRANSLATE_NOOP("Corvane", "com Transp. Transversal"));
    ligaSinal(chkTranspTransversal, C::MSDCOMTRANSPTRANSV, 1, 0);
    // Connected after ligaSinal, so the tick is already settled when AjustaFormulas opens or locks
    // the group below.
    QObject::connect(chkTranspTransversal, &QAbstractButton::clicked, chkTranspTransversal,
                     corvane::guarded(chkTranspTransversal, [this] { AjustaFormulas(); }));
    g7->addWidget(chkTranspTransversal, 1, 1);
    grpTranspTransversal = grupo(v7, "grpTranspTransversal", "");
    auto* ft = new QFormLayout(grpTranspTransversal);
    campo(ft, src, "txtIndArrebentacao", C::MSDINDARREBENTACAO, QT_TRANSLATE_NOOP("Corvane", "Ind. Arreben."));
    campo(ft, src, "txtCoefDissipacao", C::MSDCOEFICIENTEALFA, QT_TRANSLATE_NOOP("Corvane", "Coef. Dissipação"));
    txtCoeficienteK = campo(ft, src, "txtCoeficienteK", C::MSDCOEFICIENTEK, QT_TRANSLATE_NOOP("Corvane", "Escala K"));
    campo(ft, src, "txtPotencia", C::MSDPONTENCIA, QT_TRANSLATE_NOOP("Corvane", "Potência"));
    g7->addWidget(grpTranspTransversal, 2, 0, 1, 2);
}

// Builds three filter groups of the same shape from one table. The position in the table becomes
// the index in interfaces, and the click handlers capture that index, so interfaceClick and
// reacaoModo can serve all three.
void TPaginaParametrosSed::montaInterfaces()
{
    TDataSource* src = janela.srcModelo();
    QWidget* pagina = aba("tabInterfaceDissipativa");
    // Two groups a row: the sheet lies beside the flow kind.
    auto* lay = new QGridLayout(pagina);
    // One row describes one group: widget names first, then the columns for mode, term and weight.
    // portaModo tells which column must be filled before a radio button is ticked: the mode column
    // when true, the term column when false.
    struct Def {
        const char* grupo;
        const char* titulo;
        const char *umaVez, *nVezes, *nenhuma, *spn1, *spn2, *peso;
        const char *modo, *termo, *colPeso;
        bool portaModo;
    };
    const Def defs[] = {
        {"grpInterfaceDH", QT_TRANSLATE_NOOP("Corvane", "Interface de Delta h"), "rgr1vezDH", "rgrnvezesDH",
         "rgrNenhumaVezDH", "spnFiltro1", "spnFiltro2", "txtPesoPondDH", C::MSDMODOFILTRO, C::MSDTERMOFILTRO,
         C::MSDPESOPONDFILTRO, false},
        {"grpInterfaceVazaoSolida", QT_TRANSLATE_NOOP("Corvane", "Interface de Vazão Sólida"), "rgr1vezVazaoSolida",
         "rgrnvezesVazaoSolida", "rgrNenhumaVezVazaoSolida", "spnFiltro1VazaoSolida", "spnFiltro2VazaoSolida",
         "txtPesoPondVazaoSolida", C::MSDMODOFILTROVAZAOSOLIDA, C::MSDTERMOFILTROVAZAOSOLIDA,
         C::MSDPESOPONDFILTROVAZAOSOLIDA, true},
        {"grpInterfaceDHAcum", QT_TRANSLATE_NOOP("Corvane", "Interface de Delta h Acumulado"), "rgr1vezDHAcum",
         "rgrnvezesDHAcum", "rgrNenhumaVezDHAcum", "spnFiltro1DHAcum", "spnFiltro2DHAcum", "txtPesoPondDHAcum",
         C::MSDMODOFILTRODHACUM, C::MSDTERMOFILTRODHACUM, C::MSDPESOPONDFILTRODHACUM, false},
    };
    for (int i = 0; i < 3; ++i) {
        const Def& d = defs[i];
        Interface& it = interfaces[static_cast<std::size_t>(i)];
        it.modo = d.modo;
        it.termo = d.termo;
        it.portaModo = d.portaModo;
        auto* g = grupo(pagina, d.grupo, d.titulo);
        auto* gl = new QGridLayout(g);
        it.umaVez = com<TRadioButtonZv>(g, d.umaVez, QT_TRANSLATE_NOOP("Corvane", "uma vez a cada"));
        it.spn1 = nomeado<TSpinEditzv>(g, d.spn1);
        // "Once every n steps" starts at 2, while "n times per step" starts at 1. The ranges are
        // set before the signals are connected, because moving the initial 0 up to the minimum
        // emits valueChanged, which would otherwise reach the handler below.
        it.spn1->setRange(2, 9);
        it.nVezes = nomeado<TRadioButtonZv>(g, d.nVezes);
        it.spn2 = nomeado<TSpinEditzv>(g, d.spn2);
        it.spn2->setRange(1, 9);
        it.nenhuma = com<TRadioButtonZv>(g, d.nenhuma, QT_TRANSLATE_NOOP("Corvane", "Nenhuma vez"));
        gl->addWidget(it.umaVez, 0, 0);
        gl->addWidget(it.spn1, 0, 1);
        gl->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "passo(s) de tempo")), g), 0, 2);
        gl->addWidget(it.nVezes, 1, 0);
        gl->addWidget(it.spn2, 1, 1);
        gl->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "vezes a cada passo de tempo")), g), 1, 2);
        gl->addWidget(it.nenhuma, 2, 0, 1, 3);
        auto* fp = new QFormLayout;
        it.peso = campo(fp, src, d.peso, d.colPeso, QT_TRANSLATE_NOOP("Corvane", "Peso de Ponderação:"));
        gl->addLayout(fp, 3, 0, 1, 3);
        for (TRadioButtonZv* b : {it.umaVez, it.nVezes, it.nenhuma})
            QObject::connect(b, &QAbstractButton::clicked, b, corvane::guarded(b, [this, i] { interfaceClick(i); }));
        // Both spin boxes write the same term column; the mode column says how the number is to be
        // read. valueChanged also fires when code sets the value, so the NotNow test is what keeps
        // reacaoModo from writing to the record while it shows one.
        for (TSpinEditzv* s : {it.spn1, it.spn2})
            QObject::connect(s, QOverload<int>::of(&QSpinBox::valueChanged), s, [this, i](int v) {
                if (NotNow() || !temLinha())
                    return;
                NotNow() = true;
                edita();
                r().FieldByName(QString::fromLatin1(interfaces[static_cast<std::size_t>(i)].termo)).setValue(v);
                NotNow() = false;
            });
        // Groups 0 and 1 fill the first row, at (0,0) and (0,1), and group 2 starts the second at
        // (1,0).
        lay->addWidget(g, i / 2, i % 2);
    }
    lay->setRowStretch(2, 1);
}

// Binds a check box to a column with one value for ticked and one for unticked. The binding is
// kept in sinais_ for mostraSinais, which does the way back from record to box.
void TPaginaParametrosSed::ligaSinal(TCheckBoxZv* chk, const char* coluna, const QVariant& ligado,
                                     const QVariant& desligado)
{
    sinais_.push_back({chk, coluna, ligado, desligado});
    QObject::connect(chk, &QAbstractButton::clicked, chk,
                     corvane::guarded(chk, [this, chk, coluna, ligado, desligado](bool on) {
                         // Qt has already flipped the box when clicked arrives, so a click that
                         // may not be stored is undone by showing the record's values again.
                         if (!temLinha() || !janela.Editavel()) {
                             mostraSinais();
                             return;
                         }
                         // The former value is put back instead of false, so a write nested inside
                         // another guarded step does not lower the flag too early.
                         const bool antes = NotNow();
                         NotNow() = true;
                         edita();
                         r().FieldByName(QString::fromLatin1(coluna)).setValue(on ? ligado : desligado);
                         NotNow() = antes;
                         (void)chk;
                     }));
}

// Shows the record in the bound check boxes. Values are compared as text, so a number 1 matches a
// stored "1"; any value other than the ticked one, a null included, leaves the box clear, as does
// having no row.
void TPaginaParametrosSed::mostraSinais()
{
    for (const Sinal& s : sinais_) {
        const bool on = temLinha() && r().FieldValues(QString::fromLatin1(s.coluna)).toString() == s.ligado.toString();
        s.chk->SetCheck(on);
    }
}

// A dataset that is empty but in insert state counts as having a row, so a new model can be filled
// in before it is first stored.
bool TPaginaParametrosSed::temLinha() const
{
    return r().Active() && (!r().IsEmpty() || r().State() == dsInsert);
}

// Every handler that writes a column calls this first. A record already being edited is left as it
// is.
void TPaginaParametrosSed::edita()
{
    if (!corvane::isEditing(r()))
        r().Edit();
}

// Reads a column of the hydrodynamic run the model refers to. The result is a null QVariant when
// there is no row, the list is closed or empty, MDHID is null or the run is not in the list, so
// callers must cope with null.
QVariant TPaginaParametrosSed::hidro(const char* coluna) const
{
    if (!temLinha() || !sqlKelvra.Active() || sqlKelvra.IsEmpty())
        return {};
    const QVariant mdhid = r().FieldValues(QString::fromLatin1(C::MDHID));
    if (mdhid.isNull())
        return {};
    // Locate moves the cursor of the query, hence the const_cast in a const method. Comparing the
    // key first avoids needless searches, and it also ends the loop when a move reaches mudouHidro
    // through the data link and that calls hidro again: the cursor then already stands on the run.
    auto& k = const_cast<TADOQueryZv&>(sqlKelvra);
    if (k.FieldByName(QStringLiteral("MDHID")).AsInteger() != mdhid.toInt() &&
        !k.Locate(QStringLiteral("MDHID"), {mdhid}))
        return {};
    return k.FieldValues(QString::fromLatin1(coluna));
}

// Reads the check boxes, not the record. The codes come out ascending, since the table is in code
// order.
std::vector<int> TPaginaParametrosSed::FormulasEscolhidas() const
{
    std::vector<int> v;
    for (const TFormulaSed& f : FormulasSed())
        if (chkFormula[static_cast<std::size_t>(f.codigo - 1)]->isChecked())
            v.push_back(f.codigo);
    return v;
}

// Same order as FormulasEscolhidas. The replacement works on the copy returned by text(), turning
// "Ackers && White" into "Ackers & White" while the box keeps its caption.
QStringList TPaginaParametrosSed::LegendasFormulasEscolhidas() const
{
    QStringList l;
    for (int codigo : FormulasEscolhidas())
        l << chkFormula[static_cast<std::size_t>(codigo - 1)]->text().replace(QStringLiteral("&&"),
                                                                              QStringLiteral("&"));
    return l;
}

void TPaginaParametrosSed::abre()
{
    TPaginaModelo::abre();
    registroAtual();
}

// Reloads the page from the current record. The ticks must come first, because
// chkCicloVelocidadeClick and AjustaFormulas read the boxes and not the columns. The plane and
// depth lists must be filled before velocidadeDoCodigo, which looks for "Variável" among their
// entries for codes 4 and 5.
void TPaginaParametrosSed::registroAtual()
{
    mostraSinais();
    mostraHidro();
    preencheNiveis();
    chkCicloVelocidadeClick();
    rgrTipoModeloChange();
    AjustaFormulas();
    velocidadeDoCodigo();
    for (int i = 0; i < 3; ++i)
        reacaoModo(i);
}

// Refreshes the widgets that depend on the named column. The ticks are reloaded for any column;
// the rest is chosen by name.
void TPaginaParametrosSed::campoAlterado(const QString& campo)
{
    mostraSinais();
    if (campo == QLatin1String(C::MSDTIPOVELOCIDADE))
        velocidadeDoCodigo();
    else if (campo == QLatin1String(C::MDHID)) {
        mostraHidro();
        preencheNiveis();
        // A hydrodynamic model without velocity profiles gives 2DH velocities.
        if (!NotNow() && corvane::isEditing(r()) &&
            hidro(col::MODELOHIDRODINAMICO::MDHCALCULOPERFILVELOCIDADE).toString() == QLatin1String("NC"))
            r().FieldByName(QString::fromLatin1(C::MSDTIPOVELOCIDADE)).setValue(1);
    } else if (campo == QLatin1String(C::MSDTIPOMODELO))
        rgrTipoModeloChange();
    // A change of either the mode or the term of a filter group redraws that group, since both
    // decide what it shows.
    for (int i = 0; i < 3; ++i)
        if (campo == QLatin1String(interfaces[static_cast<std::size_t>(i)].modo) ||
            campo == QLatin1String(interfaces[static_cast<std::size_t>(i)].termo))
            reacaoModo(i);
}

// Shows times and start date of the chosen run and the name of the mesh. Nulls become empty texts
// or an empty date, so values of the previous record do not linger.
void TPaginaParametrosSed::mostraHidro()
{
    const auto texto = [this](const char* coluna) {
        const QVariant v = hidro(coluna);
        return v.isNull() ? QString() : FormatFloat(QStringLiteral("#0.0000"), v.toDouble());
    };
    const QVariant data = hidro(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO);
    mostraRodadaHidro(rodadaHidro, texto(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO),
                      texto(col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO),
                      texto(col::MODELOHIDRODINAMICO::MDHINTTEMPORESULTESP),
                      data.isNull() ? QDateTime() : data.toDateTime());
    QString malha;
    // The mesh name is not in the model record, so it is looked up by MALID. A null MALID skips
    // the query and clears the field.
    if (temLinha() && !r().FieldByName(QString::fromLatin1(C::MALID)).IsNull())
        malha = ValorSql(janela.conexao(), QStringLiteral("SELECT MALNOME FROM MALHA WHERE MALID=:MALID"),
                         {{QStringLiteral("MALID"), r().FieldValues(QString::fromLatin1(C::MALID))}})
                    .toString();
    txtMalha->setText(malha);
}

void TPaginaParametrosSed::preencheNiveis()
{
    // Clearing and refilling a combo box moves its current index, and the blockers keep those
    // steps from sending signals.
    const QSignalBlocker b1(cmbNivelZ), b2(cmbProfundidade);
    cmbNivelZ->clear();
    cmbProfundidade->clear();
    if (!temLinha() || r().FieldByName(QString::fromLatin1(C::MDHID)).IsNull())
        return;
    const int mdhid = r().FieldByName(QString::fromLatin1(C::MDHID)).AsInteger();
    // Without a matching run this is 0, and the query below then returns negative planes only.
    const int pontos = hidro(col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL).toInt();
    TADOQueryZv planos(&janela.conexao(), QStringLiteral("SELECT PLAPLANO FROM PLANORESULTADO3D WHERE MDHID=:MDHID "
                                                         "AND PLAPLANO<:PLAPLANO ORDER BY PLAPLANO"));
    planos.SetParam(QStringLiteral("MDHID"), mdhid);
    planos.SetParam(QStringLiteral("PLAPLANO"), pontos);
    planos.Open();
    // The query keeps planes below the point count, so with 5 points the highest possible plane is
    // 4, which TextoPlano names as the bottom. The plane number goes along as item data for
    // storing and for finding it again.
    for (; !planos.Eof(); planos.Next())
        cmbNivelZ->addItem(TextoPlano(planos.Fields(0).AsInteger(), pontos), planos.Fields(0).AsInteger());
    // The depth list offers the varying depth first, as the plane list its
    // negative plane.
    cmbProfundidade->addItem(traduz(QT_TRANSLATE_NOOP("Corvane", "Variável")));
    TADOQueryZv prof(&janela.conexao(), QStringLiteral("SELECT PROID, PROPROFUNDIDADE FROM PROFUNDIDADERESULTADO3D "
                                                       "WHERE MDHID=:MDHID ORDER BY PROPROFUNDIDADE"));
    prof.SetParam(QStringLiteral("MDHID"), mdhid);
    prof.Open();
    for (; !prof.Eof(); prof.Next())
        cmbProfundidade->addItem(TextoProfundidade(prof.Fields(0).AsInteger(), prof.Fields(1).AsFloat()),
                                 prof.Fields(0).AsInteger());
    const auto seleciona = [this](TComboBoxZv* c, const char* coluna) {
        // A stored value that is not in the list gives index -1, which leaves nothing selected
        // instead of a wrong entry.
        c->setCurrentIndex(c->findData(r().FieldValues(QString::fromLatin1(coluna))));
    };
    seleciona(cmbNivelZ, C::MSDNIVELVEL);
    seleciona(cmbProfundidade, C::MSDPROFVEL);
}

void TPaginaParametrosSed::mudouHidro()
{
    // A hydrodynamic model without vertical velocity profiles offers no 3D.
    const bool semPerfis =
        hidro(col::MODELOHIDRODINAMICO::MDHCALCULOPERFILVELOCIDADE).toString() == QLatin1String("NC");
    // With profiles, or with no run found, 3D may be chosen, and its inner group opens only while
    // 3D is ticked. This sets access levels only; the velocity code itself is changed in
    // campoAlterado.
    if (!semPerfis) {
        rgrVel3D->S()->setInterfaceLevel(alFull);
        grpVel3D->S()->setInterfaceLevel(IIfLevel(rgrVel3D->isChecked(), alFull, alReadOnly));
    } else {
        rgrVel3D->S()->setInterfaceLevel(alReadOnly);
        grpVel3D->S()->setInterfaceLevel(alReadOnly);
    }
}

// The grain size curve sheet and the armouring option belong to models with several sediments. No
// selection gives an index other than 0 and is treated like a single sediment.
void TPaginaParametrosSed::rgrTipoModeloChange()
{
    const bool multiplos = rgrTipoModelo->ItemIndex() == 0;
    // Both lookups are tested because either may return null; the tab is then simply left alone.
    if (QTabWidget* fundo = janela.abas.controle(QStringLiteral("tabFundo")))
        if (QWidget* curvas = janela.abas.aba(QStringLiteral("tabCurvasGranulometricas")))
            fundo->setTabVisible(fundo->indexOf(curvas), multiplos);
    chkComEncouracamento->S()->setInterfaceLevel(IIfLevel(multiplos, alFull, alReadOnly));
}

// Sets access levels only and writes nothing, so registroAtual can call it as well. With hidroFixo
// set, the cycle box and the run list are locked whatever the tick says.
void TPaginaParametrosSed::chkCicloVelocidadeClick()
{
    grpCicloVelocidade->S()->setInterfaceLevel(IIfLevel(chkCicloVelocidade->isChecked(), alFull, alReadOnly));
    const TAccessLevel fixo = hidroFixo ? alReadOnly : alFull;
    chkCicloVelocidade->S()->setInterfaceLevel(fixo);
    cmbMDHID->S()->setInterfaceLevel(fixo);
}

// Shows the stored velocity code in the buttons. Code 1 is 2DH; 2 is a fixed plane and 4 the
// varying plane; 3 is a fixed depth and 5 the varying depth. Without a row the page shows 2DH.
void TPaginaParametrosSed::velocidadeDoCodigo()
{
    // A code written by the page itself came from these buttons, so it is not shown back to them.
    if (NotNow())
        return;
    NotNow() = true;
    const int codigo = temLinha() ? r().FieldByName(QString::fromLatin1(C::MSDTIPOVELOCIDADE)).AsInteger() : 1;
    // Qt ignores setChecked(false) on the ticked button of an exclusive pair; it is the true given
    // to its partner that clears it. Both calls are therefore needed.
    rgrVel2DH->setChecked(codigo == 1);
    rgrVel3D->setChecked(codigo != 1);
    rgrNivelZ->setChecked(codigo == 2 || codigo == 4);
    rgrProfundidade->setChecked(codigo == 3 || codigo == 5);
    if (codigo == 4)
        cmbNivelZ->setCurrentIndex(cmbNivelZ->findText(traduz(QT_TRANSLATE_NOOP("Corvane", "Variável"))));
    if (codigo == 5)
        cmbProfundidade->setCurrentIndex(cmbProfundidade->findText(traduz(QT_TRANSLATE_NOOP("Corvane", "Variável"))));
    grpVel3D->S()->setInterfaceLevel(IIfLevel(rgrVel3D->isChecked(), alFull, alReadOnly));
    NotNow() = false;
}

// Adjusts the access of the lists and derives the velocity code from the buttons. The levels are
// set even when nothing may be written. Only codes 1, 2 and 3 are produced here; antesDeGravar
// tells 4 and 5 apart from them.
void TPaginaParametrosSed::rgrTipoVelClick()
{
    const bool tres = rgrVel3D->isChecked();
    cmbProfundidade->S()->setInterfaceLevel(IIfLevel(rgrProfundidade->isChecked() && tres, alFull, alReadOnly));
    cmbNivelZ->S()->setInterfaceLevel(IIfLevel(rgrNivelZ->isChecked() && tres, alFull, alReadOnly));
    grpVel3D->S()->setInterfaceLevel(IIfLevel(tres, alFull, alReadOnly));
    if (NotNow() || !temLinha())
        return;
    NotNow() = true;
    edita();
    // 2 is the default for 3D. With 3D and depth ticked the code is 3; with 3D alone the plane
    // button is ticked as well, so the buttons agree with the stored 2. That setChecked emits no
    // clicked, so the handler is not entered again.
    int codigo = 2;
    if (rgrVel2DH->isChecked())
        codigo = 1;
    else if (rgrProfundidade->isChecked())
        codigo = 3;
    else if (!rgrNivelZ->isChecked())
        rgrNivelZ->setChecked(true);
    r().FieldByName(QString::fromLatin1(C::MSDTIPOVELOCIDADE)).setValue(codigo);
    NotNow() = false;
}

// Completes the velocity code from the selected list entry. It does not call edita, so the record
// must already be in edit or insert state.
void TPaginaParametrosSed::antesDeGravar()
{
    // The plane or depth entry "Variável" is stored as its own code.
    if (!rgrVel3D->isChecked())
        return;
    // Entries are compared by translated caption, because the depth list's "Variável" carries no
    // item data. The text must come from the same translation key as in preencheNiveis and
    // TextoPlano.
    const QString variavel = traduz(QT_TRANSLATE_NOOP("Corvane", "Variável"));
    // 0 means that neither plane nor depth is ticked, and the stored code then stays. Plane with
    // "Variável" gives 4, plane with "Fundo" gives 2, and depth with a number gives 5 only if the
    // entry is "Variável", otherwise 3.
    int codigo = 0;
    if (rgrNivelZ->isChecked())
        codigo = cmbNivelZ->currentText() == variavel ? 4 : 2;
    else if (rgrProfundidade->isChecked())
        codigo = cmbProfundidade->currentText() == variavel ? 5 : 3;
    if (codigo == 0)
        return;
    TField& f = r().FieldByName(QString::fromLatin1(C::MSDTIPOVELOCIDADE));
    // An unchanged code is not written again.
    if (f.AsInteger() != codigo) {
        const bool antes = NotNow();
        NotNow() = true;
        f.setValue(codigo);
        NotNow() = antes;
    }
}

// Matches the coefficient sheets and the filter variable names to the ticked formulas. It reads
// the boxes, so they must already show the record's state.
void TPaginaParametrosSed::AjustaFormulas()
{
    const auto marcada = [this](int codigo) { return chkFormula[static_cast<std::size_t>(codigo - 1)]->isChecked(); };
    QWidget* ativa = nullptr;
    for (const PaginaCoef& p : kOrdemPaginas) {
        // Every sheet is visited, also after the active one is found, because each needs its
        // visibility set.
        QWidget* w = aba(p.aba);
        bokCalibracao->setTabVisible(bokCalibracao->indexOf(w), marcada(p.codigo));
        if (!ativa && marcada(p.codigo) && p.codigo != 8)
            ativa = w;
    }
    if (!ativa)
        ativa = aba("tabYalin");
    bokCalibracao->setCurrentWidget(ativa);
    // The wave regularity factor counts only when the velocities carry waves.
    if (sqlKelvra.Active())
        txtFatorRegOnda->S()->setInterfaceLevel(
            IIfLevel(hidro(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS).toInt() == 1, alFull, alReadOnly));
    if (ativa == aba("tabParamVanRijn2007"))
        grpTranspTransversal->S()->setInterfaceLevel(IIfLevel(chkTranspTransversal->isChecked(), alFull, alReadOnly));
    variaveisFiltro_.clear();
    // This is the order of the boxes on screen, total load first and then bed load, not the code
    // order. Each ticked formula adds two names, so Nielsen gives "Delta-h Nielsen" and then the
    // solid flow entry.
    for (int codigo : {1, 2, 3, 5, 6, 8, 4, 7}) {
        if (!marcada(codigo))
            continue;
        const QString titulo =
            chkFormula[static_cast<std::size_t>(codigo - 1)]->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        variaveisFiltro_ << QStringLiteral("Delta-h ") + titulo
                         << traduz(QT_TRANSLATE_NOOP("Corvane", "V.Sólida ")) + titulo;
    }
}

// Stores the mode of group i: "U" for once every n steps, "N" for n times per step and "O" for
// none. While the term column is null nothing is written.
void TPaginaParametrosSed::interfaceClick(int i)
{
    const Interface& it = interfaces[static_cast<std::size_t>(i)];
    if (NotNow() || !temLinha() || r().FieldByName(QString::fromLatin1(it.termo)).IsNull())
        return;
    NotNow() = true;
    edita();
    TField& modo = r().FieldByName(QString::fromLatin1(it.modo));
    TField& termo = r().FieldByName(QString::fromLatin1(it.termo));
    if (it.umaVez->isChecked()) {
        modo.setValue(QStringLiteral("U"));
        // "Once every n steps" needs at least 2, the minimum of its spin box. A term of 1 left
        // over from "n times per step" is raised to 2, while a 5 stays.
        if (termo.AsInteger() < 2)
            termo.setValue(QString::number(2));
    } else
        modo.setValue(it.nenhuma->isChecked() ? QStringLiteral("O") : QStringLiteral("N"));
    // Must be lowered before reacaoModo, which otherwise returns before it sets the radio buttons.
    NotNow() = false;
    reacaoModo(i);
}

// Shows mode and term of group i. Access levels and spin values are always refreshed; the radio
// buttons follow only when no write is under way and the deciding column is filled.
void TPaginaParametrosSed::reacaoModo(int i)
{
    Interface& it = interfaces[static_cast<std::size_t>(i)];
    const QString modo = temLinha() ? r().FieldByName(QString::fromLatin1(it.modo)).AsString() : QString();
    // Only the spin box that belongs to the mode can be edited; with "O" or no mode both are
    // locked.
    it.spn1->S()->setInterfaceLevel(IIfLevel(modo == QLatin1String("U"), alFull, alReadOnly));
    it.spn2->S()->setInterfaceLevel(IIfLevel(modo == QLatin1String("N"), alFull, alReadOnly));
    const bool antes = NotNow();
    NotNow() = true;
    const int termo = temLinha() ? r().FieldByName(QString::fromLatin1(it.termo)).AsInteger() : 1;
    // Both boxes show the one term, each raised to its own minimum: a term of 1 appears as 2 and
    // 1, a term of 5 as 5 in both. The stored term stays 1, because NotNow silences the
    // valueChanged handler.
    it.spn1->setValue(std::max(termo, 2));
    it.spn2->setValue(std::max(termo, 1));
    NotNow() = antes;
    // The solid flow group depends on its mode column, the two other groups on their term column.
    // If that column is null, the radio buttons are left as they are.
    const char* porta = it.portaModo ? it.modo : it.termo;
    if (NotNow() || !temLinha() || r().FieldByName(QString::fromLatin1(porta)).IsNull())
        return;
    NotNow() = true;
    if (modo == QLatin1String("U"))
        it.umaVez->setChecked(true);
    else if (modo == QLatin1String("O"))
        it.nenhuma->setChecked(true);
    else
        it.nVezes->setChecked(true);
    NotNow() = false;
}
