/*
 * Rebuilds station series by sampling spatial result files at each station and interpolating
 * between them in time. ReconstroiEstacoes checks the intervals, loads the sediment data and mesh
 * once, then hands the stations one by one to a Reconstrucao object. That object works out the
 * station's nodes and weights, slides a window of three sampled files along the interval, and
 * merges the new rows with the series' rows outside it. The result goes to a work file that is
 * renamed over the series, so a cancelled or interrupted station keeps its old file. Interrompida
 * carries a failure already shown to the user; other failures leave as exceptions.
 */
#include "ReconstroiEstacoes.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "ArquivosEstacao.h"
#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "NetCdfPacket.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"

using corvane::ClientDataSet;

namespace {

// The rebuild ended after an error box was shown.
struct Interrompida {};

// Series times are whole milliseconds while the model works in seconds: 12.5 s becomes 12500.
// Comparing these integers keeps rounding noise out of the interval tests.
qint64 ms(double t)
{
    return Round(t * 1000);
}

// The number is padded to five digits: 7 gives the prefix followed by "00007.CDS", or "00007_.CDS"
// with the suffix "_" of the work file.
QString nomeSerie(const QString& pasta, const QString& prefixo, int numero, const char* sufixo)
{
    return QDir(pasta).filePath(Format("%s%5.5d%s.CDS", {prefixo, numero, QString::fromLatin1(sufixo)}));
}

// Where and with which weights a station is sampled.
struct Amostragem {
    std::vector<size_t> linhas; // records of the spatial files, in increasing node order
    std::vector<double> pesos;
    int noLimite = 0; // node whose limit thickness the station takes
    // One-based node numbers, parallel to linhas and pesos; they index the initial condition per
    // node.
    std::vector<int> nos;
};

// Nodes count from 1 and records from 0, so node 12 reads record 11 with full weight. The node
// must be at least 1.
Amostragem amostragemNo(int no)
{
    Amostragem a;
    a.linhas = {size_t(no - 1)};
    a.pesos = {1.0};
    a.noLimite = no;
    a.nos = {no};
    return a;
}

Amostragem amostragemElemento(const TEstacaoReconstrucao& e, const TMalhaReconstrucao& m,
                              const TServicosReconstrucao& s)
{
    // Eleven integers per element: 2200 entries are 200 elements. The count is also the stride
    // between the node columns.
    const int ne = int(m.elementos.size() / 11);
    if (e.elemento > ne)
        throw std::runtime_error(QString::fromUtf8(textos_reconstrucao::kForaDoElemento)
                                     .arg(e.nome.trimmed())
                                     .arg(e.elemento)
                                     .toStdString());
    int32_t nn = 0, status = 0;
    double w[9] = {};
    s.calcEst(e.elemento, ne, int32_t(m.x.size()), &nn, &status, e.x, e.y, m.x.data(), m.y.data(), w,
              m.elementos.data());
    // A position that does not map into its element has no weights to trust.
    if (status != 0 || nn <= 0 || nn > 9)
        throw std::runtime_error(QString::fromUtf8(textos_reconstrucao::kForaDoElemento)
                                     .arg(e.nome.trimmed())
                                     .arg(e.elemento)
                                     .toStdString());
    // Column-major table: with 200 elements, the third node (c = 2) of element 5 is at 2 * 200 + 4
    // = 404.
    std::vector<std::pair<int, double>> nos;
    for (int c = 0; c < nn; ++c)
        nos.emplace_back(m.elementos[size_t(c) * size_t(ne) + size_t(e.elemento - 1)], w[c]);
    // Sorting the pairs keeps each weight with its node while giving the increasing record order
    // that linhas requires.
    std::sort(nos.begin(), nos.end());
    Amostragem a;
    for (const auto& [no, peso] : nos) {
        if (no < 1 || size_t(no) > m.x.size())
            throw std::runtime_error(QString("O elemento %1 refere o nó %2, que não existe na malha.")
                                         .arg(e.elemento)
                                         .arg(no)
                                         .toStdString());
        a.linhas.push_back(size_t(no - 1));
        a.pesos.push_back(peso);
        a.nos.push_back(no);
    }
    // After the sort this is the highest-numbered node; the limit thickness comes from it alone,
    // not from a weighted mean.
    a.noLimite = nos.back().first;
    return a;
}

bool ehCamadaClasse(const QString& nome)
{
    return nome.startsWith(QLatin1String("DSEm_"), Qt::CaseInsensitive);
}

// The fields of a spatial file that a series row takes, in file order.
struct CampoAmostrado {
    int colunaArquivo;
    int colunaSerie; // -1: a class layer of the non-cohesive kind 0
    bool direcao;
};

// Keeps the time grid of the whole run and the sampling state of the current station. sed stays
// null when there is no sediment data; malha must be set before a station given by its element is
// processed.
class Reconstrucao {
public:
    Reconstrucao(const TModeloReconstrucao& m, const TServicosReconstrucao& s, double tIni, double tFim)
        : m_(m), s_(s), tIni_(tIni), tFim_(tFim)
    {
        de_ = m.intervaloEspacial;
        // Steps are counted from the multiple of the spatial interval at or before tIni. With tIni
        // = 5000 and an interval of 3600, t0_ is 3600; a time step of 50 then makes jIni_ 28.
        t0_ = std::trunc(tIni / de_) * de_;
        nSteps_ = int(Round((tFim - t0_) / m.passoTempo));
        // Time steps per station row, e.g. 600 / 50 = 12. The minimum of 1 keeps the modulo and
        // the division by kS_ valid.
        kS_ = std::max<int>(1, int(Round(m.intervaloEstacao / m.passoTempo)));
        jIni_ = int(Round((tIni - t0_) / m.passoTempo));
        // The 1e-9 keeps a quotient that falls a hair short of a whole number from losing an
        // interval.
        tUltimo_ = t0_ + std::floor((m.tempoFinal - t0_) / de_ + 1e-9) * de_;
        tPrimeiro_ = std::ceil(m.tempoInicial / de_ - 1e-9) * de_;
    }
    // Counts step 0 too: 72 steps with a row every 12 give 7. It matches the number of progress
    // calls estacao makes.
    int passosPorEstacao() const { return nSteps_ / kS_ + 1; }
    double t0() const { return t0_; }
    TSedimentoReconstrucao* sed = nullptr;
    const TMalhaReconstrucao* malha = nullptr;

