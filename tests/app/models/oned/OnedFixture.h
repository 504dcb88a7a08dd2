// A project base with 1D meshes and models written by SQL: a study, a mesh,
// its sections (bank points, profile), directed connections and 1D model
// rows. Statements are gathered and run at once before the data module opens.
#pragma once

#include "ProjectFixture.h"

#include <QStringList>

#include <vector>

namespace onedtest {

struct Ponto {
    double distancia, profundidade, rugosidade;
};

// A flat profile 10 m wide whose bed lies at `fundo` (depth = -fundo).
inline std::vector<Ponto> retangulo(double fundo, double largura = 10.0)
{
    return {{0.0, -fundo, 0.05}, {largura / 2, -fundo, 0.05}, {largura, -fundo, 0.05}};
}

inline QString txt(double v)
{
    return QString::number(v, 'g', 15);
}
inline QString txt(int v)
{
    return QString::number(v);
}
inline QString txt(const QString& v)
{
    return v;
}
inline QString txt(const char* v)
{
    return QString::fromUtf8(v);
}

class OnedFixture : public modeltest::ProjectFixture {
protected:
    void sql(const QString& s) { pending << s; }
    template <class... A>
    void sqlf(const char* fmt, A... a)
    {
        QString s = QString::fromUtf8(fmt);
        ((s = s.arg(txt(a))), ...);
        pending << s;
    }
    // Runs what was gathered.
    void flush()
    {
        if (!pending.isEmpty())
            exec(pending.join(QStringLiteral(";\n")));
        pending.clear();
    }
    void openBase()
    {
        flush();
        open();
    }

    void estudo(const QString& dir) { sqlf("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')", dir); }
    void malha(int m1did = 10, double g = 9.81)
    {
        sqlf(
            "INSERT INTO MALHA1D (M1DID, ESTID, M1DCONSTANTEDAGRAVIDADE, M1DMASSAESPECIFICAAGUA, M1DLATITUDE, "
            "M1DLONGITUDE, M1DALTITUDE) VALUES (%1, 1, %2, 1025, -23, -43, 0)",
            m1did, g);
        sqlf("INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (%1, 'TRECHO 1', %1)", m1did);
    }
    // A section with banks at (x, 0) and (x, 10) and its profile points as given.
    void secao(int id, const QString& nome, int tipo, double dist, const std::vector<Ponto>& perfil, int m1did = 10)
    {
        sqlf(
            "INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO, SE1MARGEMDIRX, SE1MARGEMDIRY, "
            "SE1MARGEMESQX, SE1MARGEMESQY) VALUES (%1, %2, '%3', %4, %5, %6, 0, %6, 10)",
            id, m1did, nome, dist, tipo, dist);
        for (const Ponto& p : perfil)
            sqlf(
                "INSERT INTO PERFILSECAO1D (SE1ID, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                "VALUES (%1, %2, %3, %4)",
                id, p.distancia, p.profundidade, p.rugosidade);
    }
    void liga(int de, int para, int m1did = 10)
    {
        sqlf("INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (%1, %2, %3, %3)", de, para, m1did);
    }
    // Links ids[0] -> ids[1] -> ...
    void cadeia(const std::vector<int>& ids)
    {
        for (std::size_t i = 0; i + 1 < ids.size(); ++i)
            liga(ids[i], ids[i + 1]);
    }

    // A 1D hydrodynamic model of mesh 10 in folder "rio": 0 to 3600 s by
    // 60 s, spatial results every 600 s, stations every 300 s, permanent
    // inputs, open boundary kind 1; `ajustes` (SET clauses) change it.
    void modelo(int mh1id = 20, const QString& ajustes = QString())
    {
        sqlf(
            "INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID, MH1TEMPOINICIAL, MH1TEMPOFINAL, MH1PASSOTEMPO, M1DID, "
            "PRADUNIRETORIO, MH1ESTADOEXECUCAO, MH1INTTEMPORESULT, MH1INTTEMPOVAZAOLAT, MH1TIPOVAZAOLAT, "
            "MH1INTTEMPOFRONTMONT, MH1TIPOFRONTMONT, MH1TERMOFILTRO, MH1MODOFILTRO, MH1INTTEMPOFRONTABERTA, "
            "MH1TIPOFRONTABERTA, MH1INTTEMPORESULTTEMP, MH1TIPOVALORCI, PRADUNATAINICIALMARE, PRADUNISTANCIAMINIMA, "
            "MH1POTENCIA, MH1FORCAFILTRO, MH1MODOFILTROVAZAO, MH1FORCAFILTROVAZAO, MH1TERMOFILTROVAZAO) VALUES "
            "(%1, 'RIO', 1, 0, 3600, 60, 10, 'rio', 'NT', 600, 3600, 0, 3600, 0, 3, 'U', 3600, '1', 300, 0, "
            "'2026-01-28 00:00:00', 100, 1, 0.5, 'U', 0.5, 3)",
            mh1id);
        if (!ajustes.isEmpty())
            sqlf("UPDATE KELVRA1D SET %1 WHERE MH1ID=%2", ajustes, mh1id);
    }

    QStringList pending;
};

} // namespace onedtest
