// The concentrations of the results page: the points of the focused time as
// a table, and the time series at a point ("Série Temporal de
// Concentração") as a table or a graph.
#include "TfrmDriftan.h"

#include "AnimacaoGIF.h"
#include "ArquivosRascunho.h"
#include "ComposicaoMapa.h"
#include "ConcentracaoML.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "DialogoSurferConcML.h"
#include "EditNum.h"
#include "EsperaModelo.h"
#include "Grapher.h"
#include "GridDivisions.h"
#include "MapaConcentracaoML.h"
#include "MapaNuvemML.h"
#include "MenuCoordMalha.h"
#include "MessageDlg.h"
#include "PaginaEntradas.h"
#include "PaginaFontesML.h"
#include "PlainEdits.h"
#include "ResultDataSource.h"
#include "SettingsFrames.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TFrameAnimacao.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

// Shows the stored concentrations as a table, a time series, a map or an animated GIF, starting
// from the buttons built here. Map and animation share one dialog, which preparaDialogoConc fills
// before each showing; it also builds escopoConc_, the ranges and boxes of the times in play.
// While that dialog is open, its threshold and time lists call back into the window, which
// recalculates the boxes and may reset the grid fields. The mesh limits and source list live in
// nuvemML, so contextoMapaConcentracao has to refresh them before a grid is computed. Each dialog
// has a hook that replaces its modal showing.
void TfrmDriftan::montaBotoesConcentracao(QGroupBox* grupo)
{
    // Two rows: the tables, then the map program's outputs.
    auto* tabelas = new QHBoxLayout;
    botao(grupo, "btnVeConcentracao", QT_TRANSLATE_NOOP("Corvane", "Tabela..."),
          QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
          corvane::guarded(this, [this] { btnVeConcentracaoClick(); }), tabelas);
    botao(grupo, "btnSerieTemporalConc", QT_TRANSLATE_NOOP("Corvane", "Série Temporal..."), nullptr,
          corvane::guarded(this, [this] { btnSerieTemporalConcClick(); }), tabelas);
    tabelas->addStretch(1);
    auto* mapas = new QHBoxLayout;
    botao(grupo, "btnSurferConcentracao", QT_TRANSLATE_NOOP("Corvane", "Mapa..."),
          QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."),
          corvane::guarded(this, [this] { btnSurferConcentracaoClick(); }), mapas);
    botao(grupo, "btnAnimacaoConc", QT_TRANSLATE_NOOP("Corvane", "Animação..."),
          QT_TRANSLATE_NOOP("Corvane", "Gera Animação"), corvane::guarded(this, [this] { btnAnimacaoConcClick(); }),
          mapas);
    botao(
        grupo, "btnGerenteAnimacao2", QT_TRANSLATE_NOOP("Corvane", "Gerente..."),
        QT_TRANSLATE_NOOP("Corvane", "Chama o gerente de animação"), [] { MostraGerenteAnimacao(); }, mapas);
    mapas->addStretch(1);
    if (auto* v = qobject_cast<QVBoxLayout*>(grupo->layout())) {
        v->addLayout(tabelas);
        v->addLayout(mapas);
    }
}

