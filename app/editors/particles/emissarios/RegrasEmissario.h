// What the outfall page shows for the choices stored in an outfall row:
// which effluent series tabs show and which is active, the Secchi series
// panel, the temperature and salinity page; which grid and card cells do
// not apply (shown as hyphens and read-only); the defaults of a new row,
// the line's length and the coordinates' format; the texts of the 3D
// result level lists of the parameters page.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <vector>

// The codes of an outfall row, compared as numbers ('1' equals 1).
struct TTiposEmissario {
    int contaminante = 1;
    int tipoT90 = 1;
    int tipoVazao = 1;
    int tipoConc = 1;
    int tipoSecchi = 1;
    int tipoTempSal = 1;
};
TTiposEmissario TiposEmissario(const QVariantMap& linha);

enum class TAbaEfluente { Nenhuma, Vazao, Concentracao, Contaminante };

struct TRegrasEmissario {
    bool seriesEfluenteVisiveis = false;
    bool abaVazao = false, abaConcentracao = false, abaContaminante = false;
    TAbaEfluente abaAtiva = TAbaEfluente::Nenhuma;
    bool seriesSecchiVisiveis = false;
    bool perfilPermanente = true; // else the series per depth
};
TRegrasEmissario RegrasEmissario(const TTiposEmissario& t);

// The cells that may not apply, with the condition under which they do not.
enum class TCelulaEmissario {
    T90Limite,
    TipoT90,
    IntervaloT90,
    ValorT90,
    IntervaloVazao,
    ValorVazao,
    IntervaloConc,
    ValorConc,
    IntervaloSecchi,
    ValoresSecchi,
    IntervaloTempSal,
};
struct TExibicaoCelula {
    TCelulaEmissario celula;
    const char* nome; // the cell's field or row name on the page
    bool (*naoSeAplica)(const TTiposEmissario&);
};
const std::vector<TExibicaoCelula>& ExibicaoCelulasEmissario();
bool CelulaNaoSeAplica(TCelulaEmissario celula, const TTiposEmissario& t);
// The text of a cell that does not apply: 18 hyphens.
QString TextoCelulaNaoAplicavel();

// The values a new outfall row starts with (column -> value).
QVariantMap ValoresNovoEmissario(int mtlid);

// The length of a line between two points, without overflow.
double ComprimentoLinha(double xi, double yi, double xf, double yf);

// The display format of the coordinates ("#0.00000000" on a mesh in
// longitude and latitude).
QString FormatoCoordenada(bool malhaGeografica);

// A result plane: "" when null, "Variável" when negative, "Superfície" for 0,
// "Fundo" for the last plane, else the number followed by "Abaixo".
QString TextoPlanoResultado(const QVariant& plano, int numPontosVertical);
// A result depth: "Variável" for the extra row (PROID 0), else "#0.00000".
QString TextoProfundidadeResultado(int proid, double profundidade);
