/*
 * Turns the stored results of a 1D transport run into point files and has the map program grid and
 * draw them. MapaSurferTransp1D drives the work: it connects, lays down the base map and the
 * network, takes the layers from CamadasMapaTransp1D and, for each one, writes a text file of X, Y
 * and value before asking for its isolines. Summed value types get that file from
 * PontosSomaTransp1D, the others from ExtraiValoresSecoes. The value-type list, the two times and
 * the warning text come from helpers that do not touch the map program.
 */
#include "MapaTransp1D.h"

#include "CampoArmazenado.h"
#include "ClientDataSet.h"
#include "ColunasSaidaTransp1D.h"
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "GraficosPradun.h"
#include "Isolinhas.h"
#include "Mesh1D.h"
#include "Mesh1DFiles.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TAppSurfer.h"
#include "TSecoes.h"
#include "TiposConcPorModelo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using S = TTipoSubstancia;

std::vector<TItemValorMapa1D> ItensValorMapa1D(TADOConnectionZV& c, int tipo)
{
    std::vector<TItemValorMapa1D> itens;
    // Kind 10 borrows only the vocabulary of kind 1; the original `tipo` still goes to
    // SubstanciaItemTransp1D below, so the same letter can be resolved by kind.
    const int k = tipo == 10 ? 1 : tipo;
    // The table is indexed from 0 for kinds that start at 1, so kind 0 and anything past the
    // table's end give an empty list instead of a bad index.
    if (k < 1 || k > static_cast<int>(TiposConcPorModelo.size()))
        return itens;
    TADOQueryZv q(&c, QStringLiteral("SELECT CIDESCRICAO, CICODIGO FROM CODIGOSINTERNOS WHERE CITIPO = :CITIPO AND "
                                     "CILINGUAGEM = 'P' ORDER BY CISEQ"));
    q.SetParam(QStringLiteral("CITIPO"), QString::fromLatin1(TiposConcPorModelo[static_cast<std::size_t>(k - 1)]));
    for (q.Open(); !q.Eof(); q.Next()) {
        // Trimmed because the first character is the key: a padded code would be looked up as a
        // blank, and an empty one has no character to take.
        const QString codigo = q.Fields(1).AsString().trimmed();
        if (codigo.isEmpty())
            continue;
        // The phosphorus kinds list total phosphorus as "FT", whose first
        // letter alone would name organic phosphorus.
        if (codigo == QLatin1String("FT")) {
            itens.push_back({q.Fields(0).AsString(), S::FosforoTotal});
            continue;
        }
        try {
            itens.push_back({q.Fields(0).AsString(), SubstanciaItemTransp1D(tipo, codigo.at(0))});
        } catch (const std::out_of_range&) {
            // A code that names no substance has nothing to draw.
        }
    }
    return itens;
}

std::vector<bool> ItensValorHabilitados1D(int tipo, int calcSalinidade, int calcTemperatura, std::size_t itens)
{
    // Items start enabled and are only switched off by the rules below. For kind 5 with salinity
    // computed, temperature not, and three items, the result is true, false, true.
    std::vector<bool> h(itens, true);
    // The list comes from the database and may be shorter than the rules expect, so an index past
    // its end is ignored.
    const auto define = [&h](std::size_t i, bool v) {
        if (i < h.size())
            h[i] = v;
    };
    if (tipo == 1 || tipo == 4 || tipo == 5)
        define(0, calcSalinidade == 1);
    if (tipo == 1 || tipo == 5)
        define(1, calcTemperatura == 1);
    if (tipo == 6)
        define(0, calcTemperatura == 1);
    return h;
}

std::pair<double, double> TemposMapaTransp1D(bool media, std::optional<double> selecionado,
                                             std::optional<double> inicial, std::optional<double> final)
{
    if (media) {
        // Equal times pass and give a mean over a single result; only a missing time or a final
        // one before the initial one is refused.
        if (!inicial || !final || *final < *inicial)
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione os tempos inicial e final em ordem crescente.")));
        return {*inicial, *final};
    }
    if (!selecionado)
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um tempo de resultado.")));
    // A single time comes back as both ends of the range, so the caller handles one shape for both
    // cases.
    return {*selecionado, *selecionado};
}

