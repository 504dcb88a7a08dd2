/*
 * Computes the threshold stress of grain classes and suggests a tolerance from it, checks class
 * rows, and keeps the database rows of classes, regions and region nodes in step. A new class gets
 * a row in each region and a new region gets a row for each class, so the two insert routines
 * together keep the class and region pairs complete. Node lists are read and range-checked first,
 * then merged, replaced or moved inside one transaction. A merge or replacement leaves the nodes
 * held by other regions alone and returns them, while a transfer takes them over.
 */
#include "ClassesSed.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "ImportLine.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <set>

double ShieldsCritico(double d)
{
    // Zero is answered first because the next branch raises the diameter to a negative power,
    // which is infinite at 0.
    if (d == 0)
        return 0;
    // Each branch relies on the ones before it having failed, so the limits must stay in ascending
    // order; a limit itself belongs to the next branch, as 4.5 does to the 0.14 curve.
    if (d < 4.5)
        return 0.225 * std::pow(d, -0.95);
    if (d < 10.2)
        return 0.14 * std::pow(d, -0.64);
    if (d < 17.9)
        return 0.04 * std::pow(d, -0.1);
    if (d < 145)
        return 0.013 * std::pow(d, 0.29);
    return 0.055;
}

TTensaoCriticaSed TensaoCriticaSed(double diametroMm, double massaGraos, double massaAgua, double g, double nu)
{
    TTensaoCriticaSed r;
    // These three are divisors or would leave no grain to move, so the result keeps its zero
    // defaults.
    if (massaAgua == 0 || massaGraos == 0 || nu == 0)
        return r;
    const double d = diametroMm / 1000;
    const double delta = (massaGraos - massaAgua) / massaAgua;
    // Grains lighter than the water have no threshold of motion here.
    if (delta <= 0 || d <= 0)
        return r;
    // A 1 mm grain of 2650 kg/m³ in water of 1000 kg/m³, with g 9.81 and nu 1e-6, has delta 1.65,
    // D* about 25.3, theta about 0.033 and a stress of about 0.54 N/m².
    r.dEstrela = d * std::cbrt(g * delta / (nu * nu));
    r.theta = ShieldsCritico(r.dEstrela);
    r.tensao = r.dEstrela == 0 ? 0 : r.theta * g * d * delta * massaAgua;
    return r;
}

double SugestaoToleranciaSed(const std::vector<double>& tensoes, int foco)
{
    // With no other class to compare, or a focus outside the list, the answer is a fixed 20 %.
    if (tensoes.size() < 2 || foco < 0 || foco >= static_cast<int>(tensoes.size()))
        return 20;
    const double e = tensoes[static_cast<std::size_t>(foco)];
    // The loop looks for the nearest neighbours by value, not by grid position: the closest weaker
    // stress and the closest one that is equal or stronger. An index of -1 means none was found.
    int fraca = -1, forte = -1;
    double dFraca = 0, dForte = 0;
    for (int i = 0; i < static_cast<int>(tensoes.size()); ++i) {
        if (i == foco)
            continue;
        const double delta = e - tensoes[static_cast<std::size_t>(i)];
        if (delta > 0) {
            if (fraca < 0 || delta < dFraca) {
                fraca = i;
                dFraca = delta;
            }
        } else if (forte < 0 || std::fabs(delta) < dForte) {
            forte = i;
            dForte = std::fabs(delta);
        }
    }
    double s = 0;
    // The stronger neighbour takes precedence. With focus 1 and neighbour 2 the result is (2 - 1)
    // * 0.5 / 2, or 25 %; an equal neighbour gives 0, which the floor below raises to 10.
    if (forte >= 0) {
        const double t = tensoes[static_cast<std::size_t>(forte)];
        s = t == 0 ? 0 : std::fabs((t - e) * 0.5 / t) * 100;
    } else {
        // Without a stronger neighbour a weaker one must exist, since the list has at least two
        // entries, so this index is valid. Focus 3 and neighbour 2 give 1 / 5, or 20 %.
        const double t = tensoes[static_cast<std::size_t>(fraca)];
        s = e + t == 0 ? 0 : std::fabs((e - t) / (e + t)) * 100;
    }
    return s > 10 ? s : 10;
}

