/*
 * Holds the control-free decisions of the result map dialog: class colours, the method to
 * preselect, the triangle test on a mesh and the accept checks. The functions keep no state
 * between calls; the one shared object is the constant default colour table, which the panel
 * colours copy and adjust. Method items are 0-based and formula codes 1-based, so preselection
 * subtracts 1 from a code and the accept checks add it back. File existence and overwrite
 * questions go through callbacks, so the checks run without a window.
 */
#include "EscolhasMapaSed.h"

#include "ConstrutorForm.h"

#include <algorithm>

namespace {

// Packs red into the low byte, then green, then blue: rgb(204, 51, 0) gives 204 + 51 * 256 =
// 13260. Components must be 0 to 255, as nothing masks them.
constexpr int rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

bool marcada(const std::vector<int>& formulas, int codigo)
{
    return std::find(formulas.begin(), formulas.end(), codigo) != formulas.end();
}

// "O arquivo %s já existe. Deseja sobrescreve-lo?" for an existing file.
bool aceitaArquivo(const QString& arquivo, const TArquivosMapaSed& a)
{
    // Without an `existe` callback the path counts as free and is accepted.
    if (!a.existe || !a.existe(arquivo))
        return true;
    // An existing file with no `sobrescreve` callback is refused, the same result as answering No.
    // Neither case writes an error text.
    return a.sobrescreve &&
           a.sobrescreve(
               traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 já existe. Deseja sobrescreve-lo?")).arg(arquivo));
}

// Always returns false, so a check can set its message and leave in one statement.
bool falha(QString& erro, const char* texto)
{
    erro = traduz(texto);
    return false;
}

} // namespace

const TCoresClassesSed& CoresClassesSedPadrao()
{
    // Built once, on the first call; the returned reference stays valid for later callers.
    static const TCoresClassesSed cores{
        rgb(204, 51, 0),    rgb(153, 204, 51),  rgb(153, 153, 255), rgb(204, 102, 204), rgb(255, 204, 0),
        rgb(102, 255, 204), rgb(0, 0, 255),     rgb(153, 0, 204),   rgb(255, 0, 0),     rgb(204, 204, 51),
        rgb(0, 255, 0),     rgb(102, 51, 0),    rgb(102, 153, 153), rgb(51, 0, 102),    rgb(255, 51, 153),
        rgb(255, 255, 0),   rgb(51, 204, 102),  rgb(0, 204, 255),   rgb(153, 0, 153),   rgb(255, 153, 204),
        rgb(255, 153, 102), rgb(153, 102, 51),  rgb(153, 204, 204), rgb(0, 255, 255),   rgb(0, 0, 0),
        rgb(255, 102, 0),   rgb(153, 153, 102), rgb(102, 153, 51),  rgb(102, 153, 255), rgb(204, 153, 204)};
    return cores;
}

TCoresClassesSed CoresPaineisClassesSed()
{
    // Works on a copy, so the shared default table keeps its own entries 8 and 11 (indices 7 and
    // 10).
    TCoresClassesSed cores = CoresClassesSedPadrao();
    cores[7] = rgb(128, 0, 128);
    cores[10] = rgb(0, 128, 0);
    return cores;
}

int CorClasseSed(const TCoresClassesSed& cores, int posicao)
{
    const int n = static_cast<int>(cores.size());
    // The second modulo keeps the index in range for negative positions too: 30 wraps to 0, and -1
    // gives (-1 + 30) % 30 = 29.
    return cores[static_cast<std::size_t>(((posicao % n) + n) % n)];
}

int MetodoPreSelecionadoSed(bool porFormula, int formulaHidro, const std::vector<int>& formulas)
{
    // The hydrodynamic code is not looked up in `formulas`; if it was not checked there, the
    // accept checks reject the item later. Codes outside 1 to 8 fall through to the preference
    // list.
    if (porFormula && formulaHidro >= 1 && formulaHidro <= 8)
        return formulaHidro - 1;
    // van Rijn (1984), Meyer-Peter & Müller, Nielsen, Engelund & Hansen,
    // Yalin, van Rijn (2007), Madsen, Ackers & White.
    for (int codigo : {7, 5, 6, 2, 8, 3, 4, 1})
        if (marcada(formulas, codigo))
            return codigo - 1;
    return -1;
}

bool MalhaTemTrianguloSed(const std::vector<int32_t>& nod, int numElementos)
{
    const std::size_t n = static_cast<std::size_t>(std::max(numElementos, 0));
    // Column 7 ends at index 7n - 1, so a shorter array is answered with false instead of being
    // read out of bounds. With 2 elements, column 4 is at indices 6 and 7, column 7 at 12 and 13,
    // and 14 values are needed.
    if (nod.size() < 7 * n)
        return false;
    for (std::size_t e = 0; e < n; ++e)
        if (nod[3 * n + e] == 0 || nod[6 * n + e] == 0)
            return true;
    return false;
}

bool ChecaEscolhasMapaSed(const TEscolhasMapaSed& e, const TArquivosMapaSed& arquivos, QString& erro)
{
    // An empty text with a false result means a declined overwrite, so text left from an earlier
    // run must go first.
    erro.clear();
    if (e.isolinhas && e.usaPadraoIsolinha) {
        if (e.arquivoNiveis.trimmed().isEmpty())
            return falha(erro, QT_TRANSLATE_NOOP("Corvane",
                                                 "Especifique o arquivo de níveis para padrão de "
                                                 "isolinhas, que será utilizado pelo Surfer."));
        // Unlike the output files, this one is read, so it must exist; a missing `existe` callback
        // counts as not found.
        if (!arquivos.existe || !arquivos.existe(e.arquivoNiveis)) {
            erro = traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 não foi encontrado")).arg(e.arquivoNiveis);
            return false;
        }
    }
    if (e.isolinhas && e.tipoIsolinha == 5) {
        if (e.porFormula)
            return falha(erro, QT_TRANSLATE_NOOP("Corvane",
                                                 "A isolinha por % de classe de sedimento só pode ser "
                                                 "usada no modelo de multisedimento."));
        if (e.classe.trimmed().isEmpty())
            return falha(erro, QT_TRANSLATE_NOOP("Corvane",
                                                 "Selecione uma classe para fazer a isolinha por % de "
                                                 "classe de sedimento."));
    }
    if (e.vetores) {
        if (e.arquivoVetores.trimmed().isEmpty())
            return falha(erro, QT_TRANSLATE_NOOP("Corvane",
                                                 "Especifique o arquivo de vetores, que será utilizado "
                                                 "pelo Surfer."));
        if (!aceitaArquivo(e.arquivoVetores, arquivos))
            return false;
    }
    if (e.malha) {
        if (e.numElementos) {
            if (e.arquivoNumElementos.trimmed().isEmpty())
                return falha(erro, QT_TRANSLATE_NOOP("Corvane",
                                                     "Especifique o arquivo de numeração dos elementos, "
                                                     "que será utilizado pelo Surfer."));
            if (!aceitaArquivo(e.arquivoNumElementos, arquivos))
                return false;
        }
        if (e.numPropriedades) {
            if (e.arquivoNumPropriedades.trimmed().isEmpty())
                return falha(erro, QT_TRANSLATE_NOOP("Corvane",
                                                     "Especifique o arquivo de numeração das "
                                                     "propriedades, que será utilizado pelo Surfer."));
            if (!aceitaArquivo(e.arquivoNumPropriedades, arquivos))
                return false;
        }
    }
    if (!e.malha && !e.vetores && !e.isolinhas && !e.classes)
        return falha(erro, QT_TRANSLATE_NOOP("Corvane", "Selecione o tipo de visualização a ser feita."));
    // Indexed by method item, so the order must follow formula codes 1 to 8.
    static const char* const naoRodado[8] = {
        QT_TRANSLATE_NOOP("Corvane", "O método de Ackers & White não foi rodado."),
        QT_TRANSLATE_NOOP("Corvane", "O método de Engelund & Hansen não foi rodado."),
        QT_TRANSLATE_NOOP("Corvane", "O método de van Rijn (2007) não foi rodado."),
        QT_TRANSLATE_NOOP("Corvane", "O método de Madsen não foi rodado."),
        QT_TRANSLATE_NOOP("Corvane", "O método de Meyer Peter não foi rodado."),
        QT_TRANSLATE_NOOP("Corvane", "O método de Nielsen não foi rodado."),
        QT_TRANSLATE_NOOP("Corvane", "O método de van Rijn (1984) não foi rodado."),
        QT_TRANSLATE_NOOP("Corvane", "O método de Yalin não foi rodado.")};
    // Item 2 requires code 3 in `formulas`. Item -1, no method selected, skips the check.
    if (e.metodo >= 0 && e.metodo < 8 && !marcada(e.formulas, e.metodo + 1))
        return falha(erro, naoRodado[e.metodo]);
    if (e.paginaAnimacao && e.geraAnimacao) {
        if (e.arquivoAnimacao.trimmed().isEmpty())
            return falha(erro, QT_TRANSLATE_NOOP("Corvane", "Especifique o nome do arquivo de animação a ser gerado."));
        if (!aceitaArquivo(e.arquivoAnimacao, arquivos))
            return false;
    }
    // Does not depend on `geraAnimacao`: the date is required even when no animation file is
    // generated.
    if (e.paginaAnimacao && e.informacaoTempoData && e.dataInicial.trimmed().isEmpty())
        return falha(erro,
                     QT_TRANSLATE_NOOP("Corvane", "A data de início da informação de tempo deve ser preenchida."));
    if (e.defineLimites) {
        // Written as a negated less-than so that equal limits, and NaN, fail as well.
        if (!(e.xMin < e.xMax))
            return falha(erro, QT_TRANSLATE_NOOP("Corvane", "O X mínimo do mapa deve ser menor que o X máximo."));
        if (!(e.yMin < e.yMax))
            return falha(erro, QT_TRANSLATE_NOOP("Corvane", "O Y mínimo do mapa deve ser menor que o Y máximo."));
    }
    return true;
}
