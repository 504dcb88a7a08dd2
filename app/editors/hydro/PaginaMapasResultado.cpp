/*
 * Draws maps, animations and occurrence-percentage maps from the results of a hydrodynamic model,
 * with one group of buttons on the 2D tab and one on the 3D tab. A click fills and shows the
 * Surfer dialogue shared by both; if it returns true, executa gathers mesh, parameters, times and
 * callbacks in one context and passes it to GeraMapasResultado. Through that context the run gets
 * its field readers, its animation steps and the window's messages. The context points into the
 * page's own mesh, so the page must outlive the run and the mesh must not be reloaded meanwhile.
 */
#include "PaginaMapasResultado.h"
#include "FonteResultadosHidro.h"
#include "GradeClausulas.h"
#include "PaginaCamposResultado.h"
#include "PaginaResultados3D.h"
#include "PaginaTemposResultado.h"

#include "AnimacaoGIF.h"
#include "ColunasResultado.h"
#include "ConstrutorForm.h"
#include "DialogZv.h"
#include "FundoModelosLigados.h"
#include "LeitoresOnda.h"
#include "MeshMaps.h"
#include "MessageDlg.h"
#include "OpcoesResultadoHidro.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "ResultadoTempo.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "WindowParts.h"
#include "dlgSurferMapa.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace {

// The readers of one map run: the bed changes of the linked sediment
// models, the stored fields of each time (3D velocities at the page's
// vertical choice), the wave-generation results standing in for missing
// wave columns.
class LeitoresPagina : public TLeitoresMapa {
public:
    // contexto passes 0 for mdhidOndas when no wave-generation results are wanted, and ondas_ then
    // stays null. Folder and vertical choice are held by value, so the readers don't depend on the
    // caller's variables.
    LeitoresPagina(QString pasta, std::optional<EscolhaVertical3D> vertical, int mdhidOndas, const TModelosFundo& fundo)
        : pasta_(std::move(pasta)), vertical_(std::move(vertical)), fundo_(fundo)
    {
        if (mdhidOndas > 0)
            ondas_ = std::make_unique<TResultGeracaoOnda>(mdhidOndas);
    }
    void variacaoFundo(double t, std::vector<double>& naoCoesivo, std::vector<double>& coesivo) override
    {
        fundo_.noTempo(t, naoCoesivo, coesivo);
    }
    void campos(double t, const std::vector<double>& profundidade, CamposTempo& c) override
    {
        // Left empty when there are no wave-generation results to stand in. In the same way a null
        // vertical pointer goes out for 2D runs, where contexto leaves the choice unset.
        std::function<void(double, CamposOnda&)> geracao;
        if (ondas_)
            geracao = [this](double tempo, CamposOnda& o) { leOndas(tempo, o); };
        LeResultadoTempo(pasta_, t, vertical_ ? &*vertical_ : nullptr, profundidade, geracao, c);
    }

private:
    // Fills the wave fields entry by entry from the generation results at time t, and raises the
    // reader's own message when that time can't be read. The loop runs over UBM, so DPO, TP and HS
    // must already be at least as long.
    void leOndas(double t, CamposOnda& o)
    {
        QString erro;
        if (!ondas_->Recupera(t, 0, erro))
            throw std::runtime_error(erro.toStdString());
        for (std::size_t i = 0; i < o.UBM.size(); ++i) {
            const int k = static_cast<int>(i);
            o.UBM[i] = ondas_->VelOrbital(k);
            o.DPO[i] = ondas_->direcao(k);
            o.TP[i] = ondas_->tp(k);
            o.HS[i] = ondas_->HSIG(k);
        }
    }
    QString pasta_;
    std::optional<EscolhaVertical3D> vertical_;
    std::unique_ptr<TResultGeracaoOnda> ondas_;
    TFundoLigado fundo_;
};

// A button of the group's column of buttons.
TBitBtnZv* botaoEm(QWidget* pai, const char* nome, const char* texto, const char* dica)
{
    TBitBtnZv* b = botao(pai, nome, texto, dica);
    pai->layout()->addWidget(b);
    return b;
}

} // namespace

