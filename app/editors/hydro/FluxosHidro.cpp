/*
 * Checks the stations and nodes of a flux and draws the map of its rates at one model time. For a
 * map, the model is read and yields a general and a node-specific list of rates; the chosen parts
 * are added per node, written to a scratch file with the node coordinates, and drawn by the map
 * program. The calculation is passed in as a function, so the drawing does not depend on where the
 * rates come from. Rates and coordinates are matched by index alone, so both must follow the
 * mesh's node order.
 */
#include "FluxosHidro.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "DialogZv.h"
#include "MeshEngines.h"
#include "MessageDlg.h"
#include "TExecMH.h"
#include "TFluxosNos.h"
#include "THidro.h"
#include "TMalha.h"
#include "dlgMapaDadosMet.h"

#include <QDateTimeEdit>
#include <QLabel>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include "ComposicaoMapa.h"
#include "EditNum.h"
#include "MeshMaps.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "ShellState.h"

namespace {

// The Recupera call must come before the pointer is read, as it brings the flux to the requested
// time. The object belongs to h, so the pointer must not outlive it. Other map types give null.
const TFluxosNos* fluxoDoTipo(THidro& h, int tipoMapa, double tempo)
{
    switch (tipoMapa) {
    case MapaEvaporacao:
        h.RecuperaEvaporacao(tempo);
        return h.Evap.get();
    case MapaPrecipitacao:
        h.RecuperaPrecipitacao(tempo);
        return h.Precip.get();
    case MapaInfiltracao:
        h.RecuperaInfiltracao(tempo);
        return h.Infilt.get();
    default:
        return nullptr;
    }
}

} // namespace

QString ConfereEstacaoFluxo(bool temX, bool temY, bool temTaxa, int modoGeral)
{
    if (!temX || !temY)
        return traduz("As coordenadas da estação é de preenchimento obrigatório.");
    // The rate is demanded only in general mode 13; in other modes a station passes with its
    // coordinates alone.
    if (modoGeral == 13 && !temTaxa)
        return traduz("A taxa é de preenchimento obrigatório.");
    return {};
}

QString ConfereNoFluxo(int fluid, int efeid, int no, int totalNos)
{
    if (no == 0)
        return traduz("O número do nó não pode ser 0.");
    // The total itself is allowed: in a mesh of 500 nodes, 500 goes on to the query and 501 is
    // refused.
    if (no > totalNos)
        return Format(traduz("O Número do nó não pode ser maior que o total de nós da malha (%s)."),
                      {QString::number(totalNos)});
    // The table has no unique key on the node: the check is made here.
    if (ValorVinculado(QStringLiteral("SELECT 1 FROM ESTACAOFLUXOSNOESP WHERE FLUID=?1 AND NONUMERO=?2 AND EFEID<>?3"),
                       {fluid, no, efeid})
            .isValid())
        return traduz("Este nó já foi inserido.");
    return {};
}

bool MapaGeralUsavel(int modoGeral, bool estacoesAbertas, int numEstacoes)
{
    // Exactly one station turns the general map off, even in mode 23 with the stations open.
    return modoGeral == 23 && estacoesAbertas && numEstacoes != 1;
}

TRealArray AreasNos(const TIntArray& nod, const TRealArray& xc, const TRealArray& yc)
{
    TRealArray area(xc.size(), 0.0);
    // The connectivity uses 11 integers per element, so 22 entries make 2 elements. Without
    // elements or nodes the engine is not called and the areas stay 0.
    const auto nElem = static_cast<int32_t>(nod.size() / 11);
    // The engine gets only the length of xc, so yc must have at least as many values.
    if (nElem > 0 && !xc.empty())
        meshEngines().AREANOS(nElem, static_cast<int32_t>(xc.size()), xc.data(), yc.data(), area.data(), nod.data());
    return area;
}

TCalculaFluxo FluxoDoModelo()
{
    // Each call builds its own model from the database and drops it on return, so nothing carries
    // over between two map times. The flux pointer is valid only inside this function.
    return [](int mdhid, int tipoMapa, double tempo) {
        TCriaMH a;
        a.mdhid = mdhid;
        a.comModelosOndasAcoplados = false;
        THidro hidro(a);
        const TFluxosNos* f = fluxoDoTipo(hidro, tipoMapa, tempo);
        // Null has two causes, told apart by the model's error code: 0 means that the model has no
        // such flux, anything else that reading it failed.
        if (!f)
            throw std::runtime_error(hidro.codErro() != 0 ? "the model could not be read"
                                                          : "no flux of that kind in the model");
        return TValoresFluxo{f->geral().Valor(), f->especifico().Valor()};
    };
}