void TfrmDriftan::btnVeConcentracaoClick()
{
    // Without a selected time there is nothing to tabulate, and the error is raised before any
    // file is written.
    const QVariant t = fonteConcentracao->SelectedTime();
    if (!t.isValid() || t.isNull())
        throw corvane::ComponentError(
            traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um tempo para mostrar a tabela.")));
    // The source list is refilled for the current model first, because the table writer receives
    // it two lines further down.
    MontaListaFontes(nuvemML.FonteID, MTLID());
    EscreveTabelaConcentracao(pastaResultadosModelo(), t.toDouble(),
                              tblModelo().FieldByName(QStringLiteral("MTLCONCPORFONTE")).AsString() == "1",
                              nuvemML.FonteID, ArquivoRascunho(kArquivoResultado));
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do tempo %1")).arg(RealParaTexto(t.toDouble())), 9);
}

// The guarded pointer becomes null if the dialog is ever destroyed, and the next call then builds
// a new one. Otherwise the same dialog returns with the point, radius and unit last entered.
TDialogoSerieConcML& TfrmDriftan::dlgSerieTempConc()
{
    if (!dlgSerieTempConc_) {
        auto* d = new TDialogoSerieConcML(this);
        dlgSerieTempConc_ = d;
    }
    return *dlgSerieTempConc_;
}

TDialogoSerieConcML::TDialogoSerieConcML(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgSerieTempConc"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Série Temporal de Concentração")));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    txtPosicaoX = EditNumerico(this, "txtPosicaoX", 4, true);
    txtPosicaoY = EditNumerico(this, "txtPosicaoY", 4, true);
    txtRaio = EditNumerico(this, "txtRaio", 4, false);
    for (TEditNum* e : {txtPosicaoX, txtPosicaoY, txtRaio})
        e->setValue(0);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Posição X")), txtPosicaoX);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Posição Y")), txtPosicaoY);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Raio de Relevância")), txtRaio);
    txtRaio->S()->setHelpText({traduz(
        QT_TRANSLATE_NOOP("Corvane",
                          "O raio define o tamanho da região em que as concentrações de cada tempo são promediadas. "
                          "Experimente vários raios: raios pequenos podem dar valores nulos."))});
    lay->addLayout(f);
    auto* g = nomeado<QGroupBox>(this, "rgrIndicacaoTempo");
    g->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Indicação do Tempo")));
    auto* lg = new QHBoxLayout(g);
    for (const char* t : {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                          QT_TRANSLATE_NOOP("Corvane", "Dias")}) {
        auto* r = new QRadioButton(traduz(t), g);
        // The list is empty only while the first button is being made, so seconds starts out
        // checked. The order of this list is also what unidade() returns.
        r->setChecked(unidades.empty());
        unidades.push_back(r);
        lg->addWidget(r);
    }
    lay->addWidget(g);
    auto* botoes = new QHBoxLayout;
    botao(this, "btnMarcaPontoMalha", QT_TRANSLATE_NOOP("Corvane", "Marca Ponto na Malha"), nullptr,
          corvane::guarded(this,
                           [this] {
                               if (marcaPonto) {
                                   // The picker works on copies: the fields change only when it
                                   // returns true, so an abandoned pick keeps the typed position.
                                   double x = txtPosicaoX->Value(), y = txtPosicaoY->Value();
                                   if (marcaPonto(x, y)) {
                                       txtPosicaoX->setValue(x);
                                       txtPosicaoY->setValue(y);
                                   }
                               }
                           }),
          botoes);
    botoes->addStretch(1);
    // Builds the slot for both accepting buttons; the result code tells the caller whether a table
    // or a graph was asked for.
    const auto saida = [this](int resultado) {
        return corvane::guarded(this, [this, resultado] {
            // `valida` refuses by raising. done() is then not reached, and the dialog stays open
            // with its entries.
            if (valida)
                valida();
            done(resultado);
        });
    };
    auto* tabela =
        botao(this, "btnVeResultSerieTemporal", QT_TRANSLATE_NOOP("Corvane", "Tabela"), nullptr, nullptr, botoes);
    auto* grafico =
        botao(this, "btnVeGraficoSerieTemporal", QT_TRANSLATE_NOOP("Corvane", "Gráfico"), nullptr, nullptr, botoes);
    auto* cancela =
        botao(this, "btnCancelaSerieTemporal", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, nullptr, botoes);
    connect(tabela, &QPushButton::clicked, this, corvane::guarded(tabela, saida(kTabela)));
    connect(grafico, &QPushButton::clicked, this, corvane::guarded(grafico, saida(kGrafico)));
    // Cancelling skips `valida`, so the dialog can be left even with an invalid point. Its result,
    // 0, matches neither accepting code.
    connect(cancela, &QPushButton::clicked, this, corvane::guarded(cancela, [this] { done(QDialog::Rejected); }));
    lay->addLayout(botoes);
}

