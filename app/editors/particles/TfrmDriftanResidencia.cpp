// The residence time of the results page: the table and the isoline map
// (one per region or one over all), and the containment page's volumes of a
// boom.
#include "ArquivosEstacao.h"
#include "TfrmDriftan.h"

#include "ArquivosEstacao.h"
#include "ArquivosRascunho.h"
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DialogoIsolinhaML.h"
#include "EditNum.h"
#include "GridDivisions.h"
#include "Isolinhas.h"
#include "MapaIsovalores.h"
#include "MapaNuvemML.h"
#include "MessageDlg.h"
#include "OpcoesFramesMapa.h"
#include "PapelControle.h"
#include "PlainChoices.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "TdmKqz.h"
#include "TempoResidenciaML.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

void TfrmDriftan::montaResidencia(QWidget* pai, QBoxLayout* lay)
{
    // Has to exist before tblLagrangeanoAfterScroll runs, because that method hides or shows the
    // group at each row change.
    grpTempoResidencia = nomeado<QGroupBox>(pai, "grpTempoResidencia");
    // How the residence times are shown, also on a model that ran.
    MarcaLeitura(grpTempoResidencia);
    grpTempoResidencia->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Regiões - Tempo de Residência")));
    auto* v = new QVBoxLayout(grpTempoResidencia);
    auto* unidades = new QHBoxLayout;
    chkTempoResEmHoras = nomeado<QRadioButton>(grpTempoResidencia, "chkTempoResEmHoras");
    chkTempoResEmHoras->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Horas")));
    chkTempoResEmHoras->setChecked(true);
    // Kept only as a local: radio buttons of one parent exclude each other, so chkTempoResEmHoras
    // alone tells the unit.
    auto* dias = nomeado<QRadioButton>(grpTempoResidencia, "chkTempoResEmDias");
    dias->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Dias")));
    chkPorRegiao = nomeado<QCheckBox>(grpTempoResidencia, "chkPorRegiao");
    chkPorRegiao->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Por Região")));
    chkPorRegiao->setChecked(true);
    unidades->addWidget(chkTempoResEmHoras);
    unidades->addWidget(dias);
    unidades->addWidget(chkPorRegiao);
    v->addLayout(unidades);
    auto* botoes = new QHBoxLayout;
    botao(grpTempoResidencia, "btntemporesidencia", QT_TRANSLATE_NOOP("Corvane", "Tabela..."), nullptr,
          corvane::guarded(this, [this] { btntemporesidenciaClick(); }), botoes);
    botao(grpTempoResidencia, "btnTempoResidenciaSurfer", QT_TRANSLATE_NOOP("Corvane", "Mapa..."), nullptr,
          corvane::guarded(this, [this] { btnTempoResidenciaSurferClick(); }), botoes);
    botoes->addStretch(1);
    v->addLayout(botoes);
    lay->addWidget(grpTempoResidencia);
}

// Asks the database at each call, so regions added or removed since the last one are counted. Zero
// hides the residence group.
int TfrmDriftan::numeroRegioes()
{
    return ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM REGIAODRIFTAN WHERE MTLID=:MTLID"),
                    {{QStringLiteral("MTLID"), MTLID()}})
        .toInt();
}

void TfrmDriftan::btntemporesidenciaClick()
{
    // The table goes to the scratch file that mostraContencao also uses, and has to be written
    // before mostraResultado is called.
    LeTempoResidencia(pastaResultadosModelo(), ArquivoRascunho(kArquivoResultado), numeroRegioes(), false,
                      chkTempoResEmHoras->isChecked());
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo de Residência das Partículas")), 9);
}