std::vector<double> ValoresMapaFluxo(const TValoresFluxo& v, int partes)
{
    // The length is that of the longer list even when only one part is asked for, and missing
    // entries count as 0. General {1, 2, 3} with specific {0.5} gives {1.5, 2, 3} for both parts
    // and {0.5, 0, 0} for the specific part alone.
    const std::size_t n = std::max(v.geral.size(), v.especifico.size());
    std::vector<double> r(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        if ((partes & PartesGeral) && i < v.geral.size())
            r[i] += v.geral[i];
        if ((partes & PartesEspecifico) && i < v.especifico.size())
            r[i] += v.especifico[i];
    }
    return r;
}

std::pair<double, double> GravaArquivoFluxo(const QString& arquivo, const QString& titulo, const TRealArray& x,
                                            const TRealArray& y, const std::vector<double>& valores)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(Format(traduz("Não foi possível criar o arquivo %s"), {arquivo}).toStdString());
    QTextStream s(&f);
    s << "X\tY\t" << titulo << '\n';
    double menor = std::numeric_limits<double>::max(), maior = -1e200;
    // Stops at the shortest of the three lists, so no index runs past an end.
    const std::size_t n = std::min({x.size(), y.size(), valores.size()});
    for (std::size_t i = 0; i < n; ++i) {
        s << FormataPonto(QStringLiteral("%g\t%g\t%g"), {x[i], y[i], valores[i]}) << '\n';
        menor = std::min(menor, valores[i]);
        maior = std::max(maior, valores[i]);
    }
    // The stream buffers its text, so a write error may show only after the flush; testing the
    // file earlier could miss a full disk.
    s.flush();
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error(f.errorString().toStdString());
    return {menor, maior};
}

int TotalNosMalha(int malid)
{
    // The brackets quote the table name, because NO is also an SQL keyword.
    return ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=?1"), {malid}).toInt();
}

QString FormatoTaxaFluxo(int tipo)
{
    return tipo == FluxoInfiltracao ? QStringLiteral("#0.0000") : QStringLiteral("0.0000E+00");
}

QString FormatoTaxaNoFluxo()
{
    return QStringLiteral("#0.000");
}

QString FormatoCoordenadasFluxo(bool geografica)
{
    return geografica ? QStringLiteral("#0.00000000") : QStringLiteral("#0.0000");
}

// The map of a flux's rates at one model time.
namespace {

// Gives the map program back whatever happens in between.
struct DevolveSurfer {
    TAppSurfer& s;
    // A reference, because the document is still empty when the guard is made and is filled in
    // later. The guard must be declared after the document, so that it is destroyed first and can
    // still use it.
    const TPlotDocument& plot;
    ~DevolveSurfer()
    {
        // The destructor also runs while another exception is unwinding, and one escaping from
        // here would end the program.
        try {
            s.SetScreenUpdating(true);
            s.SetVisible(true);
            // Still empty if the drawing failed before a document was made; there is then nothing
            // to maximise.
            if (plot)
                s.Maximiza(plot);
            s.DisConnect();
        } catch (...) {
        }
    }
};

TParamIsolinhas parametros(const TOpcoesMapaFluxo& o, const QString& dados, const QString& grade, double menor,
                           double maior, int malid, int numNos)
{
    TParamIsolinhas p;
    p.niveisPrescritos = o.niveisPrescritos;
    p.escalaCores = o.escalaCores;
    p.titulo = traduz("Fluxo").toStdString();
    p.arquivoDados = dados.toStdString();
    p.arquivoGrade = grade.toStdString();
    p.arquivoNiveis = o.arquivoNiveis.toStdString();
    p.escalaEsquerda = o.escalaEsquerda;
    p.escalaTopo = o.escalaTopo;
    p.escalaAltura = o.escalaAltura;
    p.escalaLargura = o.escalaLargura;
    p.minimo = menor;
    p.maximo = maior;
    p.gradeXMin = o.gradeXMin;
    p.gradeXMax = o.gradeXMax;
    p.gradeYMin = o.gradeYMin;
    p.gradeYMax = o.gradeYMax;
    p.subDivisoesX = o.subDivisoesX;
    p.subDivisoesY = o.subDivisoesY;
    const TLimitesMalha l = LeLimitesMalha(malid);
    // The extents are plain widths and heights: limits of 200 and 1200 give 1000.
    p.extensaoX = std::abs(l.maxX - l.minX);
    p.extensaoY = std::abs(l.maxY - l.minY);
    p.numPontos = numNos;
    p.modoEscala = ModoEscalaSubdivisao(o.modoSubdivisao);
    p.formatoRotulo = o.formatoRotulo;
    p.casasDecimais = o.casasDecimais;
    p.digitosSignificativos = o.digitosSignificativos;
    return p;
}

} // namespace