// Gives the position of the checked button, or 0 (seconds) when none is checked. The caller uses
// it as an index into its conversion factors, so both lists must keep the same order.
int TDialogoSerieConcML::unidade() const
{
    for (std::size_t k = 0; k < unidades.size(); ++k)
        if (unidades[k]->isChecked())
            return int(k);
    return 0;
}

void TfrmDriftan::btnSerieTemporalConcClick()
{
    TDialogoSerieConcML& d = dlgSerieTempConc();
    // The checks are set again at each opening and read the mesh limits when a button is pressed,
    // so the point is tested against the model's current mesh.
    d.valida = [this, &d] {
        nuvemML.malid = IdMalha();
        nuvemML.LeLimitesMalha();
        ValidaPontoSerieTemporal(d.txtPosicaoX->Value(), d.txtPosicaoY->Value(), d.txtRaio->Value(), nuvemML.minXMalha,
                                 nuvemML.maxXmalha, nuvemML.minYmalha, nuvemML.maxYMalha);
    };
    d.marcaPonto = [this](double& x, double& y) {
        // Without a position service the pick reports failure and the dialog keeps its
        // coordinates.
        if (!servicos.marcaPosicao)
            return false;
        return servicos.marcaPosicao(IdMalha(), x, y);
    };
    const int resultado = executaDialogoSerieConc ? executaDialogoSerieConc(d) : d.exec();
    // Cancel, Esc and closing the window all end here, since only the two button codes go on.
    if (resultado != TDialogoSerieConcML::kTabela && resultado != TDialogoSerieConcML::kGrafico)
        return;
    // Factors from seconds to the chosen unit, indexed by unidade(): 7200 s times 1/3600 is 2
    // hours, and 172800 s times 1/86400 is 2 days.
    const double fatores[] = {1.0, 1.0 / 3600, 1.0 / 86400};
    std::vector<double> tempos;
    // The series covers every row of the results list, not just the focused one, and the times are
    // always taken in seconds whatever the list displays.
    for (int r = 0; r < fonteConcentracao->RecordCount(); ++r)
        tempos.push_back(fonteConcentracao->TempoSegundos(r));
    const auto espera = EsperaModelo();
    if (espera)
        espera->configura(int(tempos.size()));
    // Closes the wait window on every way out, including the early return after a cancelled
    // reading and an exception. The pointer may be null when there is no wait window.
    struct Fecha {
        std::shared_ptr<TEsperaModelo> e;
        ~Fecha()
        {
            if (e)
                e->fecha();
        }
    } fecha{espera};
    const auto serie =
        SerieTemporalConcentracao(pastaResultadosModelo(), tempos, d.txtPosicaoX->Value(), d.txtPosicaoY->Value(),
                                  d.txtRaio->Value(), fatores[d.unidade()], [&espera] {
                                      // The callback's result means "stop". With no wait window
                                      // there is nobody to cancel, so it answers false each time.
                                      if (!espera)
                                          return false;
                                      espera->passo(QString(), 1);
                                      return espera->cancelado();
                                  });
    // A series with fewer points than times was cut short. Nothing is written or shown, so a
    // partial series can't pass for a complete one.
    if (serie.size() != tempos.size())
        return;
    const QString arquivo = ArquivoRascunho(kArquivoResultado);
    if (resultado == TDialogoSerieConcML::kTabela) {
        EscreveSerieTabela(serie, arquivo);
        mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Série temporal de concentração")), 6);
    } else {
        // The graph is drawn from the file by name, so the text has to be written before Grapher
        // is called.
        EscreveSerieTexto(serie, arquivo);
        TGrapher grapher;
        GraficoSerieConcentracao(grapher, arquivo, d.unidade());
    }
}

