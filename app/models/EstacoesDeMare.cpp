/*
 * Loads the tide stations of a mesh and computes the undated tide at a point from their harmonic
 * constants. The constructor fills coordX, coordY and edmid row by row, and RecuperaConstantesMare
 * adds one constMare entry per edmid, so one index means the same station in all of them.
 * CalculaMareNaoDatada relies on that match and needs the constants loaded first, since until then
 * each station counts as 0.
 */
#include "EstacoesDeMare.h"

#include "ModelEngines.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <cmath>
#include <numbers>

TEstacoesDeMare::TEstacoesDeMare(int malid, bool Malha1D, const TGeoreferencia& geo) : malhaID(malid)
{
    // Both queries return the same column order, so the field indexes 2 to 4 below serve either
    // kind of mesh.
    const QString sql = Malha1D ? QStringLiteral(
                                      "SELECT EDMNOME,M1DID,EDMID,EDMCOORDENADAX,EDMCOORDENADAY FROM "
                                      "ESTACOESDEMARE WHERE M1DID = %1 ORDER BY EDMNOME ")
                                : QStringLiteral(
                                      "SELECT EDMNOME,MALID,EDMID,EDMCOORDENADAX,EDMCOORDENADAY FROM "
                                      "ESTACOESDEMARE WHERE MALID = %1 ORDER BY EDMNOME ");
    TADOQueryZv q(&ProjectConnection(), sql.arg(malid));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        double x = q.Fields(3).AsFloat();
        double y = q.Fields(4).AsFloat();
        geo.ParaMetrico(x, y);
        coordX.push_back(x);
        coordY.push_back(y);
        edmid.push_back(q.Fields(2).AsInteger());
    }
}

void TEstacoesDeMare::RecuperaConstantesMare(TModelo* modelo, bool MareDatada, bool comFreq, bool emGrau)
{
    // Clearing first lets a repeated call replace the constants; appending would break the match
    // with the coordinates.
    constMare.clear();
    // A substitute is asked about over the model's window, as the program
    // installed the question.
    const TPerguntaSimNao pergunta = PerguntaSubstituicaoMare(modelo ? modelo->windowHnd() : nullptr);
    for (int id : edmid) {
        QString aviso;
        constMare.push_back(std::make_unique<TConstanteMare>(id, MareDatada, comFreq, aviso, pergunta, emGrau));
        if (modelo)
            modelo->TestaCondicao(!aviso.isEmpty(), 0, 105, aviso, ModelMessage::Erro, mbYes);
    }
}

bool TEstacoesDeMare::FaseConstantesMareEhConsistente() const
{
    // With no constants loaded the answer is true.
    for (const auto& c : constMare)
        if (!c->FaseEhConsistente())
            return false;
    return true;
}

// The stored phases are degrees; the argument θ is in radians.
double TEstacoesDeMare::CalculaMareNaoDatada(double tempo, double DifFase, double distMinima, double Potencia,
                                             double xNo, double yNO, bool usaFormAntiga) const
{
    constexpr double kGrau = std::numbers::pi / 180.0;
    // A station whose constants are not loaded contributes 0. The values
    // live in the object, so a run's steps allocate nothing.
    std::vector<double>& v = fValores;
    v.assign(coordX.size(), 0.0);
    for (std::size_t s = 0; s < constMare.size() && s < v.size(); ++s) {
        const TConstanteMare& c = *constMare[s];
        double soma = 0;
        for (int j = 0; j < c.ntc; ++j) {
            // With freq 0.5 and tempo + DifFase = 3600, theta is π. A pha of 180 then gives cos(0)
            // = 1 in the current form and sin(2π) = 0 in the older one.
            const double theta = (tempo + DifFase) * 2 * std::numbers::pi * c.freq[j] / 3600.0;
            const double fase = c.pha[j] * kGrau;
            soma += c.amp[j] * (usaFormAntiga ? std::sin(theta + fase) : std::cos(theta - fase));
        }
        v[s] = soma;
    }
    double resultado = 0;
    // qtd() is the size of coordX, and v was given that same size, so the three arrays passed here
    // cover every station counted.
    modelEngines().marquel.DISTMARE(qtd(), distMinima, Potencia, xNo, yNO, coordX.data(), coordY.data(), v.data(),
                                    &resultado);
    return resultado;
}

void TEstacoesDeMare::InicializaDadosMare(const QDate& dataInicial)
{
    IYY0 = dataInicial.year();
    IMM0 = dataInicial.month();
    IDD0 = dataInicial.day();
}
