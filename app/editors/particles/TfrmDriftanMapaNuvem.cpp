// The cloud map of the results page: the dialog "Saída de Nuvem" opened for
// the focused time, its accept checks, the isoline grid set from the cloud,
// and the map drawn in the map program.
#include "TfrmDriftan.h"

#include "ArquivosRascunho.h"
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "ContornoMalha.h"
#include "CoresClassesML.h"
#include "DialogoSurferNuvemML.h"
#include "DialogoTempoAnimacaoML.h"
#include "EditNum.h"
#include "MapaIsovalores.h"
#include "MenuCoordMalha.h"
#include "MessageDlg.h"
#include "PaginaFontesML.h"
#include "PlainEdits.h"
#include "ResultDataSource.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TFrameAnimacao.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {
// Shortens the many field names below. The bytes are read as Latin-1, so use it for plain ASCII
// names; accented interface texts go through traduz.
QString s(const char* t)
{
    return QString::fromLatin1(t);
}
} // namespace

// Creates the dialog on first use and returns the same one afterwards, so its settings last
// between openings. The window is its parent and deletes it, which keeps the captured this valid
// for the callbacks.
TDialogoSurferNuvemML& TfrmDriftan::dlgSurferNuvem()
{
    if (!dlgSurferNuvem_) {
        dlgSurferNuvem_ = new TDialogoSurferNuvemML(this);
        TDialogoSurferNuvemML& d = *dlgSurferNuvem_;
        // The dialog receives the address of the window's own class colours, so both work on one
        // set. The colour panels are copied from it once, below.
        d.cores = &CoresClasses;
        d.guardaSedimentacao = [this] { return guardaSedimentacao(); };
        d.configuraIsolinhas = [this] { configuraIsolinhasNuvem(); };
        d.aoAceitar = [this] { return btnChamaSurferNuvemClick(); };
        d.escolheArquivo = [this](const QString& filtro) {
            return QFileDialog::getOpenFileName(dlgSurferNuvem_, QString(), DiretorioRascunho(),
                                                filtro + QLatin1Char(';') + filtro);
        };
        CopiaCoresPaineis(d.coresPaineis(), CoresClasses);
    }
    return *dlgSurferNuvem_;
}

// Gives null when the sources page doesn't exist, so callers must test the result, as
// executaDialogoNuvem does.
TADOQueryZv* TfrmDriftan::sqlFonteNuvem()
{
    auto* p = paginaDe<TPaginaFontesML>();
    return p ? &p->sqlFonte : nullptr;
}

bool TfrmDriftan::guardaSedimentacao()
{
    return tblModelo().FieldByName(s("MTLGUARDASEDIMETACAO")).AsString() == QLatin1String("1");
}

// Points nuvemML at the current model: folders, ids and list of sources. It must run before a
// cloud is read and before contextoMapaNuvem, which takes the number of origins from FonteID.
void TfrmDriftan::preparaNuvemML()
{
    nuvemML.resultados = pastaResultadosModelo();
    // Only the folder of this path is kept. Going through ArquivoRascunho also creates the folder,
    // or throws if the study has none, before anything is drawn.
    nuvemML.rascunho = QFileInfo(ArquivoRascunho(kArquivoNuvem)).path();
    nuvemML.mtlid = MTLID();
    nuvemML.malid = IdMalha();
    MontaListaFontes(nuvemML.FonteID, MTLID());
}

// Gathers from the record, the mesh and nuvemML what the map drawing needs, so the drawing
// routines don't have to reach into this window.
TContextoMapaNuvem TfrmDriftan::contextoMapaNuvem()
{
    auto& m = tblModelo();
    TContextoMapaNuvem c;
    c.diretorio = m.FieldByName(s("MTLDIRETORIO")).AsString();
    c.mapaBaseMalha = MapaBaseDaMalha(IdMalha());
    c.guardaSedimentacao = guardaSedimentacao();
    c.origens = int(nuvemML.FonteID.size());
    c.sedXMin = m.FieldByName(s("MTLGRADESEDMINX")).AsFloat();
    c.sedYMin = m.FieldByName(s("MTLGRADESEDMINY")).AsFloat();
    c.sedXMax = m.FieldByName(s("MTLGRADESEDMAXX")).AsFloat();
    c.sedYMax = m.FieldByName(s("MTLGRADESEDMAXY")).AsFloat();
    c.sedNx = m.FieldByName(s("MTLGRADESEDNUMDIVX")).AsInteger();
    c.sedNy = m.FieldByName(s("MTLGRADESEDNUMDIVY")).AsInteger();
    c.diferencaRN = ValorSql(ProjectConnection(), QStringLiteral("SELECT MALDIFERENCARN FROM MALHA WHERE MALID=:MALID"),
                             {{QStringLiteral("MALID"), IdMalha()}})
                        .toDouble();
    c.cores = CoresClasses;
    const int malid = IdMalha();
    // The mesh is loaded when this function is called, not while the context is being built. The
    // mesh id is captured by value, but nuvemML.rascunho is read at call time and must still be
    // set by then.
    c.escreveMalha = [this, malid](const TOpcoesFrameMalha& f, double diferencaRN) {
        CarregaMalha(malid, MalhaRecuperadaID, malha_);
        const int elementos =
            ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM ELEMENTO WHERE MALID=:MALID"),
                     {{QStringLiteral("MALID"), malid}})
                .toInt();
        const TDadosNos& nos = malha_.nos;
        // Node number, roughness and depth share one switch: asking for any of the three turns the
        // node texts on, while element numbers have their own flag.
        EscreveBLNMalhaEm(nuvemML.rascunho.toStdString(), elementos, malha_.Elementos, nos.XOriginal, nos.YOriginal,
                          nos.Profundidade, nos.Rugosidade, f.arqNumElem.toStdString(), f.arqNumProp.toStdString(),
                          f.numNos || f.numRug || f.numProf, f.numElem, f.fatorReducao, diferencaRN, f.linhasInternas);
    };
    return c;
}

