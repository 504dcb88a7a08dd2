/*
 * Gives the rest of the program free functions over the project connection, the number formats,
 * the registry and the file-name rules, plus two algorithms of its own: the mesh comparison and
 * the binary search. The SQL and number functions keep no state and pass straight on with the
 * connection or format filled in, so the SQL ones raise an error while no TdmKqz exists. The name
 * checks build on one another: SubDiretorioValido narrows NomeCaminhoValido, which tests a path
 * component by component.
 */
#include "SharedRoutines.h"

#include "DatabaseError.h"
#include "RegistrySettings.h"
#include "SingleStatement.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QDir>
#include <cmath>
#include <stdexcept>

void ExecutaSQL(const QString& sql)
{
    ExecutaSQLConexao(ProjectConnection(), sql);
}

QString ConsultaValor(const QString& sql)
{
    return ConsultaValorConexao(ProjectConnection(), sql);
}

QString FormataPonto(const QString& format, const QVariantList& args)
{
    return Format(format, args, FormatoPrograma());
}

QString FormataReal(const QString& mask, double x)
{
    return FormatFloat(mask, x, FormatoPrograma());
}

QString RealParaTexto(double x)
{
    return FloatToStr(x, FormatoPrograma());
}

double TextoParaReal(const QString& s)
{
    return StrToFloat(s, FormatoPrograma());
}

double TextoParaRealLocal(const QString& s)
{
    return StrToFloat(s, FormatSettings());
}

QString FormataDuracao(double x)
{
    // Hours and minutes are taken off x in turn, so the last field gets the remainder. For 7384.6,
    // h is 2 and leaves 184.6, m is 3 and leaves 4.6, and "%2.0f" rounds that to 5: " 2h  3m  5s".
    long long h = 0;
    if (x > 3600) {
        h = static_cast<long long>(std::trunc(x)) / 3600;
        x -= 3600.0 * static_cast<double>(h);
    }
    long long m = 0;
    if (x > 60) {
        m = static_cast<long long>(std::trunc(x)) / 60;
        x -= 60.0 * static_cast<double>(m);
    }
    return Format(QStringLiteral("%2dh %2dm %2.0fs"), {QVariant(h), QVariant(m), QVariant(x)}, FormatoPrograma());
}

QString AlinhaDireita(const QString& s, int n)
{
    const QString t = s.trimmed();
    if (t.size() >= n)
        return t;
    return QString(n - t.size(), QLatin1Char(' ')) + t;
}

// ---- registry

namespace {

QVariant readRegistryValue(TRegistryRoot root, const QString& keyPath, const QString& valueName)
{
    return root == TRegistryRoot::LocalMachine ? corvane::RegistrySettings::readMachine(keyPath, valueName)
                                               : corvane::RegistrySettings::read(keyPath, valueName);
}

[[noreturn]] void wrongType(const QString& valueName)
{
    throw std::runtime_error(
        QStringLiteral("Tipo de dado inválido para o valor \"%1\" do registro.").arg(valueName).toStdString());
}

} // namespace

QVariant LeValorRegistro(TRegistryRoot root, const QString& keyPath, const QString& valueName, QChar kind,
                         const QVariant& defaultValue)
{
    const QVariant v = readRegistryValue(root, keyPath, valueName);
    // The default goes back as it was given, neither converted nor checked against `kind`.
    if (!v.isValid())
        return defaultValue;
    switch (kind.unicode()) {
    case 'B': {
        if (v.typeId() == QMetaType::Bool)
            return v.toBool();
        // Text counts as a Boolean too: "TRUE" and "False" in any case, otherwise a whole number
        // where 0 is false and, say, "2" is true. Other text, the empty one included, raises the
        // error.
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok)
            wrongType(valueName);
        return n != 0;
    }
    case 'I': {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        if (!ok)
            wrongType(valueName);
        return n;
    }
    case 'S':
        return v.toString();
    default:
        return QVariant();
    }
}

bool LeValorRegistroChave(TRegistryRoot root, const QString& key, QChar kind, const QString& valueName, QVariant& value)
{
    try {
        // Called just for its exception, which tells that the key path is refused; `value` is then
        // left untouched. The read stands outside the try, so a value of the wrong type still
        // raises its error to the caller.
        corvane::RegistrySettings::locate(key);
    } catch (const std::invalid_argument&) {
        return false;
    }
    value = LeValorRegistro(root, key, valueName, kind, 0);
    return true;
}

// ---- files and folders

namespace {

bool reservedDeviceName(const QString& component)
{
    // The part before the first dot counts: "nul.txt" is a device as well.
    const QString stem = component.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const char* const fixed[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* f : fixed)
        if (stem == QLatin1String(f))
            return true;
    // Exactly four characters with a digit from 1 to 9: "com1.txt" is refused, while "COM0" and
    // "COM10" pass.
    if (stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
        stem[3] >= QLatin1Char('1') && stem[3] <= QLatin1Char('9'))
        return true;
    return false;
}

bool componentValid(const QString& c)
{
    if (c.isEmpty())
        return true; // the root or a doubled separator
    // Must come before the test of a trailing dot, which would refuse both. Callers that cannot
    // accept them, such as SubDiretorioValido, test for them first.
    if (c == QLatin1String(".") || c == QLatin1String(".."))
        return true;
    // The limit counts UTF-8 bytes, not characters: 128 times "ã" makes 256 bytes and is refused.
    if (c.toUtf8().size() > 255)
        return false;
    for (QChar ch : c) {
        if (ch.unicode() < 0x20)
            return false;
        switch (ch.unicode()) {
        case '<':
        case '>':
        case ':':
        case '"':
        case '|':
        case '?':
        case '*':
            return false;
        default:
            break;
        }
    }
    if (c.endsWith(QLatin1Char(' ')) || c.endsWith(QLatin1Char('.')))
        return false;
    return !reservedDeviceName(c);
}

} // namespace