namespace {

// The file stem of a value type: its result field upper-cased; the sums
// have names of their own.
QString NomeValor(TTipoSubstancia t)
{
    // The stem names both the .TXT and the .GRD file in the scratch folder, so two value types
    // drawn in one map must not share it. The sums are spelled out here, as they combine several
    // result fields.
    switch (t) {
    case S::NitrogenioKjeldahl:
        return QStringLiteral("CONC_NKJELDAHL");
    case S::NitrogenioTotal:
        return QStringLiteral("CONC_NTOTAL");
    case S::FosforoTotal:
        return QStringLiteral("CONC_FTOTAL");
    case S::ODSat:
        return QStringLiteral("CONC_OD-ODSAT");
    default:
        return CampoResultadoTransp1D(t).toUpper();
    }
}

bool Soma(TTipoSubstancia t)
{
    // Relies on the order of the enumeration: the sums are declared after Euleriano, and Euleriano
    // itself is not one. A plain substance added after it would be sent to PontosSomaTransp1D.
    return static_cast<int>(t) > static_cast<int>(S::Euleriano);
}

} // namespace

std::vector<TCamadaMapaTransp1D> CamadasMapaTransp1D(const TModeloMapaTransp1D& m, const TMapaTransp1D& o)
{
    std::vector<TCamadaMapaTransp1D> r;
    // Kind 0 has exactly one layer and ignores the ticked `valores`; the other kinds get one layer
    // per ticked item, in list order, with the default output mode.
    if (m.tipo == 0) {
        TCamadaMapaTransp1D c;
        c.nome = QStringLiteral("CONC");
        if (o.saidaEuleriana == 0) {
            c.titulo = QStringLiteral("Iso-Con");
            // The lowest level must stay above zero: a minimum of 0 or less in the model is
            // replaced by 0.00001, while 0.5 is kept as it is.
            c.valorInferior = m.valorMinimoConc > 0 ? m.valorMinimoConc : 0.00001;
        } else {
            c.tipoSaida = 5;
            c.titulo = traduz(QT_TRANSLATE_NOOP("Corvane", "Iso-IdadeÁgua"));
            // Seconds per unit of age: 3600 for hours when the choice is 1, 86400 for days for any
            // other non-zero choice.
            c.unidadeIdade = o.saidaEuleriana == 1 ? 3600 : 86400;
        }
        r.push_back(c);
        return r;
    }
    for (const TItemValorMapa1D& i : o.valores) {
        TCamadaMapaTransp1D c;
        c.tipo = i.tipo;
        c.titulo = QStringLiteral("ISO-") + i.descricao;
        c.nome = NomeValor(i.tipo);
        r.push_back(c);
    }
    return r;
}