// Proposes the isoline grid from the extent of the cloud at the focused time. It reads the
// quantity selected in the dialog, then limits the surrounding rectangle by the mesh.
void TfrmDriftan::configuraIsolinhasNuvem()
{
    TDialogoSurferNuvemML& d = dlgSurferNuvem();
    const double t = tempoNuvemFocado(QT_TRANSLATE_NOOP("Corvane", "Selecione um tempo para mostrar o mapa."));
    preparaNuvemML();
    TExtensaoNuvem e;
    int contagem = 0;
    // Index 2 takes the settled mass on the model's sedimentation grid, 1 the life time of the
    // particles, and any other value the mass. The extent e comes from whichever reading was made.
    if (d.rgrLocalizacaoIsolinhas->ItemIndex() == 2) {
        const TContextoMapaNuvem c = contextoMapaNuvem();
        nuvemML.LeSedimentacao(t, nuvemML.resultados, QString(), c.sedXMin, c.sedXMax, c.sedYMin, c.sedYMax, c.sedNx,
                               c.sedNy, contagem, e);
    } else {
        QStringList legenda;
        nuvemML.LeNuvem(d.rgrLocalizacaoIsolinhas->ItemIndex() == 1 ? TValorNuvem::TempoVida : TValorNuvem::Massa,
                        false, t, QString(), contagem, legenda, e, false);
    }
    // The mesh limits used just below are loaded here, so this call has to precede the rectangle.
    nuvemML.LeLimitesMalha();
    // Both margins come from the cloud's X extent.
    const double dx = std::fabs(e.xmax - e.xmin);
    // The lower corner lies 20% of dx before the cloud but never outside the mesh. For a cloud
    // from 100 to 200, dx is 100 and x0 is 80; a mesh starting at 90 raises it to 90.
    const double x0 = std::max(nuvemML.minXMalha, e.xmin - 0.2 * dx),
                 y0 = std::max(nuvemML.minYmalha, e.ymin - 0.2 * dx);
    // The width is 1.2 dx counted from x0, cut at the mesh limit but never short of the cloud's
    // own maximum: x0 = 90 gives 210, and a mesh ending at 205 gives 205. A cloud without X extent
    // takes the mesh maximum, since a width of zero would leave no grid.
    const double x1 = dx > 0 ? std::max(std::min(nuvemML.maxXmalha, x0 + 1.2 * dx), e.xmax) : nuvemML.maxXmalha;
    const double y1 = dx > 0 ? std::max(std::min(nuvemML.maxYMalha, y0 + 1.2 * dx), e.ymax) : nuvemML.maxYMalha;
    d.fraIsoAcumulacao->ConfiguraCampos(IdMalha(), x0, x1, y0, y1, nuvemML.minXMalha, nuvemML.maxXmalha,
                                        nuvemML.minYmalha, nuvemML.maxYMalha, 100, 40);
}

// Opens the dialog for a single map. The focused time is tested first, so a missing selection is
// reported before any preparation or dialog.
void TfrmDriftan::btnSurferNuvemClick()
{
    tempoNuvemFocado(QT_TRANSLATE_NOOP("Corvane", "Selecione um tempo para mostrar o mapa."));
    preparaNuvemML();
    TDialogoSurferNuvemML& d = dlgSurferNuvem();
    // Without stored sedimentation the life time is preselected, the choice
    // configuraIsolinhasNuvem reads as index 1.
    if (!guardaSedimentacao())
        d.rgrLocalizacaoIsolinhas->setItemIndex(1);
    d.chkIsolinhasClick();
    d.mostraAnimacao(false);
    d.bokSurferMapa->setCurrentIndex(0);
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída para o Surfer")));
    // The context is gathered and the focused time read again after the dialog closes, so the map
    // uses their values at that moment.
    if (executaDialogoNuvem(d))
        DesenhaMapaNuvem(this, nuvemML, d.opcoes(), contextoMapaNuvem(), tempoNuvemFocado(""));
}

