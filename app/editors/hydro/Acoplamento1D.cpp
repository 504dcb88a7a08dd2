/*
 * Checks, stores and removes the couplings between a 2DH model and 1D models, and keeps the
 * transport models' links in step with them. The two check functions raise the first refusal and
 * write nothing; storing does not repeat them, so they have to run first. Storing and removing
 * each wrap their statements in one savepoint, and the links are brought up to date after the
 * coupling rows change, because they depend on which couplings are left. The mesh functions read
 * the element table to turn a central node into an element side.
 */
#include "Acoplamento1D.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <cmath>

namespace {

[[noreturn]] void recusa(const char* texto)
{
    throw corvane::ComponentError(traduz(texto));
}

// The table is stored column after column, with `e` counted from 0 and `coluna` from 1: with 100
// elements, element 2 and column 7 give index 2 + 100 × 6 = 602.
int entrada(const TIntArray& nod, int nElem, int e, int coluna)
{
    return nod[static_cast<size_t>(e) + static_cast<size_t>(nElem) * static_cast<size_t>(coluna - 1)];
}

int contaAcoplamentos(int mdhid, int mh1id)
{
    return ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM ACOPLAMENTO1D WHERE MDHID=?1 AND MH1ID=?2"),
                          {mdhid, mh1id})
        .toInt();
}

// The links of the model's transport models to `mh1id`, gone once no
// coupling of the model uses that 1D model.
void desligaSeUltimo(int mdhid, int mh1id)
{
    // The coupling has to be deleted before this count. With two couplings to the same 1D model,
    // removing one leaves 1 and the links stay; removing the other leaves 0 and they go. The count
    // is per model, not per mesh.
    if (contaAcoplamentos(mdhid, mh1id) > 0)
        return;
    ExecutaVinculado(QStringLiteral("DELETE FROM ACOPLAMENTOMT1D WHERE MH1ID=?1 AND MT2ID IN (SELECT MT2ID FROM "
                                    "MODELOTRANSPORTE2DH WHERE MDHID=?2)"),
                     {mh1id, mdhid});
}

bool mesmaChave(const TLigacao1DMH& a, const TLigacao1DMH* b)
{
    return b && a.MH1ID == b->MH1ID && a.SE1ID == b->SE1ID && a.NOCENTRAL == b->NOCENTRAL;
}

} // namespace

bool LadoDoNoCentral(const TIntArray& nod, int nElem, int no, int& canto1, int& canto2)
{
    // Middle column -> its side's corner columns.
    static constexpr int tri[3][3] = {{4, 1, 2}, {5, 2, 3}, {6, 3, 1}};
    static constexpr int quad[4][3] = {{5, 1, 2}, {6, 2, 3}, {7, 3, 4}, {8, 4, 1}};
    // Nine columns per element are required before reading, so no column used below can fall
    // outside the table. Node 0 is refused because 0 marks an unused entry, as the test on column
    // 7 shows.
    if (no <= 0 || nElem <= 0 || nod.size() < static_cast<size_t>(nElem) * 9)
        return false;
    for (int e = 0; e < nElem; ++e) {
        // A triangle fills columns 1 to 6 and leaves column 7 at 0, so that column tells the
        // shapes apart. The distinction matters because column 5 is the middle of side 2-3 in a
        // triangle but of side 1-2 in a quadrilateral.
        const bool quadrilatero = entrada(nod, nElem, e, 7) != 0;
        const int(*lados)[3] = quadrilatero ? quad : tri;
        const int n = quadrilatero ? 4 : 3;
        for (int k = 0; k < n; ++k)
            if (entrada(nod, nElem, e, lados[k][0]) == no) {
                canto1 = entrada(nod, nElem, e, lados[k][1]);
                canto2 = entrada(nod, nElem, e, lados[k][2]);
                return true;
            }
    }
    return false;
}

double ComprimentoLado(const TIntArray& nod, int nElem, const TRealArray& xc, const TRealArray& yc, int no)
{
    int a = 0, b = 0;
    if (!LadoDoNoCentral(nod, nElem, no, a, b))
        return 0;
    const auto i = static_cast<size_t>(a - 1), j = static_cast<size_t>(b - 1);
    // A corner of 0 wraps to a huge index in the unsigned subtraction, so the bounds are tested
    // before either coordinate array is read. Both arrays are tested, as their sizes may differ.
    if (a < 1 || b < 1 || i >= xc.size() || j >= xc.size() || i >= yc.size() || j >= yc.size())
        return 0;
    return std::hypot(xc[i] - xc[j], yc[i] - yc[j]);
}

QString EstadoExecucao1D(const QString& codigo)
{
    // The list of 1D models shows no text for a verified model.
    return codigo == kEstadoVerificado ? QString() : TextoEstadoExecucao(codigo);
}

void ConfereEscolhasAcoplamento1D(const TLigacao1DMH& a)
{
    if (a.MH1ID <= 0)
        recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione um modelo hidrodinâmico 1D."));
    if (a.SE1ID <= 0)
        recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione uma seção do modelo hidrodinâmico 1D."));
    // The lookup comes after the model check because it needs a chosen 1D model. The type is
    // compared as trimmed text, so an empty result is refused like any type other than 6.
    const QString tipo =
        ValorVinculado(QStringLiteral("SELECT MH1TIPOFRONTABERTA FROM KELVRA1D WHERE MH1ID=?1"), {a.MH1ID})
            .toString()
            .trimmed();
    if (tipo != QLatin1String("6"))
        recusa(
            QT_TRANSLATE_NOOP("Corvane", "O modelo hidrodinâmico 1D não possui fronteira aberta para acoplamento 1D."));
    if (a.NOCENTRAL <= 0)
        recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione um nó central do modelo hidrodinâmico."));
}