namespace {

// The steps over one TAnimacaoGIF, made by prepara with the run's settings.
class TPassosAnimacaoGIF : public TPassosAnimacao {
public:
    TPassosAnimacaoGIF(const QString& pastaResultados, const std::vector<double>& tempos)
        : pasta_(pastaResultados), tempos_(tempos)
    {
    }
    void defineOpcoes(const TOpcoesAnimacao& o) override { opcoes_ = o; }
    // defineOpcoes has to come before this call, since the options are used here. gif_ exists from
    // here until libera, and the frame steps and monta use it without a check.
    void prepara() override { gif_ = std::make_unique<TAnimacaoGIF>(opcoes_, pasta_, TJanelaAnimacao::padrao()); }
    void quadro(int linha, const QString& texto) override { gif_->passoQuadro(linha, texto); }
    void exigeQuadro(int) override { (void)gif_->desenhaMapa(); }
    void rotuloTempo(const TPlotDocument& plot, int linha, int) override
    {
        // linha indexes the times given at construction. With 10 times, rows 0 to 9 are valid;
        // at() raises for row 10, and for -1 too, which the cast turns into a huge index.
        gif_->rotuloTempo(*plot, linha, tempos_.at(static_cast<std::size_t>(linha)));
    }
    void exportaQuadro(const TPlotDocument& plot, int) override { gif_->exportaQuadro(plot); }
    void monta() override { gif_->monta(); }
    void libera() override { gif_.reset(); }

private:
    QString pasta_;
    std::vector<double> tempos_;
    TOpcoesAnimacao opcoes_;
    std::unique_ptr<TAnimacaoGIF> gif_;
};

// The run's dialogue through the model window: its questions and boxes, the
// program log, the hour-glass over the window's top level.
class TAvisosJanelaMapa : public TAvisosMapa {
public:
    // Keeps a reference to the window and a bare pointer to its top level, so both must outlive
    // the run.
    TAvisosJanelaMapa(TJanelaModelo& janela, QWidget* topo) : janela_(janela), topo_(topo) {}
    bool pergunta(const QString& texto) override { return janela_.Pergunta(texto); }
    void mensagem(const QString& texto, int tipo) override { janela_.Mensagem(texto, tipo); }
    void registra(const QString& texto) override
    {
        if (AppControl)
            AppControl->AddLog(texto);
    }
    void ampulheta(bool ligada) override { TFormZv::HourGlass(topo_, ligada); }
    void processaEventos() override { QCoreApplication::processEvents(); }

private:
    TJanelaModelo& janela_;
    QWidget* topo_;
};

} // namespace

std::shared_ptr<TPassosAnimacao> PassosAnimacaoGIF(const QString& pastaResultados, const std::vector<double>& tempos)
{
    return std::make_shared<TPassosAnimacaoGIF>(pastaResultados, tempos);
}

std::unique_ptr<TPaginaModelo> CriaPaginaMapasResultado(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaMapasResultado>(janela);
}

TPaginaMapasResultado::TPaginaMapasResultado(TJanelaModelo& janela) : TPaginaModelo(janela)
{
    QWidget* base = aba("tab2d");
    // When tab2d exists its window is the Qt parent and deletes the dialogue.
    dlgSurferMapa = new TdlgSurferMapa(base ? base->window() : nullptr);
    dlgSurferMapa->defineFrameAnimacao(std::make_unique<TFrameAnimacaoDialogo>());
    geraArquivoVetores = GeraArquivoVetores;
    constroiGrupo(false);
    constroiGrupo(true);
    // The constructor's parameter hides the member of the same name and is not captured, so these
    // lambdas write this->janela to reach the reference the page keeps.
    dlgSurferMapa->pergunta = [this](const QString& t) { return this->janela.Pergunta(t); };
    dlgSurferMapa->erro = [this](const QString& t) { this->janela.Mensagem(t, mtError); };
    // The pages of the other tabs are built before this one: bind their option boxes.
    LigaCaixasOpcao(controle());
}

