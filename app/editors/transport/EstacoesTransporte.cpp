/*
 * Keeps the stations of a 2DH transport model: their numbering, the check of a station being
 * entered, the reading of one text line and the copy from a hydrodynamic model. A station sits
 * either on a mesh node or at free coordinates, in which case the check finds the element that
 * contains them. Numbers run per model, and the removal closes the gap it leaves. Removal and copy
 * each run in a savepoint, undone unless released at the end.
 */
#include "EstacoesTransporte.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "Coordinates.h"
#include "ImportLine.h"
#include "MalhaModeloTransporte.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "u_str.h"

int ProximoNumeroEstacao(TADOConnectionZV& c, int mt2id)
{
    const QVariant maior =
        ValorSql(c, QStringLiteral("SELECT MAX(ESTNUMERO) FROM EstacaoModTransp2DH WHERE MT2ID = :MT2ID"),
                 {{QStringLiteral("MT2ID"), mt2id}});
    // MAX over no rows yields NULL, so the first station of a model gets 1.
    return maior.isValid() && !maior.isNull() ? maior.toInt() + 1 : 1;
}

// Deletes by `estid` but renumbers by `numero`, so the two must belong to the same station.
// Removing number 3 of 1 to 5 turns 4 into 3 and 5 into 4. The delete comes first so that the
// number is free when the next station moves down to it.
void RemoveEstacaoRenumerando(TADOConnectionZV& c, int mt2id, int estid, int numero)
{
    corvane::Savepoint sp(c, QStringLiteral("remove_estacao"));
    ExecutaSql(c, QStringLiteral("DELETE FROM EstacaoModTransp2DH WHERE ESTID = :ESTID"),
               {{QStringLiteral("ESTID"), estid}});
    ExecutaSql(
        c, QStringLiteral("UPDATE EstacaoModTransp2DH SET ESTNUMERO=ESTNUMERO-1 WHERE ESTNUMERO > :N AND MT2ID=:MT2ID"),
        {{QStringLiteral("N"), numero}, {QStringLiteral("MT2ID"), mt2id}});
    sp.release();
}

// Returns the message to show, or nothing when the station is acceptable, and completes `l` on the
// way. A given node decides alone and coordinates are not looked at. Otherwise both coordinates
// are required, a close node is offered first, and only then is the element searched.
std::optional<QString> ConfereEstacao(TLinhaEstacao& l, int malidModelo, int totalNos, const TMalhaTransporte& malha,
                                      bool longLat, const std::function<bool(const QString&)>& pergunta)
{
    if (!l.no) {
        // Without a node the station has no mesh reference; it is set again below if the user
        // accepts the nearby node.
        l.malid.reset();
        if (!l.x || !l.y)
            return traduz(QT_TRANSLATE_NOOP(
                "Corvane", "O número do nó ou as coordenadas da estação é de preenchimento obrigatório."));
    } else if (*l.no == 0) {
        return traduz(QT_TRANSLATE_NOOP("Corvane", "O número do nó não pode ser 0."));
    } else if (*l.no > totalNos || *l.no < 0) {
        return traduz(
                   QT_TRANSLATE_NOOP("Corvane", "O Número do nó não pode ser maior que o total de nós da malha (%1)."))
            .arg(totalNos);
    } else {
        l.malid = malidModelo;
    }
    if (l.no)
        return std::nullopt;
    // The stored coordinates stay as typed; the search runs in metres.
    double x = *l.x, y = *l.y;
    if (longLat)
        malha.ParaMetrico(x, y);
    // Zero means that no node lies within the 0.1 tolerance. If the user declines the node
    // offered, control falls through to the element search and the station keeps its own position.
    if (const int no = malha.NoProximo(x, y, 0.1)) {
        if (pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                              "A posição definida para a estação está muito próxima da posição do nó "
                                              "%1. Escolha este nó para definir a estação. Confirma o posicionamento "
                                              "da estação neste nó?"))
                         .arg(no))) {
            l.elemento.reset();
            l.no = no;
            l.malid = malidModelo;
            return std::nullopt;
        }
    }
    const int elemento = malha.DescobreElem(x, y);
    if (elemento == 0)
        return traduz(QT_TRANSLATE_NOOP(
            "Corvane", "As coordenadas dadas são de um ponto fora da malha! De coordenadas de ponto dentro da malha."));
    l.elemento = elemento;
    return std::nullopt;
}