// Creates the dialog once for both the map and the animation, and connects it to the window's
// checks. The connections and the accept check therefore serve both modes, and code in them has to
// ask animacao() where the two differ.
TDialogoSurferConcML& TfrmDriftan::dlgSurferConcentracao()
{
    if (!dlgSurferConcentracao_) {
        dlgSurferConcentracao_ = new TDialogoSurferConcML(this);
        TDialogoSurferConcML* d = dlgSurferConcentracao_;
        connect(d->txtConcMin, &QLineEdit::editingFinished, d, corvane::guarded(d, [this] { txtConcMinExit(); }));
        // `activated` is emitted for a choice by the user and not for setCurrentIndex, so moving a
        // time from code neither repeats the check nor asks the grid question twice.
        connect(d->fraAnimaConc->cmbTempoInicial, &QComboBox::activated, d,
                corvane::guarded(d, [this] { tempoAnimacaoConcChange(true); }));
        connect(d->fraAnimaConc->cmbTempoFinal, &QComboBox::activated, d,
                corvane::guarded(d, [this] { tempoAnimacaoConcChange(false); }));
        // Decides whether the dialog may close. A failed map check or a declined overwrite returns
        // false, while a missing file name or start date raises an error.
        dlgSurferConcentracao_->aoAceitar = [this] {
            SurferDoModulo().Connect(true, false);
            TDialogoSurferConcML& d = *dlgSurferConcentracao_;
            if (!VerificaMapaConcentracao(
                    d.opcoes(), contextoMapaConcentracao(), [this](const QString& t) { return Pergunta(t); },
                    [&d](const QString& t) { corvane::showMessageBox(&d, mtError, t); }))
                return false;
            // The remaining checks concern the animation's options, so a single map is accepted
            // here.
            if (!d.animacao())
                return true;
            const TOpcoesAnimacao a = LeOpcoesAnimacao(*d.fraAnimaConc);
            namespace T = textos_mapa_nuvem;
            if (a.geraAnimacao) {
                if (a.arquivoAnimacao.isEmpty())
                    throw std::runtime_error(traduz(T::kSemAnimacao).toStdString());
                // The question comes up only when the file already exists; answering no refuses
                // the accept, so another name can be given.
                if (QFileInfo::exists(a.arquivoAnimacao) &&
                    !Pergunta(traduz(T::kSobrescreve).replace(QStringLiteral("%s"), a.arquivoAnimacao)))
                    return false;
            }
            // A valid start date is demanded only when the time is included and its type is not 2.
            if (a.incluiTempo && a.tipoTempo != 2 && !a.dataInicial.isValid())
                throw std::runtime_error(traduz(T::kSemDataInicial).toStdString());
            return true;
        };
    }
    return *dlgSurferConcentracao_;
}

TContextoMapaConcentracao TfrmDriftan::contextoMapaConcentracao()
{
    // The order matters: the folders and sources read below are set for the current model first,
    // and the mesh limits after them.
    preparaNuvemML();
    nuvemML.LeLimitesMalha();
    const TContextoMapaNuvem cn = contextoMapaNuvem();
    TContextoMapaConcentracao c;
    c.pastaResultados = nuvemML.resultados;
    c.pastaRascunho = nuvemML.rascunho;
    c.mapaBaseMalha = cn.mapaBaseMalha;
    c.diferencaRN = cn.diferencaRN;
    c.escreveMalha = cn.escreveMalha;
    c.minXMalha = nuvemML.minXMalha, c.maxXMalha = nuvemML.maxXmalha;
    c.minYMalha = nuvemML.minYmalha, c.maxYMalha = nuvemML.maxYMalha;
    c.concPorFonte = tblModelo().FieldByName(QStringLiteral("MTLCONCPORFONTE")).AsString() == "1";
    c.fontes = nuvemML.FonteID;
    // Entry 0 is "Todas" and is left out: a list of "Todas", "1", "3" gives "1", "3". Before the
    // dialog exists the list of numbers stays empty.
    if (dlgSurferConcentracao_)
        for (int i = 1; i < dlgSurferConcentracao_->cmbDesenhaFonte->count(); ++i)
            c.numerosFontes << dlgSurferConcentracao_->cmbDesenhaFonte->itemText(i);
    return c;
}