std::function<QWidget*(const QString&)> TPaginaMapasResultado::controle() const
{
    // Captures the window's address and not this, so the function stays usable for as long as the
    // window lives.
    return [j = &janela](const QString& nome) { return j->pagina(nome); };
}

// Builds the four buttons of one tab and stores them in that tab's members. A missing tab leaves
// them null, which registroAtual allows for.
void TPaginaMapasResultado::constroiGrupo(bool pagina3D)
{
    QWidget* tab = aba(pagina3D ? "tab3d" : "tab2d");
    if (!tab)
        return;
    auto* g = new TGroupBoxZv(tab);
    g->setObjectName(pagina3D ? QStringLiteral("grpMapas3D") : QStringLiteral("grpMapas2D"));
    g->setTitle(traduz("Mapas"));
    // The maps read the results: the page enables them by the listed times,
    // also while a finished run locks the inputs.
    MarcaLeitura(g);
    // Beside the time list it draws, under the list's unit choice.
    const TPaginaTemposResultado* listas = paginaCriada<TPaginaTemposResultado>();
    // Index count() - 1 puts the group before the column's last item: of 3 items, the last moves
    // from index 2 to 3. Without that column the group goes to the tab's column of result groups.
    if (QBoxLayout* lado = listas ? listas->colunaAoLado(pagina3D) : nullptr)
        lado->insertWidget(lado->count() - 1, g);
    else if (QBoxLayout* grupos = ColunaGruposResultado(tab))
        grupos->addWidget(g);
    // Has to exist before the first botaoEm, which adds its button through g->layout().
    new QVBoxLayout(g);
    const char* dicaMapa = "Apresenta resultados em forma de mapa no Surfer.";
    TBitBtnZv* mapa = botaoEm(g, pagina3D ? "btnVeResultadosSurfer3D" : "btnsurferEUV", "Mapa...", dicaMapa);
    TBitBtnZv* anima = botaoEm(g, pagina3D ? "btnAnima3d" : "btnAnima2D", "Gera Animação", "Gera Animação");
    TBitBtnZv* prob = botaoEm(g, pagina3D ? "btnVeMapaProbabilidade3D" : "btnVeMapaProbabilidade",
                              "Mapa de % Ocorrência...", "Mapa de % Ocorrência");
    // The animation manager plays what any run made: usable whatever the
    // model holds.
    TBitBtnZv* gerente =
        botaoEm(g, pagina3D ? "btnAnimacao" : "btnVisualizaAnimacao", "Gerente...", "Chama o gerente de animação");
    QObject::connect(gerente, &QPushButton::clicked, g,
                     corvane::guarded(tab->window(), [] { MostraGerenteAnimacao(); }));
    QWidget* w = tab->window();
    QObject::connect(mapa, &QPushButton::clicked, g,
                     corvane::guarded(w, [this, pagina3D] { btnsurferEUVClick(pagina3D); }));
    QObject::connect(anima, &QPushButton::clicked, g,
                     corvane::guarded(w, [this, pagina3D] { btnAnimaClick(pagina3D); }));
    QObject::connect(prob, &QPushButton::clicked, g,
                     corvane::guarded(w, [this, pagina3D] { btnVeMapaProbabilidadeClick(pagina3D); }));
    if (pagina3D) {
        grpMapas3D = g;
        btnVeResultadosSurfer3D = mapa, btnAnima3d = anima, btnVeMapaProbabilidade3D = prob;
        btnAnimacao = gerente;
    } else {
        grpMapas2D = g;
        btnsurferEUV = mapa, btnAnima2D = anima, btnVeMapaProbabilidade = prob;
        btnVisualizaAnimacao = gerente;
    }
}