TOpcoesMapaFluxo OpcoesMapaFluxo(const TframeIsolinha& f, bool comMapaBase)
{
    TOpcoesMapaFluxo o;
    // Assigns only the base part read from the frame; the members that the flux map adds are
    // untouched and are set separately.
    static_cast<TOpcoesFrameIsolinha&>(o) = LeFrameIsolinha(f);
    o.comMapaBase = comMapaBase;
    return o;
}

std::optional<TOpcoesMapaFluxo> PerguntaMapaFluxo(TdlgMapaDadosMet& d, double tempo, bool temTempo, bool ehData)
{
    d.txtDataSelecionada->setVisible(ehData);
    d.lblTempoVento->setVisible(temTempo);
    d.txtTempo->setVisible(temTempo);
    // A date takes precedence: tempo then counts as days and goes to the date field, and the
    // numeric field is not filled even if it shows.
    if (ehData)
        d.txtDataSelecionada->setDateTime(corvane::dateTimeFromDays(tempo));
    else if (temTempo)
        d.txtTempo->setValue(tempo);
    // Any result other than OK gives no options, so the caller can tell a cancelled dialog from
    // one accepted with its defaults.
    if (d.dlgMapaDadosMet->Execute() != mrOk)
        return std::nullopt;
    return OpcoesMapaFluxo(*d.fraIsoVento, d.chkComMapaBase->isChecked());
}

void DesenhaMapaFluxo(QWidget* janela, int mdhid, int malid, int partes, int tipoMapa, double tempoMapa,
                      const TOpcoesMapaFluxo& o, const TCalculaFluxo& calcula)
{
    // Calculated before the map program is touched, so a model that cannot be read raises without
    // leaving anything to restore.
    const std::vector<double> valores = ValoresMapaFluxo(calcula(mdhid, tipoMapa, tempoMapa), partes);
    TMalha malha;
    int cache = 0;
    CarregaMalha(malid, cache, malha);
    const TRealArray& x = malha.nos.XOriginal;
    const TRealArray& y = malha.nos.YOriginal;
    const QDir estudo(DiretorioBase());
    QString mapaBase;
    const QString grafico =
        ValorVinculado(QStringLiteral("SELECT MALNOMEARQUIVOGRAFICOBASE FROM MALHA WHERE MALID=?1"), {malid})
            .toString()
            .trimmed();
    if (o.comMapaBase && !grafico.isEmpty())
        mapaBase = estudo.filePath(QStringLiteral("Mapas/") + grafico);
    // QFile does not create folders, so the scratch folder must exist before the data file is
    // written there.
    QDir().mkpath(estudo.filePath(QStringLiteral("Rascunho")));
    const QString dados = estudo.filePath(QStringLiteral("Rascunho/") + traduz("Fluxo") + QStringLiteral(".txt"));
    const QString grade = estudo.filePath(QStringLiteral("Rascunho/") + kArquivoGradeFluxo);
    TAppSurfer& surfer = SurferDoModulo();
    surfer.Connect(false, false);
    TPlotDocument plot;
    // Placed right after connecting and before updating is switched off, so each later exit, by
    // return or exception, gives the program back.
    const DevolveSurfer devolve{surfer, plot};
    surfer.SetScreenUpdating(false);
    const auto [menor, maior] = GravaArquivoFluxo(dados, traduz("Fluxo"), x, y, valores);
    DesenhaMapaBase(plot, mapaBase.toStdString(), o.comMapaBase, false, true);
    // A uniform field, such as a rate of 0 at every node, has no range to contour, so only the
    // base map step is carried out.
    if (maior != menor) {
        int32_t metodo = o.metodo;
        bool oferece = false;
        DesenhaIsolinhas(janela, plot, metodo, oferece,
                         parametros(o, dados, grade, menor, maior, malid, static_cast<int>(x.size())));
    }
}
