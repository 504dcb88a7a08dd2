/*
 * Moves the map choices from the dialog's frames into TOpcoesMapa1D, checks them and turns them
 * into a Surfer plot of the 1D mesh. The checks and the isoline arguments work from that struct,
 * not from the widgets. VerificaMapa1D has to run before GeraMapa1D, which does not repeat its
 * checks. GeraMapa1D also counts on a connection to the map program opened by its caller and
 * closes it at the end, on success or failure.
 */
#include "MapaMalha1D.h"

#include "ArquivosRascunho.h"
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "Mesh1D.h"
#include "Mesh1DFiles.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "TAppSurfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>

#include <algorithm>
#include <cmath>

namespace {

// Raises the message as a ComponentError and never returns, so the callers need no return after
// it: a check that fails cannot fall through to the "true" at the end.
[[noreturn]] void recusa(const QString& texto)
{
    throw corvane::ComponentError(texto);
}

// A label file: its folder must exist; an existing file is replaced only
// when the user agrees.
bool arquivoRotulo(const QString& arquivo, const std::function<bool(const QString&)>& pergunta)
{
    const QFileInfo info(arquivo);
    // A missing folder is an error, while a missing file is the normal case: it passes without a
    // question.
    if (!info.absoluteDir().exists())
        recusa(Format(traduz(QT_TRANSLATE_NOOP("Corvane", "O caminho %s não existe.")), {info.absolutePath()}));
    if (info.exists() &&
        !pergunta(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s já existe. Deseja sobrescreve-lo?")), {arquivo})))
        return false;
    return true;
}

} // namespace

void LeQuadrosMapa1D(const TframeMalha& m, const TframeIsolinha& iso, TOpcoesMapa1D& o)
{
    o.nomes = m.chkNumElem->isChecked();
    o.nos = m.chkNumNos->isChecked();
    o.prof = m.chkNumProf->isChecked();
    o.rug = m.chkNumRug->isChecked();
    o.arqNomes = m.txtArqNumElem->text();
    o.arqProp = m.txtArqNumProp->text();
    o.fonte = m.cmbFonte->currentFont().family();
    o.tamFonte = m.txtTamFonte->Value();
    o.usaPadraoIsolinha = iso.chkUsaPadraoIsolinha->isChecked();
    o.arquivoNiveis = iso.txtNomeArquivoLVL->text();
    o.gradeXMin = iso.txtMinimoDirX->Value();
    o.gradeXMax = iso.txtMaximoDirX->Value();
    o.gradeYMin = iso.txtMinimoDirY->Value();
    o.gradeYMax = iso.txtMaximoDirY->Value();
    o.subDivisoesX = iso.txtSubDivisoesDirX->Value();
    o.subDivisoesY = iso.txtSubDivisoesDirY->Value();
    o.modoSubdivisao = iso.rgrModoSubdivisao->ItemIndex();
    o.metodo = iso.cmbMetodoInterpolacao->currentIndex();
    o.escalaCores = iso.chkEscalaCores->isChecked();
    o.escalaEsquerda = iso.txtEscalaLeft->Value();
    o.escalaTopo = iso.txtEscalaTop->Value();
    o.escalaAltura = iso.txtEscalaAltura->Value();
    o.escalaLargura = iso.txtEscalaLargura->Value();
    o.formatoRotulo = iso.rgrFormatoLabel->ItemIndex();
    // The edit yields a double and the struct holds an int; lround takes the nearest whole number,
    // so 2.6 becomes 3, where a plain cast would give 2.
    o.casasDecimais = int(std::lround(iso.txtDigitosDecimais->Value()));
    o.digitosSignificativos = int(std::lround(iso.txtDigitosSig->Value()));
}

void PreparaQuadrosMapa1D(TframeMalha& m, TframeIsolinha& iso, int m1did, double minX, double maxX, double minY,
                          double maxY)
{
    const QDir rascunho(DiretorioRascunho());
    m.txtArqNumElem->setText(rascunho.filePath(kArquivoNumerosSecoes));
    m.txtArqNumProp->setText(rascunho.filePath(kArquivoNumerosPropriedades));
    iso.ConfiguraCampos(m1did, minX, maxX, minY, maxY, minX, maxX, minY, maxY, 100, 40);
}

void AjustaQuadroMalha1D(TframeMalha& m)
{
    m.txtFatordereducao->hide();
    m.rgrLinhasInternas->hide();
    m.chkNumElem->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Seções")));
}

bool VerificaMapa1D(const TOpcoesMapa1D& o, const std::function<bool(const QString&)>& pergunta)
{
    // The levels file matters only when isolines are drawn with a prescribed pattern. It is
    // checked before the label files, so the user is not asked about overwriting when the map is
    // going to be refused for its levels.
    if (o.isolinhas && o.usaPadraoIsolinha) {
        if (o.arquivoNiveis.trimmed().isEmpty())
            recusa(traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "Especifique o arquivo de níveis para padrão de isolinhas, que "
                                            "será utilizado pelo Surfer.")));
        if (!QFileInfo::exists(o.arquivoNiveis))
            recusa(Format(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s não foi encontrado")), {o.arquivoNiveis}));
    }
    if (o.malha && o.nomes && !arquivoRotulo(o.arqNomes, pergunta))
        return false;
    if (o.malha && (o.nos || o.prof || o.rug) && !arquivoRotulo(o.arqProp, pergunta))
        return false;
    // Can stand last because the checks above apply only when o.malha or o.isolinhas is set; with
    // nothing selected they are all skipped and this one raises its message.
    if (!o.malha && !o.isolinhas && !o.mapaBase)
        recusa(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione o tipo de visualização a ser feita.")));
    return true;
}

TParamIsolinhas ParametrosIsolinhas1D(const TOpcoesMapa1D& o, const meshview::TMesh1D& malha, const QString& rascunho)
{
    // Held to 0..2 because the value picks both the range and the data column below; a tipoProp of
    // -1 (no item chosen) is treated as 0, bathymetry.
    const int tipo = std::clamp(o.tipoProp, 0, 2);
    TParamIsolinhas p;
    p.desenha = o.isolinhas;
    p.niveisPrescritos = o.usaPadraoIsolinha;
    p.escalaCores = o.escalaCores;
    p.titulo = (QStringLiteral("Iso-") + o.tituloProp).toStdString();
    const QDir pasta(rascunho);
    p.arquivoDados = pasta.filePath(kArquivoBatimetriaSecoes).toStdString();
    // The grid file takes its name from the variable, without outer spaces: "Cota " gives
    // "Cota.GRD". Each variable title thus has its own grid in the scratch folder.
    p.arquivoGrade = (rascunho + QLatin1Char('/') + o.tituloProp.trimmed() + QStringLiteral(".GRD")).toStdString();
    p.arquivoNiveis = o.arquivoNiveis.toStdString();
    p.escalaEsquerda = o.escalaEsquerda;
    p.escalaTopo = o.escalaTopo;
    p.escalaAltura = o.escalaAltura;
    p.escalaLargura = o.escalaLargura;
    // For the bottom level the sign turns the order round: depths from 2 to 10 give levels from
    // -10 to -2, so the minimum comes from HMax and the maximum from HMin.
    p.minimo = tipo == 0 ? malha.HMin() : tipo == 1 ? malha.RugMin() : -malha.HMax();
    p.maximo = tipo == 0 ? malha.HMax() : tipo == 1 ? malha.RugMax() : -malha.HMin();
    p.gradeXMin = o.gradeXMin;
    p.gradeXMax = o.gradeXMax;
    p.gradeYMin = o.gradeYMin;
    p.gradeYMax = o.gradeYMax;
    p.subDivisoesX = o.subDivisoesX;
    p.subDivisoesY = o.subDivisoesY;
    p.extensaoX = std::abs(malha.Limites().maxx - malha.Limites().minx);
    p.extensaoY = std::abs(malha.Limites().maxy - malha.Limites().miny);
    p.numPontos = malha.NumSecoes();
    // Gives 3, 4 or 5 for bathymetry, roughness or bottom level; the data file has to keep its
    // columns in that order.
    p.colunaValor = tipo + 3;
    p.modoEscala = ModoEscalaSubdivisao(o.modoSubdivisao);
    p.formatoRotulo = o.formatoRotulo;
    p.casasDecimais = o.casasDecimais;
    p.digitosSignificativos = o.digitosSignificativos;
    p.pastaRascunho = rascunho.toStdString();
    return p;
}

TParamIsolinhas GeraMapa1D(QWidget* janela, const meshview::TMesh1D& malha, const TOpcoesMapa1D& o,
                           const QString& rascunho)
{
    TCursorEspera espera;
    const double rn = o.usaRN ? o.diferencaRN : 0;
    TPlotDocument plot;
    DesenhaMapaBase(plot, o.mapaBase ? o.arquivoMapaBase.toStdString() : std::string(), o.mapaBase, false, true);
    TAppSurfer& surfer = SurferDoModulo();
    // Whatever happens, the map program is left showing the plot.
    struct Fim {
        TAppSurfer& s;
        const TPlotDocument& plot;
        // Runs on a normal return and on an exception alike. As fim is declared after plot it is
        // destroyed first, so the plot it refers to still exists when Maximiza uses it.
        ~Fim()
        {
            // A destructor that throws while another exception is unwinding ends the program, so
            // errors of the map program stop here and the first exception reaches the caller.
            try {
                s.SetWindowState(1);
                s.SetScreenUpdating(true);
                s.Maximiza(plot);
                s.DisConnect();
            } catch (...) {
            }
        }
    } fim{surfer, plot};
    if (surfer.GetVisible())
        surfer.SetScreenUpdating(false);
    if (o.malha)
        meshview::DesenhaMalhaSurfer(malha, plot, rn, o.nomes, o.prof, o.rug, o.arqNomes, o.arqProp, o.fonte,
                                     o.tamFonte);
    // Computed even when no isolines are drawn, because the arguments are also the return value.
    TParamIsolinhas p = ParametrosIsolinhas1D(o, malha, rascunho);
    if (o.isolinhas) {
        // The data file has to be written before DesenhaIsolinhas, which receives its path in
        // p.arquivoDados.
        meshview::MontaArqProp(malha, QString::fromStdString(p.arquivoDados), 0);
        int32_t metodo = o.metodo;
        bool oferece = true;
        DesenhaIsolinhas(janela, plot, metodo, oferece, p);
    }
    return p;
}
