/*
 * Applies the rules for registering a station among the analysis stations and for checking and
 * converting tide constants. The functions stand apart from one another and keep no state of their
 * own: questions go through the callback the caller gives, and what must last between pasted rows
 * lives in the caller's TColagemFases.
 */
#include "EstacoesPrevisao.h"

#include "DelphiFormat.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

constexpr double kGrausPorRadiano = 57.29577951308232;

} // namespace

void RegistraEstacaoAnalise(const TEstacaoRegistro& e, const TPerguntaSimNao& pergunta)
{
    if (!pergunta(txt("Deseja cadastrar essa estação em Módulo de Analise de Maré ?")))
        return;
    // Latitude and longitude are compared separately, within the same study, so the search area is
    // a box and not a circle. Only the first row found is used below.
    TADOQueryZv perto(&ProjectConnection(),
                      QStringLiteral("SELECT ANMID,ANMNOMEESTACAO FROM ANALISEMARE WHERE ESTID=:ESTID AND "
                                     "(ABS(ANMLATITUDE-:LAT)<=0.001) AND (ABS(ANMLONGITUDE-:LONG)<=0.001)"));
    perto.SetParam(QStringLiteral("ESTID"), e.estid, ftInteger);
    perto.SetParam(QStringLiteral("LAT"), e.latitude, ftFloat);
    perto.SetParam(QStringLiteral("LONG"), e.longitude, ftFloat);
    perto.Open();
    if (perto.IsEmpty()) {
        TADOQueryZv novo(&ProjectConnection(),
                         QStringLiteral("INSERT INTO ANALISEMARE "
                                        "(ESTID,ANMID,ANMNOMEESTACAO,ANMLATITUDE,ANMLONGITUDE) VALUES "
                                        "(:ESTID,:ANMID,:ANMNOMEESTACAO,:ANMLATITUDE,:ANMLONGITUDE) "));
        // ANMID is not bound with the others: it is named as the id field, which supplies the new
        // key.
        novo.setIdField(QStringLiteral("ANMID"));
        novo.SetParam(QStringLiteral("ESTID"), e.estid, ftInteger);
        novo.SetParam(QStringLiteral("ANMNOMEESTACAO"), e.nome, ftString);
        novo.SetParam(QStringLiteral("ANMLATITUDE"), e.latitude, ftFloat);
        novo.SetParam(QStringLiteral("ANMLONGITUDE"), e.longitude, ftFloat);
        novo.ExecSQL();
        return;
    }
    // With the same name there is nothing to ask, and the stored coordinates stay as they are.
    const QString nomeAchado = perto.Fields(1).AsString();
    if (nomeAchado == e.nome)
        return;
    if (pergunta(Format(txt("Já existe uma estação em uma posição muito próxima ou igual a esta com o nome '%s'. "
                            "As estações terão as coordenadas unificadas e terão o mesmo nome. Mantém os dados da "
                            "estação existente?"),
                        {nomeAchado})))
        return;
    // Reached only after a No: the stored row keeps its ANMID, so whatever refers to it still
    // finds it, now under the new name and position.
    TADOQueryZv muda(&ProjectConnection(),
                     QStringLiteral("UPDATE ANALISEMARE SET ANMNOMEESTACAO=:ANMNOMEESTACAO, ANMLATITUDE=:LATITUDE, "
                                    "ANMLONGITUDE=:LONGITUDE WHERE ANMID=:ANMID"));
    muda.SetParam(QStringLiteral("ANMNOMEESTACAO"), e.nome, ftString);
    muda.SetParam(QStringLiteral("LATITUDE"), e.latitude, ftFloat);
    muda.SetParam(QStringLiteral("LONGITUDE"), e.longitude, ftFloat);
    muda.SetParam(QStringLiteral("ANMID"), perto.Fields(0).AsInteger(), ftInteger);
    muda.ExecSQL();
}

TCamposConstante CamposCalculadosConstante(double ncmFrequencia)
{
    TCamposConstante c;
    // 30 degrees per hour gives 30 / 360 = 0.0833 cycles per hour and a period of 3600 / 0.0833 =
    // 43200 s, or 12 hours.
    c.frequencia = ncmFrequencia / 360;
    c.periodo = c.frequencia == 0 ? 0 : 3600 / c.frequencia;
    return c;
}

int ContaConstanteDaEstacao(int prmid, int ncmnumero)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM CONSTANTESDAPREVISAO WHERE "
                                                       "NCMNUMERO=:NCMNUMERO AND PRMID=:PRMID"));
    q.SetParam(QStringLiteral("NCMNUMERO"), ncmnumero, ftInteger);
    q.SetParam(QStringLiteral("PRMID"), prmid, ftInteger);
    q.Open();
    // COUNT(*) returns one row even when nothing matches, so the field can be read without testing
    // for the end.
    return q.Fields(0).AsInteger();
}

// Call it once per pasted row with the same `estado`, and start each paste with a fresh one, or
// the sum and the answer of the last paste carry over.
void PreparaFaseColada(QStringList& textos, TColagemFases& estado, int linhas, int tipoFase,
                       const TPerguntaSimNao& pergunta)
{
    while (textos.size() < 4)
        textos << QString();
    const double p = StrToFloat(textos[3]);
    // Absolute values keep negative phases from cancelling positive ones.
    estado.TotalFase += std::abs(p);
    const double m = estado.TotalFase / (linhas + 1);
    // In a radian project with an empty list, a first phase of 120 gives a mean of 120 and raises
    // the question. While the sum is 2 or less Tag stays 0, and a later row may still ask.
    if (estado.Tag == 0) {
        if (m > 7 && estado.TotalFase > 2 && tipoFase == 0)
            estado.Tag =
                pergunta(txt("As fases estão em grau, e o projeto em radiano. Pode converte-las para radiano?")) ? 1
                                                                                                                 : 2;
        else if (m < 7 && estado.TotalFase > 2 && tipoFase == 1)
            estado.Tag =
                pergunta(txt("As fases estão em radiano, e o projeto em graus. Pode converte-las para graus?")) ? 1 : 2;
    }
    // A Yes holds for this row and those after it: 1.5 becomes about 85.94 in a degree project,
    // 180 about 3.1416 in a radian one.
    if (estado.Tag == 1)
        textos[3] = FloatToStr(tipoFase == 1 ? p * kGrausPorRadiano : p / kGrausPorRadiano);
}
