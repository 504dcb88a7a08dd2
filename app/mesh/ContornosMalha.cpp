/*
 * Turns the contours into a mesh by way of gmsh and stores them in the database or in a text file.
 * GeraScriptGmsh writes the script that ScriptGmsh builds, runs gmsh on it behind a progress box
 * and reports through its result and ultimoErro_. LeContornosBD and SalvaContornosBD work on the
 * rows of one mesh id, optionally limited to an extent, and LeArquivo reads the format
 * SalvaArquivo writes. Open contours are left out of the script, and neither store records that a
 * contour was open, so what is read back is closed.
 */
#include "ContornosMalha.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "MessageDlg.h"
#include "SharedRoutines.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TextFileLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <stdexcept>

namespace meshview {

namespace {

QString g(double v)
{
    return FormataPonto(QStringLiteral("%g"), {v});
}

QString joinNumbers(int from, int count)
{
    QStringList n;
    for (int k = 0; k < count; ++k)
        n << QString::number(from + k);
    return n.join(',');
}

} // namespace

// Asks the program for its version to pick the name of the Distance field's sampling option. A
// program that does not start, does not finish in 10 seconds or prints no leading version gets
// "Sampling".
QString ChaveAmostragemGmsh(const QString& programa)
{
    QProcess p;
    p.start(programa, {QStringLiteral("--version")});
    if (!p.waitForFinished(10000))
        return QStringLiteral("Sampling");
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)\\.(\\d+)")).match(out);
    if (!m.hasMatch())
        return QStringLiteral("Sampling");
    const int major = m.captured(1).toInt(), minor = m.captured(2).toInt();
    // Compared as integers, so 4.8 counts as older than 4.10: 4.8 gives NumPointsPerCurve, 4.10
    // and 4.11 give Sampling.
    return major < 4 || (major == 4 && minor < 10) ? QStringLiteral("NumPointsPerCurve") : QStringLiteral("Sampling");
}