void TPaginaMapasResultado::registroAtual()
{
    AplicaCaixasOpcao(controle());
    const corvane::SqlDataset& m = janela.tblModelo();
    if (m.Active() && !m.IsEmpty())
        AjustaDistanciaFronteiraAberta(
            controle(), janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRAABERTA).AsString());
    // The three result buttons of each tab follow that tab's own list: 2D times without 3D ones
    // enable the first three and deny the others. The two manager buttons are left out on purpose
    // of these loops and keep their access.
    const bool com2D = !tempos(false).tempos.empty(), com3D = !tempos(true).tempos.empty();
    for (TBitBtnZv* b : {btnsurferEUV, btnAnima2D, btnVeMapaProbabilidade})
        if (b)
            b->S()->setAccessLevel(com2D ? alFull : alDenied);
    for (TBitBtnZv* b : {btnVeResultadosSurfer3D, btnAnima3d, btnVeMapaProbabilidade3D})
        if (b)
            b->S()->setAccessLevel(com3D ? alFull : alDenied);
}

TListaTemposMapa TPaginaMapasResultado::tempos(bool pagina3D) const
{
    return listaTempos(pagina3D);
}

// The time page supplies the list with its selection and unit texts. Without that page the
// window's own times stand in, labelled by TextoSegundos in both text lists and with no selection
// filled in.
TListaTemposMapa TPaginaMapasResultado::listaTempos(bool pagina3D) const
{
    if (paginaTempos) {
        const TListaTemposVista l = paginaTempos->lista(pagina3D);
        return TListaTemposMapa{l.tempos, l.textos, l.textosUnidade, l.selecionadas};
    }
    TListaTemposMapa l;
    l.tempos = pagina3D ? janela.listasTempos.tempos3D() : janela.listasTempos.tempos2D();
    for (double t : l.tempos)
        l.textos << ListasTempos::TextoSegundos(t);
    l.textosUnidade = l.textos;
    return l;
}

// The clause grids are the field page's (LigaClausulasMapas).
std::vector<ClausulaOcorrencia> TPaginaMapasResultado::clausulas(bool pagina3D) const
{
    const TGradeClausulas* g = !campos ? nullptr : pagina3D ? campos->vieFiltro3d : campos->vieFiltro2D;
    return g ? g->Clausulas() : std::vector<ClausulaOcorrencia>{};
}

// "Seleção de Planos" of the 3D page with the model's stored levels.
std::optional<TEscolha3DMapa> TPaginaMapasResultado::escolha3D() const
{
    // The choice draws on two other pages, so nothing is returned until both are there.
    // mostraDialogo goes on without it, while contexto raises an error for a 3D map.
    if (!resultados3D || !resultados3D->cmbNivelZMapa || !resultados)
        return std::nullopt;
    const TEscolhaMapa3D e = resultados3D->escolhaMapa();
    TEscolha3DMapa m;
    m.preparo.pagina3D = true;
    m.preparo.porNivel = e.porNivel;
    m.preparo.cmbNivelZMapa = resultados3D->cmbNivelZMapa;
    m.preparo.cmbProfundidadeMapa3D = resultados3D->cmbProfundidadeMapa3D;
    m.preparo.nivelVazio = e.nivel.isEmpty();
    m.preparo.profundidadeVazia = e.profundidade.isEmpty();
    m.vertical = resultados->vertical();
    return m;
}

void TPaginaMapasResultado::carregaMalha()
{
    // Example with mesh 7 wanted: a load that takes the id from 0 to 7 also reads geografica_
    // again; the next call finds 7 before and after and keeps the flag. If the id is not 7 after
    // the load, 0 is stored, so the next call reads the flag again.
    const int antes = malhaCarregada_;
    CarregaMalha(janela.IdMalha(), malhaCarregada_, malha_);
    if (malhaCarregada_ != antes || antes != janela.IdMalha())
        geografica_ = malha_.Georeferencia().geografica;
    if (malhaCarregada_ != janela.IdMalha())
        malhaCarregada_ = 0; // an incomplete mesh is read each time
}