QString NomeNovaClasseSed(int existentes)
{
    return QStringLiteral("Sedimento %1").arg(existentes + 1);
}

QString ChecaClasseSed(double diametroMm, double massaGraos, double porosidade)
{
    // The diameter limit is exclusive, so 0.01 itself is refused, while the end values of the
    // density and porosity ranges pass.
    if (diametroMm <= 0.01)
        return traduz(QT_TRANSLATE_NOOP("Corvane", "O valor do diâmetro do sedimento deve ser maior que 0.01"));
    if (massaGraos < 1000 || massaGraos > 3000)
        return traduz(QT_TRANSLATE_NOOP(
            "Corvane", "O valor da massa específica do sedimento deve estar compreendido entre 1000 e 3000."));
    if (porosidade < 0.1 || porosidade > 0.9)
        return traduz(QT_TRANSLATE_NOOP("Corvane",
                                        "O valor da porosidade do sedimento deve estar compreendido entre 0.1 e 0.9."));
    return {};
}

void LinhasNovaClasseSed(TADOConnectionZV& c, int msdid, int malid, int clsid)
{
    // The rows come from a SELECT over the regions, so a model without regions inserts nothing and
    // raises no error. Neither insert opens a transaction here; a caller that needs both or none
    // has to supply it.
    ExecutaSql(c,
               QStringLiteral("INSERT INTO CARACSEDIMENTO (CSDESPESSURAINICIAL, FUNID, CLSID) "
                              "SELECT 0, FUNID, :CLSID FROM FUNDO WHERE MSDID = :MSDID"),
               {{QStringLiteral("CLSID"), clsid}, {QStringLiteral("MSDID"), msdid}});
    ExecutaSql(c,
               QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
                              "VTSVAZAOSOLIDA) SELECT :MSDID, MALID, NONUMERO, CONID, :CLSID, 0, 0 "
                              "FROM CONDFRONTMODSED WHERE MSDID = :MSDID AND MALID = :MALID"),
               {{QStringLiteral("MSDID"), msdid}, {QStringLiteral("CLSID"), clsid}, {QStringLiteral("MALID"), malid}});
}

void LinhasNovaRegiaoSed(TADOConnectionZV& c, int msdid, int funid)
{
    // The mirror of the first insert for a new class: here the region is fixed and the classes
    // vary.
    ExecutaSql(c,
               QStringLiteral("INSERT INTO CARACSEDIMENTO (CSDESPESSURAINICIAL, FUNID, CLSID) "
                              "SELECT 0, :FUNID, CLSID FROM CLASSESEDIMENTO WHERE MSDID = :MSDID"),
               {{QStringLiteral("FUNID"), funid}, {QStringLiteral("MSDID"), msdid}});
}

bool TotalRegiaoSed(TADOConnectionZV& c, int funid, double& total)
{
    const QVariant v = ValorSql(c,
                                QStringLiteral("SELECT SUM(CSDESPESSURAINICIAL) FROM CARACSEDIMENTO "
                                               "WHERE FUNID = :FUNID"),
                                {{QStringLiteral("FUNID"), funid}});
    // SUM over no rows is NULL, which tells a region without rows from one whose percentages add
    // up to 0. On false, `total` keeps the caller's value.
    if (!v.isValid() || v.isNull())
        return false;
    total = v.toDouble();
    return true;
}

std::vector<int> LeNosRegiaoSed(const QStringList& linhas, int totalNos)
{
    std::vector<int> nos;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (linhas[i].trimmed().isEmpty())
            continue;
        // The number passed counts blank lines too, so it matches the line's place in the file.
        TLinhaImportacao linha(linhas[i], static_cast<int>(i + 1));
        const int no = linha.inteiro(1);
        linha.confere();
        if (no < 1 || no > totalNos)
            throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Número de nó inválido.")));
        // Repeated numbers are kept here; the merge copes with them.
        nos.push_back(no);
    }
    return nos;
}