// Points, lines and loops are tied by number alone, so each pass must walk the contours and
// adensadores in the same order. With outerError set the list returned is empty.
QStringList TContornosMalha::ScriptGmsh(const TOpcoesScriptGmsh& op, const TAdensadores& adensadores,
                                        bool& outerError) const
{
    QStringList lines{QString()};
    std::vector<int> closed;
    for (int k = 0; k < NumContornos(); ++k)
        if (Fechado(k) && !fItems[k].empty())
            closed.push_back(k);
    // Points, and the outer contour: the one reaching both the largest and the smallest x.
    int P = 1, A = -1, B = -1;
    // These zeros are never compared: while A or B is -1 the first contour is taken whatever its
    // x. On equal x the earlier contour stays.
    double maxX = 0, minX = 0;
    for (int k : closed) {
        double kmax = -1e308, kmin = 1e308;
        for (const TPosicao& p : fItems[k]) {
            lines << FormataPonto(QStringLiteral("Point(%d) = {%g,%g,0,lc};"), {P++, p.x, p.y});
            kmax = std::max(kmax, p.x);
            kmin = std::min(kmin, p.x);
        }
        if (A < 0 || kmax > maxX) {
            A = k;
            maxX = kmax;
        }
        if (B < 0 || kmin < minX) {
            B = k;
            minX = kmin;
        }
    }
    for (const TAdensador& a : adensadores.items())
        for (const TPosicao& p : a.pontos)
            lines << FormataPonto(QStringLiteral("Point(%d) = {%g,%g,0,lc};"), {P++, p.x, p.y});
    // One contour must reach both extremes. Contours over x 0 to 10 and 2 to 5 give A = B; 0 to 10
    // and 5 to 15 give two different ones and an error, as does having no closed contour.
    outerError = A < 0 || A != B;
    if (outerError)
        return {};
    lines[0] = QStringLiteral("lc = %1;").arg(g(op.ladoMedio));
    int L = 0, closedPoints = 0;
    auto addLines = [&lines, &L](int n, bool closing) {
        for (int j = 1; j <= n - 1; ++j)
            lines << QStringLiteral("Line(%1) = {%2,%3};").arg(L + j).arg(L + j).arg(L + j + 1);
        if (closing)
            lines << QStringLiteral("Line(%1) = {%2,%3};").arg(L + n).arg(L + n).arg(L + 1);
        L += n;
    };
    for (int k : closed) {
        addLines(static_cast<int>(fItems[k].size()), true);
        closedPoints += static_cast<int>(fItems[k].size());
    }
    for (const TAdensador& a : adensadores.items())
        addLines(static_cast<int>(a.pontos.size()), false);
    // Curve loops: the outer loop first in the surface, the islands after it.
    QStringList surface;
    L = 0;
    for (size_t i = 0; i < closed.size(); ++i) {
        const int n = static_cast<int>(fItems[closed[i]].size());
        const int loop = closed[i] + 1;
        lines << QStringLiteral("Curve Loop(%1) = {%2};").arg(loop).arg(joinNumbers(L + 1, n));
        // gmsh takes the first loop of a surface as its outer boundary and the others as holes, so
        // the order in this list matters, not the loop numbers.
        if (closed[i] == A)
            surface.prepend(QString::number(loop));
        else
            surface << QString::number(loop);
        L += n;
    }
    lines << QStringLiteral("Plane Surface(1) = {%1};").arg(surface.join(','));
    if (op.tipoElemento == 1)
        lines << QStringLiteral("Recombine Surface{1};");
    // The adensadores come after the points of the closed contours, and PD and LD share their
    // start because lines are numbered like points. With 4 contour points both start at 5.
    int F = 0, PD = 1 + closedPoints, LD = 1 + closedPoints;
    QStringList fields;
    for (const TAdensador& a : adensadores.items()) {
        const int m = static_cast<int>(a.pontos.size());
        if (m < 1)
            continue;
        // Each adensador with points takes two fields: the distance to it, and a threshold turning
        // that distance into an element size, from LcMin within DistMin to LcMax beyond DistMax.
        // The first uses numbers 1 and 2, the next 3 and 4.
        const int d = ++F;
        lines << QStringLiteral("Field[%1] = Distance;").arg(d)
              << QStringLiteral("Field[%1].%2 = 100;").arg(d).arg(op.chaveAmostragem);
        if (m > 1)
            lines << QStringLiteral("Field[%1].CurvesList = {%2};").arg(d).arg(joinNumbers(LD, m - 1));
        else
            lines << QStringLiteral("Field[%1].PointsList = {%2};").arg(d).arg(PD);
        PD += m;
        LD += m;
        const int t = ++F;
        lines << QStringLiteral("Field[%1] = Threshold;").arg(t)
              << QStringLiteral("Field[%1].IField = %2;").arg(t).arg(d)
              << QStringLiteral("Field[%1].LcMin = %2;").arg(t).arg(g(a.LadoMedioMin))
              << QStringLiteral("Field[%1].LcMax = %2;").arg(t).arg(g(a.LadoMedioMax))
              << QStringLiteral("Field[%1].DistMin = %2;").arg(t).arg(g(a.DistMin))
              << QStringLiteral("Field[%1].DistMax = %2;").arg(t).arg(g(a.DistMax));
        fields << QString::number(d) << QString::number(t);
    }
    if (!adensadores.items().empty() && !adensadores.items().front().pontos.empty()) {
        ++F;
        lines << QStringLiteral("Field[%1] = Min;").arg(F)
              << QStringLiteral("Field[%1].FieldsList = {%2};").arg(F).arg(fields.join(','))
              << QStringLiteral("Background Field = %1;").arg(F);
    }
    lines << QStringLiteral("Mesh.CharacteristicLengthFactor = %1;").arg(g(op.fatorEscala));
    // Limits are written only when both are given; one alone is ignored.
    if (op.tamMin != 0 && op.tamMax != 0)
        lines << QStringLiteral("Mesh.CharacteristicLengthMin = %1;").arg(g(op.tamMin))
              << QStringLiteral("Mesh.CharacteristicLengthMax = %1;").arg(g(op.tamMax));
    // Quadrilaterals are recombined from a frontal-Delaunay triangulation:
    // the installed gmsh (4.8) crashes in its quad-frontal algorithm (8).
    if (op.tipoElemento == 1)
        lines << QStringLiteral("Mesh.Algorithm = 6;");
    else
        lines << QStringLiteral("Mesh.Algorithm = 1;");
    lines << QStringLiteral("Mesh.Smoothing = 5;");
    return lines;
}

