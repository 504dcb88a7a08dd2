#include "ValoresSecoesTransp1D.h"

#include "CampoArmazenado.h"
#include "ClientDataSet.h"
#include "ColunasSaidaTransp1D.h"
#include "DatabaseError.h"
#include "ExportaResultadosTransp1D.h"
#include "ResultLayouts.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TSecoes.h"
#include "TemposResultado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

int Coluna(corvane::ClientDataSet& f, const QString& nome, const QString& arquivo)
{
    const int i = f.fieldIndex(nome);
    if (i < 0)
        throw std::runtime_error(QStringLiteral("Campo %1 não encontrado em %2").arg(nome, arquivo).toStdString());
    return i;
}

// The mesh position of a section by its id or by its name, found through
// maps made once (a scan per row would read the network once per section).
class TIndiceSecoes {
public:
    explicit TIndiceSecoes(const TSecoes& s)
    {
        for (int p = 0; p < s.NumSecoes(); ++p) {
            ids_.try_emplace(s.GetID(p), p);
            nomes_.try_emplace(s.fNome[p].trimmed(), p);
        }
    }
    // The section of row `linha`: by id (first field) when the file has
    // "IDENT", else by name; -1 when it is not in the network.
    int posicao(const corvane::ClientDataSet& f, std::size_t linha, bool porId) const
    {
        if (porId) {
            const auto i = ids_.find(static_cast<int32_t>(f.integerAt(linha, 0)));
            return i == ids_.end() ? -1 : i->second;
        }
        const auto i = nomes_.find(f.stringAt(linha, 0).trimmed());
        return i == nomes_.end() ? -1 : i->second;
    }

private:
    std::unordered_map<int32_t, int> ids_;
    std::unordered_map<QString, int> nomes_;
};

} // namespace

int ContaResultadosTransp1D(const QString& pasta, double tInicial, double tFinal, double passo, double intervalo,
                            std::size_t secoes, QString* problema)
{
    if (!(passo > 0) || !(intervalo > 0))
        return 0;
    // Rounded as the run rounds it: a half to the even integer.
    const auto m = std::max<long long>(1, static_cast<long long>(std::nearbyint(intervalo / passo)));
    const CamposPorPassos r = ContaCamposPorPassos(pasta, PrefixoResultado::Qualidade1D, tInicial, tFinal, passo, m,
                                                   secoes, ItensCampo::Secoes);
    if (problema)
        *problema = r.problema;
    return r.n;
}