// Reads the times first, because the boxes found there fill the grid shown in the dialog. It then
// draws either one map over all regions or one pass for each.
void TfrmDriftan::btnTempoResidenciaSurferClick()
{
    TDialogoIsolinhaML& d = dlgIsolinha();
    const QString titulo = traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo de Residência"));
    const bool emHoras = chkTempoResEmHoras->isChecked();
    const int regioes = numeroRegioes();
    const QString dados = ArquivoRascunho(titulo + QStringLiteral(".TXT"));
    const TTempoResidencia r = LeTempoResidencia(pastaResultadosModelo(), dados, regioes, true, emHoras);
    // With a single region the box is ignored, and the grid of the frame is shown and used.
    const bool porRegiao = chkPorRegiao->isChecked() && regioes > 1;
    TframeIsolinha& f = *d.fraIsolinhas;
    // The grid fields have no effect on separate regions, which use their own boxes and a fixed
    // subdivision.
    f.grpGridIsolinha->setVisible(!porRegiao);
    // The frame's grid: the box of every region.
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    // A region without particles has its minimum above its maximum and is left out of the box.
    // Regions from 0 to 10 and from 5 to 30 give 0 to 30.
    for (std::size_t k = 0; k < r.xMin.size(); ++k)
        if (r.xMin[k] <= r.xMax[k]) {
            x0 = std::min(x0, r.xMin[k]), x1 = std::max(x1, r.xMax[k]);
            y0 = std::min(y0, r.yMin[k]), y1 = std::max(y1, r.yMax[k]);
        }
    // When no region has particles, x0 stays at 1e300, above x1, and the fields keep the values
    // they had.
    if (x0 <= x1) {
        f.txtMinimoDirX->setValue(x0);
        f.txtMaximoDirX->setValue(x1);
        f.txtMinimoDirY->setValue(y0);
        f.txtMaximoDirY->setValue(y1);
        int nx = int(f.txtSubDivisoesDirX->Value()), ny = int(f.txtSubDivisoesDirY->Value());
        double dx = 0, dy = 0;
        // The counts in the frame go in as a starting point, and the counts and spacings that
        // result are written back so that the user sees a grid matching the new box.
        DimensionaGrade(x1 - x0, y1 - y0, nx, ny, dx, dy, 40, 100);
        f.txtSubDivisoesDirX->setValue(nx);
        f.txtSubDivisoesDirY->setValue(ny);
        f.txtEspacamentoDirX->setValue(dx);
        f.txtEspacamentoDirY->setValue(dy);
    }
    if (!mostraDialogoIsolinha(titulo))
        return;
    const TOpcoesFrameIsolinha iso = LeFrameIsolinha(f);
    // The drawing function captures the locals by reference, so it can run only while this method
    // is still active.
    DesenhaNoProgramaDeMapas([&](TPlotDocument& plot) {
        const bool mapaBase = d.chkDesenhaMapaBase->isChecked();
        DesenhaMapaBase(plot, MapaBaseDaMalha(IdMalha()).toStdString(), mapaBase, false, true);
        // Declared outside the loop so that the value lasts from one pass to the next, as does
        // primeiraGrade.
        int32_t metodo = iso.metodo;
        bool primeiraGrade = true;
        const int passes = porRegiao ? regioes : 1;
        for (int k = 0; k < passes; ++k) {
            TParamIsolinhas p;
            p.niveisPrescritos = iso.niveisPrescritos;
            p.escalaCores = iso.escalaCores && k == passes - 1;
            p.titulo = titulo.toStdString();
            p.arquivoDados = dados.toStdString();
            p.arquivoGrade = QDir(QFileInfo(dados).path()).filePath(titulo + QStringLiteral(".GRD")).toStdString();
            p.arquivoNiveis = iso.arquivoNiveis.toStdString();
            p.escalaEsquerda = iso.escalaEsquerda, p.escalaTopo = iso.escalaTopo;
            p.escalaAltura = iso.escalaAltura, p.escalaLargura = iso.escalaLargura;
            p.minimo = 0;
            // The top comes from the longest time over all regions, not from the region of this
            // pass, so the same scale limits hold for each map.
            p.maximo = TopoEscalaResidencia(r.tempoMaximo, emHoras);
            if (porRegiao) {
                const std::size_t i = std::size_t(k);
                // The boxes are indexed by the pass number, so r needs one entry for each region
                // counted in the database, also for the empty ones.
                p.gradeXMin = r.xMin[i], p.gradeXMax = r.xMax[i], p.gradeYMin = r.yMin[i], p.gradeYMax = r.yMax[i];
                p.subDivisoesX = p.subDivisoesY = 60;
            } else {
                p.gradeXMin = iso.gradeXMin, p.gradeXMax = iso.gradeXMax;
                p.gradeYMin = iso.gradeYMin, p.gradeYMax = iso.gradeYMax;
                p.subDivisoesX = iso.subDivisoesX, p.subDivisoesY = iso.subDivisoesY;
            }
            p.extensaoX = std::fabs(p.gradeXMax - p.gradeXMin), p.extensaoY = std::fabs(p.gradeYMax - p.gradeYMin);
            // The data file is shared by the passes, so this is the count of all its records and
            // not of one region.
            p.numPontos = r.registros;
            p.colunaValor = 3;
            p.modoEscala = ModoEscalaSubdivisao(iso.modoSubdivisao);
            p.formatoRotulo = iso.formatoRotulo, p.casasDecimais = iso.casasDecimais;
            p.digitosSignificativos = iso.digitosSignificativos;
            p.passesFiltro = 2;
            p.pastaRascunho = QFileInfo(dados).path().toStdString();
            // The negated form also skips a box with NaN limits, for which a plain test of minimum
            // above maximum would be false. The remaining regions are still drawn.
            if (porRegiao && !(r.xMin[std::size_t(k)] <= r.xMax[std::size_t(k)]))
                continue; // a region without particles
            DesenhaIsolinhas(this, plot, metodo, primeiraGrade, p);
        }
    });
}

// One dialog serves both the residence map and the probability map and keeps its values between
// them, so each caller fills in the frame before showing it.
TDialogoIsolinhaML& TfrmDriftan::dlgIsolinha()
{
    if (!dlgIsolinha_)
        dlgIsolinha_ = new TDialogoIsolinhaML(this);
    return *dlgIsolinha_;
}

bool TfrmDriftan::mostraDialogoIsolinha(const QString& titulo)
{
    TDialogoIsolinhaML& d = dlgIsolinha();
    d.setWindowTitle(titulo);
    // The hook, when set, answers instead of the modal loop. A result of false tells the caller to
    // draw nothing.
    return executaDialogoIsolinha ? executaDialogoIsolinha(d) : d.exec() == QDialog::Accepted;
}

void TfrmDriftan::mostraContencao(int cttid)
{
    const QString recolha = QDir(pastaResultadosModelo()).filePath(NomeArquivoRecolha(cttid));
    // A missing file ends in a warning and a plain return, so the scratch file and the result
    // shown before stay as they were.
    if (!QFileInfo::exists(recolha)) {
        Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s não foi encontrado")).replace("%s", recolha),
                 mtWarning);
        return;
    }
    TabelaContencao(recolha, ArquivoRascunho(kArquivoResultado));
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Valores retidos pelo contentor")), 24);
}