// True means that gmsh ended with code 0 and the .msh file exists. Errors go to ultimoErro_ and a
// message box, a cancelled run to ultimoErro_ only.
bool TContornosMalha::GeraScriptGmsh(const QString& arquivoMalha, const TOpcoesScriptGmsh& op,
                                     const TAdensadores& adensadores, const QString& programa, QWidget* dono)
{
    ultimoErro_.clear();
    const QFileInfo info(arquivoMalha);
    const QString base = info.path() + '/' + info.completeBaseName();
    const QString geo = base + ".geo", msh = base + ".msh";
    // Old results go first, because a .msh found at the end is taken as the product of this run.
    QFile::remove(geo);
    QFile::remove(msh);
    bool outerError = false;
    const QStringList lines = ScriptGmsh(op, adensadores, outerError);
    if (outerError) {
        ultimoErro_ = QString::fromUtf8("Defina um contorno externo antes de gerar uma malha.");
        corvane::showMessageBox(dono, mtError, ultimoErro_);
        return false;
    }
    QFile f(geo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ultimoErro_ = QString::fromUtf8("Não foi possível gravar o arquivo %1.").arg(geo);
        corvane::showMessageBox(dono, mtError, ultimoErro_);
        return false;
    }
    f.write((lines.join('\n') + '\n').toUtf8());
    f.close();

    // One run at a time: the progress box holds the whole program while
    // gmsh runs, and a second start on the same script is refused.
    static bool emExecucao = false;
    if (emExecucao)
        return false;
    emExecucao = true;
    // Clears the flag on whichever return or exception leaves the function. Declared before gmsh,
    // it is destroyed after it, so the process object is gone before another run may start.
    struct Fim {
        ~Fim() { emExecucao = false; }
    } fim;
    QProcess gmsh;
    gmsh.setWorkingDirectory(info.path());
    gmsh.setProcessChannelMode(QProcess::MergedChannels);
    // gmsh can ask nothing: no window of its own, and no input to wait on.
    gmsh.setStandardInputFile(QProcess::nullDevice());
    QProgressDialog wait(QString::fromUtf8("Gerando a malha..."), QString::fromUtf8("Cancelar"), 0, 0, dono);
    wait.setWindowModality(Qt::ApplicationModal);
    wait.setAutoClose(false);
    wait.setAutoReset(false);
    wait.setMinimumDuration(0);
    bool cancelado = false;
    QEventLoop loop;
    // Both signals are needed: a process that fails to start emits errorOccurred without finished.
    QObject::connect(&gmsh, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&gmsh, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&wait, &QProgressDialog::canceled, &loop, [&] {
        cancelado = true;
        loop.quit();
    });
    gmsh.start(programa, {QFileInfo(geo).fileName(), "-2", "-nopopup", "-format", "msh41"});
    const bool started = gmsh.waitForStarted(10000);
    // A run already over has emitted its finished signal, and the loop would then wait with
    // nothing but the cancel button to end it.
    if (started && gmsh.state() == QProcess::Running) {
        wait.show();
        loop.exec();
    }
    wait.hide();
    // A process still starting or running here is treated like a cancelled one. It is killed and
    // waited for before the .msh is removed, so that it does not write the file again.
    if (cancelado || gmsh.state() != QProcess::NotRunning) {
        gmsh.kill();
        gmsh.waitForFinished(5000);
        // Nothing of the cancelled run is read.
        QFile::remove(msh);
        ultimoErro_ = QString::fromUtf8("Geração da malha cancelada.");
        return false;
    }
    const QString output = QString::fromLocal8Bit(gmsh.readAll()).trimmed();
    if (!started || gmsh.error() == QProcess::FailedToStart)
        ultimoErro_ = QString::fromUtf8("Não foi possível executar o gmsh: %1").arg(gmsh.errorString());
    else if (gmsh.exitStatus() != QProcess::NormalExit || gmsh.exitCode() != 0)
        ultimoErro_ = QString::fromUtf8("O gmsh terminou com erro:\n%1").arg(output.right(2000));
    else if (!QFileInfo::exists(msh))
        ultimoErro_ = QString::fromUtf8("O gmsh não gerou a malha:\n%1").arg(output.right(2000));
    if (!ultimoErro_.isEmpty()) {
        corvane::showMessageBox(dono, mtError, ultimoErro_);
        return false;
    }
    return true;
}

