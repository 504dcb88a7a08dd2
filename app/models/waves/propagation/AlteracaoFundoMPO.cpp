#include "AlteracaoFundoMPO.h"

#include "LeitoresTransporte.h"
#include "MultiploPasso.h"
#include "TADOQueryZv.h"
#include "THidro.h"
#include "TdmKqz.h"

#include <algorithm>
#include <exception>

namespace {

struct SedimentoAcoplado {
    int32_t msdid = 0;
    int32_t formula = -1;
};

// The non-cohesive model the row couples (MDHCOMTOLVIK "1", MSDID >= 1).
SedimentoAcoplado sedimentoAcoplado(int32_t mdhid)
{
    TADOQueryZv q(
        &ProjectConnection(),
        QStringLiteral("SELECT MDHCOMTOLVIK,MSDID,MDHFORMULATOLVIK FROM MODELOHIDRODINAMICO WHERE MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    if (q.Eof() || q.Fields(0).AsString() != QLatin1String("1") || q.Fields(1).AsInteger() < 1)
        return {};
    return {q.Fields(1).AsInteger(), q.Fields(2).AsInteger()};
}

// The reader's consumer starts at the wanted time, so the first retrieval
// takes the stored records around it rather than those of the sediment
// run's start.
class ConsumidorFundo : public TModelo {
public:
    ConsumidorFundo(double tempoInicialModelo, double tempo)
    {
        DefineTempos(tempoInicialModelo, tempo, std::nullopt, 0, tempo, tempo);
    }
    QString TipoModelo() const override { return QStringLiteral("MPO"); }
    void Executa() override {}
};

bool leAlteracaoFundo(const SedimentoAcoplado& s, double tempoInicialMH, double tempoMH, double passoMH,
                      std::vector<double>& dz, QString& msg)
{
    try {
        TSedimentacao leitor(s.msdid, s.formula, false, 0, 0);
        // At a stored time that record alone is the value (no later record
        // needs to exist).
        const double D = leitor.IntResultEspacial();
        const bool noRegistro = D > 0 && !NaoMultiploPasso(tempoMH - leitor.TempoInicialModelo(), D);
        const ConsumidorFundo consumidor(tempoInicialMH, tempoMH);
        if (!leitor.Recupera(consumidor, tempoMH, noRegistro ? D : passoMH, msg))
            return false;
        if (leitor.NumValores() == 0)
            return true;
        const std::vector<double>& v = leitor.Valor(0);
        std::copy_n(v.begin(), std::min(v.size(), dz.size()), dz.begin());
        return true;
    } catch (const std::exception& e) {
        msg = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace

LeitorAlteracaoFundo CriaLeitorAlteracaoFundo(const THidro& kelvra, double tempoMH)
{
    const SedimentoAcoplado s = sedimentoAcoplado(kelvra.mdhid());
    if (s.msdid < 1)
        return {};
    const double t0 = kelvra.TempoInicialModelo(), dt = kelvra.passoTempoExecucaoModelo();
    return [s, t0, tempoMH, dt](std::vector<double>& dz, QString& msg) {
        return leAlteracaoFundo(s, t0, tempoMH, dt, dz, msg);
    };
}