// Must run before each showing, after the dialog's mode is set, because several steps ask
// animacao(). `focado` is an index into `tempos`: a map passes one time and 0, while the animation
// passes all rows, so there row and index agree.
void TfrmDriftan::preparaDialogoConc(TDialogoSurferConcML& d, const std::vector<double>& tempos, int focado)
{
    // The per-source choice is allowed only for a model without regions; otherwise the output type
    // is put back to its first option, as an earlier model may have left another one selected.
    d.porFontePermitido = numeroRegioes() == 0;
    if (!d.porFontePermitido)
        d.rgrTipoSaidaConc->setItemIndex(0);
    const bool porFonte = tblModelo().FieldByName(QStringLiteral("MTLCONCPORFONTE")).AsString() == "1";
    // The list is rebuilt only for a model with concentrations by source. For others it keeps its
    // old entries but is disabled below.
    if (porFonte) {
        d.cmbDesenhaFonte->clear();
        d.cmbDesenhaFonte->addItem(traduz(QT_TRANSLATE_NOOP("Corvane", "Todas")));
        if (auto* fontes = sqlFonteNuvem())
            d.cmbDesenhaFonte->addItems(ListaFontesAtivas(*fontes, 0));
        d.cmbDesenhaFonte->setCurrentIndex(0);
    }
    d.cmbDesenhaFonte->setEnabled(porFonte);
    SurferDoModulo().Connect(true, false);
    d.fraMalhaConc->txtArqNumElem->setText(ArquivoRascunho(kArquivoNumerosElementos));
    d.fraMalhaConc->txtArqNumProp->setText(ArquivoRascunho(kArquivoNumerosPropriedades));
    // Called after the source list is filled, since it reads the numbers from that list. It also
    // loads the mesh limits into nuvemML, which defineLimitesGradeConc needs at the end.
    const TContextoMapaConcentracao c = contextoMapaConcentracao();
    escopoConc_ = std::make_unique<TEscopoConcentracao>();
    {
        // The threshold's and time lists' checks wait for the dialog.
        preparandoConc_ = true;
        // Resets the flag on every way out, even when reading the times raises. Left set, it would
        // make txtConcMinExit skip its limit check and the grid question from then on.
        struct Preparado {
            bool& p;
            ~Preparado() { p = false; }
        } preparado{preparandoConc_};
        TCursorEspera cursor;
        escopoConc_->prepara(c.pastaResultados, tempos);
        double concMin = tblModelo().FieldByName(QStringLiteral("MTLCONCMINIMADETECTAVEL")).AsFloat();
        // For a map, a threshold above the time's maximum would leave nothing to draw: with 0.5
        // stored and a maximum of 0.2, the dialog gets 0.2 and the user is told. The stored value
        // is not changed, and an animation keeps its threshold as it is.
        if (!d.animacao() && concMin > escopoConc_->maxConc()) {
            concMin = escopoConc_->maxConc();
            Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane",
                                              "Limite de concentração ajustado para o valor de concentração "
                                              "máximo encontrado no tempo selecionado.")),
                     mtInformation);
        }
        d.txtConcMin->setValue(concMin);
        // Needs the times read by prepara and the final threshold, so it follows both; the boxes
        // and primeiroSem() are used right after.
        escopoConc_->calculaLimites(concMin);
        // The first time without any pulls the animation's end back.
        const int primeiroSem = escopoConc_->primeiroSem();
        if (d.animacao() && d.fraAnimaConc->cmbTempoFinal->currentIndex() <= 0 && primeiroSem > 0)
            d.fraAnimaConc->cmbTempoFinal->setCurrentIndex(primeiroSem - 1);
    }
    // Only the focused time's box sets the first grid, for an animation too. The grid is widened
    // to the chosen range later, when the user agrees to the recalculation.
    defineLimitesGradeConc(focado, focado);
    d.aplicaRegras();
}

