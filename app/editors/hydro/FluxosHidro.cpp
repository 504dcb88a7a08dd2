#include "FluxosHidro.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DelphiFormat.h"
#include "MeshEngines.h"
#include "TExecMH.h"
#include "TFluxosNos.h"
#include "THidro.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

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
    if (modoGeral == 13 && !temTaxa)
        return traduz("A taxa é de preenchimento obrigatório.");
    return {};
}

QString ConfereNoFluxo(int fluid, int efeid, int no, int totalNos)
{
    if (no == 0)
        return traduz("O número do nó não pode ser 0.");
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
    return modoGeral == 23 && estacoesAbertas && numEstacoes != 1;
}

TRealArray AreasNos(const TIntArray& nod, const TRealArray& xc, const TRealArray& yc)
{
    TRealArray area(xc.size(), 0.0);
    const auto nElem = static_cast<int32_t>(nod.size() / 11);
    if (nElem > 0 && !xc.empty())
        meshEngines().AREANOS(nElem, static_cast<int32_t>(xc.size()), xc.data(), yc.data(), area.data(), nod.data());
    return area;
}

TCalculaFluxo FluxoDoModelo()
{
    return [](int mdhid, int tipoMapa, double tempo) {
        TCriaMH a;
        a.mdhid = mdhid;
        a.comModelosOndasAcoplados = false;
        THidro hidro(a);
        const TFluxosNos* f = fluxoDoTipo(hidro, tipoMapa, tempo);
        if (!f)
            throw std::runtime_error(hidro.codErro() != 0 ? "the model could not be read"
                                                          : "no flux of that kind in the model");
        return TValoresFluxo{f->geral().Valor(), f->especifico().Valor()};
    };
}

std::vector<double> ValoresMapaFluxo(const TValoresFluxo& v, int partes)
{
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
    const std::size_t n = std::min({x.size(), y.size(), valores.size()});
    for (std::size_t i = 0; i < n; ++i) {
        s << FormataPonto(QStringLiteral("%g\t%g\t%g"), {x[i], y[i], valores[i]}) << '\n';
        menor = std::min(menor, valores[i]);
        maior = std::max(maior, valores[i]);
    }
    s.flush();
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error(f.errorString().toStdString());
    return {menor, maior};
}

int TotalNosMalha(int malid)
{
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
