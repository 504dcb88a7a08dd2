// The 2,000-section network of the 1D benchmarks as SQL: an 800-section
// main reach from the open boundary to a bifurcation, two 600-section
// branches to upstream ends, 10-point compound profiles, and the 1D
// hydrodynamic model 20 over it (0 to 86400 s by 30 s, M1D every 3600 s).
#pragma once

#include <QString>
#include <QStringList>

#include <cmath>

namespace bench {

// Writes a number for SQL with up to 15 significant digits. QString::arg on a double would keep
// six by default, which would round the cosine depths of the profiles.
inline QString num(double v)
{
    return QString::number(v, 'g', 15);
}

// The sections, profiles and links of the network, and the model row.
inline QString rede()
{
    // Statements are kept in order, parents first: study, mesh and reach come before the sections
    // and links that name them. %BASE% stays in the text for the caller to replace.
    QStringList s;
    s << "INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%BASE%')"
      << "INSERT INTO MALHA1D (M1DID, ESTID, M1DCONSTANTEDAGRAVIDADE) VALUES (10, 1, 9.81)"
      << "INSERT INTO SETOR (SETID, SETNOME, M1DID) VALUES (10, 'TRECHO 1', 10)";
    // Adds one section and its ten profile points. Both margins share the same x, with y at 0 and
    // 45, so the section is 45 wide, the same as its profile.
    auto secao = [&](int id, int tipo, double x) {
        s << QStringLiteral(
                 "INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO, SE1MARGEMDIRX, "
                 "SE1MARGEMDIRY, SE1MARGEMESQX, SE1MARGEMESQY) VALUES (%1, 10, 'S%1', %2, %3, %2, 0, %2, 45)")
                 .arg(id)
                 .arg(num(x))
                 .arg(tipo);
        const double zb = 1e-4 * x;
        for (int k = 0; k < 10; ++k) {
            // Here c is the distance from the centre at 22.5. Points nearer than 12.5 form a
            // cosine channel and the others a bank rising at 0.05. At y = 20, c is 2.5 and z is
            // about zb - 2.85; at y = 10, c is 12.5 and z is zb, where the two shapes meet; at y =
            // 0, z is zb + 0.5.
            const double y = 5.0 * k, c = std::abs(y - 22.5);
            const double z = c < 12.5 ? zb - 3.0 * std::cos(c / 12.5 * 1.5707963) : zb + 0.05 * (c - 12.5);
            // The profile stores depth, so the sign of z is turned: a bed below the datum gives a
            // positive value.
            s << QStringLiteral(
                     "INSERT INTO PERFILSECAO1D (SE1ID, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                     "VALUES (%1, %2, %3, 0.03)")
                     .arg(id)
                     .arg(num(y))
                     .arg(num(-z));
        }
    };
    auto liga = [&](int de, int para) {
        s << QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (%1, %2, 10, 10)")
                 .arg(de)
                 .arg(para);
    };
    for (int i = 1; i <= 800; ++i) {
        secao(i, i == 1 ? 1 : i == 800 ? 3 : 2, 100.0 * (i - 1));
        if (i > 1)
            liga(i - 1, i);
    }
    for (int b = 0; b < 2; ++b)
        for (int k = 1; k <= 600; ++k) {
            // Branch 0 takes ids 801 to 1400 and branch 1 takes 1401 to 2000, both with distances
            // from 80000 to 139900.
            const int id = 800 + 600 * b + k;
            secao(id, k == 1 ? 7 : k == 600 ? 6 : 2, 79900.0 + 100.0 * k);
            // The first section of each branch hangs on section 800. Using id - 1 there would tie
            // section 1401 to 1400, the far end of the other branch.
            liga(k == 1 ? 800 : id - 1, id);
        }
    s << "INSERT INTO KELVRA1D (MH1ID, MH1TITULO, ESTID, MH1TEMPOINICIAL, MH1TEMPOFINAL, MH1PASSOTEMPO, M1DID, "
         "PRADUNIRETORIO, MH1ESTADOEXECUCAO, MH1INTTEMPORESULT, MH1TIPOVAZAOLAT, MH1TIPOFRONTMONT, MH1TERMOFILTRO, "
         "MH1MODOFILTRO, MH1TIPOFRONTABERTA, MH1INTTEMPORESULTTEMP, MH1TIPOVALORCI, MH1FORCAFILTRO, "
         "MH1MODOFILTROVAZAO, MH1FORCAFILTROVAZAO, MH1TERMOFILTROVAZAO) VALUES (20, 'REDE', 1, 0, 86400, 30, 10, "
         "'rede', 'NT', 3600, 0, 0, 3, 'U', '1', 0, 0, 0.5, 'U', 0.5, 3)"
      << "INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (20, 1, 1.0, 0)"
      << "INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (20, 1400, 0, -10)"
      << "INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (20, 2000, 0, -10)";
    // The distance is worked out again from the id, so this formula must follow the loops above.
    // The level is zb + 1 everywhere: 1.0 at section 1, equal to the open boundary level, and 9.0
    // at both 801 and 1401.
    for (int id = 1; id <= 2000; ++id)
        s << QStringLiteral(
                 "INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (20, %1, "
                 "%2, 0)")
                 .arg(id)
                 .arg(num(1.0 + 1e-4 * (id <= 800 ? 100.0 * (id - 1) : 79900.0 + 100.0 * ((id - 801) % 600 + 1))));
    // The text ends without a semicolon, so a caller has to add one before its next statement.
    return s.join(QStringLiteral(";\n"));
}

} // namespace bench
