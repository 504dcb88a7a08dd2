/*
 * Reduces the winds at the mesh nodes to one vector per element and has the map program draw them
 * as arrows, with isolines of the speed when it varies. The function returned by
 * FabricaMapaVentoHidro supplies plain arrays, CampoVentoElementos computes the vectors and their
 * speed range, and DesenhaCampoVento writes them to a table from which both layers are drawn. Node
 * directions are in radians, those of the vectors in degrees. The column order in
 * EscreveTabelaVento and the column numbers in DesenhaCampoVento must change together. The time
 * checks at the end are not called by the drawing, so they belong before it.
 */
#include "MapaVento.h"

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ElementGeometry.h"
#include "PlotDocument.h"
#include "RosaVentos.h"
#include "SharedRoutines.h"
#include "THidro.h"
#include "TMalha.h"
#include "TVento.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const double kGraus = 180.0 / std::acos(-1.0);

// Quadratic triangle weights at the centroid, in connectivity order.
struct PesosCentroide {
    double n[6];
    PesosCentroide()
    {
        // FuncaoForma counts nodes from 1, the array from 0. The weights add up to 3 * (-1/9) + 3
        // * 4/9 = 1, so a uniform wind comes out unchanged.
        for (int j = 0; j < 6; ++j)
            n[j] = FuncaoForma(j + 1, 1.0 / 3.0, 1.0 / 3.0, 2);
    }
};

} // namespace

TFabricaMapaVento FabricaMapaVentoHidro()
{
    return [](int mdhid, double t) {
        TCriaMH a;
        a.mdhid = mdhid;
        // The model's own times: the wind's first sample lies at its
        // simulation start, which a start time of 0 would move.
        a.comModelosOndasAcoplados = false;
        THidro h(a, DonoHidro::Outro);
        const TMalha& m = h.mal();
        TDadosMapaVento d;
        d.numElementos = m.NumElementos;
        d.nod = m.Elementos;
        d.x = m.nos.X;
        d.y = m.nos.Y;
        if (h.Vento) {
            const double t0 = h.TempoInicialModelo();
            // The wind gets both the model time and the time elapsed since the model's start: t =
            // 3700 with t0 = 100 gives 3600.
            h.Vento->RecuperaEditor(NosDaMalha(m), t, t - t0);
            d.velocidadeGeral = h.Vento->geral().Valor();
            d.direcaoGeral = h.Vento->geral().Angulo();
            d.velocidadeEspecifica = h.Vento->especifico().Valor();
            d.direcaoEspecifica = h.Vento->especifico().Angulo();
        }
        const std::size_t n = d.x.size();
        // A model without wind leaves the four arrays empty. Filling them with zeros up to the
        // node count lets CampoVentoElementos index them by node number without a check.
        for (auto* v : {&d.velocidadeGeral, &d.direcaoGeral, &d.velocidadeEspecifica, &d.direcaoEspecifica})
            v->resize(n, 0.0);
        return d;
    };
}

TCampoVento CampoVentoElementos(const TDadosMapaVento& d, int qual)
{
    static const PesosCentroide pesos;
    const std::vector<double>& vel = qual == 1 ? d.velocidadeGeral : d.velocidadeEspecifica;
    const std::vector<double>& dir = qual == 1 ? d.direcaoGeral : d.direcaoEspecifica;
    const std::size_t ne = static_cast<std::size_t>(d.numElementos);
    // The connectivity lies column by column: with 100 elements, row e = 2 and column c = 9 are at
    // index 2 + 8 * 100 = 802. The final - 1 turns the node number into an array index.
    const auto no = [&](std::size_t e, int c) { return static_cast<std::size_t>(d.nod[e + (c - 1) * ne] - 1); };
    TCampoVento campo;
    campo.vetores.reserve(ne);
    for (std::size_t e = 0; e < ne; ++e) {
        TVetorVento w{};
        // A non-zero seventh column marks a quadrilateral; a triangle uses just the first six.
        if (d.nod[e + 6 * ne] != 0) {
            // A quadrilateral: its centre node.
            const std::size_t c = no(e, 9);
            w.x = d.x[c];
            w.y = d.y[c];
            w.velocidade = vel[c];
            w.direcao = dir[c] * kGraus;
            w.u = vel[c] * std::cos(dir[c]);
            w.v = vel[c] * std::sin(dir[c]);
        } else {
            // A triangle: the vector components interpolated at the centroid.
            for (int j = 0; j < 6; ++j) {
                const std::size_t k = no(e, j + 1);
                const double nj = pesos.n[j];
                w.x += nj * d.x[k];
                w.y += nj * d.y[k];
                // Components are interpolated, not angles: 350 and 10 degrees average to 180 as
                // numbers, but as vectors of equal speed to 0.
                w.u += nj * vel[k] * std::cos(dir[k]);
                w.v += nj * vel[k] * std::sin(dir[k]);
            }
            w.direcao = std::atan2(w.v, w.u) * kGraus;
            w.velocidade = std::sqrt(w.u * w.u + w.v * w.v);
        }
        // The first element sets both limits, so the zeros of the struct do not enter the range.
        // Without elements they remain, and DesenhaCampoVento then treats the field as uniform.
        if (e == 0 || w.velocidade < campo.minimo)
            campo.minimo = w.velocidade;
        if (e == 0 || w.velocidade > campo.maximo)
            campo.maximo = w.velocidade;
        campo.vetores.push_back(w);
    }
    return campo;
}