bool NomeCaminhoValido(const QString& path)
{
    if (path.isEmpty())
        return false;
    QString p = path;
    // Both separators split the path, so a name is judged alike whichever system it was written
    // on.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& c : p.split(QLatin1Char('/')))
        if (!componentValid(c))
            return false;
    return true;
}

bool SubDiretorioValido(const QString& name)
{
    // "." and ".." would name the folder above ("Resultados" itself, or the
    // study's folder), whose files a run or a removal deletes.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // NomeCaminhoValido splits at separators and would accept "a/b", so they have to be refused
    // here for the name to stay a single folder.
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')))
        return false;
    return NomeCaminhoValido(name);
}

QString DiretorioPerfilUsuario()
{
    return QDir::homePath().left(260);
}

// ---- meshes

namespace {

int countOf(TADOQueryZv& q, const QString& sql, int malid)
{
    // The same query object serves several statements, so it is closed before its text and
    // parameter change.
    q.Close();
    q.setSQLText(sql);
    q.SetParam(QStringLiteral("MALID"), malid);
    q.Open();
    return q.Fields(0).AsInteger();
}

} // namespace

bool MalhasIguais(int malidAtual, int malidNova)
{
    TADOQueryZv q(&ProjectConnection());
    const QString counts[] = {
        QStringLiteral("SELECT COUNT(NONUMERO) FROM [NO] WHERE MALID=:MALID"),
        QStringLiteral("SELECT COUNT(ELENUMERO) FROM [ELEMENTO] WHERE MALID=:MALID"),
        QStringLiteral("SELECT COUNT(CONID) FROM [CONTORNO] WHERE MALID=:MALID"),
    };
    // A differing count settles the answer before the contours are compared one by one.
    for (const QString& sql : counts)
        if (countOf(q, sql, malidAtual) != countOf(q, sql, malidNova))
            return false;

    q.Close();
    // The "IU" rows are dropped before grouping: the maximum is the last position among the other
    // rows, and a contour made up of "IU" rows alone does not appear at all.
    q.setSQLText(
        QStringLiteral("SELECT CONID,max(froposicao),min(froposicao) FROM [FRONTEIRA] F WHERE "
                       "MALID=:MALID AND FROTIPOFRONTEIRA<>'IU' group by conid"));
    q.SetParam(QStringLiteral("MALID"), malidNova);
    q.Open();
    // Two further queries are needed because `q` stays open on its contour list during the loop.
    TADOQueryZv lastNode(&ProjectConnection(),
                         QStringLiteral("SELECT NONUMERO FROM [FRONTEIRA] WHERE CONID=:CONID AND FROPOSICAO=:POS"));
    TADOQueryZv sameNode(&ProjectConnection(),
                         QStringLiteral("SELECT NONUMERO FROM [FRONTEIRA]  WHERE MALID=:MALID AND "
                                        "FROPOSICAO=:POS AND NONUMERO=:NO"));
    for (q.First(); !q.Eof(); q.Next()) {
        const QVariant conid = q.Fields(0).Value();
        const QVariant pos = q.Fields(1).Value();
        lastNode.Close();
        lastNode.SetParam(QStringLiteral("CONID"), conid);
        lastNode.SetParam(QStringLiteral("POS"), pos);
        lastNode.Open();
        sameNode.Close();
        // The current mesh is searched by position and node number, not by contour, since CONID
        // comes from the new mesh. If the new contour ends with node 57 at position 12, some
        // boundary row of the current mesh must hold node 57 at position 12.
        sameNode.SetParam(QStringLiteral("MALID"), malidAtual);
        sameNode.SetParam(QStringLiteral("POS"), pos);
        sameNode.SetParam(QStringLiteral("NO"), lastNode.IsEmpty() ? QVariant() : lastNode.Fields(0).Value());
        sameNode.Open();
        if (sameNode.IsEmpty())
            return false;
    }
    return true;
}

// ---- search

namespace {

bool searchRange(int valor, const TIntArray& lista, int ini, int fim, int& indice)
{
    // Elements before `ini` are smaller than `valor` and those after `fim` are greater, so when
    // the range is empty `ini` is the insertion point. Searching 5 in {2, 4, 7}: 4 is smaller, ini
    // = 2; 7 is greater, fim = 1; the result is false with index 2. Among equal elements, the one
    // met first by halving is returned, not necessarily the first in the list.
    while (ini <= fim) {
        const int meio = (ini + fim) / 2;
        if (lista[meio] == valor) {
            indice = meio;
            return true;
        }
        if (lista[meio] < valor)
            ini = meio + 1;
        else
            fim = meio - 1;
    }
    indice = ini;
    return false;
}

} // namespace

bool BuscaBinaria(int valor, const TIntArray& lista, int& indice)
{
    // An empty list gives fim = -1, so the loop is skipped and the index is 0.
    return searchRange(valor, lista, 0, static_cast<int>(lista.size()) - 1, indice);
}