    // Returns false when cancelled.
    bool estacao(const TEstacaoReconstrucao& e);

private:
    // Start of the three-file window for t. With t0_ and de_ both 3600, t = 16000 lies in the
    // interval from 14400; stepping back one gives the files at 10800, 14400 and 18000.
    double janelaPara(double t) const
    {
        double tA = t0_ + std::floor((t - t0_) / de_ + 1e-9) * de_;
        if (tA - de_ > t0_)
            tA -= de_;
        // The three files must exist: near the end of the run the window stays on its last three.
        tA = std::min(tA, tUltimo_ - 2 * de_);
        // Applied last, so the lower bound wins over the upper one.
        return std::max(tA, tPrimeiro_);
    }
    std::vector<double> amostra(double T, ClientDataSet& w);
    void linha(double t, ClientDataSet& w, std::vector<double>& valores);

    const TModeloReconstrucao& m_;
    const TServicosReconstrucao& s_;
    double tIni_, tFim_, de_, t0_, tUltimo_, tPrimeiro_;
    int nSteps_, kS_, jIni_;
    Amostragem a_;
    std::vector<CampoAmostrado> campos_;
    std::vector<double> inicialClasse_;
    // Start of the loaded window; negative means that nothing is loaded for this station.
    double tA_ = -1;
    // Samples at tA_, tA_ + de_ and tA_ + 2 de_, each parallel to campos_.
    std::vector<double> v_[3];
};

// Samples the spatial file of time T, one value per entry of campos_; w only supplies the column
// names. campos_ is refilled at each read and then used for all three samples, so the files of a
// window must share one field layout.
std::vector<double> Reconstrucao::amostra(double T, ClientDataSet& w)
{
    const QString path = QDir(m_.pastaResultados).filePath(NomeArquivoResultado(PrefixoResultadoEspacial(m_.tipo), T));
    if (!QFileInfo::exists(path)) {
        s_.erro(QString::fromUtf8(textos_reconstrucao::kArquivoNaoEncontrado).arg(path));
        throw Interrompida{};
    }
    corvane::netcdfpacket::RowValues r;
    try {
        r = corvane::netcdfpacket::readRows(path, a_.linhas);
    } catch (const std::exception&) {
        s_.erro(QString::fromUtf8(textos_reconstrucao::kArquivoNaoAbre).arg(path));
        throw Interrompida{};
    }
    campos_.clear();
    for (int c = 0; c < int(r.fields.size()); ++c) {
        const QString& nome = r.fields[size_t(c)].name;
        const int naSerie = w.fieldIndex(nome);
        // A class layer is taken even without a series column, because linha needs its thickness
        // for the sum; other fields with no matching column are skipped.
        const bool classe = m_.tipo == trSedimentoNaoCoesivo && sed && sed->tipoModelo == 0 && ehCamadaClasse(nome);
        if (naSerie >= 0 || classe)
            campos_.push_back({c, classe ? -1 : naSerie, nome.compare("DPO", Qt::CaseInsensitive) == 0});
    }
    std::vector<double> v(campos_.size(), 0.0);
    for (size_t i = 0; i < campos_.size(); ++i) {
        const int c = campos_[i].colunaArquivo;
        // Angles are averaged through sine and cosine: 3.1 and -3.1 with equal weights give about
        // pi in size, where a plain mean would give 0. A single node needs no averaging and keeps
        // its value.
        if (campos_[i].direcao && a_.linhas.size() > 1) {
            double ssin = 0, scos = 0;
            for (size_t k = 0; k < a_.linhas.size(); ++k) {
                ssin += std::sin(r.values[k][size_t(c)]) * a_.pesos[k];
                scos += std::cos(r.values[k][size_t(c)]) * a_.pesos[k];
            }
            v[i] = std::atan2(ssin, scos);
        } else {
            for (size_t k = 0; k < a_.linhas.size(); ++k)
                v[i] += r.values[k][size_t(c)] * a_.pesos[k];
        }
    }
    return v;
}

// Fills one row for time t, reading files only when the window has moved. Columns that no field
// supplies stay 0.
void Reconstrucao::linha(double t, ClientDataSet& w, std::vector<double>& valores)
{
    const double tA = janelaPara(t);
    if (tA_ < 0 || tA != tA_) {
        // A move of exactly one interval reuses two samples and reads one file: from 10800 to
        // 14400 only the file at 21600 is new.
        if (tA_ >= 0 && std::fabs(tA - (tA_ + de_)) < 1e-9 * de_) {
            v_[0] = std::move(v_[1]);
            v_[1] = std::move(v_[2]);
            v_[2] = amostra(tA + 2 * de_, w);
        } else {
            for (int k = 0; k < 3; ++k)
                v_[k] = amostra(tA + k * de_, w);
        }
        tA_ = tA;
    }
    const double tau = t - tA_;
    valores.assign(size_t(w.fieldCount()), 0.0);
    double s0 = 0, s1 = 0;
    size_t classe = 0;
    for (size_t i = 0; i < campos_.size(); ++i) {
        const double q = InterpolaParabolaLimitada(v_[0][i], v_[1][i], v_[2][i], de_, tau);
        if (campos_[i].colunaSerie >= 0) {
            valores[size_t(campos_[i].colunaSerie)] = q;
        } else {
            // Class layers are paired with inicialClasse_ by their order in the file, so that
            // order must be the class order of condInicial.
            s0 += classe < inicialClasse_.size() ? inicialClasse_[classe] : 0.0;
            s1 += q;
            ++classe;
        }
    }
    if (m_.tipo == trSedimentoNaoCoesivo && sed && sed->tipoModelo == 0 && valores.size() > 1) {
        const size_t no = size_t(a_.noLimite - 1);
        const double limite = no < sed->espLim.size() ? sed->espLim[no] : 0.0;
        // The change since the start is scaled by the morphological factor, negated and capped.
        // With s0 = 2, s1 = 1.5 and a factor of 10, the sum is -3 and the value 3; a limit of 2.5
        // makes it 2.5. This overwrites whatever a field put in column 1.
        valores[1] = std::min(-(s0 + sed->fatorMorfologico * (s1 - s0)), limite);
    }
    // Set last, so it replaces any value that a file field named TEMPO left there.
    const int tempo = w.fieldIndex("TEMPO");
    if (tempo >= 0)
        valores[size_t(tempo)] = double(ms(t));
}

// Rebuilds one station in memory and saves at the end; returning false on cancel leaves its series
// untouched.
bool Reconstrucao::estacao(const TEstacaoReconstrucao& e)
{
    const QString prefixo = PrefixoSerieEstacao(m_.tipo);
    const QString S = nomeSerie(m_.pastaResultados, prefixo, e.numero, "");
    const QString W = nomeSerie(m_.pastaResultados, prefixo, e.numero, "_");
    ClientDataSet serie;
    bool existe = false;
    if (QFileInfo::exists(S)) {
        // A series that cannot be loaded is treated as absent.
        try {
            serie.loadFromFile(S);
            existe = true;
        } catch (const std::exception&) {
        }
    }
    ClientDataSet w;
    if (existe) {
        // Copying the definitions in order gives both data sets the same column numbers, which the
        // row copy below relies on.
        for (const auto& d : serie.fieldDefs())
            w.addFieldDef(d.name, d.type, d.size);
    } else {
        // With no old rows to keep, a later start would leave the new series without its
        // beginning.
        if (m_.tempoInicial < tIni_ - 1e-9)
            throw std::runtime_error(textos_reconstrucao::kSemArquivoInicio);
        s_.layoutEstacao(w, sed);
    }
    w.createDataSet();
    a_ = e.elemento > 0 ? amostragemElemento(e, *malha, s_) : amostragemNo(e.noNumero);
    inicialClasse_.clear();
    if (m_.tipo == trSedimentoNaoCoesivo && sed && sed->tipoModelo == 0)
        for (int c = 0; c < sed->numClasses; ++c) {
            double soma = 0;
            for (size_t k = 0; k < a_.nos.size(); ++k) {
                // Node-major: with 4 classes, node 3 and class index 1 are at 2 * 4 + 1 = 9.
                const size_t at = size_t(a_.nos[k] - 1) * size_t(sed->numClasses) + size_t(c);
                soma += (at < sed->condInicial.size() ? sed->condInicial[at] : 0.0) * a_.pesos[k];
            }
            inicialClasse_.push_back(soma);
        }
    // Forces a fresh read: the loaded samples belong to the previous station's nodes.
    tA_ = -1;

    // The rebuilt rows, then the series' rows outside the interval, in time order.
    struct Linha {
        qint64 ms;
        int origem; // -1 rebuilt, else the series row
        std::vector<double> valores;
    };
    std::vector<Linha> linhas;
    const qint64 inicioMs = ms(tIni_), fimMs = ms(tFim_);
    const int tempoSerie = existe ? serie.fieldIndex("TEMPO") : -1;
    if (existe)
        for (size_t r = 0; r < serie.rowCount(); ++r) {
            const qint64 t = tempoSerie >= 0 ? Round(serie.floatAt(r, tempoSerie)) : 0;
            // Both ends belong to the interval, so old rows exactly on them are replaced.
            if (t < inicioMs || t > fimMs)
                linhas.push_back({t, int(r), {}});
        }
    // Starts at step 0 rather than jIni_ so that rows stay on the grid counted from t0_: with
    // jIni_ = 28 and a row every 12 steps, the first one is step 36, at 5400 s.
    for (int j = 0; j <= nSteps_; ++j) {
        if (j % kS_ != 0)
            continue;
        const double t = t0_ + j * m_.passoTempo;
        s_.passo(Format(textos_reconstrucao::kPasso, {e.nome.trimmed(), FormataReal("#0.0000", t)}));
        // nSteps_ is rounded and may reach past tFim_, hence the second test.
        if (j >= jIni_ && ms(t) <= fimMs) {
            Linha l{ms(t), -1, {}};
            linha(t, w, l.valores);
            linhas.push_back(std::move(l));
        }
        if (s_.cancelado && s_.cancelado())
            return false;
    }
    // Puts the rebuilt rows between the kept rows before and after the interval; rows of equal
    // time keep the order in which they were added.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) { return a.ms < b.ms; });
    w.appendRows(linhas.size());
    for (size_t r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < w.fieldCount(); ++c) {
            if (linhas[r].origem >= 0)
                w.setValueAt(r, c, serie.valueAt(size_t(linhas[r].origem), c));
            else
                w.setFloatAt(r, c, linhas[r].valores[size_t(c)]);
        }
    // The work file replaces the series in one rename: the series is never missing.
    w.saveToFile(W);
    std::error_code ec;
    std::filesystem::rename(W.toStdString(), S.toStdString(), ec);
    // The work file stays on disk when the rename fails.
    if (ec)
        throw std::runtime_error(QString("Não foi possível substituir o arquivo %1: %2")
                                     .arg(S, QString::fromStdString(ec.message()))
                                     .toStdString());
    return true;
}

} // namespace

