/*
 * Lists the times for which a model has OND files and shows the field of a chosen time as a table.
 * The times come from the file names, and the name is built again from the time when a table is
 * asked for, so NomeArquivoOND and the pattern in TemposOND must agree. tempos_ and the rows of
 * lstTempos run in parallel, and the selected row is the index into tempos_. To show a time, its
 * OND file is rewritten as a scratch table with the view's field names, which the result window
 * then opens.
 */
#include "PaginaResultadosMGO.h"

#include "ArquivosRascunho.h"
#include "CampoArmazenado.h"
#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TemposResultado.h"
#include "TfrmResultado.h"

#include <QDir>
#include <QListWidget>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The view of a wave-generation field in the result window.
constexpr int kVisaoGeracaoOnda = 10;

} // namespace

// For 3600.5 s the name is OND00003600m500.CDS.
QString NomeArquivoOND(double tempo)
{
    // As the model names them: the seconds truncated after adding 0.1 s, the
    // milliseconds rounded.
    const long long ms = static_cast<long long>(std::nearbyint(tempo * 1000.0)) % 1000;
    // The added 0.1 carries a time that lies just under a whole second: 59.9996 s rounds to 60000
    // ms, which leaves 000, and the seconds become 60 and not 59.
    const long long s = static_cast<long long>(std::trunc(tempo + 0.1));
    return QStringLiteral("OND%1m%2.CDS").arg(s, 8, 10, QLatin1Char('0')).arg(ms, 3, 10, QLatin1Char('0'));
}