// Screen resolution relative to 96 dpi: 144 dpi gives 1.5. Without tab2d the factor is 1.
double TPaginaMapasResultado::escala() const
{
    const QWidget* tab = aba("tab2d");
    return tab ? tab->logicalDpiY() / 96.0 : 1.0;
}

bool TPaginaMapasResultado::mostraDialogo(int modo, bool pagina3D)
{
    TPreparoSaidaSurfer p;
    if (pagina3D)
        if (const auto e = escolha3D())
            p = e->preparo;
    // Set here again because escolha3D may give nothing even for the 3D tab, and p would then keep
    // its default.
    p.pagina3D = pagina3D;
    p.malid = janela.IdMalha();
    p.pastaRascunho = DiretorioRascunho();
    // The dialogue gets the 2D list for either tab; the 3D times come in later, through contexto.
    const TListaTemposMapa l2D = tempos(false);
    p.tempos2D = l2D.textosUnidade;
    p.selecionadas = l2D.selecionadas;
    p.comOndas = janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS).AsInteger() != 0;
    p.dataInicial = janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime();
    // Passed as a function, so the dialogue can load the mesh when it needs it; contexto calls
    // carregaMalha in any case.
    p.carregaMalha = [this] { carregaMalha(); };
    dlgSurferMapa->defineModo(modo, escala());
    dlgSurferMapa->dlgSurferMapaExecute(p);
    return dlgSurferMapa->executa();
}

// Mode 1 is the map, 2 the animation and 3 the occurrence map. For 1 and 2 the dialogue's tresD
// picks mean or 3D results and need not match the tab, so pagina3D is passed on as well.
void TPaginaMapasResultado::btnsurferEUVClick(bool pagina3D)
{
    if (mostraDialogo(1, pagina3D))
        executa(false, dlgSurferMapa->tresD(), false, pagina3D);
}

void TPaginaMapasResultado::btnAnimaClick(bool pagina3D)
{
    if (mostraDialogo(2, pagina3D))
        executa(true, dlgSurferMapa->tresD(), false, pagina3D);
}

// The tab alone decides here: pagina3D also serves as tresD, and the dialogue's own choice is not
// read.
void TPaginaMapasResultado::btnVeMapaProbabilidadeClick(bool pagina3D)
{
    if (mostraDialogo(3, pagina3D))
        executa(false, pagina3D, true, pagina3D);
}

void TPaginaMapasResultado::executa(bool animacao, bool tresD, bool probabilidade, bool pagina3D)
{
    // Times and vertical choice follow tresD, while the clauses follow the tab of the click. A 3D
    // run without a level choice raises here, before anything is generated.
    TContextoMapasResultado c = contexto(tresD);
    c.clausulas = clausulas(pagina3D);
    TOpcoesMapasResultado o = dlgSurferMapa->opcoes();
    // The coupled-sediment box of the model's page: its bed evolution joins the depths.
    o.comModeloSedimento = ModelosFundo(janela.tblModelo()).comEvolucao;
    GeraMapasResultado(animacao, tresD, probabilidade, o, c);
}