// The extent is widened by a tenth of its size on each side, borders excluded: x from 0 to 100
// accepts -10 < x < 110. An extent of zero width contains nothing.
bool TExtensaoContornos::contem(double x, double y) const
{
    const double h = 0.1 * std::abs(xmin - xmax), l = 0.1 * std::abs(ymin - ymax);
    return xmin - h < x && x < xmax + h && ymin - l < y && y < ymax + l;
}

namespace {

// The points of `poly` inside the extent, in order.
TPoligono dentro(const TPoligono& poly, const std::optional<TExtensaoContornos>& extensao)
{
    // Without an extent the whole polygon is kept. With one, dropped points leave their neighbours
    // joined directly.
    if (!extensao)
        return poly;
    TPoligono r;
    for (const TPosicao& p : poly)
        if (extensao->contem(p.x, p.y))
            r.push_back(p);
    return r;
}

} // namespace

// Fills lidos first and replaces fItems only after the last row, so a query that throws leaves the
// current contours as they were. Contours with no point inside the extent are dropped.
void TContornosMalha::LeContornosBD(int malId, const std::optional<TExtensaoContornos>& extensao)
{
    TADOConnectionZV& conn = ProjectConnection();
    TADOQueryZv contornos(&conn, QStringLiteral("SELECT CMLID,MALID FROM CONTORNOSMALHA WHERE MALID = :MALID"));
    contornos.SetParam(QStringLiteral("MALID"), malId);
    contornos.Open();
    TADOQueryZv pontos(&conn, QStringLiteral("SELECT CMLID,PCMORDEM,PCMCOORDX,PCMCOORDY \n"
                                             "FROM PONTOSCONTORNOSMALHA WHERE CMLID = :CMLID\n"
                                             "ORDER BY PCMORDEM"));
    TListaPoligono lidos;
    for (contornos.First(); !contornos.Eof(); contornos.Next()) {
        pontos.Close();
        pontos.SetParam(QStringLiteral("CMLID"), contornos.FieldByName(QStringLiteral("CMLID")).AsInteger());
        pontos.Open();
        TPoligono poly;
        for (pontos.First(); !pontos.Eof(); pontos.Next())
            poly.push_back({pontos.FieldByName(QStringLiteral("PCMCOORDX")).AsFloat(),
                            pontos.FieldByName(QStringLiteral("PCMCOORDY")).AsFloat()});
        poly = dentro(poly, extensao);
        if (!poly.empty())
            lidos.push_back(std::move(poly));
    }
    fItems = std::move(lidos);
    fFechado.assign(fItems.size(), true);
    fSelected = NumContornos() - 1;
}

