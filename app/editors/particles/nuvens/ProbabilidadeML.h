// The counts behind the probability of reach: over the stored particle or
// concentration files of a run, how many events (the outfalls, then the
// sources of the model: the N family) or how many result times (the T
// family) put at least one qualifying point in each cell of a statistics
// grid, and the percentages written for the map program.
//
// Each file is read once; a point marks its cell of its event's layer, and a
// cell counts once per event (N) or once per file (T): no pass over the
// whole grid per file or per event. The grid grows outwards, at least five
// cells per side, when an event's points lie beyond it, up to a bound the
// counts and the statistics file can hold: a point farther off is refused
// and named, and so is a position that is no number.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <vector>

// The eight questions of the probability group (cmbPergunta item).
enum class TPerguntaProbabilidade : int {
    PassagemN = 0,
    ConcentracaoN = 1,
    TempoVidaN = 2,
    LitoralN = 3,
    PassagemT = 4,
    ConcentracaoT = 5,
    TempoVidaT = 6,
    LitoralT = 7,
};
// Question of the N family (every event a source or an outfall).
bool FamiliaN(TPerguntaProbabilidade p);
// Question read from CON files (the others read NUV files).
bool PerguntaConcentracao(TPerguntaProbabilidade p);

// The statistics grid: cells (ix, iy), 0 <= ix <= nx and 0 <= iy <= ny,
// cell (ix, iy) holding xMin + ix dx <= X < xMin + (ix + 1) dx (likewise Y).
struct TGradeProbabilidade {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0, dx = 1, dy = 1;
    int nx = 0, ny = 0;
};

// The events of the N family: the model's outfalls (a particle's FONTE
// div 100000 - 1 for 100000 < FONTE < (E + 1) x 100000), then its sources in
// the order of `fontes` (their FONID). Any other FONTE (resuspension 0, a
// region, a removed source) belongs to no event.
struct TEventosProbabilidade {
    int emissarios = 0;
    std::vector<int> fontes;
    int numero() const { return emissarios + int(fontes.size()); }
    // The event of a record, -1 for none.
    int evento(int fonte) const;
};

// The most cells a statistics grid may have (a grid of 1000 x 1000 lines: a
// statistics file of about 40 MB), and the most event marks (events x cells,
// one byte each) its counts may hold.
constexpr qint64 kMaximoCelulasProbabilidade = 1000000;
constexpr qint64 kMaximoMarcasProbabilidade = qint64(1) << 28;

// One record of a result file.
struct TPontoProbabilidade {
    int fonte = 0;
    double x = 0, y = 0;
    double valor = 0; // CONCENTRACAO or TEMPOVIDA (s), as the question reads
};

class TContagemProbabilidade {
public:
    // `limiteConcentracao`: the least concentration counted; `limiteVida`:
    // the longest life time counted (h).
    TContagemProbabilidade(TPerguntaProbabilidade pergunta, const TGradeProbabilidade& grade,
                           TEventosProbabilidade eventos, double limiteConcentracao, double limiteVida);

    // The points of one file (`MarcaCelulasArquivo` reads them). Throws for a
    // position that is no finite number, and for a point so far off the grid
    // that the grown grid would pass the bound (the point named).
    void MarcaPontos(const std::vector<TPontoProbabilidade>& pontos);
    // Reads one NUV or CON file and marks its points; throws for a file that
    // cannot be read or lacks a column, and for a position that is no finite
    // number (the file and its record named).
    void MarcaCelulasArquivo(const QString& arquivo);

    // Percent of each cell, column ix outer and row iy inner: the count over
    // the events (N) or over the files marked (T).
    std::vector<double> Percentagens() const;
    int contagem(int ix, int iy) const { return total_[indice(ix, iy)]; }
    const TGradeProbabilidade& grade() const { return grade_; }
    // The grid grew beyond the limits it was given.
    bool ampliada() const { return ampliada_; }
    int arquivos() const { return arquivos_; }
    int divisor() const;

    // "X", "Y", "PERC" and one line per cell (X, Y "0.000000000E+00", the
    // percentage "0.000", a decimal point, TAB-separated, LF line ends),
    // written as it goes; the file takes the name once whole.
    void EscreveArquivo(const QString& arquivo) const;

private:
    std::size_t indice(int ix, int iy) const { return std::size_t(ix) * std::size_t(grade_.ny + 1) + std::size_t(iy); }
    bool qualifica(const TPontoProbabilidade& p) const;
    // The grid grown to hold the box of `pontos` (every layer's marks kept in
    // place); refused beyond the bound.
    void amplia(const std::vector<const TPontoProbabilidade*>& pontos, double x0, double x1, double y0, double y1);
    // The cells the bound allows for this question's layers.
    qint64 celulasPermitidas() const;
    void confereTamanho(double celulas) const;
    [[noreturn]] void recusaPonto(const std::vector<const TPontoProbabilidade*>& pontos, double celulas) const;
    // Marks the points of one event (layer) from the selected records.
    void marcaEvento(int camada, const std::vector<const TPontoProbabilidade*>& pontos);

    TPerguntaProbabilidade pergunta_;
    TGradeProbabilidade grade_;
    TEventosProbabilidade eventos_;
    double limiteConcentracao_, limiteVida_;
    // Totals per cell; the N family keeps whether each event reached each
    // cell (a cell counts once per event), the T family the last file that
    // reached each cell.
    std::vector<int32_t> total_;
    std::vector<std::vector<uint8_t>> marcas_;
    std::vector<int32_t> ultimoArquivo_;
    int arquivos_ = 0;
    bool ampliada_ = false;
    QString arquivo_; // the file being marked, for the messages
};

// The positions of the files taken from `n` result files: from `primeiro`,
// `considerados` taken then `pulados` passed over, cyclically, before
// `fim` (considerados 0: every file from `primeiro`).
std::vector<int> SelecionaArquivosProbabilidade(int n, int primeiro, int considerados, int pulados, int fim);

// The result files of a prefix ("NUV", "CON") in a folder, matched ignoring
// case and sorted by name.
QStringList ArquivosResultadoOrdenados(const QString& pasta, const QString& prefixo);

// One row of the coast-touch table: a source (question 3) or an absorption
// time (question 7) with the first touch, the absorbed mass and its volume.
struct TToqueLitoral {
    int fonte = 0;       // the group's last record's FONTE
    QString numeroFonte; // FONNUMERO of that source, empty when none
    double tempo = 0;    // the group's TEMPO in seconds (question 7), else 0
    double minTempo = 0; // the least TEMPOVIDA of the group (s)
    double massa = 0;    // the group's absorbed MASSA
    double volume = 0;   // massa / FONCONCENTRACAOINICIAL of the source, 0 when none
    double minTempoHoras() const { return minTempo / 3600; }
};
// A source of the model for the coast-touch table.
struct TFonteLitoral {
    int fonid = 0;
    QString numero;
    double concentracaoInicial = 0;
};
// The rows of FORA.CDS grouped by FONTE (`porTempo` false) or by TEMPO, in
// that field's order; `cancelado` asked per record keeps the rows so far.
// `vazio`: the file has no record or its first record has FONTE 0 (the
// coast was reached in no simulation).
std::vector<TToqueLitoral> TabelaToqueLitoral(const QString& arquivoFora, bool porTempo,
                                              const std::vector<TFonteLitoral>& fontes, bool& vazio,
                                              const std::function<bool()>& cancelado = {});