TExtremosSecoes1D PontosSomaTransp1D(const TSecoes& secoes, const TExtracaoSecoes1D& e, TTipoSubstancia tipo)
{
    const TFonteValor1D fonte = FonteValor1D(tipo);
    const auto N = static_cast<std::size_t>(secoes.NumSecoes());
    std::vector<double> soma(N, 0.0);
    std::vector<bool> lida(N, false);
    std::vector<double> partes(fonte.parcelas.size());
    // Without the mean the range shrinks to the initial time, whatever `tFinal` holds, so one file
    // is read.
    const double tFinal = e.media ? e.tFinal : e.tInicial;
    const QDir dir(e.pasta);
    int lidos = 0;
    // The margin absorbs the rounding of repeated additions: three steps of 0.1 from 0 give
    // slightly more than 0.3, and a plain comparison with 0.3 would drop the last file.
    for (double t = e.tInicial; t <= tFinal + 1e-9; t += e.passo) {
        const QString nome = dir.filePath(NomeArquivoResultado(QStringLiteral("MQU"), t));
        if (!QFileInfo::exists(nome))
            throw std::runtime_error(QStringLiteral("Arquivo %1 não encontrado").arg(nome).toStdString());
        corvane::ClientDataSet f;
        f.loadFromFile(nome);
        // A field cut short (fewer rows than sections) would bias the
        // mean; rows of sections the mesh lacks are passed over.
        if (f.rowCount() < N)
            ExigeLinhasCampo(nome, f.rowCount(), N, ItensCampo::Secoes);
        // Column positions are looked up again for each file, in the order of `fonte.parcelas`;
        // `partes` follows the same order, which is how ValorFonte1D tells the parts apart.
        std::vector<int> colunas;
        for (TTipoSubstancia p : fonte.parcelas) {
            const QString campo = CampoResultadoTransp1D(p);
            const int c = f.fieldIndex(campo);
            if (c < 0)
                throw std::runtime_error(
                    QStringLiteral("Campo %1 não encontrado em %2").arg(campo, nome).toStdString());
            colunas.push_back(c);
        }
        // A file with an IDENT field is matched by the number in its first column, one without it
        // by the trimmed section name there.
        const bool porId = f.fieldIndex(QStringLiteral("IDENT")) >= 0;
        for (std::size_t r = 0; r < f.rowCount(); ++r) {
            const int p = porId ? secoes.BuscaPosicao(static_cast<int32_t>(f.integerAt(r, 0)))
                                : secoes.BuscaPosicao(f.stringAt(r, 0).trimmed());
            if (p < 0 || p >= static_cast<int>(N))
                continue;
            for (std::size_t k = 0; k < colunas.size(); ++k)
                partes[k] = f.floatAt(r, colunas[k]);
            // Parts are combined row by row and the combined value is accumulated, so `soma` holds
            // one running total per section position, not per part.
            soma[static_cast<std::size_t>(p)] += ValorFonte1D(fonte, partes.data(), e.altitude);
            lida[static_cast<std::size_t>(p)] = true;
        }
        ++lidos;
        // A step of zero or less would never advance `t`, so the loop ends after the first file.
        if (!(e.passo > 0))
            break;
    }
    TExtremosSecoes1D x;
    QByteArray texto("X,Y,C\n");
    const auto ponto = [&texto](double px, double py, double c) {
        texto += (FormataReal(QStringLiteral("0.0000000000E+00"), px) + QLatin1Char(',') +
                  FormataReal(QStringLiteral("0.0000000000E+00"), py) + QLatin1Char(',') +
                  FormataReal(QStringLiteral("0.0000E+00"), c) + QLatin1Char('\n'))
                     .toUtf8();
    };
    for (std::size_t p = 0; p < N; ++p) {
        // Sections that appeared in no file are left out of the points and of the extremes, rather
        // than being drawn as zero.
        if (!lida[p])
            continue;
        // The divisor is the number of files read: totals of 6.0 over three files give 2.0.
        // Without the mean the total is already the single value.
        const double c = e.media && lidos > 0 ? soma[p] / lidos : soma[p];
        const int i = static_cast<int>(p);
        ponto(secoes.GetXC(i), secoes.GetYC(i), c);
        // Both bank ends repeat the centre's value, so the field is constant across the section
        // and the gridding has width to work with.
        ponto(secoes.fXEsquerda[p], secoes.fYEsquerda[p], c);
        ponto(secoes.fXDireita[p], secoes.fYDireita[p], c);
        x.maximo = std::max(x.maximo, c);
        x.minimo = std::min(x.minimo, c);
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves no half-written point
    // file behind.
    QSaveFile arq(e.arquivo);
    if (!arq.open(QIODevice::WriteOnly | QIODevice::Truncate) || arq.write(texto) != texto.size() || !arq.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1").arg(e.arquivo).toStdString());
    return x;
}

QString MapaBaseTransp1D(const TModeloMapaTransp1D& m, const TMapaTransp1D& o)
{
    if (!o.quadros.mapaBase)
        return QString();
    if (o.defineLimites && !o.mapaBaseAlternativo.trimmed().isEmpty())
        return o.mapaBaseAlternativo.trimmed();
    return m.arquivoMapaBase;
}

namespace {

TParamIsolinhas Parametros(const TOpcoesMapa1D& q, const meshview::TMesh1D& rede)
{
    TParamIsolinhas p;
    p.desenha = true;
    p.niveisPrescritos = q.usaPadraoIsolinha;
    p.escalaCores = q.escalaCores;
    p.arquivoNiveis = q.arquivoNiveis.toStdString();
    p.escalaEsquerda = q.escalaEsquerda;
    p.escalaTopo = q.escalaTopo;
    p.escalaAltura = q.escalaAltura;
    p.escalaLargura = q.escalaLargura;
    p.gradeXMin = q.gradeXMin;
    p.gradeXMax = q.gradeXMax;
    p.gradeYMin = q.gradeYMin;
    p.gradeYMax = q.gradeYMax;
    p.subDivisoesX = q.subDivisoesX;
    p.subDivisoesY = q.subDivisoesY;
    // The extents come from the network itself, even when the frame prescribes a different grid
    // window.
    p.extensaoX = std::abs(rede.Limites().maxx - rede.Limites().minx);
    p.extensaoY = std::abs(rede.Limites().maxy - rede.Limites().miny);
    p.numPontos = rede.NumSecoes();
    // The network's box when the frame gives no grid; then 100 subdivisions
    // along the longer side, at least 40 along the shorter.
    const meshview::TLimites& l = rede.Limites();
    // The negated comparisons also catch NaN. One bad axis replaces both, so the window is never
    // half the frame's and half the network's.
    if (!(p.gradeXMax > p.gradeXMin) || !(p.gradeYMax > p.gradeYMin)) {
        p.gradeXMin = l.minx, p.gradeXMax = l.maxx, p.gradeYMin = l.miny, p.gradeYMax = l.maxy;
    }
    if (p.subDivisoesX <= 0 || p.subDivisoesY <= 0) {
        const double lx = p.gradeXMax - p.gradeXMin, ly = p.gradeYMax - p.gradeYMin;
        // The tiny floor avoids a division by zero for a window without size. A window of 2000 by
        // 500 gives 100 and 25, and the 25 is raised to 40.
        const double longo = std::max({lx, ly, 1e-12});
        p.subDivisoesX = std::max(40.0, std::round(100 * lx / longo));
        p.subDivisoesY = std::max(40.0, std::round(100 * ly / longo));
    }
    // The value is the third column of the point file, after X and Y.
    p.colunaValor = 3;
    p.modoEscala = ModoEscalaSubdivisao(q.modoSubdivisao);
    p.formatoRotulo = q.formatoRotulo;
    p.casasDecimais = q.casasDecimais;
    p.digitosSignificativos = q.digitosSignificativos;
    return p;
}

// The map program shown and released however the map ends.
struct TLiberaSurfer {
    // Held by reference because the document is still empty when the guard is built; the
    // destructor sees whatever the drawing put there, and skips maximizing if nothing did.
    TAppSurfer& s;
    TPlotDocument& plot;
    ~TLiberaSurfer()
    {
        s.SetVisible(true);
        s.SetScreenUpdating(true);
        if (plot)
            s.Maximiza(plot);
        s.DisConnect();
    }
};

} // namespace

QStringList MapaSurferTransp1D(QWidget* janela, const TSecoes& secoes, const meshview::TMesh1D& rede,
                               const TModeloMapaTransp1D& m, const TMapaTransp1D& o)
{
    TAppSurfer& surfer = SurferDoModulo();
    surfer.Connect(true, false);
    TPlotDocument plot;
    // Built after Connect, so only an established connection is released, and declared after
    // `plot`, so it is destroyed while the document still exists.
    TLiberaSurfer libera{surfer, plot};
    surfer.SetScreenUpdating(true);
    const QString base = MapaBaseTransp1D(m, o);
    DesenhaMapaBase(plot, base.toStdString(), o.quadros.mapaBase, false, true);
    const TOpcoesMapa1D& q = o.quadros;
    if (q.malha)
        meshview::DesenhaMalhaSurfer(rede, plot, q.usaRN ? q.diferencaRN : 0, q.nomes, q.prof, q.rug, q.arqNomes,
                                     q.arqProp, q.fonte, q.tamFonte);
    QStringList omitidas;
    if (q.isolinhas) {
        const QDir rascunho(m.rascunho);
        int32_t metodo = q.metodo;
        bool primeira = true;
        for (const TCamadaMapaTransp1D& c : CamadasMapaTransp1D(m, o)) {
            TExtracaoSecoes1D e;
            e.tipo = m.tipo;
            e.tInicial = m.tInicial;
            e.tFinal = m.tFinal;
            e.passo = m.passo;
            e.media = o.media;
            e.texto = true;
            e.pasta = m.pasta;
            e.arquivo = rascunho.filePath(c.nome + QStringLiteral(".TXT"));
            e.tipoSaida = c.tipoSaida;
            e.unidadeIdade = c.unidadeIdade;
            e.T90 = m.T90;
            e.altitude = m.altitude;
            TExtremosSecoes1D x;
            // The extraction lies outside the try below: a missing result file or an unwritable
            // point file ends the whole map instead of skipping one layer.
            if (Soma(c.tipo)) {
                x = PontosSomaTransp1D(secoes, e, c.tipo);
            } else {
                e.campo = CampoResultadoTransp1D(c.tipo);
                x = ExtraiValoresSecoes(secoes, e);
            }
            TParamIsolinhas p = Parametros(q, rede);
            p.titulo = c.titulo.toStdString();
            p.arquivoDados = e.arquivo.toStdString();
            p.arquivoGrade = rascunho.filePath(c.nome + QStringLiteral(".GRD")).toStdString();
            p.minimo = x.minimo;
            p.maximo = x.maximo;
            p.valorLimite = c.valorInferior;
            p.pastaRascunho = m.rascunho.toStdString();
            try {
                DesenhaIsolinhas(janela, plot, metodo, primeira, p);
            } catch (const std::exception& falha) {
                // The uniform-field case is recognised only by the start of its message, so
                // rewording that message where it is raised would turn this error into a skipped
                // layer.
                if (QString::fromUtf8(falha.what())
                        .startsWith(QStringLiteral("Não é possível fazer mapa de isolinhas")))
                    throw corvane::ComponentError(TextoIsolinhasUniformes1D(m.textoTempo));
                omitidas << c.titulo;
            }
        }
    }
    // Set last, once the base map, the network and the layers are in the document.
    AjustaLimitesMapa(plot, o.defineLimites, o.xMin, o.xMax, o.yMin, o.yMax);
    return omitidas;
}

QString TextoIsolinhasOmitidas1D(const QStringList& titulos)
{
    // The placeholder is filled after translation, so a translated text must keep its "%s".
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível desenhar as isolinhas de: %s."))
        .replace(QStringLiteral("%s"), titulos.join(QStringLiteral(", ")));
}