TContextoMapasResultado TPaginaMapasResultado::contexto(bool tresD)
{
    corvane::SqlDataset& m = janela.tblModelo();
    auto campo = [&m](const char* nome) -> TField& { return m.FieldByName(QString::fromLatin1(nome)); };
    TContextoMapasResultado c;
    QWidget* tab = aba("tab2d");
    c.janela = tab ? tab->window() : nullptr;
    c.pastaRascunho = DiretorioRascunho();
    // Comes before the pointers below are used: c keeps addresses inside malha_, so loading
    // another mesh later would change the data under a context still in use.
    carregaMalha();
    c.nod = &malha_.Elementos, c.x = &malha_.nos.XOriginal, c.y = &malha_.nos.YOriginal, c.h = &malha_.nos.Profundidade,
    c.rh = &malha_.nos.Rugosidade, c.xMetrico = &malha_.nos.X, c.yMetrico = &malha_.nos.Y;
    c.geografica = geografica_;
    c.numElementos = malha_.NumElementos;
    const TLimitesMalha l = LeLimitesMalha(janela.IdMalha());
    c.minX = l.minX, c.maxX = l.maxX, c.minY = l.minY, c.maxY = l.maxY;
    TADOQueryZv malha(&janela.conexao(),
                      QStringLiteral("SELECT MALDIFERENCARN, MALMASSAESPECIFICAAGUA, MALCONSTANTEDAGRAVIDADE, "
                                     "MALNOMEARQUIVOGRAFICOBASE FROM MALHA WHERE MALID=:MALID"));
    malha.SetParam(QStringLiteral("MALID"), janela.IdMalha(), ftInteger);
    malha.Open();
    c.diferencaRN = malha.Fields(0).AsFloat();
    // Water density times gravity, for example 1000 * 9.81 = 9810.
    c.rhoG = malha.Fields(1).AsFloat() * malha.Fields(2).AsFloat();
    // A blank name leaves the base map unset; a name such as "costa.bna" becomes Mapas/costa.bna
    // under DiretorioBase().
    if (const QString base = malha.Fields(3).AsString().trimmed(); !base.isEmpty())
        c.mapaBaseMalha = QDir(DiretorioBase()).filePath(QStringLiteral("Mapas/") + base);
    c.comOndas = campo(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS).AsInteger() != 0;
    c.numPontosVertical = campo(col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL).AsInteger();
    c.meioPoroso.permeabilidade = campo(col::MODELOHIDRODINAMICO::MDHPERMEABILIDMEIOPOROSO).AsFloat();
    c.meioPoroso.metodo = campo(col::MODELOHIDRODINAMICO::MDHTIPOALAGASECA).AsInteger();
    c.meioPoroso.fatorRugosidade = campo(col::MODELOHIDRODINAMICO::MDHFATORRUGOSIDADE).AsFloat();
    c.meioPoroso.espessura = campo(col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSO).AsFloat();
    c.meioPoroso.espessuraZonaTrans = campo(col::MODELOHIDRODINAMICO::MDHESPESSURAZONATRANSICAO).AsFloat();
    c.meioPoroso.assimetria = campo(col::MODELOHIDRODINAMICO::MDHASSIMETRIATRANSICAO).AsFloat();
    c.meioPoroso.espessuraRugoso = campo(col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSORUGOSO).AsFloat();
    // 3D maps count and label their rows on the 3D list; the mean on the 2DH list.
    const TListaTemposMapa lista = tempos(tresD);
    c.tempos = lista.tempos;
    c.textos = lista.textos;
    c.selecionadas = lista.selecionadas;
    c.tempos2D = tempos(false).tempos;
    const QString pasta = DiretorioResultados(campo(col::MODELOHIDRODINAMICO::MDHDIRETORIO).AsString());
    std::optional<EscolhaVertical3D> vertical;
    if (tresD) {
        const auto e = escolha3D();
        if (!e)
            throw std::runtime_error(traduz("Selecione antes um nível de Z.").toStdString());
        vertical = e->vertical;
        vertical->pastaResultados = pasta;
    }
    // The value 1 alone brings in the wave-generation results, while comOndas above is true for
    // any non-zero value.
    const int ondas = campo(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS).AsInteger() == 1 ? janela.IdModelo() : 0;
    const TModelosFundo fundo = ModelosFundo(m);
    // Captured by value, since the locals of contexto are gone when the run calls this. Each call
    // makes a new set of readers with its own wave reader.
    c.criaLeitores = [pasta, vertical, ondas, fundo] {
        return std::make_unique<LeitoresPagina>(pasta, vertical, ondas, fundo);
    };
    c.geraArquivoVetores = geraArquivoVetores;
    c.avisos = std::make_shared<TAvisosJanelaMapa>(janela, c.janela);
    c.espera = EsperaModelo();
    // Takes the same list as c.tempos because the steps look up a frame's time by its row: row 3
    // must be the same instant in both.
    c.animacao = PassosAnimacaoGIF(pasta, c.tempos);
    return c;
}