std::vector<double> TemposOND(const QString& pasta, std::size_t numNos, QString* problema)
{
    // Eight digits is a minimum, because the padding in NomeArquivoOND does not cut longer
    // numbers.
    static const QRegularExpression nome(QStringLiteral("^OND(\\d{8,})m(\\d{3})\\.CDS$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDir dir(pasta);
    std::vector<std::pair<double, QString>> arquivos;
    for (const QString& a : dir.entryList({QStringLiteral("OND*")}, QDir::Files)) {
        const auto m = nome.match(a);
        // The name OND00003600m500.CDS gives 3600 + 500/1000 = 3600.5 s.
        if (m.hasMatch())
            arquivos.emplace_back(m.captured(1).toDouble() + m.captured(2).toDouble() / 1000.0, a);
    }
    // Sorting must come before the check below, which stops at the first bad file in time order
    // and not in directory order.
    std::sort(arquivos.begin(), arquivos.end());
    std::vector<double> t;
    for (const auto& [tempo, a] : arquivos) {
        if (numNos > 0) {
            if (const QString p = ProblemaCampoArmazenado(dir.filePath(a), numNos, ItensCampo::NosMalha);
                !p.isEmpty()) {
                if (problema)
                    *problema = TextoListaInterrompida(p);
                // Later times are dropped even if their files are whole: with 0, 60 and 120 s and
                // a short file at 60, only 0 is listed.
                break;
            }
        }
        t.push_back(tempo);
    }
    return t;
}

TPaginaResultadosMGO::TPaginaResultadosMGO(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* pagina = aba("tabResultados");
    lstTempos = nomeado<QListWidget>(pagina, "lstTempos");
    btnMostraTabela =
        botao(pagina, "btnMostraTabela", QT_TRANSLATE_NOOP("Corvane", "Mostra Tabela"),
              QT_TRANSLATE_NOOP("Corvane", "Mostra os resultados do instante selecionado"), [this] { mostraTabela(); });
    // It reads results: usable while the inputs are locked.
    btnMostraTabela->setActionType(atRead);
    auto* lay = new QVBoxLayout(pagina);
    lay->addLayout(comBotoes(lstTempos, {btnMostraTabela}));
}

// Empty when there is no current record. Callers append the file name directly, so the folder has
// to end with a separator.
QString TPaginaResultadosMGO::pastaModelo() const
{
    const auto& t = janela.tblModelo();
    if (!t.Active() || t.IsEmpty())
        return {};
    return DiretorioResultados(t.FieldByName(QString::fromLatin1(col::MODGERACAOONDA::MGODIRETORIO)).AsString());
}

void TPaginaResultadosMGO::registroAtual()
{
    releTempos();
}

void TPaginaResultadosMGO::releTempos()
{
    const QString pasta = pastaModelo();
    // A time is listed only when its field holds every node of the mesh.
    QString problema;
    // The empty folder is tested first because QDir takes an empty path as the current directory.
    tempos_ =
        pasta.isEmpty() ? std::vector<double>{} : TemposOND(pasta, NosMalhaResultado(janela.IdMalha()), &problema);
    // Called on each reading, with an empty text when nothing cut the list short.
    janela.AvisaTemposInterrompidos(problema);
    mostraLista();
}

void TPaginaResultadosMGO::adicionaTempo(double tempo)
{
    // Vector and list grow together to keep the row numbers valid; the selection is left where it
    // was.
    tempos_.push_back(tempo);
    lstTempos->addItem(FormatFloat(QStringLiteral("#0.000"), tempo));
}

void TPaginaResultadosMGO::mantemTempos(int mantidos)
{
    // The count is clamped at both ends, so the vector can only shrink: with 4 times, -1 keeps
    // none and 10 keeps all 4.
    tempos_.resize(std::min<std::size_t>(tempos_.size(), static_cast<std::size_t>(std::max(mantidos, 0))));
    mostraLista();
}

void TPaginaResultadosMGO::mostraLista()
{
    lstTempos->clear();
    for (double t : tempos_)
        lstTempos->addItem(FormatFloat(QStringLiteral("#0.000"), t));
    // The latest time is selected.
    if (lstTempos->count() > 0)
        lstTempos->setCurrentRow(lstTempos->count() - 1);
}

void TPaginaResultadosMGO::EscreveTabela(const QString& arquivoOnd, const QString& destino)
{
    corvane::ClientDataSet ond;
    ond.loadFromFile(arquivoOnd);
    // The view's fields from the file's, by name.
    const std::pair<const char*, const char*> campos[] = {
        {"PISTA", "FETCHV"}, {"TP", "TP"},   {"HS", "HSIG"}, {"TENSAO_HS", "TENSAO_HS"}, {"TENSAO_HRMS", "TENSAO_HRMS"},
        {"SXX", "SXX"},      {"SXY", "SXY"}, {"SYY", "SYY"}, {"VO", "VELORBITAL"},       {"DIR", "DIRECAO"}};
    corvane::ClientDataSet t;
    t.addFieldDef(QStringLiteral("NO"), corvane::FieldType::Integer);
    std::vector<int> origem;
    for (const auto& [vista, arquivo] : campos) {
        const int i = ond.fieldIndex(QString::fromLatin1(arquivo));
        // A column the file lacks is left out of the table, and the later ones move up. origem
        // holds only the columns found, so origem[c] always feeds table column c + 1, after NO.
        if (i < 0)
            continue;
        t.addFieldDef(QString::fromLatin1(vista), corvane::FieldType::Double);
        origem.push_back(i);
    }
    t.createDataSet();
    t.appendRows(ond.rowCount());
    for (std::size_t r = 0; r < ond.rowCount(); ++r) {
        // The node number is the row's position counted from 1, so the file's rows must be in node
        // order.
        t.setIntegerAt(r, 0, static_cast<int>(r) + 1);
        // A null in the file is not copied, so it is not turned into a number.
        for (std::size_t c = 0; c < origem.size(); ++c)
            if (!ond.isNullAt(r, origem[c]))
                t.setFloatAt(r, static_cast<int>(c) + 1, ond.floatAt(r, origem[c]));
    }
    t.saveToFile(destino);
}

bool TPaginaResultadosMGO::mostraTabela()
{
    const int linha = lstTempos->currentRow();
    // currentRow is -1 when nothing is selected.
    if (linha < 0 || linha >= static_cast<int>(tempos_.size()))
        return false;
    const double tempo = tempos_[static_cast<std::size_t>(linha)];
    const QString arquivo = pastaModelo() + NomeArquivoOND(tempo);
    const QString destino = QDir(DiretorioRascunho()).filePath(kArquivoResultado);
    // A failure to read or write becomes a message and false. The wait cursor is already gone by
    // then, as leaving the try block destroys it.
    try {
        TCursorEspera espera;
        EscreveTabela(arquivo, destino);
    } catch (const std::exception& e) {
        janela.Mensagem(QString::fromUtf8(e.what()), mtError);
        return false;
    }
    const QString titulo = Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Geração de Ondas - Tempo %s s")),
                                  {FormatFloat(QStringLiteral("#0.000"), tempo)});
    return TfrmResultado::Instancia()->MostraArquivo(destino, titulo, kVisaoGeracaoOnda);
}

std::unique_ptr<TPaginaModelo> CriaPaginaResultadosMGO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaResultadosMGO>(janela);
}