// Replaces the stored contours of malId. The delete and the inserts form one transaction, so a
// failure brings the old rows back and the exception goes on to the caller. With an extent, points
// outside it are not written.
void TContornosMalha::SalvaContornosBD(int malId, const std::optional<TExtensaoContornos>& extensao) const
{
    TADOConnectionZV& conn = ProjectConnection();
    conn.BeginTrans();
    try {
        TADOQueryZv apaga(&conn, QStringLiteral("DELETE FROM CONTORNOSMALHA WHERE MALID = :MALID"));
        apaga.SetParam(QStringLiteral("MALID"), malId);
        apaga.ExecSQL();
        TADOQueryZv contornos(&conn, QStringLiteral("SELECT CMLID,MALID FROM CONTORNOSMALHA WHERE MALID = :MALID"));
        contornos.setIdField(QStringLiteral("CMLID"));
        contornos.SetParam(QStringLiteral("MALID"), malId);
        contornos.Open();
        TADOQueryZv ponto(&conn, QStringLiteral("INSERT INTO PONTOSCONTORNOSMALHA (CMLID,PCMORDEM,PCMCOORDX,PCMCOORDY) "
                                                "VALUES (:CMLID,:PCMORDEM,:PCMCOORDX,:PCMCOORDY)"));
        for (const TPoligono& todos : fItems) {
            const TPoligono poly = dentro(todos, extensao);
            if (poly.empty())
                continue;
            contornos.Append();
            contornos.FieldByName(QStringLiteral("MALID")).setAsInteger(malId);
            contornos.Post();
            // Read after Post, as the points need the key of the contour row just stored.
            const QVariant cmlid = contornos.FieldByName(QStringLiteral("CMLID")).Value();
            for (size_t j = 0; j < poly.size(); ++j) {
                ponto.SetParam(QStringLiteral("CMLID"), cmlid);
                // Counts from 1; LeContornosBD sorts by it to restore the order of the points.
                ponto.SetParam(QStringLiteral("PCMORDEM"), static_cast<int>(j) + 1);
                ponto.SetParam(QStringLiteral("PCMCOORDX"), poly[j].x);
                ponto.SetParam(QStringLiteral("PCMCOORDY"), poly[j].y);
                ponto.ExecSQL();
            }
        }
        contornos.Close();
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

void TContornosMalha::SalvaArquivo(const QString& nomeArquivo) const
{
    QStringList lines;
    for (const TPoligono& poly : fItems) {
        lines << QString::number(poly.size());
        for (const TPosicao& p : poly)
            lines << FormataPonto(QStringLiteral("%14.8f\t%14.8f"), {p.x, p.y});
    }
    QFile f(nomeArquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write((lines.join('\n') + '\n').toUtf8());
}

// Contours are added after the existing ones unless the user agrees to remove those. Each enters
// fItems only when complete; if a later line is refused, the ones already read stay.
void TContornosMalha::LeArquivo(const QString& nomeArquivo)
{
    if (NumContornos() > 0 &&
        corvane::showMessageBox(nullptr, mtConfirmation, QString::fromUtf8("Remove os contornos existentes?"),
                                mbYes | mbNo) == mrYes)
        apaga();
    auto fail = [](int line) { throw std::runtime_error(TextoFormatoIncorreto(line).toStdString()); };
    QStringList lines;
    if (!readUserTextLines(nomeArquivo, lines))
        fail(0);
    // Every line through the program's one reader: its fields, its numbers
    // and its rule on decimal commas, whose refusal names the line.
    // A field that does not read names the line of the contour's header.
    const auto le = [&fail](TLinhaImportacao& linha, int linhaContorno, auto leitura) {
        try {
            leitura();
        } catch (const std::exception&) {
            fail(linhaContorno);
        }
        // Outside the try, so its exception passes with its own line instead of the header's.
        linha.confere();
    };
    int i = 0;
    while (i < lines.size()) {
        const QString header = lines[i].trimmed();
        const int headerLine = i + 1;
        ++i;
        // Skipped only between contours; inside one, each line is taken as a point.
        if (header.isEmpty() || header == "#")
            continue;
        TLinhaImportacao cabecalho(header, headerLine);
        int m = 0;
        le(cabecalho, headerLine, [&] { m = cabecalho.inteiro(1); });
        if (m < 0)
            fail(headerLine);
        // Points are taken as the lines come: a count never sizes anything.
        TPoligono poly;
        while (static_cast<int>(poly.size()) < m) {
            if (i >= lines.size())
                fail(headerLine);
            TLinhaImportacao linha(lines[i].trimmed(), i + 1);
            ++i;
            TPosicao p;
            le(linha, headerLine, [&] {
                p.x = linha.real(1);
                p.y = linha.real(2);
            });
            poly.push_back(p);
        }
        fItems.push_back(std::move(poly));
        fFechado.resize(fItems.size());
        fFechado[fItems.size() - 1] = true;
        fSelected = NumContornos() - 1;
    }
}

} // namespace meshview