// A filled second field is the node, and the coordinates are then not read; when it is blank,
// fields 3 and 4 give x and y. Blank lines and lines starting with "#" return nothing.
std::optional<TEstacaoArquivo> LeLinhaEstacao(const QString& linha)
{
    const QString t = linha.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
        return std::nullopt;
    // Fields parted by TABs alone: a comma splits no number.
    TLinhaImportacao l(linha, 0, QLatin1Char('\t'));
    TEstacaoArquivo e;
    e.nome = l.campo(1).trimmed();
    if (!l.campo(2).trimmed().isEmpty()) {
        e.no = l.inteiro(2);
    } else {
        e.x = l.real(3);
        e.y = l.real(4);
    }
    return e;
}

// Replaces all the stations of the transport model with those of `mdhid` and returns how many were
// copied. A source without stations leaves the model with none and returns 0.
int CopiaEstacoesHidro(TADOConnectionZV& c, int mt2id, int mdhid)
{
    corvane::Savepoint sp(c, QStringLiteral("copia_estacoes"));
    ExecutaSql(c, QStringLiteral("DELETE FROM EstacaoModTransp2DH WHERE MT2ID=:MT2ID"),
               {{QStringLiteral("MT2ID"), mt2id}});
    TADOQueryZv le(&c,
                   QStringLiteral("SELECT MALID,NONUMERO,ESTCOORDENADAX,ESTCOORDENADAY,ESTNUMERO,ESTNOME,ESTELEMENTO "
                                  "FROM ESTACAO WHERE MDHID=:MDHID ORDER BY ESTNUMERO"));
    le.SetParam(QStringLiteral("MDHID"), mdhid);
    TADOQueryZv insere(&c,
                       QStringLiteral("INSERT INTO EstacaoModTransp2DH (ESTID,MALID,NONUMERO,MT2ID,ESTCOORDENADAX,"
                                      "ESTCOORDENADAY,ESTNUMERO,ESTNOME,ESTELEMENTO) VALUES (:ESTID,:MALID,:NONUMERO,"
                                      ":MT2ID,:ESTCOORDENADAX,:ESTCOORDENADAY,:ESTNUMERO,:ESTNOME,:ESTELEMENTO)"));
    insere.setIdField(QStringLiteral("ESTID"));
    // The greatest ESTID is taken over the whole table, not just this model, because the ids are
    // shared by all models. On an empty table the NULL converts to 0.
    insere.setLastID(
        static_cast<uint32_t>(ValorSql(c, QStringLiteral("SELECT MAX(ESTID) FROM EstacaoModTransp2DH")).toLongLong()));
    int n = 0;
    for (le.Open(); !le.Eof(); le.Next()) {
        // Passed as the raw field value rather than as an integer, so a station placed by
        // coordinates keeps its empty mesh and node instead of getting a 0.
        insere.SetParam(QStringLiteral("MALID"), le.Fields(0).Value());
        insere.SetParam(QStringLiteral("NONUMERO"), le.Fields(1).Value());
        insere.SetParam(QStringLiteral("MT2ID"), mt2id);
        insere.SetParam(QStringLiteral("ESTCOORDENADAX"), le.Fields(2).AsFloat(), ftFloat);
        insere.SetParam(QStringLiteral("ESTCOORDENADAY"), le.Fields(3).AsFloat(), ftFloat);
        insere.SetParam(QStringLiteral("ESTNUMERO"), le.Fields(4).Value());
        insere.SetParam(QStringLiteral("ESTNOME"), le.Fields(5).Value());
        insere.SetParam(QStringLiteral("ESTELEMENTO"), le.Fields(6).Value());
        insere.ExecSQL();
        ++n;
    }
    sp.release();
    return n;
}