// Uses the same dialog in animation mode. It works on the whole list of times, so no row needs the
// focus.
void TfrmDriftan::btnAnimacaoClick()
{
    preparaNuvemML();
    TDialogoSurferNuvemML& d = dlgSurferNuvem();
    d.mostraAnimacao(true);
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Gera Animação GIF")));
    // The times as the grid lists them, and their seconds.
    std::vector<double> tempos;
    QStringList textos;
    // Labels are taken from the unit column currently shown. Both lists get one entry per grid
    // row, so an index chosen in the combos selects the same instant in tempos and textos.
    const int u = PrimeiraColunaVisivel(*vieNuvem);
    for (int r = 0; r < fonteNuvem->RecordCount(); ++r) {
        tempos.push_back(fonteNuvem->TempoSegundos(r));
        textos << fonteNuvem->data(fonteNuvem->index(r, u)).toString();
    }
    d.fraAnima->AtualizaCombos(textos);
    // The labels count from the date the cloud times list shows.
    d.fraAnima->DataInicialDoModelo(fonteNuvem->InitialDate());
    if (!executaDialogoNuvem(d))
        return;
    const TOpcoesAnimacao a = LeOpcoesAnimacao(*d.fraAnima);
    // Capturing by reference works because executaAnimacao calls the function before it returns;
    // keeping it for later would leave dangling references.
    executaAnimacao(a, [&](const TJanelaAnimacao& j) {
        AnimaNuvem(this, nuvemML, d.opcoes(), contextoMapaNuvem(), a, tempos, textos, j);
    });
}

TDialogoTempoAnimacaoML& TfrmDriftan::dlgTempoAnimacao()
{
    if (!dlgTempoAnimacao_)
        dlgTempoAnimacao_ = new TDialogoTempoAnimacaoML(this);
    return *dlgTempoAnimacao_;
}

// Runs the drawing with a progress window. If janelaAnimacao is set, it supplies that window and
// the built-in dialog isn't created.
void TfrmDriftan::executaAnimacao(const TOpcoesAnimacao& a, const std::function<void(const TJanelaAnimacao&)>& anima)
{
    if (janelaAnimacao) {
        anima(janelaAnimacao());
        return;
    }
    TDialogoTempoAnimacaoML& p = dlgTempoAnimacao();
    // Closed after the last step, a failure or a cancel.
    struct Fecha {
        TDialogoTempoAnimacaoML& p;
        // As a destructor this also runs when anima throws, so the progress dialog doesn't stay
        // open over the error.
        ~Fecha() { p.close(); }
    } fecha{p};
    // The number of steps is given before drawing starts, because anima reports its progress
    // through this dialog.
    p.inicia(PassosGaugeAnimacao(a));
    anima(p.janela());
}

// Brings the shared dialog up to date and shows it, returning true on acceptance. The callers set
// the mode and title first.
bool TfrmDriftan::executaDialogoNuvem(TDialogoSurferNuvemML& d)
{
    d.cmbFonteNuvem->clear();
    // "Todas" occupies index 0, so the first active source is at index 1. The list is rebuilt at
    // every opening because the sources can change in between.
    d.cmbFonteNuvem->addItem(traduz(QT_TRANSLATE_NOOP("Corvane", "Todas")));
    if (auto* fontes = sqlFonteNuvem())
        d.cmbFonteNuvem->addItems(ListaFontesAtivas(*fontes, 0));
    d.cmbFonteNuvem->setCurrentIndex(0);
    // Preparing the dialog at each opening.
    SurferDoModulo().Connect(true, false);
    d.fraMalha->txtArqNumElem->setText(ArquivoRascunho(kArquivoNumerosElementos));
    d.fraMalha->txtArqNumProp->setText(ArquivoRascunho(kArquivoNumerosPropriedades));
    // These handlers are called directly because opening the dialog clicks nothing; they bring the
    // dependent controls in line with the boxes kept from the last opening.
    d.chkMalhaClick();
    d.chkDefineLImitesNuvemClick();
    d.fraMalha->numberingClicked();
    d.chkUsaPadraoClassesClick();
    return executaDialogoSurferNuvem ? executaDialogoSurferNuvem(d) : d.exec() == QDialog::Accepted;
}

// Checks the options when the dialog is accepted; false refuses the acceptance. Animation options
// take part in the check only in animation mode, otherwise a null pointer is passed.
bool TfrmDriftan::btnChamaSurferNuvemClick()
{
    SurferDoModulo().Connect(true, false);
    TDialogoSurferNuvemML& d = dlgSurferNuvem();
    const TOpcoesMapaNuvem o = d.opcoes();
    try {
        const TOpcoesAnimacao a = LeOpcoesAnimacao(*d.fraAnima);
        if (!VerificaMapaNuvem(
                o, contextoMapaNuvem(), [this](const QString& t) { return Pergunta(t); },
                [&d](const QString& t) { corvane::showMessageBox(&d, mtError, t); }, d.animacao() ? &a : nullptr))
            return false;
    } catch (const std::exception& e) {
        // The error is recognised by its translated text, so the thrower must use this same
        // constant for the focus to move to the density field.
        if (QString::fromUtf8(e.what()) == traduz(textos_mapa_nuvem::kMassaEspecifica))
            d.txtMassaEspecifica->setFocus();
        // The same exception goes on to the caller, so the focus change doesn't hide the error.
        throw;
    }
    return true;
}