void EscreveTabelaVento(const QString& arquivo, const TCampoVento& campo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo).toStdString());
    QString cabeca = QStringLiteral("X\tY");
    for (const char* p : {QT_TRANSLATE_NOOP("Corvane", "Mod-Vento"), QT_TRANSLATE_NOOP("Corvane", "Dir-Vento"),
                          QT_TRANSLATE_NOOP("Corvane", "Vento-X"), QT_TRANSLATE_NOOP("Corvane", "Vento-Y")})
        cabeca += QLatin1Char('\t') + traduz(p);
    f.write((cabeca + QLatin1Char('\n')).toUtf8());
    QByteArray bloco;
    const QString formato = QStringLiteral("%g\t%g\t%g\t%g\t%g\t%g\n");
    for (const TVetorVento& w : campo.vetores) {
        bloco += FormataPonto(formato, {w.x, w.y, w.velocidade, w.direcao, w.u, w.v}).toLatin1();
        // The text is passed on in blocks of about 1 MiB, which bounds the memory for a large
        // mesh; the write after the loop delivers the rest.
        if (bloco.size() > (1 << 20)) {
            f.write(bloco);
            bloco.clear();
        }
    }
    f.write(bloco);
}

std::shared_ptr<corvane::PostLayer> DesenhaCampoVento(QWidget* janela, const TCampoVento& campo,
                                                      const QString& pastaRascunho, const QString& arquivoMapaBase,
                                                      const TConfigMapaVento& config, double extensaoX,
                                                      double extensaoY, int numNos)
{
    TAppSurfer& surfer = SurferDoModulo();
    surfer.Connect(true, false);
    surfer.SetScreenUpdating(false);
    const QDir rascunho(pastaRascunho);
    const QString tabela = rascunho.filePath(traduz(QT_TRANSLATE_NOOP("Corvane", "Vetor")) + QStringLiteral(".TXT"));
    EscreveTabelaVento(tabela, campo);
    TPlotDocument plot;
    DesenhaMapaBase(plot, arquivoMapaBase.toStdString(), config.comMapaBase && !arquivoMapaBase.isEmpty(), false, true);
    const auto frame = plot->AddPostMap(tabela.toStdString(), 1, 2, 0, 0, 4);
    auto camada = std::dynamic_pointer_cast<corvane::PostLayer>(frame->Overlays.at(0));
    AplicaEscalaMapaBase(plot, camada);
    camada->Symbol.Set = "GS CENTERED";
    camada->Symbol.Index = 60;
    camada->name = traduz(QT_TRANSLATE_NOOP("Corvane", "Vento")).toStdString();
    if (campo.maximo != campo.minimo) {
        camada->SetSymbolScaling(2, 0, 1, 0, campo.maximo, 3);
        // A copy, since config is const: the dialog's settings stay and the fields known only now
        // are filled in. Column 3 is the speed, so the isolines share the arrows' table.
        TParamIsolinhas p = config.isolinhas;
        p.arquivoDados = tabela.toStdString();
        p.arquivoGrade =
            rascunho.filePath(traduz(QT_TRANSLATE_NOOP("Corvane", "Vetor")) + QStringLiteral(".grd")).toStdString();
        p.colunaValor = 3;
        p.minimo = campo.minimo;
        p.maximo = campo.maximo;
        p.extensaoX = extensaoX;
        p.extensaoY = extensaoY;
        p.numPontos = numNos;
        p.pastaRascunho = pastaRascunho.toStdString();
        int32_t metodo = config.metodo;
        bool oferece = true;
        DesenhaIsolinhas(janela, plot, metodo, oferece, p);
    }
    surfer.SetScreenUpdating(true);
    surfer.SetVisible(true);
    surfer.SetWindowState(1);
    surfer.Maximiza(plot);
    surfer.DisConnect();
    return camada;
}

double UltimoTempoVento(int linhas, double intervalo, double t0)
{
    // Five rows 3600 apart from t0 = 0 end at 4 * 3600 = 14400; a single row ends at t0.
    return (linhas - 1) * intervalo + t0;
}

void ChecaTempoMapaVento(double t, double t0, std::optional<double> ultimo)
{
    if (t < t0)
        throw corvane::ComponentError(traduz(textos_mapa_vento::kAntesInicio));
    // Both limits are themselves accepted, and without a last time the upper check is skipped.
    if (ultimo && t > *ultimo)
        throw corvane::ComponentError(Format(traduz(textos_mapa_vento::kDepoisUltimo), {*ultimo}));
}