namespace {

std::set<int> nosDaRegiao(TADOConnectionZV& c, int funid)
{
    std::set<int> r;
    corvane::SqliteStatement st(c.handle(), QStringLiteral("SELECT NONUMERO FROM NOSDOFUNDO WHERE FUNID = ?1"));
    VinculaValores(st, {funid});
    while (st.step())
        r.insert(st.value(0).toInt());
    return r;
}

std::set<int> nosDeOutrasRegioes(TADOConnectionZV& c, int msdid, int funid)
{
    std::set<int> r;
    corvane::SqliteStatement st(c.handle(),
                                QStringLiteral("SELECT NONUMERO FROM NOSDOFUNDO WHERE FUNID <> ?1 AND MSDID = ?2"));
    VinculaValores(st, {funid, msdid});
    while (st.step())
        r.insert(st.value(0).toInt());
    return r;
}

// Adds the listed nodes the region lacks; returns those of other regions.
std::vector<int> acrescenta(TADOConnectionZV& c, int msdid, int malid, int funid, const std::vector<int>& nos)
{
    // This set grows with each insert, so a number listed twice is inserted once. If the region
    // holds 3 and another holds 5, the list 3, 7, 5, 7, 5 inserts 7 once and returns 5 once.
    std::set<int> presentes = nosDaRegiao(c, funid);
    const std::set<int> outros = nosDeOutrasRegioes(c, msdid, funid);
    std::vector<int> recusados;
    corvane::SqliteStatement ins(c.handle(), QStringLiteral("INSERT INTO NOSDOFUNDO (MALID, NONUMERO, FUNID, MSDID) "
                                                            "VALUES (?1, ?2, ?3, ?4)"));
    for (int no : nos) {
        if (presentes.count(no))
            continue;
        if (outros.count(no)) {
            if (std::find(recusados.begin(), recusados.end(), no) == recusados.end())
                recusados.push_back(no);
            continue;
        }
        ins.reset();
        VinculaValores(ins, {malid, no, funid, msdid});
        ins.step();
        presentes.insert(no);
    }
    return recusados;
}

} // namespace

std::vector<int> InsereNosRegiaoSed(TADOConnectionZV& c, int msdid, int malid, int funid, const std::vector<int>& nos)
{
    return NumaTransacao(c, [&] {
        // An empty list means "clear the region" here, not "nothing to add", so callers must not
        // pass one by accident.
        if (nos.empty()) {
            ExecutaSql(c, QStringLiteral("DELETE FROM NOSDOFUNDO WHERE FUNID = :FUNID"),
                       {{QStringLiteral("FUNID"), funid}});
            return std::vector<int>{};
        }
        return acrescenta(c, msdid, malid, funid, nos);
    });
}

std::vector<int> SubstituiNosRegiaoSed(TADOConnectionZV& c, int msdid, int malid, int funid,
                                       const std::vector<int>& nos)
{
    return NumaTransacao(c, [&] {
        const std::set<int> ficam(nos.begin(), nos.end());
        corvane::SqliteStatement del(c.handle(),
                                     QStringLiteral("DELETE FROM NOSDOFUNDO WHERE FUNID = ?1 AND NONUMERO = ?2"));
        // The region's nodes are copied into a set before the first delete, so the rows are not
        // removed under an open read. The deletes come before the merge, which reads the region
        // again and finds only the nodes that stayed.
        for (int no : nosDaRegiao(c, funid)) {
            if (ficam.count(no))
                continue;
            del.reset();
            VinculaValores(del, {funid, no});
            del.step();
        }
        return acrescenta(c, msdid, malid, funid, nos);
    });
}

void TransfereNosRegiaoSed(TADOConnectionZV& c, int msdid, int malid, int funid, const std::vector<int>& nos)
{
    NumaTransacao(c, [&] {
        // An update changes existing rows only: a listed node that belongs to no region of the
        // model stays without one.
        corvane::SqliteStatement up(c.handle(), QStringLiteral("UPDATE NOSDOFUNDO SET FUNID = ?1 WHERE MSDID = ?2 AND "
                                                               "MALID = ?3 AND NONUMERO = ?4"));
        for (int no : nos) {
            up.reset();
            VinculaValores(up, {funid, msdid, malid, no});
            up.step();
        }
        return 0;
    });
}

QString ListaNosSed(const std::vector<int>& nos)
{
    QStringList t;
    for (int n : nos)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}