TExtremosSecoes1D ExtraiValoresSecoes(const TSecoes& secoes, const TExtracaoSecoes1D& e)
{
    // The table's value fields are those of the result window's table.
    TOpcoesSaida1D opcoes;
    opcoes.tipo = e.tipo;
    const TColunasSaida1D campos =
        e.texto ? TColunasSaida1D{} : ColunasSaidaTransp1D(TSaidaTransp1D::TabelaResultado, opcoes);
    // One value per position in the texto mode; the table's value fields
    // per position otherwise.
    const std::size_t v = e.texto ? 1 : campos.size();
    const auto S = static_cast<std::size_t>(secoes.NumSecoes());
    // Sums by mesh position; the sections in the order of the files' rows.
    std::vector<double> soma(S * v, 0.0);
    std::vector<char> visto(S, 0);
    std::vector<int> ordem;
    const TIndiceSecoes indice(secoes);
    const double tFinal = e.media ? e.tFinal : e.tInicial;
    // A mean needs its times in order: the divisor would be zero or
    // negative.
    if (e.media && !(e.tFinal >= e.tInicial))
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane", "Selecione os tempos inicial e final em ordem crescente."));
    int lidos = 0;
    const QDir dir(e.pasta);
    // Times grow by repeated addition, as the list makes them.
    for (double t = e.tInicial; t <= tFinal + 1e-9; t += e.passo) {
        const QString nome = dir.filePath(NomeArquivoResultado(QStringLiteral("MQU"), t));
        if (!QFileInfo::exists(nome))
            throw std::runtime_error(QStringLiteral("Arquivo %1 não encontrado").arg(nome).toStdString());
        corvane::ClientDataSet f;
        f.loadFromFile(nome);
        // A field cut short (fewer rows than sections) would bias the
        // mean; rows of sections the mesh lacks are passed over.
        if (f.rowCount() < S)
            ExigeLinhasCampo(nome, f.rowCount(), S, ItensCampo::Secoes);
        const bool porId = f.fieldIndex(QStringLiteral("IDENT")) >= 0;
        const std::size_t linhas = std::min(S, f.rowCount());
        // The field of the point file, or the fields each table value
        // reads (a missing one fails with the file's name), found once per
        // file.
        const int cTexto = e.texto ? Coluna(f, e.campo, nome) : -1;
        for (const TColunaSaida1D& k : campos)
            if (!k.semValor)
                for (TTipoSubstancia parte : FonteValor1D(k.tipo).parcelas)
                    Coluna(f, CampoResultadoTransp1D(parte), nome);
        const TLeitorValores1D leitor(f, campos, e.altitude);
        for (std::size_t r = 0; r < linhas; ++r) {
            const int p = indice.posicao(f, r, porId);
            if (p < 0)
                continue;
            const auto pos = static_cast<std::size_t>(p);
            if (!visto[pos]) {
                visto[pos] = 1;
                ordem.push_back(p);
            }
            for (std::size_t k = 0; k < v; ++k) {
                double x = e.texto ? f.floatAt(r, cTexto) : leitor.valor(r, k);
                // A field that this kind's files cannot fill holds 0.
                if (std::isnan(x))
                    x = 0;
                soma[pos * v + k] += x;
            }
        }
        ++lidos;
        if (!(e.passo > 0))
            break;
    }
    // The mean divides by the files read.
    for (double& x : soma) {
        if (e.media && lidos > 0)
            x /= lidos;
        if (e.tipoSaida == 5 && x > 0)
            x = -std::log(x) * e.T90 / (e.unidadeIdade * 2.302585);
    }

    TExtremosSecoes1D x;
    const auto guarda = [&x](double valor) {
        x.maximo = std::max(x.maximo, valor);
        x.minimo = std::min(x.minimo, valor);
    };
    if (e.texto) {
        QSaveFile arq(e.arquivo);
        if (!arq.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(
                QStringLiteral("Não foi possível criar o arquivo %1").arg(e.arquivo).toStdString());
        QByteArray texto("X,Y,C\n");
        const auto ponto = [&texto](double px, double py, double c) {
            texto += (FormataReal(QStringLiteral("0.0000000000E+00"), px) + QLatin1Char(',') +
                      FormataReal(QStringLiteral("0.0000000000E+00"), py) + QLatin1Char(',') +
                      FormataReal(QStringLiteral("0.0000E+00"), c) + QLatin1Char('\n'))
                         .toUtf8();
        };
        for (const int p : ordem) {
            const double c = soma[static_cast<std::size_t>(p)];
            ponto(secoes.GetXC(p), secoes.GetYC(p), c);
            ponto(secoes.fXEsquerda[p], secoes.fYEsquerda[p], c);
            ponto(secoes.fXDireita[p], secoes.fYDireita[p], c);
            guarda(c);
        }
        arq.write(texto);
        if (!arq.commit())
            throw std::runtime_error(
                QStringLiteral("Não foi possível gravar o arquivo %1").arg(e.arquivo).toStdString());
        return x;
    }
    corvane::ClientDataSet tabela;
    tabela.addFieldDef(QStringLiteral("X"), corvane::FieldType::Double);
    for (const TColunaSaida1D& k : campos)
        tabela.addFieldDef(k.nome, corvane::FieldType::Double);
    tabela.addFieldDef(QStringLiteral("SECAO"), corvane::FieldType::String, 100);
    tabela.createDataSet();
    const int cSecao = static_cast<int>(v) + 1;
    for (const int p : ordem) {
        const auto pos = static_cast<std::size_t>(p);
        const std::size_t linha = tabela.rowCount();
        tabela.appendRows(1);
        tabela.setFloatAt(linha, 0, secoes.fX[p]);
        for (std::size_t k = 0; k < v; ++k)
            tabela.setFloatAt(linha, static_cast<int>(k) + 1, soma[pos * v + k]);
        tabela.setStringAt(linha, cSecao, secoes.fNome[p]);
        guarda(soma[pos * v]);
    }
    QFile::remove(e.arquivo);
    tabela.saveToFile(e.arquivo);
    return x;
}