QString PrefixoResultadoEspacial(int tipo)
{
    switch (tipo) {
    case trHidrodinamico:
        return "M";
    case trSedimentoNaoCoesivo:
        return "MSD";
    // Kinds 1 to 3 share this prefix, as does any unknown number.
    default:
        return "CON";
    }
}

QString PrefixoSerieEstacao(int tipo)
{
    switch (tipo) {
    case trHidrodinamico:
        return kPrefixoEstacoesHidro2D;
    case trSedimentoNaoCoesivo:
        return kPrefixoEstacoesSedimento;
    default:
        return kPrefixoEstacoesTransporte;
    }
}

// The linear term is the parabola's slope at 0, the quadratic one its second difference. For 0,
// 10, 10 with de = 10 and tau = 15 it gives 22.5 - 11.25 = 11.25, which the clamp lowers to 10, so
// no new extreme appears between the files.
double InterpolaParabolaLimitada(double p0, double p1, double p2, double de, double tau)
{
    const double q = p0 + (-3 * p0 + 4 * p1 - p2) / (2 * de) * tau + (p0 - 2 * p1 + p2) / (2 * de * de) * tau * tau;
    return std::clamp(q, std::min({p0, p1, p2}), std::max({p0, p1, p2}));
}

TResultadoReconstrucao ReconstroiEstacoes(const TModeloReconstrucao& modelo,
                                          const std::vector<TEstacaoReconstrucao>& estacoes, double tIni, double tFim,
                                          const TServicosReconstrucao& servicos)
{
    // Written as negated comparisons so that a NaN is refused as well.
    if (!(modelo.intervaloEspacial > 0) || !(modelo.passoTempo > 0) || !(modelo.intervaloEstacao > 0))
        throw std::runtime_error("Os intervalos de resultado e o passo de tempo do modelo devem ser positivos.");
    if (tFim < tIni)
        throw std::runtime_error("O tempo final deve ser maior ou igual ao tempo inicial.");
    // The step counts are ints: more steps than one holds wrapped the count
    // and rebuilt none of the interval, dropping the series' rows in it.
    const double t0 = std::trunc(tIni / modelo.intervaloEspacial) * modelo.intervaloEspacial;
    const double passos = (tFim - t0) / modelo.passoTempo;
    const double porLinha = modelo.intervaloEstacao / modelo.passoTempo;
    // Estimates the rows of all stations together, since the total passed to configura is an int
    // too.
    const double linhas = (passos / std::max(1.0, std::round(porLinha)) + 1) * double(estacoes.size());
    constexpr double kMaxPassos = std::numeric_limits<int>::max() / 2;
    if (!(passos < kMaxPassos) || !(porLinha < kMaxPassos) || !(linhas < kMaxPassos))
        throw std::runtime_error(
            QString::fromUtf8(textos_reconstrucao::kPassosDemais).arg(static_cast<int>(kMaxPassos)).toStdString());
    Reconstrucao r(modelo, servicos, tIni, tFim);
    if (servicos.configura)
        servicos.configura(r.passosPorEstacao() * int(estacoes.size()));
    TSedimentoReconstrucao sed;
    // Without the sediment service r.sed stays null and the class layers get no special treatment.
    if (modelo.tipo == trSedimentoNaoCoesivo && servicos.sedimento) {
        sed = servicos.sedimento(r.t0(), tFim);
        r.sed = &sed;
    }
    TMalhaReconstrucao malha;
    // The mesh is loaded only if some station is placed by its element; node stations never read
    // it.
    if (std::any_of(estacoes.begin(), estacoes.end(), [](const auto& e) { return e.elemento > 0; }))
        malha = servicos.carregaMalha(modelo.malid);
    r.malha = &malha;
    try {
        // Each station is saved before the next begins, so a cancel keeps those already finished.
        for (const auto& e : estacoes)
            if (!r.estacao(e))
                return TResultadoReconstrucao::Cancelada;
    } catch (const Interrompida&) {
        return TResultadoReconstrucao::Interrompida;
    }
    return TResultadoReconstrucao::Concluida;
}