void TfrmDriftan::btnSurferConcentracaoClick()
{
    const QVariant t = fonteConcentracao->SelectedTime();
    if (!t.isValid() || t.isNull())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um tempo para mostrar o mapa.")));
    const double tempo = t.toDouble();
    TDialogoSurferConcML& d = dlgSurferConcentracao();
    d.mostraAnimacao(false);
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída para o Surfer")));
    // A single time is passed, so within the scope its index is 0 whatever row it has in the list.
    preparaDialogoConc(d, {tempo}, 0);
    const bool aceito = executaDialogoSurferConc ? executaDialogoSurferConc(d) : d.exec() == QDialog::Accepted;
    // The options and context are read after the dialog closes, so the map follows the user's
    // final choices.
    if (aceito)
        DesenhaConcentracao(this, d.opcoes(), contextoMapaConcentracao(), tempo, RealParaTexto(tempo));
}

void TfrmDriftan::btnAnimacaoConcClick()
{
    TDialogoSurferConcML& d = dlgSurferConcentracao();
    // The mode is switched before preparaDialogoConc, which treats the threshold differently for
    // an animation.
    d.mostraAnimacao(true);
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Gera Animação GIF")));
    std::vector<double> tempos;
    QStringList textos;
    // The labels come from the first visible column, so the dialog's lists show the times as the
    // table displays them. `tempos` and `textos` are filled in the same loop and must stay
    // parallel, as list positions are used as time indexes.
    const int u = PrimeiraColunaVisivel(*vieConcentracao);
    for (int r = 0; r < fonteConcentracao->RecordCount(); ++r) {
        tempos.push_back(fonteConcentracao->TempoSegundos(r));
        textos << fonteConcentracao->data(fonteConcentracao->index(r, u)).toString();
    }
    d.fraAnimaConc->AtualizaCombos(textos);
    d.fraAnimaConc->DataInicialDoModelo(fonteConcentracao->InitialDate());
    // The grid starts with the focused time's box.
    const QModelIndex focado = vieConcentracao->currentIndex();
    // With no focused row the first time supplies the starting grid.
    preparaDialogoConc(d, tempos, focado.isValid() ? focado.row() : 0);
    const bool aceito = executaDialogoSurferConc ? executaDialogoSurferConc(d) : d.exec() == QDialog::Accepted;
    if (!aceito)
        return;
    const TOpcoesAnimacao a = LeOpcoesAnimacao(*d.fraAnimaConc);
    // The lambda holds references to this method's locals, so executaAnimacao has to finish with
    // it before returning; it must not be kept for later.
    executaAnimacao(a, [&](const TJanelaAnimacao& j) {
        AnimaConcentracao(this, d.opcoes(), contextoMapaConcentracao(), a, tempos, textos, j);
    });
}

// Writes the grid fields of the isoline page for the times `inicio` to `fim`, both indexes into
// the scope. It does nothing before a scope and dialog exist, and it relies on the mesh limits
// already loaded in nuvemML.
void TfrmDriftan::defineLimitesGradeConc(int inicio, int fim)
{
    if (!escopoConc_ || !dlgSurferConcentracao_)
        return;
    double x0, x1, y0, y1;
    escopoConc_->limitesGrade(inicio, fim, nuvemML.minXMalha, nuvemML.maxXmalha, nuvemML.minYmalha, nuvemML.maxYMalha,
                              x0, x1, y0, y1);
    TframeIsolinha& f = *dlgSurferConcentracao_->fraIsoConc;
    f.txtMinimoDirX->setValue(x0);
    f.txtMaximoDirX->setValue(x1);
    f.txtMinimoDirY->setValue(y0);
    f.txtMaximoDirY->setValue(y1);
    int nx = 0, ny = 0;
    double dx = 0, dy = 0;
    // Divisions and spacing are derived from the very box just written, so the limits, counts and
    // steps in the fields belong together.
    DimensionaGrade(x1 - x0, y1 - y0, nx, ny, dx, dy, 40, 100);
    f.txtSubDivisoesDirX->setValue(nx);
    f.txtSubDivisoesDirY->setValue(ny);
    f.txtEspacamentoDirX->setValue(dx);
    f.txtEspacamentoDirY->setValue(dy);
}