void ConfereAcoplamento1D(const TLigacao1DMH& a, int mdhid, int malid, const TIntArray& nod, int nElem,
                          const TLigacao1DMH* chaveAntiga)
{
    const QVariant outro = ValorVinculado(
        QStringLiteral("SELECT M.MDHTITULORODADAMH FROM ACOPLAMENTO1D A INNER JOIN MODELOHIDRODINAMICO M ON "
                       "M.MDHID=A.MDHID WHERE A.MH1ID=?1 AND A.MDHID<>?2"),
        {a.MH1ID, mdhid});
    if (outro.isValid())
        throw corvane::ComponentError(Format(
            traduz("O modelo hidrodinâmico 1D selecionado já esta acoplado ao modelo \"%s\"."), {outro.toString()}));
    int c1 = 0, c2 = 0;
    if (!LadoDoNoCentral(nod, nElem, a.NOCENTRAL, c1, c2))
        recusa(QT_TRANSLATE_NOOP("Corvane", "O nó especificado não é central."));
    // The table's key holds every column, so the two rules of one coupling
    // per node and per section are checked here.
    const auto existe = [&](const QString& sql, QVariantList valores) {
        // The placeholders ?4 to ?6 continue the three that both queries already use, so a query
        // passed here must have exactly three values of its own.
        QString texto = sql;
        if (chaveAntiga) {
            texto += QStringLiteral(" AND NOT (MH1ID=?4 AND SE1ID=?5 AND NOCENTRAL=?6)");
            valores << chaveAntiga->MH1ID << chaveAntiga->SE1ID << chaveAntiga->NOCENTRAL;
        }
        return ValorVinculado(texto, valores).isValid();
    };
    if (existe(QStringLiteral("SELECT 1 FROM ACOPLAMENTO1D WHERE MDHID=?1 AND MALID=?2 AND NOCENTRAL=?3"),
               {mdhid, malid, a.NOCENTRAL}))
        recusa(QT_TRANSLATE_NOOP("Corvane", "Já existe um acoplamento no nó especificado."));
    // This rule names no mesh, unlike the node rule above: a section already coupled on one mesh
    // of the model also clashes on another.
    if (existe(QStringLiteral("SELECT 1 FROM ACOPLAMENTO1D WHERE MDHID=?1 AND MH1ID=?2 AND SE1ID=?3"),
               {mdhid, a.MH1ID, a.SE1ID}))
        recusa(QT_TRANSLATE_NOOP("Corvane", "Já existe um acoplamento para esta seção deste modelo hidrodinâmico 1D."));
}

void LigaModelosTransporte1D(int mdhid, int mh1id)
{
    // Only transport models without a link to this 1D model are selected, so calling this again
    // adds nothing. The list is read in full before the first insert changes the table it was
    // selected from.
    const std::vector<QVariant> modelos = ColunaVinculada(
        QStringLiteral("SELECT T.MT2ID FROM MODELOTRANSPORTE2DH T WHERE T.MDHID=?1 AND NOT EXISTS (SELECT 1 FROM "
                       "ACOPLAMENTOMT1D L WHERE L.MT2ID=T.MT2ID AND L.MH1ID=?2) ORDER BY T.MT2ID"),
        {mdhid, mh1id});
    for (const QVariant& mt2id : modelos)
        ExecutaVinculado(QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID) VALUES (?1,?2,?3)"),
                         {mt2id, static_cast<qint64>(NewClockId()), mh1id});
}

void GravaAcoplamento1D(const TLigacao1DMH& a, int mdhid, int malid, const TLigacao1DMH* chaveAntiga)
{
    // An unchanged key leaves nothing to write, since the key is the whole coupling. This also
    // skips the linking of transport models.
    if (mesmaChave(a, chaveAntiga))
        return;
    corvane::Savepoint sp(ProjectConnection());
    if (chaveAntiga)
        ExecutaVinculado(QStringLiteral("DELETE FROM ACOPLAMENTO1D WHERE MDHID=?1 AND MALID=?2 AND MH1ID=?3 AND "
                                        "SE1ID=?4 AND NOCENTRAL=?5"),
                         {mdhid, malid, chaveAntiga->MH1ID, chaveAntiga->SE1ID, chaveAntiga->NOCENTRAL});
    ExecutaVinculado(QStringLiteral("INSERT INTO ACOPLAMENTO1D (SE1ID, MALID, NOCENTRAL, MDHID, MH1ID) VALUES "
                                    "(?1,?2,?3,?4,?5)"),
                     {a.SE1ID, malid, a.NOCENTRAL, mdhid, a.MH1ID});
    LigaModelosTransporte1D(mdhid, a.MH1ID);
    // The old 1D model may lose its links only when the coupling moved to a different one. If just
    // the section or node changed, the new row still uses the same 1D model.
    if (chaveAntiga && chaveAntiga->MH1ID != a.MH1ID)
        desligaSeUltimo(mdhid, chaveAntiga->MH1ID);
    sp.release();
}

void RemoveAcoplamento1D(const TLigacao1DMH& a, int mdhid, int malid)
{
    corvane::Savepoint sp(ProjectConnection());
    ExecutaVinculado(QStringLiteral("DELETE FROM ACOPLAMENTO1D WHERE MDHID=?1 AND MALID=?2 AND MH1ID=?3 AND SE1ID=?4 "
                                    "AND NOCENTRAL=?5"),
                     {mdhid, malid, a.MH1ID, a.SE1ID, a.NOCENTRAL});
    desligaSeUltimo(mdhid, a.MH1ID);
    sp.release();
}