// Answering no keeps the grid as it stands, including values typed by hand. The callers have
// already checked that the scope and the dialog exist, as neither is tested here.
void TfrmDriftan::limitesGradeConcDoDialogo()
{
    if (!Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja recalcular os limites da grid de concentração?"))))
        return;
    // Lets the closed question be cleared from the screen before the calculation holds up the
    // event loop.
    QCoreApplication::processEvents();
    TCursorEspera cursor;
    TDialogoSurferConcML& d = *dlgSurferConcentracao_;
    // An animation's grid covers the chosen range of times, whereas a map's scope holds one time,
    // at index 0.
    if (d.animacao())
        defineLimitesGradeConc(d.fraAnimaConc->cmbTempoInicial->currentIndex(),
                               d.fraAnimaConc->cmbTempoFinal->currentIndex());
    else
        defineLimitesGradeConc(0, 0);
}

void TfrmDriftan::txtConcMinExit()
{
    if (!escopoConc_ || !dlgSurferConcentracao_)
        return;
    TDialogoSurferConcML& d = *dlgSurferConcentracao_;
    const double limiar = d.txtConcMin->Value();
    {
        TCursorEspera cursor;
        // The boxes are recalculated before the early return below, so the scope follows the field
        // even when no question is asked.
        escopoConc_->calculaLimites(limiar);
    }
    // During preparation, or with the second output type selected, neither the limit check nor the
    // grid question applies.
    if (preparandoConc_ || d.rgrTipoSaidaConc->ItemIndex() == 1)
        return;
    // With a maximum of 0.2 over the scope's times, a threshold of 0.3 raises here, while 0.1 goes
    // on to the grid question.
    if (limiar > escopoConc_->maxConc())
        throw std::runtime_error(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "A concentraçao mínima deve ser inferior a %g.")),
                   {escopoConc_->maxConc()})
                .toStdString());
    limitesGradeConcDoDialogo();
}

void TfrmDriftan::tempoAnimacaoConcChange(bool inicial)
{
    // During preparation only a change of the last time is ignored; a change of the first time is
    // still handled.
    if (!escopoConc_ || !dlgSurferConcentracao_ || (!inicial && preparandoConc_))
        return;
    TDialogoSurferConcML& d = *dlgSurferConcentracao_;
    if (!d.chkConcentracao->isChecked())
        return;
    QComboBox* combo = inicial ? d.fraAnimaConc->cmbTempoInicial : d.fraAnimaConc->cmbTempoFinal;
    const int primeiroSem = escopoConc_->primeiroSem();
    // If the first time with nothing above the threshold has index 5, a choice of 7 moves to 4 and
    // a choice of 3 stays. At index 0 there is no earlier time to move to, so the choice is left
    // alone.
    if (primeiroSem > 0 && combo->currentIndex() >= primeiroSem) {
        combo->setCurrentIndex(primeiroSem - 1);
        const char* texto = inicial ? QT_TRANSLATE_NOOP("Corvane",
                                                        "Tempo inicial ajustado para %s, pois só há concentrações "
                                                        "abaixo da mínima detectável além deste tempo.")
                                    : QT_TRANSLATE_NOOP("Corvane",
                                                        "Tempo final ajustado para %s, pois não há concentrações "
                                                        "detectáveis depois deste instante.");
        // The text is read after the move, so the message names the adjusted time and not the one
        // the user picked.
        Mensagem(Format(traduz(texto), {combo->currentText()}), mtInformation);
    }
    // The question follows any change of time, moved or not, since the range the grid should cover
    // has changed either way.
    limitesGradeConcDoDialogo();
}
